// Preloader, text, icon and divider emitters: one plain widget each under the
// outer Offstage. Each reads every key inside its props block, before it
// appends anything, so a component with a bad key leaves nothing behind in
// the accumulators.
#include "generator/frame.h"
#include "generator/generator.h"

namespace quorvel {

// Builds a centred circular progress indicator whose box takes its width, height and padding from
// the props object and whose colour comes from the "color" key; the props block uses the
// PropsHead::kNewSpaced head, where the other emitters in this file use kNew.
std::string TGenerator::MakePreloader(const Json& JsonData) {
  const std::string N = Text(JsonData, "name");
  DefineVars += PropsBlock("PreloaderProps", N, PropsHead::kNewSpaced, {
      "align: " + Q(JsonData, "align") + ",",
      "padding: " + Q(JsonData, "padding") + ",",
      "width: " + Q(JsonData, "width") + ",",
      "height: " + Q(JsonData, "height") + ",",
      "hide:  " + Low(JsonData, "hide") + ",",
      "color: " + Text(JsonData, "color") + ",",
  });
  // The context line is appended only after DefineVars has taken the props block, so LastDefine
  // never names a props object that was not declared.
  LastDefine += ContextLine(N);

  Lines w;
  w.Add(BeginComment(N));
  w.Row(2, "Offstage(");
  // With hide true, Offstage keeps the widget in the tree but neither paints it nor gives it
  // space, so hiding needs no rebuild of the structure.
  w.Row(3, "offstage: " + N + ".hide,");
  w.Row(4, "child: Container(");
  w.Row(4, "alignment: Alignment.center,");
  w.Row(4, "padding: " + N + ".getPadding(),");
  w.Row(4, "child: SizedBox(");
  w.Row(5, "height: " + N + ".getHeight(),");
  w.Row(5, "width: " + N + ".getWidth(),");
  w.Row(5, "child: CircularProgressIndicator(");
  // valueColor takes an Animation, and a stopped one holds the props colour fixed instead of
  // animating it.
  w.Row(6, "valueColor: AlwaysStoppedAnimation<Color>(" + N + ".color),");
  w.Row(5, "),");
  w.Row(4, "),");
  w.Row(3, "),");
  w.Row(2, "),");
  w.Add(EndComment(N));
  return w.Text();
}

// Writes "text", "align", "overflow" and "weight" through Q and the other keys through Text or
// Low; the widget then reads align, maxLine, overflow and weight through get accessors on the
// props object, and text, size, colour, height and softWrap as plain fields.
std::string TGenerator::MakeText(const Json& JsonData) {
  const std::string N = Text(JsonData, "name");
  DefineVars += PropsBlock("TextProps", N, PropsHead::kNew, {
      "text: " + Q(JsonData, "text") + ",",
      "height: " + Text(JsonData, "height") + ",",
      "color: " + Text(JsonData, "color") + ",",
      "hide: " + Low(JsonData, "hide") + ",",
      "softWrap:" + Low(JsonData, "softWrap") + ",",
      "align: " + Q(JsonData, "align") + ",",
      "font: " + Text(JsonData, "font") + ",",
      "maxLine: " + Text(JsonData, "maxLine") + ",",
      "overflow: " + Q(JsonData, "overflow") + ",",
      "size: " + Text(JsonData, "size") + ",",
      "weight: " + Q(JsonData, "weight") + ",",
  });
  LastDefine += ContextLine(N);

  Lines w;
  w.Add(BeginComment(N));
  w.Row(2, "Offstage(");
  w.Row(3, "offstage: " + N + ".hide,");
  w.Row(3, "child: Text(");
  // The string is the Text widget's first positional argument, so it carries no label.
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

// The "icon" key goes through IconName, not Q or Text, and the widget passes the result as Icon's
// positional argument, inside a Container that aligns and pads it.
std::string TGenerator::MakeIcon(const Json& JsonData) {
  const std::string N = Text(JsonData, "name");
  DefineVars += PropsBlock("IconProp", N, PropsHead::kNew, {
      "size: " + Text(JsonData, "size") + ",",
      "padding: " + Q(JsonData, "padding") + ",",
      "align: " + Q(JsonData, "align") + ",",
      "hide: " + Low(JsonData, "hide") + ", ",
      "color: " + Text(JsonData, "color") + ",",
      "icon: " + IconName(JsonData, "icon") + ",",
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

// Every key but "hide" goes through Text, and each value is handed unchanged to the matching
// Divider field, so thickness, height and both indents reach the widget as written in the
// component.
std::string TGenerator::MakeDivider(const Json& JsonData) {
  const std::string N = Text(JsonData, "name");
  DefineVars += PropsBlock("DividerProp", N, PropsHead::kNew, {
      "color: " + Text(JsonData, "color") + ",",
      "hide: " + Low(JsonData, "hide") + ", ",
      "thickness: " + Text(JsonData, "thickness") + ",",
      "height: " + Text(JsonData, "height") + ",",
      "endIndent: " + Text(JsonData, "endIndent") + ",",
      "indent: " + Text(JsonData, "indent") + ",",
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
