// Text input emitter: an editable field in a coloured box, with label, hint,
// prefix and suffix texts, a prefix icon and borders for the enabled,
// focused and disabled states. Outline or underline borders are chosen by
// the generated Dart at run time, so the text has no branch of its own.
#include "generator/frame.h"
#include "generator/generator.h"
#include "platform/features.h"

namespace quorvel {

namespace {

// The props block: one InputProp argument per key, read in the order of the
// rows.
std::string InputProps(const std::string& N, const Json& JsonData) {
  return PropsBlock("InputProp", N, PropsHead::kNew, {
      "labelText: " + Q(JsonData, "labelText") + ",",
      "outlined: " + Low(JsonData, "outlined") + ",",
      "margin: " + Q(JsonData, "margin") + ",",
      "align: " + Q(JsonData, "align") + ",",
      "readOnly: " + Low(JsonData, "readOnly") + ",",
      "autocorrect: " + Low(JsonData, "autocorrect") + ",",
      "iconColor: " + Text(JsonData, "iconColor") + ",",
      "hide: " + Low(JsonData, "hide") + ",",
      "enabled: " + Low(JsonData, "enabled") + ",",
      "password: " + Low(JsonData, "password") + ",",
      "hintText: " + Q(JsonData, "hintText") + ",",
      "color: " + Text(JsonData, "color") + ",",
      "borderColor: " + Text(JsonData, "borderColor") + ",",
      "borderDisableColor: " + Text(JsonData, "borderDisableColor") + ",",
      "borderFocusedColor: " + Text(JsonData, "borderFocusedColor") + ",",
      "maxLength: " + Text(JsonData, "maxLength") + ",",
      "font: " + Text(JsonData, "font") + ",",
      "bgColor: " + Text(JsonData, "bgColor") + ",",
      "size: " + Text(JsonData, "size") + ",",
      "icon: " + IconName(JsonData, "icon") + ",",
      "cursorColor: " + Text(JsonData, "cursorColor") + ",",
      "prefix: " + Q(JsonData, "prefix") + ",",
      "suffix: " + Q(JsonData, "suffix") + ",",
      "keyboardType: " + Text(JsonData, "keyboardType") + ",",
      "weight: " + Q(JsonData, "weight") + ",",
      "maxLine: " + Text(JsonData, "maxLine") + ",",
      "iconSize: " + Text(JsonData, "iconSize") + ",",
      "labelColor: " + Text(JsonData, "labelColor") + ",",
      "labelSize: " + Text(JsonData, "labelSize") + ",",
      "prefixColor: " + Text(JsonData, "prefixColor") + ",",
      "prefixSize: " + Text(JsonData, "prefixSize") + ",",
      "suffixColor: " + Text(JsonData, "suffixColor") + ",",
      "suffixSize: " + Text(JsonData, "suffixSize") + ",",
  });
}

// The focus and blur handlers, appended to InitVars. Each goes in whole once
// its code is read, so a missing key never leaves a handler open. The focus
// handler's closing row stands one step deeper than the blur handler's.
void AppendFocusHandlers(std::string& InitVars, const std::string& N, const Json& JsonData) {
  const std::string OnFocus = Code(JsonData, "onFocus");
  InitVars += Lines()
                  .Row(2, N + ".onFocus = () async {")
                  .Row(3, OnFocus)
                  .Row(3, "};")
                  .Text();
  const std::string OnBlur = Code(JsonData, "onBlur");
  InitVars += Lines()
                  .Row(2, N + ".onBlur = () async {")
                  .Row(3, OnBlur)
                  .Row(2, "};")
                  .Text();
}

// The field's decoration: the default border, the borders of the enabled,
// focused and disabled states (outline or underline, as the props' outlined
// says at run time), then the label, hint, prefix icon and the prefix and
// suffix texts. From the focused border on, the rows stand further left than
// their nesting: the focused border one step left of the enabled border,
// the disabled border two, the label style three. Pages have always been
// written so; re-indenting them would rewrite every page with an input.
void InputDecoration(Lines& w, const std::string& N) {
  w.Row(6, "decoration: InputDecoration(");
  w.Row(7, "border: " + N + ".outlined");
  w.Row(8, "? OutlineInputBorder()");
  w.Row(8, ": UnderlineInputBorder(),");
  w.Row(7, "enabledBorder: " + N + ".outlined");
  w.Row(8, "? OutlineInputBorder(");
  w.Row(9, "borderSide: BorderSide(");
  w.Row(10, "color:");
  w.Row(11, "app.colorOrMainColor(" + N + ".borderColor),");
  w.Row(9, "),");
  w.Row(8, ")");
  w.Row(7, ": UnderlineInputBorder(");
  w.Row(8, "borderSide: BorderSide(");
  w.Row(9, "color:");
  w.Row(10, "app.colorOrMainColor(" + N + ".borderColor),");
  w.Row(9, "),");
  w.Row(8, "),");
  w.Row(6, "focusedBorder: " + N + ".outlined");
  w.Row(7, "? OutlineInputBorder(");
  w.Row(8, "borderSide: BorderSide(color: app.colorOrMainColor(" + N + ".borderFocusedColor),),");
  w.Row(7, ")");
  w.Row(6, ": UnderlineInputBorder(");
  w.Row(7, "borderSide: BorderSide(color: app.colorOrMainColor(" + N + ".borderFocusedColor)),");
  w.Row(6, "),");
  w.Row(5, "disabledBorder: " + N + ".outlined");
  w.Row(6, "? OutlineInputBorder(");
  w.Row(7, "borderSide: BorderSide(color: app.colorOrMainColor(" + N + ".borderDisableColor)),");
  w.Row(6, ")");
  w.Row(5, ": UnderlineInputBorder(");
  w.Row(6, "borderSide: BorderSide(color: app.colorOrMainColor(" + N + ".borderDisableColor)),");
  w.Row(5, "),");

  w.Row(4, "labelStyle: TextStyle(");
  w.Row(5, "color: " + N + ".labelColor,");
  w.Row(5, "fontSize: " + N + ".labelSize,");
  w.Row(4, "),");
  w.Row(4, "hintText: " + N + ".hintText,");
  w.Row(4, "labelText: " + N + ".labelText,");
  w.Row(4, "prefixIcon: Icon(");
  w.Row(5, N + ".icon,");
  w.Row(5, "color: " + N + ".labelColor,");
  w.Row(4, "),");
  w.Row(4, "prefixText: " + N + ".prefix,");
  w.Row(4, "suffixText: " + N + ".suffix,");
  w.Row(4, "suffixStyle: TextStyle(");
  w.Row(5, "color: " + N + ".suffixColor,");
  w.Row(5, "fontSize: " + N + ".suffixSize,");
  w.Row(4, "),");
  w.Row(4, "prefixStyle: TextStyle(");
  w.Row(5, "color: " + N + ".prefixColor,");
  w.Row(5, "fontSize: " + N + ".prefixSize,");
  w.Row(4, "),");
}

}  // namespace

std::string TGenerator::MakeInput(const Json& JsonData) {
  const std::string N = Text(JsonData, "name");
  DefineVars += InputProps(N, JsonData);
  LastDefine += ContextLine(N);

  // The macOS build has no focus or blur handlers.
  if constexpr (!kMacOS) AppendFocusHandlers(InitVars, N, JsonData);

  Lines w;
  w.Add(BeginComment(N));
  if constexpr (kMacOS) {
    w.Row(2, "SizedBox(");
    w.Row(3, "height: 20,");
    w.Row(3, "),");
  }
  w.Row(3, "/*start-" + N + "*/");
  w.Row(3, "Offstage(");
  w.Row(4, "offstage: " + N + ".hide,");
  w.Row(4, "child: Container(");
  w.Row(5, "color: " + N + ".bgColor,");
  w.Row(5, "margin: " + N + ".getMargin(),");
  w.Row(5, "child: TextField(");

  w.Row(6, "keyboardType: " + N + ".keyboardType,");
  w.Row(6, "style: TextStyle(");
  w.Row(7, "color: " + N + ".color,");
  w.Row(7, "fontSize: " + N + ".size,");
  w.Row(7, "fontWeight: " + N + ".getWeight(),");
  w.Row(6, "),");
  w.Row(6, "controller: " + N + ".controller,");
  w.Row(6, "focusNode: " + N + ".focusnode,");
  w.Row(6, "obscureText: " + N + ".password,");
  w.Row(6, "textAlign: " + N + ".getAlign(),");

  SetStateHandler(w, 6, "onTap: () async {", 0, Code(JsonData, "onTap"));
  SetStateHandler(w, 6, "onChanged: (value) async {", 0, Code(JsonData, "onChanged"));

  w.Row(6, "autocorrect: " + N + ".autocorrect,");
  w.Row(6, "maxLength: " + N + ".maxLength,");
  w.Row(6, "// onChanged:(String value) async {");
  w.Row(6, "//   print(str);");
  w.Row(6, "// } ,");
  w.Row(6, "cursorColor: " + N + ".cursorColor,");
  w.Row(6, "readOnly: " + N + ".readOnly,");
  w.Row(6, "maxLines: " + N + ".maxLine,");

  InputDecoration(w, N);

  w.Row(3, "),");
  w.Row(3, "),");
  w.Row(3, "),");
  w.Row(2, "),");
  w.Add(EndComment(N));
  return w.Text();
}

}  // namespace quorvel
