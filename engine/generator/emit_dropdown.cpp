// Drop-down emitter: a selection tile in a padded box. The page holds both
// selection widgets, one choice and many choices, in one conditional on the
// props' `multiple`, so the generated application picks the form at run time.
#include "generator/frame.h"
#include "generator/generator.h"

namespace quorvel {

namespace {

// The "values" text as a Dart list of strings: the text split at commas
// (nothing trimmed), each item a double-quoted literal of exactly its text.
std::string ValuesList(const std::string& values) {
  std::vector<std::string> items;
  for (const auto& item : Explode(',', values)) items.push_back(DoubleQuoted(item));
  std::string list = "[";
  list += Implode(items, ",");
  list += "]";
  return list;
}

// The JSON writer's text of the "options" node, made a Dart literal of the
// same value: the writer's escapes are Dart escapes too, but "$" would start
// an interpolation. "$", "/" and letters appear outside JSON strings only in
// true, false, null and numbers, so the replacements reach only string
// contents. "/*" and "Icons.null" are broken up as in every literal, so the
// page builder's later substitutions never reach into the choices.
std::string OptionsLiteral(const std::string& written) {
  std::string out = StrReplace("$", "\\$", written);
  out = StrReplace("/*", "/\\*", out);
  return StrReplace("Icons.null", "Icons\\.null", out);
}

// One form of the selection widget, opened by `opening` at Tab t. The two
// forms share their rows; the single form stands one step left of the
// multiple form, except for the end of its tile builder (tile_end).
// `selection` names the props member that holds the choice: "values" for
// many, "value" for one. The change code is read at the change handler.
void SelectionWidget(Lines& w, const std::string& N, const Json& JsonData, uint8_t t,
                     const std::string& opening, const std::string& selection, uint8_t tile_end,
                     const std::string& closing) {
  w.Row(t, opening);
  w.Row(t + 1, "placeholder: " + N + ".placeholder,");
  w.Row(t + 1, "title: " + N + ".title,");
  w.Row(t + 1, "value: " + N + "." + selection + ",");
  w.Row(t + 1, "modalTitle: " + N + ".value,");
  w.Row(t + 1, "modalStyle: S2ModalStyle(");
  w.Row(t + 2, "backgroundColor: " + N + ".modalBgColor == null");
  w.Row(t + 3, "? app.isDark()");
  w.Row(t + 4, "? Colors.grey");
  w.Row(t + 4, ": null");
  w.Row(t + 3, ": " + N + ".modalBgColor,");
  w.Row(t + 1, "),");
  w.Row(t + 1, "modalFilter: " + N + ".searchable,");
  w.Row(t + 1, "modalHeaderStyle: S2ModalHeaderStyle(");
  w.Row(t + 2, "backgroundColor: Theme.of(context).primaryColor,");
  w.Row(t + 2, "textStyle: TextStyle(");
  w.Row(t + 3, "color: " + N + ".modalColor,");
  w.Row(t + 2, "),");
  w.Row(t + 2, "actionsIconTheme: IconThemeData(");
  w.Row(t + 3, "color: " + N + ".modalColor,");
  w.Row(t + 2, "),");
  w.Row(t + 2, "iconTheme: IconThemeData(");
  w.Row(t + 3, "color: " + N + ".modalColor,");
  w.Row(t + 2, "),");
  w.Row(t + 1, "),");
  w.Row(t + 1, "choiceItems: " + N + ".getOptions(),");
  w.Row(t + 1, "onChange: (state) => setState(() {");
  w.Row(t + 2, N + "." + selection + " = state.value;");
  w.Row(0, Code(JsonData, "onChanged"));
  w.Row(t + 1, "}),");
  w.Row(t + 1, "tileBuilder: (context, state) {");
  w.Row(t + 2, "return S2Tile.fromState(");
  w.Row(t + 3, "state,");
  w.Row(t + 3, "isTwoLine: " + N + ".isTwoLine,");
  w.Row(t + 3, "isLoading: " + N + ".isLoading,");
  w.Row(t + 3, "trailing: Icon(");
  w.Row(t + 4, N + ".trailing,");
  w.Row(t + 4, "color: " + N + ".trailingColor,");
  w.Row(t + 4, "size: " + N + ".trailingSize,");
  w.Row(t + 3, "),");
  w.Row(t + 3, "title: Text(");
  w.Row(t + 4, N + ".title,");
  w.Row(t + 4, "style: TextStyle(color: " + N + ".color),");
  w.Row(t + 3, "),");
  w.Row(t + 3, "enabled: " + N + ".enabled,");
  w.Row(t + 3, "body: " + N + ".hint.trim().length == 0");
  w.Row(t + 4, "? null");
  w.Row(t + 4, ": Text(" + N + ".hint),");
  w.Row(t + 3, "leading: Icon(");
  w.Row(t + 4, N + ".icon,");
  w.Row(t + 4, "size: " + N + ".iconSize,");
  w.Row(t + 4, "color: " + N + ".iconColor,");
  w.Row(t + 3, "),");
  w.Row(t + 2, ");");
  w.Row(tile_end, "},");
  w.Row(t, closing);
}

}  // namespace

std::string TGenerator::MakeDropdown(const Json& JsonData) {
  const std::string N = Text(JsonData, "name");
  const std::string VALS = ValuesList(Text(JsonData, "values"));

  DefineVars += PropsBlock("DropdownProp", N, PropsHead::kNew, {
      "trailingSize: " + Text(JsonData, "trailingSize") + ",",
      "trailingColor: " + Text(JsonData, "trailingColor") + ",",
      "title: " + Q(JsonData, "title") + ",",
      "placeholder: " + Q(JsonData, "placeholder") + ",",
      "padding: " + Q(JsonData, "padding") + ",",
      "modalTitle: " + Q(JsonData, "modalTitle") + ",",
      "hint: " + Q(JsonData, "hint") + ",",
      "hide: " + Low(JsonData, "hide") + ", ",
      "isTwoLine: " + Low(JsonData, "isTwoLine") + ", ",
      "searchable: " + Low(JsonData, "searchable") + ", ",
      "multiple: " + Low(JsonData, "multiple") + ", ",
      "isLoading: " + Low(JsonData, "isLoading") + ", ",
      "enabled: " + Low(JsonData, "enabled") + ", ",
      "modalColor: " + Text(JsonData, "modalColor") + ",",
      "modalBgColor: " + Text(JsonData, "modalBgColor") + ",",
      "iconColor: " + Text(JsonData, "iconColor") + ",",
      "color: " + Text(JsonData, "color") + ",",
      "iconSize: " + Text(JsonData, "iconSize") + ",",
      "options:" + OptionsLiteral(Written(JsonData, "options")) + ",",
      "width: " + Text(JsonData, "width") + ",",
      "trailing: " + IconName(JsonData, "trailing") + ",",
      "icon: " + IconName(JsonData, "icon") + ",",
      "value: " + Q(JsonData, "value") + ",",
      "values:" + VALS + ",",
  }, " );" + Tab(1) + "/* end " + N + " */", false);
  LastDefine += ContextLine(N);

  Lines w;
  w.Add(BeginComment(N));
  w.Row(2, "Offstage(");
  w.Row(3, "offstage: " + N + ".hide,");
  w.Row(3, "child: Container(");
  w.Row(4, "padding: " + N + ".getPadding(),");
  w.Row(4, "width: " + N + ".width == null? MediaQuery.of(context).size.width : " + N + ".width,");
  w.Row(4, "child: " + N + ".multiple");

  // The change code is read at the first form's handler, after the props
  // block and the context line were appended, and again at the second's.
  SelectionWidget(w, N, JsonData, 5, "? SmartSelect<String>.multiple(", "values", 6, ")");
  SelectionWidget(w, N, JsonData, 4, ": SmartSelect<String>.single(", "value", 6, "),");

  w.Row(3, "),");
  w.Row(2, "),");
  w.Add(EndComment(N));
  return w.Text();
}

}  // namespace quorvel
