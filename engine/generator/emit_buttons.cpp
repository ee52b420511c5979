// Button and circle button emitters. Both read their props keys inside the
// props block, append it and the context line, and only then read their two
// event keys while writing the widget text: a button without "onPressed" or
// "onLongPress" leaves its props object declared in the page.
#include "generator/frame.h"
#include "generator/generator.h"
#include "platform/features.h"

namespace quorvel {

namespace {

// The button's "padding" row and, after it, its "margin" row, read in that
// order. The macOS button has no margin: it reads no "margin" key and its
// props block has no margin row.
std::string PaddingAndMarginRows(const Json& JsonData) {
  std::string rows = "padding: " + Q(JsonData, "padding") + ",";
  if constexpr (!kMacOS) rows += EOL + Tab(2) + "margin: " + Q(JsonData, "margin") + ",";
  return rows;
}

// The button's face: a sized container holding a centred row of the icon
// and the label. Each stands in an Offstage that noIcon or noText hides; the
// macOS button shows both bare (its props block still carries the flags).
void ButtonFace(Lines& w, const std::string& N) {
  w.Row(4, "child: Container(");
  w.Row(5, "width: " + N + ".getWidth(),");
  w.Row(5, "height: " + N + ".getHeight(),");
  w.Row(5, "child: Row(");
  w.Row(6, "mainAxisAlignment: MainAxisAlignment.center,");
  w.Row(6, "children: [");
  if constexpr (kMacOS)
    w.Row(7, "Icon(");
  else
    w.Row(7, "Offstage( offstage: " + N + ".noIcon, child: Icon(");
  w.Row(8, N + ".icon,");
  w.Row(8, "size: " + N + ".size * 1.4,");
  w.Row(8, "color: " + N + ".color,");
  if constexpr (kMacOS)
    w.Row(7, "),");
  else
    w.Row(7, "), ),");
  if constexpr (kMacOS)
    w.Row(7, "Text(");
  else
    w.Row(7, "Offstage( offstage: " + N + ".noText , child: Text(");
  w.Row(8, N + ".text,");
  w.Row(8, "style: TextStyle(");
  w.Row(9, "color: " + N + ".color,");
  w.Row(9, "fontSize: " + N + ".size,");
  w.Row(8, "),");
  if constexpr (kMacOS)
    w.Row(7, "),");
  else
    w.Row(7, "),),");
  w.Row(6, "],");
  w.Row(5, ")),");
}

}  // namespace

std::string TGenerator::MakeButton(const Json& JsonData) {
  const std::string N = Text(JsonData, "name");
  DefineVars += PropsBlock("ButtonProp", N, PropsHead::kNew, {
      "height: " + Q(JsonData, "height") + ",",
      "width: " + Q(JsonData, "width") + ",",
      "size: " + Text(JsonData, "size") + ",",
      "icon: " + IconName(JsonData, "icon") + ",",
      "text: " + Q(JsonData, "text") + ",",
      PaddingAndMarginRows(JsonData),
      "hide: " + Low(JsonData, "hide") + ",",
      "color: " + Text(JsonData, "color") + ",",
      "bgColor: " + Text(JsonData, "bgColor") + ",",
      "borderRadius: " + Q(JsonData, "borderRadius") + ",",
      "noIcon: " + Low(JsonData, "noIcon") + ",",
      "noText: " + Low(JsonData, "noText") + ",",
  });
  LastDefine += ContextLine(N);

  // The button stands in a container that gives it its outer margin; the
  // macOS button has no margin and stands alone.
  Lines w;
  w.Add(BeginComment(N));
  w.Row(2, "Offstage(");
  w.Row(3, "offstage: " + N + ".hide,");
  if constexpr (kMacOS)
    w.Row(3, "child: ElevatedButton(");
  else
    w.Row(3, "child: Container( child:  ElevatedButton(");
  w.Row(4, "style: ButtonStyle(");
  w.Row(5, "shape: MaterialStateProperty.all(");
  w.Row(6, "RoundedRectangleBorder(");
  w.Row(7, "borderRadius: " + N + ".getBorderRadius(),");
  w.Row(6, "),");
  w.Row(5, "),");
  w.Row(5, "backgroundColor:");
  w.Row(6, "MaterialStateProperty.all<Color>(" + N + ".bgColor),");
  w.Row(5, "padding: MaterialStateProperty.all<EdgeInsets>(");
  w.Row(6, N + ".getPadding()),");
  w.Row(4, "),");
  ButtonFace(w, N);
  SetStateHandler(w, 4, "onPressed: () async {", 6, Code(JsonData, "onPressed"));
  SetStateHandler(w, 4, "onLongPress: () async {", 6, Code(JsonData, "onLongPress"));
  w.Row(3, "),");
  if constexpr (!kMacOS) {
    w.Row(3, "margin: " + N + ".getMargin(),");
    w.Row(3, "),");
  }
  w.Row(2, "),");
  w.Add(EndComment(N));
  return w.Text();
}

std::string TGenerator::MakeCircleButton(const Json& JsonData) {
  const std::string N = Text(JsonData, "name");
  DefineVars += PropsBlock("CircleButtonProp", N, PropsHead::kNew, {
      "size: " + Text(JsonData, "size") + ",",
      "icon: " + IconName(JsonData, "icon") + ",",
      "padding: " + Q(JsonData, "padding") + ",",
      "hide: " + Low(JsonData, "hide") + ",",
      "color: " + Text(JsonData, "color") + ",",
      "bgColor: " + Text(JsonData, "bgColor") + ",",
  });
  LastDefine += ContextLine(N);

  Lines w;
  w.Add(BeginComment(N));
  w.Row(2, "Offstage(");
  w.Row(3, "offstage: " + N + ".hide,");
  w.Row(3, "child: MaterialButton(");
  w.Row(4, "shape: CircleBorder(),");
  w.Row(4, "padding: " + N + ".getPadding(),");
  w.Row(4, "color: " + N + ".bgColor,");
  w.Row(4, "child:Icon(");
  w.Row(5, N + ".icon,");
  w.Row(5, "size: " + N + ".size,");
  w.Row(5, "color: " + N + ".color,");
  w.Row(4, "),");
  // The onLongPress code stands two steps less deep than the onPressed code.
  SetStateHandler(w, 4, "onPressed: () async {", 6, Code(JsonData, "onPressed"));
  SetStateHandler(w, 4, "onLongPress: () async {", 4, Code(JsonData, "onLongPress"));
  w.Row(4, "),");
  w.Row(3, "),");
  w.Add(EndComment(N));
  return w.Text();
}

}  // namespace quorvel
