// Text input emitter: an editable field in a coloured box, with label, hint,
// prefix and suffix texts, a prefix icon and borders for the enabled,
// focused and disabled states. Outline or underline borders are chosen by
// the generated Dart at run time, so the text has no branch of its own.
#include "generator/frame.h"
#include "generator/generator.h"
#include "platform/features.h"

namespace quorvel {

std::string TGenerator::MakeInput(const Json& JsonData) {
  const std::string N = Text(JsonData, "name");
  DefineVars += PropsBlock("InputProp", N, PropsHead::kNew, {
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
  LastDefine += ContextLine(N);

  // Each handler is appended whole once its code is read: a missing code
  // key never leaves a handler open in InitVars. The macOS set has none.
  if constexpr (!kMacOS) {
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

  w.Row(6, "onTap: () async {");
  w.Row(7, "setState(() {");
  w.Row(0, Code(JsonData, "onTap"));
  w.Row(7, "});");
  w.Row(6, "},");
  w.Row(6, "onChanged: (value) async {");
  w.Row(7, "setState(() {");
  w.Row(0, Code(JsonData, "onChanged"));
  w.Row(7, "});");
  w.Row(6, "},");

  w.Row(6, "autocorrect: " + N + ".autocorrect,");
  w.Row(6, "maxLength: " + N + ".maxLength,");
  w.Row(6, "// onChanged:(String value) async {");
  w.Row(6, "//   print(str);");
  w.Row(6, "// } ,");
  w.Row(6, "cursorColor: " + N + ".cursorColor,");
  w.Row(6, "readOnly: " + N + ".readOnly,");
  w.Row(6, "maxLines: " + N + ".maxLine,");

  // The Tab counts below do not follow the nesting; they are the format.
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

  w.Row(3, "),");
  w.Row(3, "),");
  w.Row(3, "),");
  w.Row(2, "),");
  w.Add(EndComment(N));
  return w.Text();
}

}  // namespace quorvel
