// The app bar and navigation bar emitters: what stays in the accumulators
// when a key cannot be read. The app bar reads everything before its first
// append; the navigation bar appends its props block and context line
// before it reads "onTap".
#include <gtest/gtest.h>

#include <string>

#include "emitter_harness.h"
#include "generator/generator.h"
#include "generator/json.h"
#include "platform/features.h"

namespace quorvel {
namespace {

std::string Data(const std::string& name, const std::string& file) {
  return testing::CaseFile(name, file);
}

TEST(AppBar, AnyUnreadableKeyLeavesNothing) {
  const Json complete = ParseJson(Data("appbar_actions", "component.json"));
  const char* const paths[] = {"actions",           "actions/0/icon", "actions/0/tooltip",
                               "actions/1/onPressed", "name",         "title",
                               "color",             "textColor",      "hide",
                               "back"};
  for (const char* path : paths) {
    for (const char* replacement : kUnreadable) {
      // A list of actions may be empty or an object; only its absence fails.
      if (std::string(path) == "actions" && *replacement) continue;
      SCOPED_TRACE(std::string(path) + " -> " + (*replacement ? replacement : "(absent)"));
      TGenerator g = NewGenerator();
      const std::string result = g.GetComponent(Broken(complete, path, replacement));
      EXPECT_TRUE(IsFailureComment(result)) << result;
      EXPECT_EQ(g.DefineVarsText(), "");
      EXPECT_EQ(g.InitVarsText(), "");
      EXPECT_EQ(g.LastDefineText(), "");
    }
  }
}

// The navigation bar keys read before its first append leave nothing; a
// bad "onTap" leaves the props block and the context line.
TEST(Nav, OnlyOnTapFailsAfterTheAppends) {
  if constexpr (kMacOS) GTEST_SKIP() << "the macOS feature set has no navigation bar";
  const Json complete = ParseJson(Data("nav_items", "component.json"));
  const std::string props = Data("nav_items", "define_vars.txt");
  const std::string context = Data("nav_items", "last_define.txt");
  struct Case {
    const char* path;
    bool leaves_props;
  } const cases[] = {
      {"items", false}, {"items/0/icon", false},   {"items/2/label", false},
      {"name", false},  {"color", false},          {"bgColor", false},
      {"index", false}, {"hide", false},           {"unselectedItemColor", false},
      {"onTap", true},
  };
  for (const auto& c : cases) {
    for (const char* replacement : kUnreadable) {
      if (std::string(c.path) == "items" && *replacement) continue;
      SCOPED_TRACE(std::string(c.path) + " -> " + (*replacement ? replacement : "(absent)"));
      TGenerator g = NewGenerator();
      const std::string result = g.GetComponent(Broken(complete, c.path, replacement));
      EXPECT_TRUE(IsFailureComment(result)) << result;
      EXPECT_EQ(g.DefineVarsText(), c.leaves_props ? props : "");
      EXPECT_EQ(g.LastDefineText(), c.leaves_props ? context : "");
      EXPECT_EQ(g.InitVarsText(), "");
    }
  }
}

// "actions" and "items" of any kind but an array or object count as empty
// lists; an empty array gives the same text.
TEST(Bars, ScalarListsCountAsEmpty) {
  const Json appbar = ParseJson(Data("appbar_actions", "component.json"));
  const Json nav = ParseJson(Data("nav_items", "component.json"));
  for (const char* value : {"[]", "null", "\"x\"", "3", "true"}) {
    SCOPED_TRACE(value);
    TGenerator g = NewGenerator();
    g.GetComponent(Broken(appbar, "actions", value));
    EXPECT_EQ(g.InitVarsText(), "    topBar.actions = <Widget>[];\r\n");
    if constexpr (!kMacOS) {
      const std::string text = g.GetComponent(Broken(nav, "items", value));
      EXPECT_NE(text.find("\r\n            items: <BottomNavigationBarItem>[],\r\n"),
                std::string::npos)
          << text;
    }
  }
}

}  // namespace
}  // namespace quorvel
