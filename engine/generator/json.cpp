/*
 * Wraps the JSON library for the generator. ParseJson limits nesting depth and turns the library's
 * exceptions into JsonError. WriteJson writes a node in its own spaced layout. JsonText, JsonFlag
 * and JsonInt read a scalar node as text, a flag or a 32-bit integer, raising JsonError on other
 * kinds or out-of-range values. The find helpers either give null or raise on a missing key, so
 * each caller decides whether absence is an error.
 */
#include "generator/json.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "generator/text.h"

namespace quorvel {

namespace {

// Refuses documents nested deeper than kMaxJsonDepth before the parser
// sees them: the writer and the component renderer recurse per level.
void CheckDepth(const std::string& text) {
  // Counts open brackets outside strings, so "[[1]]" peaks at depth 2, while "[\"[[[\"]" stays at
  // 1.
  int depth = 0;
  bool in_string = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (in_string) {
      if (c == '\\') {
        // Skips the escaped character, so an escaped quote does not end the string.
        ++i;
      } else if (c == '"') {
        in_string = false;
      }
      continue;
    }
    if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      // i + 1 reports the offending bracket as a 1-based byte position.
      if (++depth > kMaxJsonDepth) {
        throw JsonError("JSON document nested deeper than " + std::to_string(kMaxJsonDepth) +
                        " levels at byte " + std::to_string(i + 1));
      }
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
}

const char* KindName(const Json& node) {
  switch (node.type()) {
    case Json::value_t::null: return "Null";
    case Json::value_t::array: return "array";
    case Json::value_t::object: return "object";
    // Strings, numbers and flags all fall here.
    default: return "scalar";
  }
}

[[noreturn]] void CannotConvert(const Json& node) {
  throw JsonError(std::string("Cannot convert data from ") + KindName(node) + " value");
}

void WriteString(const std::string& s, std::string& out) {
  static const char kHex[] = "0123456789ABCDEF";
  out.push_back('"');
  for (char ch : s) {
    auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\f': out += "\\f"; break;
      case '\r': out += "\\r"; break;
      default:
        if (c < 32) {
          out += "\\u00";
          out.push_back(kHex[c >> 4]);
          out.push_back(kHex[c & 15]);
        } else {
          out.push_back(ch);
        }
    }
  }
  out.push_back('"');
}

// Layout example: { "a" : 1, "b" : [1, 2] }; an empty object is "{}", an empty array "[]".
void Write(const Json& node, std::string& out) {
  switch (node.type()) {
    case Json::value_t::object: {
      if (node.empty()) {
        out += "{}";
        return;
      }
      out += "{ ";
      bool first = true;
      for (const auto& [key, value] : node.items()) {
        if (!first) out += ", ";
        first = false;
        WriteString(key, out);
        out += " : ";
        Write(value, out);
      }
      out += " }";
      return;
    }
    case Json::value_t::array: {
      out += "[";
      bool first = true;
      for (const auto& item : node) {
        if (!first) out += ", ";
        first = false;
        Write(item, out);
      }
      out += "]";
      return;
    }
    case Json::value_t::string: WriteString(node.get_ref<const std::string&>(), out); return;
    case Json::value_t::boolean: out += node.get<bool>() ? "true" : "false"; return;
    case Json::value_t::null: out += "null"; return;
    // Numbers go through JsonText, so 1.5 writes as 1.5000000000000000E+000.
    default: out += JsonText(node); return;
  }
}

// Parses a whole text as a number of type T (an optional "+" allowed);
// false when any of it is not part of the number.
template <typename T>
bool ParseWholeText(const std::string& s, T& value) {
  if (s.empty()) return false;
  const char* first = s.data();
  const char* last = s.data() + s.size();
  // The "+" is skipped by hand because from_chars accepts only a leading "-"; a lone "+" leaves an
  // empty range that fails.
  if (*first == '+') ++first;
  auto [ptr, ec] = std::from_chars(first, last, value);
  return ec == std::errc() && ptr == last;
}

int32_t CheckedInt32(int64_t v) {
  if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
    throw JsonError("Value " + std::to_string(v) + " is outside the 32-bit integer range");
  }
  return static_cast<int32_t>(v);
}

}  // namespace

Json ParseJson(const std::string& text) {
  CheckDepth(text);
  try {
    return Json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    throw JsonError(e.what());
  }
}

std::string WriteJson(const Json& node) {
  std::string out;
  Write(node, out);
  return out;
}

std::string FloatText(double value) {
  char buf[64];
  // Sixteen digits after the point give 17 significant digits. For example, 0.1 becomes
  // "1.0000000000000001e-01" and then "1.0000000000000001E-001".
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 16);
  std::string s(buf, res.ptr);
  // to_chars gives "d.dddde+XX": upper-case E and at least three exponent digits.
  auto e = s.find('e');
  // Infinity and NaN come out as "inf" or "nan" with no exponent and are returned as they are.
  if (e == std::string::npos) return s;
  std::string mantissa = s.substr(0, e);
  char sign = s[e + 1];
  std::string digits = s.substr(e + 2);
  while (digits.size() < 3) digits.insert(digits.begin(), '0');
  return mantissa + "E" + sign + digits;
}

std::string JsonText(const Json& node) {
  switch (node.type()) {
    case Json::value_t::string: return node.get<std::string>();
    case Json::value_t::number_integer: return std::to_string(node.get<int64_t>());
    case Json::value_t::number_unsigned: return std::to_string(node.get<uint64_t>());
    case Json::value_t::number_float: return FloatText(node.get<double>());
    // Capitalised, so the Low reader is what turns them into the Dart "true" and "false".
    case Json::value_t::boolean: return node.get<bool>() ? "True" : "False";
    default: CannotConvert(node);
  }
}

bool JsonFlag(const Json& node) {
  switch (node.type()) {
    case Json::value_t::boolean: return node.get<bool>();
    case Json::value_t::number_integer: return node.get<int64_t>() != 0;
    case Json::value_t::number_unsigned: return node.get<uint64_t>() != 0;
    case Json::value_t::number_float: return node.get<double>() != 0.0;
    case Json::value_t::string: {
      const auto& s = node.get_ref<const std::string&>();
      // Case is ignored for the words, so "TRUE" is true. Otherwise the whole text must be a
      // number: "0" is false, "2.5" is true, and "yes" raises.
      std::string low = Low(s);
      if (low == "true") return true;
      if (low == "false") return false;
      double v = 0;
      if (ParseWholeText(s, v)) return v != 0.0;
      throw JsonError("\"" + s + "\" is not a valid boolean");
    }
    default: CannotConvert(node);
  }
}

int32_t JsonInt(const Json& node) {
  switch (node.type()) {
    case Json::value_t::number_integer: return CheckedInt32(node.get<int64_t>());
    case Json::value_t::number_unsigned: {
      uint64_t v = node.get<uint64_t>();
      if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
        throw JsonError("Value " + std::to_string(v) + " is outside the 32-bit integer range");
      }
      return static_cast<int32_t>(v);
    }
    case Json::value_t::number_float: {
      // Rounds in the current rounding mode; under the default, 2.5 gives 2 and 3.5 gives 4.
      double r = std::nearbyint(node.get<double>());
      // Written as a negated range test so NaN, for which both comparisons are false, also raises.
      if (!(r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max())) {
        throw JsonError(FloatText(node.get<double>()) + " is outside the 32-bit integer range");
      }
      return static_cast<int32_t>(r);
    }
    case Json::value_t::boolean: return node.get<bool>() ? 1 : 0;
    case Json::value_t::string: {
      const auto& s = node.get_ref<const std::string&>();
      int64_t v = 0;
      // Parsed as a 64-bit value first, so "3000000000" reaches the range check and raises there.
      // "4.0" raises here because the integer parse stops at the point.
      if (!ParseWholeText(s, v)) throw JsonError("\"" + s + "\" is not a valid integer");
      return CheckedInt32(v);
    }
    default: CannotConvert(node);
  }
}

const Json* FindPathOrNull(const Json& node, const std::string& key) {
  // A list or scalar node behaves like an object without the key.
  if (!node.is_object()) return nullptr;
  auto it = node.find(key);
  return it == node.end() ? nullptr : &*it;
}

const Json& FindPath(const Json& node, const std::string& key) {
  if (const Json* found = FindPathOrNull(node, key)) return *found;
  throw JsonError("Path \"" + key + "\" invalid: element \"" + key + "\" not found.");
}

const Json* FindIndexOrNull(const Json& node, const std::string& key, int64_t index) {
  const Json* list = FindPathOrNull(node, key);
  if (list == nullptr || !list->is_array()) return nullptr;
  // A negative index, an index past the end, or a key whose value is no list all give null.
  if (index < 0 || static_cast<uint64_t>(index) >= list->size()) return nullptr;
  return &(*list)[static_cast<size_t>(index)];
}

int32_t ElementCount(const Json& node) {
  // An object counts its members; a scalar or null counts as 0.
  if (node.is_array() || node.is_object()) return static_cast<int32_t>(node.size());
  return 0;
}

std::vector<const Json*> Elements(const Json& node) {
  // The pointers point into node and stay valid only while node is alive and unchanged.
  std::vector<const Json*> out;
  if (node.is_array() || node.is_object()) {
    for (const auto& item : node) out.push_back(&item);
  }
  return out;
}

}  // namespace quorvel
