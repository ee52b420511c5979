// The drop-down emitter beyond its golden cases: which failures leave its
// props block behind, how the "values" text becomes a Dart list, and how the
// "options" node becomes a Dart literal.
#include <gtest/gtest.h>

#include <string>

#include "emitter_harness.h"
#include "generator/generator.h"
#include "generator/json.h"
#include "generator/text.h"
#include "text_compare.h"

namespace quorvel {
namespace {

std::string Complete() { return CaseFile("dropdown_single", "component.json"); }

// Every key from "name" to "value" is read before the first append: an
// absent key, or one without a text form, leaves nothing. "options" is
// written whatever its kind and fails only when absent.
TEST(DropdownEmitter, UnreadablePropsKeyLeavesNothing) {
  const Json complete = ParseJson(Complete());
  for (const auto& [key, value] : complete.items()) {
    if (key == "type" || key == "onChanged" || key == "unread") continue;
    for (const char* replacement : kUnreadable) {
      const bool fails = key != "options" || !*replacement;
      SCOPED_TRACE("key " + key + " -> " + (*replacement ? replacement : "(absent)"));
      const Json broken = Broken(complete, key, replacement);
      TGenerator g = NewGenerator();
      const std::string result = g.GetComponent(broken);
      EXPECT_EQ(IsFailureComment(result), fails) << result;
      EXPECT_EQ(g.DefineVarsText().empty(), fails);
      EXPECT_EQ(g.LastDefineText().empty(), fails);
      EXPECT_EQ(g.InitVarsText(), "");
    }
  }
}

// "onChanged" is read only after the props block and the context line are
// appended: a bad one leaves both, and no widget.
TEST(DropdownEmitter, UnreadableChangeCodeLeavesPropsAndContext) {
  const Json complete = ParseJson(Complete());
  for (const char* replacement : kUnreadable) {
    SCOPED_TRACE(std::string("onChanged -> ") + (*replacement ? replacement : "(absent)"));
    const Json broken = Broken(complete, "onChanged", replacement);
    TGenerator g = NewGenerator();
    EXPECT_TRUE(IsFailureComment(g.GetComponent(broken)));
    EXPECT_SAME_TEXT(CaseFile("dropdown_single", "define_vars.txt"), g.DefineVarsText());
    EXPECT_SAME_TEXT(CaseFile("dropdown_single", "last_define.txt"), g.LastDefineText());
  }
}

// The branch is chosen by the running application: "multiple" changes only
// its props row.
TEST(DropdownEmitter, MultipleChangesOnlyItsPropsRow) {
  Json single = ParseJson(Complete());
  Json multiple = single;
  multiple["multiple"] = true;
  TGenerator a = NewGenerator();
  TGenerator b = NewGenerator();
  EXPECT_SAME_TEXT(a.GetComponent(single), b.GetComponent(multiple));
  EXPECT_SAME_TEXT(StrReplace("multiple: false, ", "multiple: true, ", a.DefineVarsText()),
                   b.DefineVarsText());
}

// Reads the props row that begins with Head, without its line end.
std::string PropsRow(const std::string& component, const char* key, const char* json,
                     const std::string& head) {
  Json c = ParseJson(component);
  c[key] = ParseJson(json);
  TGenerator g = NewGenerator();
  g.GetComponent(c);
  const std::string& text = g.DefineVarsText();
  const size_t at = text.find(Tab(2) + head);
  if (at == std::string::npos) return "(no row " + head + ")";
  return text.substr(at + 8, text.find("\r\n", at) - at - 8);
}

// "values" is split at commas, nothing trimmed; each item becomes a Dart
// double-quoted literal of exactly its text.
TEST(DropdownEmitter, ValuesBecomeADartListOfExactTexts) {
  struct Case {
    const char* json;
    const char* row;
  } cases[] = {
      {R"("")", R"(values:[],)"},
      {R"("one")", R"(values:["one"],)"},
      {R"("a,b")", R"(values:["a","b"],)"},
      {R"(" a , b ,")", R"(values:[" a "," b ",""],)"},
      {R"(",")", R"(values:["",""],)"},
      {R"(12)", R"(values:["12"],)"},
      {R"(1.5)", R"(values:["1.5000000000000000E+000"],)"},
      {R"(true)", R"(values:["True"],)"},
      {R"("\"a,b\",c")", R"(values:["a,b","c"],)"},
      {R"("it's \"q\"")", R"(values:["it's \"q\""],)"},
      {R"("$x,${y},a\\b")", R"(values:["\$x","\${y}","a\\b"],)"},
      {R"("line\nbreak")", R"(values:["line\nbreak"],)"},
      {R"("/*x*/,Icons.null")", R"(values:["/\*x*/","Icons\.null"],)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(PropsRow(Complete(), "values", c.json, "values:"), c.row);
  }
}

// "options" is the JSON writer's text, a Dart literal of the same value once
// "$" is escaped; "/*" and "Icons.null" are broken up as in every literal.
TEST(DropdownEmitter, OptionsBecomeADartLiteralOfTheSameValue) {
  struct Case {
    const char* json;
    const char* row;
  } cases[] = {
      {R"([])", R"(options:[],)"},
      {R"({})", R"(options:{},)"},
      {R"(null)", R"(options:null,)"},
      {R"(7)", R"(options:7,)"},
      {R"(false)", R"(options:false,)"},
      {R"("a,b")", R"(options:"a,b",)"},
      {R"(["a", 1, true, null])", R"(options:["a", 1, true, null],)"},
      {R"({"$k": "${v}"})", R"(options:{ "\$k" : "\${v}" },)"},
      {R"(["a\\$b", "q\"", "it's"])", R"(options:["a\\\$b", "q\"", "it's"],)"},
      {R"(["/*", "Icons.null", "\n"])", R"(options:["/\*", "Icons\.null", "\n"],)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(PropsRow(Complete(), "options", c.json, "options:"), c.row);
  }
}

}  // namespace
}  // namespace quorvel
