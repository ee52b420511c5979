// The text input emitter's failures: which of its appends stay behind when
// a read fails, for every key and every kind of unreadable value.
#include <gtest/gtest.h>

#include <string>

#include "emitter_harness.h"
#include "generator/generator.h"
#include "generator/json.h"
#include "platform/features.h"
#include "text_compare.h"

namespace quorvel {
namespace {

std::string Golden(const std::string& file) {
  return ReadGolden(std::string(QUORVEL_TEST_DATA) + "/emit/input/" + file);
}

// The complete input of the golden case, with one-line handler code.
Json Complete() {
  Json component = ParseJson(Golden("component.json"));
  component["onFocus"] = "f();";
  component["onBlur"] = "b();";
  return component;
}

const char* const kFocusHandler =
    "        email.onFocus = () async {\r\n"
    "            f();\r\n"
    "            };\r\n";
const char* const kBlurHandler =
    "        email.onBlur = () async {\r\n"
    "            b();\r\n"
    "        };\r\n";

// "name" and the 33 props keys are all read before the props block is
// appended: any of them unreadable leaves nothing in the accumulators.
TEST(InputEmitter, UnreadablePropsKeyLeavesNothing) {
  const Json complete = Complete();
  for (const auto& [key, value] : complete.items()) {
    if (key == "type" || key == "onFocus" || key == "onBlur" || key == "onTap" ||
        key == "onChanged")
      continue;
    for (const char* replacement : kUnreadable) {
      SCOPED_TRACE(key + " -> " + (*replacement ? replacement : "(absent)"));
      TGenerator g("", "", ProjectType{}, "{}");
      EXPECT_TRUE(IsFailureComment(g.GetComponent(Broken(complete, key, replacement))));
      EXPECT_EQ(g.DefineVarsText(), "");
      EXPECT_EQ(g.LastDefineText(), "");
      EXPECT_EQ(g.InitVarsText(), "");
    }
  }
}

// The event keys are read after the props block and the context line; each
// handler goes into InitVars whole, only after its own key was read. The
// macOS set reads no focus or blur code at all.
TEST(InputEmitter, UnreadableEventKeyKeepsWhatWasAppended) {
  struct Case {
    const char* key;
    bool fails;             // the component becomes its error comment
    std::string init_vars;  // what InitVars holds afterwards
  };
  const std::string both = std::string(kFocusHandler) + kBlurHandler;
  const Case cases[] = {
      {"onFocus", !kMacOS, ""},
      {"onBlur", !kMacOS, kMacOS ? "" : kFocusHandler},
      {"onTap", true, kMacOS ? "" : both},
      {"onChanged", true, kMacOS ? "" : both},
  };
  const Json complete = Complete();
  for (const auto& c : cases) {
    for (const char* replacement : kUnreadable) {
      SCOPED_TRACE(std::string(c.key) + " -> " + (*replacement ? replacement : "(absent)"));
      TGenerator g("", "", ProjectType{}, "{}");
      const std::string result = g.GetComponent(Broken(complete, c.key, replacement));
      EXPECT_EQ(IsFailureComment(result), c.fails) << result.substr(0, 80);
      EXPECT_SAME_TEXT(Golden("define_vars.txt"), g.DefineVarsText());
      EXPECT_SAME_TEXT(Golden("last_define.txt"), g.LastDefineText());
      EXPECT_SAME_TEXT(c.init_vars, g.InitVarsText());
    }
  }
}

// Two inputs append their blocks, context lines and handlers in the order
// in which they are reached; a failed second one keeps the first intact.
TEST(InputEmitter, SecondInputFailingAfterItsFocusHandler) {
  Json second = Complete();
  second["name"] = "other";
  second.erase("onBlur");
  TGenerator g("", "", ProjectType{}, "{}");
  g.GetComponent(Complete());
  const std::string result = g.GetComponent(second);
  if constexpr (kMacOS) {
    EXPECT_FALSE(IsFailureComment(result));
    EXPECT_EQ(g.InitVarsText(), "");
  } else {
    EXPECT_TRUE(IsFailureComment(result));
    EXPECT_SAME_TEXT(std::string(kFocusHandler) + kBlurHandler +
                         "        other.onFocus = () async {\r\n"
                         "            f();\r\n"
                         "            };\r\n",
                     g.InitVarsText());
  }
  EXPECT_SAME_TEXT("    email.context = context;\r\n    other.context = context;\r\n",
                   g.LastDefineText());
  EXPECT_EQ(g.DefineVarsText().find("    /* begin other */\r\n"),
            Golden("define_vars.txt").size());
}

}  // namespace
}  // namespace quorvel
