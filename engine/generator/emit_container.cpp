// Container emitter: a box (size, padding, margin, colour, border or shadow,
// rounded corners) around exactly one child component.
#include "generator/frame.h"
#include "generator/generator.h"

namespace quorvel {

std::string TGenerator::MakeContainer(const Json& JsonData) {
  const std::string N = Text(JsonData, "name");

  // Every scalar key is read before anything is appended, so a bad key
  // leaves no trace of the container in the page.
  DefineVars += PropsBlock("ContainerProp", N, PropsHead::kPlain, {
      "hide: " + Low(JsonData, "hide") + ", ",
      "borderRadius: " + Q(JsonData, "borderRadius") + ",",
      "border: " + Q(JsonData, "border") + ",",
      "bgColor: " + Text(JsonData, "bgColor") + ",",
      "borderColor: " + Text(JsonData, "borderColor") + ",",
      "padding: " + Q(JsonData, "padding") + ",",
      "width: " + Q(JsonData, "width") + ",",
      "height: " + Q(JsonData, "height") + ",",
      "margin: " + Q(JsonData, "margin") + ",",
  });
  LastDefine += ContextLine(N);

  // The child is rendered only now: its side outputs follow the container's.
  const std::string Inner = GetComponent(FindPath(JsonData, "child"));

  // The border rule: a border text without a comma is the width of an
  // all-round border; one with a comma describes a shadow (getBorder()).
  Lines w;
  w.Add(BeginComment(N));
  w.Row(2, "Offstage(");
  w.Row(3, "offstage: " + N + ".hide,");
  w.Row(4, "child: Container(");
  w.Row(5, "width: " + N + ".getWidth() ,");
  w.Row(5, "height: " + N + ".getHeight(),");
  w.Row(5, "padding: " + N + ".getPadding(),");
  w.Row(6, "margin: " + N + ".getMargin(),");
  w.Row(6, "decoration: BoxDecoration(");
  w.Row(7, "border: " + N + ".border.indexOf(',') == -1?");
  w.Row(7, "Border.all(");
  w.Row(8, "color: " + N + ".borderColor,");
  w.Row(8, "width: double.parse(" + N + ".border),");
  w.Row(7, "):null,");
  w.Row(7, "color: " + N + ".bgColor,");
  w.Row(7, "boxShadow: " + N + ".border.indexOf(',') == -1? null: " + N + ".getBorder(),");
  w.Row(7, "borderRadius: " + N + ".getBorderRadius(),");
  w.Row(6, "),");
  w.Row(6, "child: " + Inner);
  w.Row(3, "),");
  w.Row(2, "),");
  w.Add(EndComment(N));
  return w.Text();
}

}  // namespace quorvel
