// App bar and navigation bar emitters. Neither returns a widget for the
// page body: each returns a named argument of the page's Scaffold
// ("appBar: ..." or "bottomNavigationBar: ..."), null while the props
// object's `hide` is true.
//
// Both build their list first. The app bar reads every key, its actions
// included, before it appends anything, so a broken app bar leaves nothing
// behind. The navigation bar appends its props block and context line
// before it reads "onTap": without it, both stay in the page.
#include "generator/frame.h"
#include "generator/generator.h"

namespace quorvel {

namespace {

// One action button of the app bar, on lines of its own after a line end.
std::string ActionItem(const Json& Action) {
  Lines w;
  w.Add(EOL);
  w.Row(4, "IconButton(");
  w.Row(5, "icon: Icon(" + IconName(Action, "icon") + "),");
  w.Row(5, "tooltip: " + Q(Action, "tooltip") + ",");
  w.Row(5, "onPressed: () {");
  w.Row(0, Code(Action, "onPressed"));
  w.Row(5, "},");
  w.Open(4, "),");
  return w.Text();
}

// One entry of the navigation bar, on lines of its own after a line end.
std::string NavItem(const Json& Item) {
  Lines w;
  w.Add(EOL);
  w.Row(4, "BottomNavigationBarItem(");
  w.Row(5, "icon: Icon(" + IconName(Item, "icon") + "),");
  w.Row(5, "label: " + Q(Item, "label") + ",");
  w.Open(4, "),");
  return w.Text();
}

}  // namespace

std::string TGenerator::MakeAppBar(const Json& JsonData) {
  // The buttons are listed from the last element of "actions" to the first.
  std::string Actions;
  const auto ActionList = Elements(List(JsonData, "actions"));
  for (auto Action = ActionList.rbegin(); Action != ActionList.rend(); ++Action) {
    Actions += ActionItem(**Action);
  }

  const std::string N = Text(JsonData, "name");
  DefineVars += PropsBlock("AppBarProps", N, PropsHead::kNew, {
      "title: " + Q(JsonData, "title") + ",",
      "color: " + Text(JsonData, "color") + ", ",
      "textColor: " + Text(JsonData, "textColor") + " , ",
      "hide: " + Low(JsonData, "hide") + ", ",
      "back: " + Low(JsonData, "back") + ", ",
      "actions: <Widget>[],",
  });
  InitVars += Lines().Row(1, N + ".actions = <Widget>[" + Actions + "];").Text();
  LastDefine += ContextLine(N);

  Lines w;
  w.Add(BeginComment(N));
  w.Row(2, "appBar: " + N + ".hide");
  w.Row(3, "? null ");
  w.Row(3, ": AppBar(");
  w.Row(4, "iconTheme: IconThemeData( ");
  w.Row(5, "color: " + N + ".textColor,");
  w.Row(4, "), ");
  w.Row(4, "actions: " + N + ".actions ,");
  w.Row(4, "backgroundColor: " + N + ".color,  ");
  w.Row(4, "title: Text( ");
  w.Row(5, N + ".title, ");
  w.Row(5, "style: TextStyle( ");
  w.Row(6, "color: " + N + ".textColor,");
  w.Row(5, "),");
  w.Row(4, "),");
  w.Row(4, "leading: " + N + ".back");
  w.Row(5, "? IconButton( ");
  w.Row(6, "icon: Icon(Icons.arrow_back),");
  w.Row(6, "onPressed: () => Navigator.of(context).pop(), ");
  w.Row(5, ") ");
  w.Row(5, ": null,");
  // Without it Flutter adds a back arrow of its own to every pushed page,
  // even while "back" is false.
  w.Row(4, "automaticallyImplyLeading: false,");
  w.Row(3, "),");
  w.Add(EndComment(N));
  return w.Text();
}

std::string TGenerator::MakeNav(const Json& JsonData) {
  // The entries keep the order of "items".
  std::string Items;
  for (const Json* Item : Elements(List(JsonData, "items"))) Items += NavItem(*Item);

  const std::string N = Text(JsonData, "name");
  DefineVars += PropsBlock("NavProp", N, PropsHead::kPlainSpaced, {
      "color: " + Text(JsonData, "color") + ", ",
      "bgColor: " + Text(JsonData, "bgColor") + ",",
      "index: " + Text(JsonData, "index") + ", ",
      "hide: " + Low(JsonData, "hide") + ", ",
      "unselectedItemColor: " + Text(JsonData, "unselectedItemColor") + ", ",
      "items: <BottomNavigationBarItem>[], ",
  }, ");  ");
  LastDefine += ContextLine(N);

  Lines w;
  const std::string OnTap = Code(JsonData, "onTap");
  w.Add(BeginComment(N));
  w.Row(2, "bottomNavigationBar: " + N + ".hide ? null : BottomNavigationBar( ");
  w.Row(3, "backgroundColor: " + N + ".bgColor, ");
  w.Row(3, "unselectedItemColor: " + N + ".unselectedItemColor,");
  w.Row(3, "currentIndex: " + N + ".index,");
  w.Row(3, "selectedItemColor: " + N + ".color, ");
  w.Row(3, " type: BottomNavigationBarType.fixed,  ");
  w.Row(3, "onTap: (index){  ");
  w.Row(4, "setState(() { ");
  w.Row(5, N + ".index = index;   ");
  w.Row(6, OnTap);
  w.Row(5, " }); ");
  w.Row(4, "},");
  w.Row(3, "items: <BottomNavigationBarItem>[" + Items + "],");
  w.Row(2, "),   ");
  w.Add(EndComment(N));
  return w.Text();
}

}  // namespace quorvel
