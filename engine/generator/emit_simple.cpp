// Preloader, text, icon and divider emitters: one plain widget each under the
// outer Offstage. Each reads every key before it appends anything, so a
// component with a bad key leaves nothing behind in the accumulators.
#include "generator/frame.h"
#include "generator/generator.h"

namespace quorvel {

std::string TGenerator::MakePreloader(const Json& JsonData) {
  const std::string N = Text(JsonData, "name");
  const std::string align = Q(JsonData, "align");
  const std::string padding = Q(JsonData, "padding");
  const std::string width = Q(JsonData, "width");
  const std::string height = Q(JsonData, "height");
  const std::string hide = Low(JsonData, "hide");
  const std::string color = Text(JsonData, "color");

  DefineVars += PropsBlock("PreloaderProps", N, PropsHead::kNewSpaced, {
      "align: " + align + ",",
      "padding: " + padding + ",",
      "width: " + width + ",",
      "height: " + height + ",",
      "hide:  " + hide + ",",
      "color: " + color + ",",
  });
  LastDefine += ContextLine(N);

  Lines w;
  w.Add(BeginComment(N));
  w.Row(2, "Offstage(");
  w.Row(3, "offstage: " + N + ".hide,");
  w.Row(4, "child: Container(");
  w.Row(4, "alignment: Alignment.center,");
  w.Row(4, "padding: " + N + ".getPadding(),");
  w.Row(4, "child: SizedBox(");
  w.Row(5, "height: " + N + ".getHeight(),");
  w.Row(5, "width: " + N + ".getWidth(),");
  w.Row(5, "child: CircularProgressIndicator(");
  w.Row(6, "valueColor: AlwaysStoppedAnimation<Color>(" + N + ".color),");
  w.Row(5, "),");
  w.Row(4, "),");
  w.Row(3, "),");
  w.Row(2, "),");
  w.Add(EndComment(N));
  return w.Text();
}

std::string TGenerator::MakeText(const Json& JsonData) {
  const std::string N = Text(JsonData, "name");
  const std::string text = Q(JsonData, "text");
  const std::string height = Text(JsonData, "height");
  const std::string color = Text(JsonData, "color");
  const std::string hide = Low(JsonData, "hide");
  const std::string softWrap = Low(JsonData, "softWrap");
  const std::string align = Q(JsonData, "align");
  const std::string font = Text(JsonData, "font");
  const std::string maxLine = Text(JsonData, "maxLine");
  const std::string overflow = Q(JsonData, "overflow");
  const std::string size = Text(JsonData, "size");
  const std::string weight = Q(JsonData, "weight");

  DefineVars += PropsBlock("TextProps", N, PropsHead::kNew, {
      "text: " + text + ",",
      "height: " + height + ",",
      "color: " + color + ",",
      "hide: " + hide + ",",
      "softWrap:" + softWrap + ",",
      "align: " + align + ",",
      "font: " + font + ",",
      "maxLine: " + maxLine + ",",
      "overflow: " + overflow + ",",
      "size: " + size + ",",
      "weight: " + weight + ",",
  });
  LastDefine += ContextLine(N);

  Lines w;
  w.Add(BeginComment(N));
  w.Row(2, "Offstage(");
  w.Row(3, "offstage: " + N + ".hide,");
  w.Row(3, "child: Text(");
  w.Row(4, N + ".text,");
  w.Row(4, "textAlign: " + N + ".getAlign(),");
  w.Row(4, "maxLines: " + N + ".getMaxLine(),");
  w.Row(4, "overflow: " + N + ".getOverflow(),");
  w.Row(4, "softWrap: " + N + ".softWrap,");
  w.Row(4, "style: TextStyle(");
  w.Row(5, "fontSize: " + N + ".size,");
  w.Row(5, "color: " + N + ".color,");
  w.Row(5, "height: " + N + ".height,");
  w.Row(5, "fontWeight: " + N + ".getWeight(),");
  w.Row(4, "),");
  w.Row(3, "),");
  w.Row(2, "),");
  w.Add(EndComment(N));
  return w.Text();
}

std::string TGenerator::MakeIcon(const Json& JsonData) {
  const std::string N = Text(JsonData, "name");
  const std::string size = Text(JsonData, "size");
  const std::string padding = Q(JsonData, "padding");
  const std::string align = Q(JsonData, "align");
  const std::string hide = Low(JsonData, "hide");
  const std::string color = Text(JsonData, "color");
  const std::string icon = IconName(JsonData, "icon");

  DefineVars += PropsBlock("IconProp", N, PropsHead::kNew, {
      "size: " + size + ",",
      "padding: " + padding + ",",
      "align: " + align + ",",
      "hide: " + hide + ", ",
      "color: " + color + ",",
      "icon: " + icon + ",",
  });
  LastDefine += ContextLine(N);

  Lines w;
  w.Add(BeginComment(N));
  w.Row(2, "Offstage(");
  w.Row(3, "offstage: " + N + ".hide,");
  w.Row(3, "child: Container(");
  w.Row(4, "alignment: " + N + ".getAlign(),");
  w.Row(4, "padding: " + N + ".getPadding(),");
  w.Row(4, "child: Icon(");
  w.Row(5, N + ".icon,");
  w.Row(5, "size: " + N + ".size,");
  w.Row(5, "color: " + N + ".color,");
  w.Row(4, "),");
  w.Row(3, "),");
  w.Row(2, "),");
  w.Add(EndComment(N));
  return w.Text();
}

std::string TGenerator::MakeDivider(const Json& JsonData) {
  const std::string N = Text(JsonData, "name");
  const std::string color = Text(JsonData, "color");
  const std::string hide = Low(JsonData, "hide");
  const std::string thickness = Text(JsonData, "thickness");
  const std::string height = Text(JsonData, "height");
  const std::string endIndent = Text(JsonData, "endIndent");
  const std::string indent = Text(JsonData, "indent");

  DefineVars += PropsBlock("DividerProp", N, PropsHead::kNew, {
      "color: " + color + ",",
      "hide: " + hide + ", ",
      "thickness: " + thickness + ",",
      "height: " + height + ",",
      "endIndent: " + endIndent + ",",
      "indent: " + indent + ",",
  });
  LastDefine += ContextLine(N);

  Lines w;
  w.Add(BeginComment(N));
  w.Row(2, "Offstage(");
  w.Row(3, "offstage: " + N + ".hide,");
  w.Row(3, "child: Divider(");
  w.Row(4, "thickness: " + N + ".thickness,");
  w.Row(4, "height: " + N + ".height,");
  w.Row(4, "color: " + N + ".color,");
  w.Row(4, "endIndent: " + N + ".endIndent,");
  w.Row(4, "indent: " + N + ".indent,");
  w.Row(3, "),");
  w.Row(2, "),");
  w.Add(EndComment(N));
  return w.Text();
}

}  // namespace quorvel
