// Row, grid and column emitters: layouts that hold a list of children.
//
// Each renders its children right after reading "name" and assigns them to
// the props object's `children` member in InitVars, before it reads any
// other key. So the children's side outputs come before the parent's, a
// nested layout's list reaches InitVars before its parent's, and a layout
// that fails on a later key still leaves its children list behind.
#include "generator/frame.h"
#include "generator/generator.h"
#include "platform/features.h"

namespace quorvel {

namespace {

// Every child's text from GetComponent, each followed by EOL. No separator
// is needed: a widget text ends with "),", an empty slot is "null ,".
std::string RenderChildren(TGenerator& g, const Json& children) {
  std::string elements;
  for (const Json* child : Elements(children)) elements += g.GetComponent(*child) + EOL;
  return elements;
}

// The children list assignment for InitVars. The first child starts on the
// line of the opening bracket; with no children the closing bracket does too.
std::string ChildrenList(const std::string& N, const std::string& elements) {
  Lines w;
  w.Open(1, N + ".children = [" + elements);
  w.Row(1, "];");
  return w.Text();
}

// The box shared by the row and the column: Offstage, a Container with the
// border rule (a border text without a comma is a border width, one with a
// comma a shadow description).
std::string RowColumnBox(const std::string& N) {
  Lines w;
  w.Add(BeginComment(N));
  w.Row(3, "Offstage(");
  w.Row(4, "offstage: " + N + ".hide,");
  w.Row(4, "child: Container(");
  w.Row(5, "padding: " + N + ".getPadding(), ");
  w.Row(5, "margin: " + N + ".getMargin(), ");
  w.Row(5, "width: " + N + ".getWidth() , ");
  w.Row(5, "height: " + N + ".getHeight(),");
  w.Row(5, "decoration: BoxDecoration(  ");
  w.Row(6, "border: " + N + ".border.indexOf(\",\") == -1? ");
  w.Row(7, "Border.all(  ");
  w.Row(8, "color: " + N + ".borderColor,  ");
  w.Row(8, "width: double.parse(" + N + ".border),  ");
  w.Row(7, "):null,  ");
  w.Row(6, "color: " + N + ".bgColor, ");
  w.Row(6, "boxShadow: " + N + ".border.indexOf(\",\") == -1? null: " + N + ".getBorder(), ");
  w.Row(6, "borderRadius: " + N + ".getBorderRadius(),      ");
  w.Row(5, "), ");
  return w.Text();
}

}  // namespace

std::string TGenerator::MakeRow(const Json& JsonData) {
  if constexpr (kMacOS) return MakeOlderRow(JsonData);
  const std::string N = Text(JsonData, "name");
  const std::string Children = ChildrenList(N, RenderChildren(*this, List(JsonData, "children")));
  InitVars += Children;

  DefineVars += PropsBlock("RowProp", N, PropsHead::kNew, {
      "hide: " + Low(JsonData, "hide") + ",",
      "scrollable: " + Low(JsonData, "scrollable") + ",",
      "axis: " + Text(JsonData, "axis") + ",",
      "children: [], ",
      "padding: " + Q(JsonData, "padding") + ",",
      "margin: " + Q(JsonData, "margin") + ",  ",
      "bgColor: " + Text(JsonData, "bgColor") + ", ",
      "width: " + Q(JsonData, "width") + ", ",
      "height: " + Q(JsonData, "height") + ", ",
      "border: " + Q(JsonData, "border") + ", ",
      "borderColor: " + Text(JsonData, "borderColor") + ",",
      "borderRadius: " + Q(JsonData, "borderRadius") + ", ",
  });
  LastDefine += ContextLine(N);

  Lines w;
  w.Add(RowColumnBox(N));
  w.Row(5, "child: SingleChildScrollView( ");
  w.Row(6, "scrollDirection: " + N + ".scrollable ? Axis.horizontal : Axis.vertical, ");
  w.Row(7, "child: Row(    ");
  w.Row(8, "mainAxisAlignment: " + N + ".axis,  ");
  w.Row(8, "children: " + N + ".children ,");
  w.Row(7, "), ");
  w.Row(6, "), ");
  w.Row(4, "), ");
  w.Row(3, "), ");
  w.Add(EndComment(N));
  return w.Text();
}

std::string TGenerator::MakeGrid(const Json& JsonData) {
  const std::string N = Text(JsonData, "name");
  const std::string Children = ChildrenList(N, RenderChildren(*this, List(JsonData, "children")));
  InitVars += Children;

  DefineVars += PropsBlock("GridProp", N, PropsHead::kNew, {
      "hide: " + Low(JsonData, "hide") + ",",
      "children: [], ",
      "padding: " + Q(JsonData, "padding") + ",",
      "margin: " + Q(JsonData, "margin") + ",  ",
      "bgColor: " + Text(JsonData, "bgColor") + ", ",
      "border: " + Q(JsonData, "border") + ", ",
      "borderColor: " + Text(JsonData, "borderColor") + ",",
      "column: " + Text(JsonData, "column") + ",",
      "childAspectRatio: " + Text(JsonData, "childAspectRatio") + ",",
      "borderRadius: " + Q(JsonData, "borderRadius") + ", ",
  });
  LastDefine += ContextLine(N);

  // A shrink-wrapped, non-scrolling grid: the page itself scrolls.
  Lines w;
  w.Add(BeginComment(N));
  w.Row(3, "Offstage( ");
  w.Row(4, "offstage: " + N + ".hide,");
  w.Row(4, "child: Container(  ");
  w.Row(5, "padding: " + N + ".getPadding(),");
  w.Row(5, "margin: " + N + ".getMargin(),");
  w.Row(5, "decoration: BoxDecoration( ");
  w.Row(6, "border: " + N + ".border.indexOf(\",\") == -1 ");
  w.Row(7, "? Border.all(   ");
  w.Row(8, "color: " + N + ".borderColor, ");
  w.Row(8, "width: double.parse(" + N + ".border), ");
  w.Row(7, ")   ");
  w.Row(6, ": null, ");
  w.Row(5, "color: " + N + ".bgColor, ");
  w.Row(5, "boxShadow: " + N + ".border.indexOf(\",\") == -1  ");
  w.Row(6, "? null  ");
  w.Row(7, " : " + N + ".getBorder(),");
  w.Row(5, "borderRadius: " + N + ".getBorderRadius(),  ");
  w.Row(4, "), ");
  w.Row(4, "child: SizedBox(  ");
  w.Row(5, "child: GridView.count( ");
  w.Row(5, "physics: NeverScrollableScrollPhysics(),   ");
  w.Row(5, "shrinkWrap: true,   ");
  w.Row(5, "crossAxisCount: " + N + ".column,  ");
  w.Row(5, "childAspectRatio: " + N + ".childAspectRatio,  ");
  w.Row(5, "children: " + N + ".children,   ");
  w.Row(4, "), ");
  w.Row(4, "), ");
  w.Row(3, "), ");
  w.Row(3, "), ");
  w.Add(EndComment(N));
  return w.Text();
}

std::string TGenerator::MakeCol(const Json& JsonData) {
  const std::string N = Text(JsonData, "name");
  const std::string Children = ChildrenList(N, RenderChildren(*this, List(JsonData, "children")));
  InitVars += Children;

  DefineVars += PropsBlock("ColumnProp", N, PropsHead::kNew, {
      "hide: " + Low(JsonData, "hide") + ",",
      "align: " + Q(JsonData, "align") + ",",
      "children: [], ",
      "padding: " + Q(JsonData, "padding") + ",",
      "margin: " + Q(JsonData, "margin") + ",  ",
      "bgColor: " + Text(JsonData, "bgColor") + ", ",
      "width: " + Q(JsonData, "width") + ", ",
      "height: " + Q(JsonData, "height") + ", ",
      "border: " + Q(JsonData, "border") + ", ",
      "borderColor: " + Text(JsonData, "borderColor") + ",",
      "borderRadius: " + Q(JsonData, "borderRadius") + ", ",
  });
  LastDefine += ContextLine(N);

  Lines w;
  w.Add(RowColumnBox(N));
  w.Row(5, "child: Column(    ");
  w.Row(6, "mainAxisAlignment: " + N + ".getAlignMain(),  ");
  w.Row(6, "crossAxisAlignment: " + N + ".getAlignCross(),  ");
  w.Row(7, "children: " + N + ".children ,");
  w.Row(7, "), ");
  w.Row(6, "), ");
  w.Row(4, "), ");
  w.Add(EndComment(N));
  return w.Text();
}

// The older row of the macOS feature set: no box, and its children go into
// a local list first. That list is put into InitVars, where setup
// statements run before the widgets are built; left out, the row would show
// none of its children.
std::string TGenerator::MakeOlderRow(const Json& JsonData) {
  const std::string N = Text(JsonData, "name");
  Lines children;
  children.Open(1, "List<Widget> " + N + "children = [" +
                       RenderChildren(*this, List(JsonData, "children")));
  children.Row(1, "];");
  children.Row(1, N + ".children = " + N + "children;");
  InitVars += children.Text();

  DefineVars += PropsBlock("RowProp", N, PropsHead::kNew, {
      "hide: " + Low(JsonData, "hide") + ",",
      "scrollable: " + Low(JsonData, "scrollable") + ",",
      "axis: " + Text(JsonData, "axis") + ",",
      "children: [], ",
  });
  LastDefine += ContextLine(N);

  Lines w;
  w.Add(BeginComment(N));
  w.Row(2, "Offstage(");
  w.Row(3, "offstage: " + N + ".hide,");
  w.Row(3, "child: SingleChildScrollView(");
  w.Row(4, "scrollDirection: " + N + ".scrollable ? Axis.horizontal : Axis.vertical,");
  w.Row(4, "child: Row(");
  w.Row(5, "mainAxisAlignment: " + N + ".axis,");
  w.Row(5, "children: " + N + ".children ,");
  w.Row(4, "),");
  w.Row(3, "),");
  w.Row(2, "),");
  w.Add(EndComment(N));
  return w.Text();
}

}  // namespace quorvel
