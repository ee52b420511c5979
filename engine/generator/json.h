// The JSON layer: parsing, the text form of a value, the written JSON text,
// conversions to flag and integer, and the lookups the generator and the
// build driver use. Every failure raises JsonError.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace quorvel {

using Json = nlohmann::ordered_json;

// An error of the project program with the class name shown in the
// exception report.
class QuorvelError : public std::runtime_error {
 public:
  QuorvelError(const char* kind, const std::string& message)
      : std::runtime_error(message), kind_(kind) {}
  const char* Kind() const { return kind_; }

 private:
  const char* kind_;
};

class JsonError : public QuorvelError {
 public:
  explicit JsonError(const std::string& message) : QuorvelError("EJSONException", message) {}
};

// Deepest nesting of arrays and objects a document may have.
inline constexpr int kMaxJsonDepth = 512;

// Parses one JSON document; raises JsonError when the text is not one
// document or nests deeper than kMaxJsonDepth.
Json ParseJson(const std::string& text);

// The written JSON text: "{ "k" : v, ... }", "[a, b]", numbers in text form.
std::string WriteJson(const Json& node);

// The text form of a scalar: strings unchanged, whole numbers as digits,
// other numbers as "d.ddddddddddddddddE+xxx", flags "True"/"False".
// Null, objects and arrays raise JsonError.
std::string JsonText(const Json& node);

// The 17-significant-digit scientific form of a double.
std::string FloatText(double value);

// Reads as a flag: numbers are true when not zero; strings holding a number
// or the word true/false (any case) convert; anything else raises.
bool JsonFlag(const Json& node);

// Reads as a 32-bit integer: whole numbers, fractions rounded to nearest,
// flags 1/0, strings holding a whole number; anything else raises.
int32_t JsonInt(const Json& node);

// Looks up a member of an object; raises JsonError when it is missing.
const Json& FindPath(const Json& node, const std::string& key);

// Looks up a member; nullptr when it is missing (or node is no object).
const Json* FindPathOrNull(const Json& node, const std::string& key);

// Looks up "key[index]"; nullptr when the path does not exist.
const Json* FindIndexOrNull(const Json& node, const std::string& key, int64_t index);

// Element count: array items, object members, 0 for a scalar.
int32_t ElementCount(const Json& node);

// The elements of a list node in order: array items or object member values.
std::vector<const Json*> Elements(const Json& node);

}  // namespace quorvel
