// The preloader, text, icon and divider emitters, driven through
// GetComponent as the page builder drives them.
#include <gtest/gtest.h>

#include <string>

#include "generator/generator.h"
#include "generator/json.h"
#include "emitter_harness.h"
#include "text_compare.h"

namespace quorvel {
namespace {

// One complete component of each type (the same as the golden cases
// below data/emit).
const char* const kPreloader =
    R"({"type": "preloader", "name": "loader1", "align": "center", "padding": 8,
        "width": 40, "height": 20, "hide": true, "color": "Colors.blue"})";
const char* const kText =
    R"({"type": "text", "name": "title", "text": "It's $5 \\ \"now\"", "height": 1.5,
        "color": "Colors.black", "hide": false, "softWrap": true, "align": "center",
        "font": "'Roboto'", "maxLine": 2, "overflow": "ellipsis", "size": 14.5,
        "weight": "bold"})";
const char* const kIcon =
    R"({"type": "icon", "name": "star", "size": 24, "padding": "8,4", "align": "topLeft",
        "hide": false, "color": "Colors.amber", "icon": "star"})";
const char* const kDivider =
    R"({"indent": 12, "type": "divider", "hide": true, "name": "line", "height": 16,
        "color": "Colors.grey", "endIndent": 8, "thickness": 0.5})";

struct Complete {
  const char* kind;
  const char* json;
  const char* name;
};
const Complete kComplete[] = {
    {"preloader", kPreloader, "loader1"},
    {"text", kText, "title"},
    {"icon", kIcon, "star"},
    {"divider", kDivider, "line"},
};

// Every key is read before the first append: whichever key is absent or has
// no text form, the component becomes its error comment and nothing of it
// reaches the accumulators.
TEST(SimpleEmitters, AnyUnreadableKeyLeavesNothing) {
  for (const auto& c : kComplete) {
    const Json complete = ParseJson(c.json);
    for (const auto& [key, value] : complete.items()) {
      if (key == "type") continue;
      for (const char* replacement : kUnreadable) {
        SCOPED_TRACE(std::string(c.kind) + " key " + key + " -> " +
                     (*replacement ? replacement : "(absent)"));
        const Json broken = Broken(complete, key, replacement);
        TGenerator g = NewGenerator();
        const std::string result = g.GetComponent(broken);
        EXPECT_TRUE(IsFailureComment(result)) << result;
        EXPECT_EQ(g.DefineVarsText(), "");
        EXPECT_EQ(g.LastDefineText(), "");
        EXPECT_EQ(g.InitVarsText(), "");
      }
    }
  }
}

// The widget text never uses "font", yet a text without it fails whole; what
// earlier components appended stays untouched.
TEST(SimpleEmitters, TextWithoutFontFailsAfterEarlierComponentStays) {
  TGenerator g = NewGenerator();
  g.GetComponent(ParseJson(kIcon));
  const std::string result = g.GetComponent(ParseJson(
      R"({"type": "text", "name": "t", "text": "It's", "height": 1.5, "color": "c",
          "hide": true, "softWrap": true, "align": "left", "maxLine": 1,
          "overflow": "clip", "size": 12, "weight": "w600"})"));
  EXPECT_EQ(result,
            "/** error: '{ \"type\" : \"text\", \"name\" : \"t\", \"text\" : \"It\\'s\", "
            "\"height\" : 1.5000000000000000E+000, \"color\" : \"c\", \"hide\" : true, "
            "\"softWrap\" : true, \"align\" : \"left\", \"maxLine\" : 1, "
            "\"overflow\" : \"clip\", \"size\" : 12, \"weight\" : \"w600\" }' **/");
  EXPECT_SAME_TEXT(CaseFile("icon", "define_vars.txt"), g.DefineVarsText());
  EXPECT_SAME_TEXT("    star.context = context;\r\n", g.LastDefineText());
}

// How values of each kind land in a props row: reals in the 17-digit form,
// whole numbers as digits, flags through low where the row lowers them and
// as "True"/"False" where it pastes raw, texts through the Dart-escaping Q.
TEST(SimpleEmitters, ValueFormsInPropsRows) {
  struct Case {
    const char* base;
    const char* key;
    const char* value;  // JSON
    const char* row;    // the whole props row, indentation included
  } cases[] = {
      {kDivider, "thickness", "2", "        thickness: 2,"},
      {kDivider, "indent", "-4", "        indent: -4,"},
      {kDivider, "height", "1e2", "        height: 1.0000000000000000E+002,"},
      {kDivider, "hide", "false", "        hide: false, "},
      {kIcon, "hide", "true", "        hide: true, "},
      {kIcon, "icon", "\"null\"", "        icon: Icons.null,"},
      {kIcon, "size", "0.1", "        size: 1.0000000000000001E-001,"},
      {kPreloader, "hide", "false", "        hide:  false,"},
      {kPreloader, "hide", "\"TRUE\"", "        hide:  true,"},
      {kPreloader, "padding", "8.5", "        padding: '8.5000000000000000E+000',"},
      {kText, "softWrap", "false", "        softWrap:false,"},
      {kText, "size", "true", "        size: True,"},
      {kText, "text", "\"Price: ${x}\"", "        text: 'Price: \\${x}',"},
      {kText, "text", "\"two\\nlines\\tand \\u0001\"", "        text: 'two\\nlines\\tand \\x01',"},
      {kText, "text", "\"caf\u00e9 \u65e5\u672c\"", "        text: 'caf\u00e9 \u65e5\u672c',"},
      {kText, "weight", "400", "        weight: '400',"},
      {kText, "align", "\"a'b\"", "        align: 'a\\'b',"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.value);
    Json component = ParseJson(c.base);
    component[c.key] = ParseJson(c.value);
    TGenerator g = NewGenerator();
    g.GetComponent(component);
    const std::string row = std::string(c.row) + "\r\n";
    EXPECT_NE(g.DefineVarsText().find(row), std::string::npos)
        << "missing row \"" << testing::Visible(row) << "\" in:\n"
        << testing::Visible(g.DefineVarsText());
  }
}

}  // namespace
}  // namespace quorvel
