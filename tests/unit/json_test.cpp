#include "generator/json.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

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

TEST(JsonText, KindsWithoutTextFail) {
  for (const char* json : {"null", "[1]", "{}"}) {
    EXPECT_THROW(JsonText(ParseJson(json)), JsonError) << json;
  }
}

}  // namespace
}  // namespace quorvel
