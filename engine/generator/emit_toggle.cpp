// Toggle emitter: a label and a switch in a row. The switch's handler copies
// the new position into the props object only while the toggle is enabled,
// then runs the component's event code. The props block and the context line
// are appended before "onChanged" is read, so a toggle without it leaves its
// props object declared in the page.
#include "generator/frame.h"
#include "generator/generator.h"

namespace quorvel {

std::string TGenerator::MakeToggle(const Json& JsonData) {
  const std::string N = Text(JsonData, "name");
  DefineVars += PropsBlock("ToggleProp", N, PropsHead::kNew, {
      "hide: " + Low(JsonData, "hide") + ", ",
      "color: " + Text(JsonData, "color") + ",",
      "activeColor: " + Text(JsonData, "activeColor") + ",",
      "bgColor: " + Text(JsonData, "bgColor") + ",",
      "maxLine: " + Text(JsonData, "maxLine") + ",",
      "text: " + Q(JsonData, "text") + ",",
      "padding: " + Q(JsonData, "padding") + ",",
      "size: " + Text(JsonData, "size") + ",",
      "enabled: " + Low(JsonData, "enabled") + ", ",
      "state: " + Low(JsonData, "state") + ", ",
  });
  LastDefine += ContextLine(N);

  // The event code starts in the first column.
  Lines w;
  w.Add(BeginComment(N));
  w.Row(2, "Offstage(");
  w.Row(3, "offstage: " + N + ".hide,");
  w.Row(3, "child: Container(");
  w.Row(4, "padding: " + N + ".getPadding(),");
  w.Row(4, "color: " + N + ".bgColor,");
  w.Row(4, "child: Row(");
  w.Row(5, "mainAxisAlignment: MainAxisAlignment.spaceBetween,");
  w.Row(5, "children: [");
  w.Row(6, "Text(");
  w.Row(7, N + ".text,");
  w.Row(7, "maxLines: " + N + ".maxLine,");
  w.Row(7, "style: TextStyle(");
  w.Row(8, "color: " + N + ".color,");
  w.Row(8, "fontSize: " + N + ".size,");
  w.Row(7, "),");
  w.Row(6, "),");
  w.Row(6, "Switch(");
  w.Row(7, "value: " + N + ".state,");
  w.Row(7, "onChanged: (state) async {");
  w.Row(8, "setState(() {");
  w.Row(9, "if (" + N + ".enabled) {");
  w.Row(10, N + ".state = state;");
  w.Row(9, "}");
  w.Row(0, Code(JsonData, "onChanged"));
  w.Row(8, "});");
  w.Row(6, "}),");
  w.Row(5, "],");
  w.Row(4, "),");
  w.Row(3, "),");
  w.Row(2, "),");
  w.Add(EndComment(N));
  return w.Text();
}

}  // namespace quorvel
