/*
 * Unit tests that pin the behavior of the JSON helpers. Every case is built through ParseJson and
 * then passed to JsonText, WriteJson, JsonFlag, JsonInt, the path lookups or element counting.
 * Each result is checked against fixed text or expected to throw JsonError, so a change to the
 * parser moves every test.
 */
#include "generator/json.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

// Text that carries a decimal point or exponent becomes a 17-digit mantissa with a three-digit
// exponent, even when the value is integral: "1.0" and "2e2" both take this form. Plain integer
// text stays as written, but "18446744073709551616", one past the largest integer case kept,
// switches to exponent form. Booleans come out capitalized.
TEST(JsonText, NumberForms) {
  struct Case { const char* json; const char* text; } cases[] = {
      {"1.5", "1.5000000000000000E+000"},
      {"0.1", "1.0000000000000001E-001"},
      {"14", "14"},
      {"-3", "-3"},
      {"18446744073709551615", "18446744073709551615"},
      {"-9223372036854775808", "-9223372036854775808"},
      {"18446744073709551616", "1.8446744073709552E+019"},
      {"14.5", "1.4500000000000000E+001"},
      {"0.5", "5.0000000000000000E-001"},
      {"1e300", "1.0000000000000001E+300"},
      {"1.0", "1.0000000000000000E+000"},
      {"2e2", "2.0000000000000000E+002"},
      {"-0.25", "-2.5000000000000000E-001"},
      {"\"It's\"", "It's"},
      {"true", "True"},
      {"false", "False"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JsonText(ParseJson(c.json)), c.text) << c.json;
  }
}

// Null, arrays and objects have no text form, so JsonText throws for them.
TEST(JsonText, KindsWithoutTextFail) {
  for (const char* json : {"null", "[1]", "{}"}) {
    EXPECT_THROW(JsonText(ParseJson(json)), JsonError) << json;
  }
}

}  // namespace
}  // namespace quorvel

namespace quorvel {
namespace {

TEST(WriteJson, SpacedForm) {
  struct Case { const char* in; const char* out; } cases[] = {
      {"{}", "{}"},
      {"[]", "[]"},
      {"{\"name\":\"x\"}", "{ \"name\" : \"x\" }"},
      {"{\"a\":1,\"b\":[true,null,1.5]}", "{ \"a\" : 1, \"b\" : [true, null, 1.5000000000000000E+000] }"},
      {"{\"z\":1,\"a\":2}", "{ \"z\" : 1, \"a\" : 2 }"},  // document order kept
      {"\"a/b\\\"c\\\\d\"", "\"a/b\\\"c\\\\d\""},
      {"\"\\b\\t\\n\\f\\r\\u0001\\u001f\"", "\"\\b\\t\\n\\f\\r\\u0001\\u001F\""},
      {"\"\xC3\xA9\\u00e9\"", "\"\xC3\xA9\xC3\xA9\""},
      {"[[],{}]", "[[], {}]"},
  };
  for (const auto& c : cases) EXPECT_EQ(WriteJson(ParseJson(c.in)), c.out) << c.in;
}

// A number is false only when it is zero. A string must be a boolean word in either case or
// integer text; "yes" and the empty string throw.
TEST(JsonFlag, Conversions) {
  struct Case { const char* in; bool out; } cases[] = {
      {"true", true}, {"false", false}, {"1", true}, {"0", false}, {"0.0", false},
      {"-2.5", true}, {"\"TRUE\"", true}, {"\"False\"", false}, {"\"2\"", true},
      {"\"0\"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(JsonFlag(ParseJson(c.in)), c.out) << c.in;
  for (const char* bad : {"null", "[]", "{}", "\"yes\"", "\"\""}) {
    EXPECT_THROW(JsonFlag(ParseJson(bad)), JsonError) << bad;
  }
}

// Fractions round to nearest, so 2.4 gives 2 and 2.6 gives 3. Values past 2147483647 throw, and so
// does fractional string text.
TEST(JsonInt, Conversions) {
  struct Case { const char* in; int32_t out; } cases[] = {
      {"2", 2}, {"-7", -7}, {"\"2\"", 2}, {"true", 1}, {"false", 0},
      {"2.4", 2}, {"2.6", 3}, {"2147483647", 2147483647},
  };
  for (const auto& c : cases) EXPECT_EQ(JsonInt(ParseJson(c.in)), c.out) << c.in;
  for (const char* bad : {"null", "[]", "{}", "\"2.5\"", "\"two\"", "2147483648", "1e20"}) {
    EXPECT_THROW(JsonInt(ParseJson(bad)), JsonError) << bad;
  }
}

// FindPath throws on a missing key but returns a stored null. The OrNull forms return nullptr for
// a missing key, an out-of-range or negative index, or a non-list.
TEST(Lookups, FailingAndYieldingNothing) {
  Json doc = ParseJson("{\"pages\":[{\"name\":\"a\"},{\"name\":\"b\"}],\"n\":null}");
  EXPECT_TRUE(FindPath(doc, "n").is_null());
  EXPECT_THROW(FindPath(doc, "missing"), JsonError);
  EXPECT_EQ(FindPathOrNull(doc, "missing"), nullptr);
  ASSERT_NE(FindIndexOrNull(doc, "pages", 1), nullptr);
  EXPECT_EQ(JsonText(FindPath(*FindIndexOrNull(doc, "pages", 1), "name")), "b");
  EXPECT_EQ(FindIndexOrNull(doc, "pages", 2), nullptr);
  EXPECT_EQ(FindIndexOrNull(doc, "pages", -1), nullptr);
  EXPECT_EQ(FindIndexOrNull(doc, "n", 0), nullptr);
}

// Only lists and objects have elements. Elements yields an object's values in document order.
TEST(ElementCount, ListsObjectsAndScalars) {
  struct Case { const char* in; int32_t count; } cases[] = {
      {"[1,2,3]", 3}, {"{\"a\":1,\"b\":2}", 2}, {"\"abc\"", 0}, {"5", 0}, {"null", 0}, {"true", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ElementCount(ParseJson(c.in)), c.count) << c.in;
  const Json doc = ParseJson("{\"x\":\"1\",\"a\":\"2\"}");
  auto values = Elements(doc);
  ASSERT_EQ(values.size(), 2u);
  EXPECT_EQ(JsonText(*values[0]), "1");
  EXPECT_EQ(JsonText(*values[1]), "2");
}

// Exactly kMaxJsonDepth levels of nesting parse, and one more throws. A key with no value is also
// an error.
TEST(ParseJson, DepthLimit) {
  std::string ok(kMaxJsonDepth, '[');
  ok += std::string(kMaxJsonDepth, ']');
  EXPECT_NO_THROW(ParseJson(ok));
  std::string deep(kMaxJsonDepth + 1, '[');
  deep += std::string(kMaxJsonDepth + 1, ']');
  EXPECT_THROW(ParseJson(deep), JsonError);
  // Brackets inside strings do not count.
  EXPECT_NO_THROW(ParseJson("\"" + std::string(2000, '[') + "\""));
  EXPECT_THROW(ParseJson("{\"a\": }"), JsonError);
}

}  // namespace
}  // namespace quorvel
