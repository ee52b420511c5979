// What every widget emitter shares: the line writer, one Row per generated
// line so that an emitter reads top to bottom like the text it writes; the
// key readers; the props block; the context line; the begin and end
// comments of the widget text.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "generator/json.h"
#include "generator/text.h"

namespace quorvel {

// Collects generated lines: Row(n, text) is Tab(n) + text + EOL.
class Lines {
 public:
  Lines& Row(uint8_t tab, const std::string& text) {
    text_ += Tab(tab);
    text_ += text;
    text_ += EOL;
    return *this;
  }
  // A row that ends without a line end.
  Lines& Open(uint8_t tab, const std::string& text) {
    text_ += Tab(tab);
    text_ += text;
    return *this;
  }
  // Text pasted as it is (an already finished block of lines).
  Lines& Add(const std::string& text) {
    text_ += text;
    return *this;
  }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// An event argument whose closure runs the event code inside setState, so
// the page redraws after it:
//   Tab(t)        head, for example "onPressed: () async {"
//   Tab(t + 1)    "setState(() {"
//   Tab(code_tab) the event code as written (only its first line indented)
//   Tab(t + 1)    "});"
//   Tab(t)        "},"
// The code's indentation is each emitter's own, so the caller gives it.
inline void SetStateHandler(Lines& w, uint8_t t, const std::string& head, uint8_t code_tab,
                            const std::string& code) {
  w.Row(t, head);
  w.Row(t + 1, "setState(() {");
  w.Row(code_tab, code);
  w.Row(t + 1, "});");
  w.Row(t, "},");
}

// Key readers, named by what they make of the key's text. Each raises
// JsonError when the key is absent or has no text form (null, a list, an
// object), so an emitter stops at the first key it cannot read.
std::string Text(const Json& component, const char* key);       // the text, pasted as Dart source
std::string Q(const Json& component, const char* key);          // 'the text', inner ' doubled
std::string Low(const Json& component, const char* key);        // A-Z lower-cased: "True" -> "true"
std::string Code(const Json& component, const char* key);       // event code, pasted verbatim
std::string IconName(const Json& component, const char* key);   // "Icons." + the text
const Json& List(const Json& component, const char* key);       // a list key's node
bool Flag(const Json& component, const char* key);              // the value read as a flag
std::string Written(const Json& component, const char* key);    // the node's written JSON text

// How a props block's head line is written.
enum class PropsHead {
  kNew,             // CLASS N = new CLASS(
  kNewSpaced,       // CLASS N = new CLASS(   (a blank after "(")
  kPlain,           // CLASS N = CLASS(
  kPlainSpaced,     // CLASS N = CLASS(       (a blank after "(")
};

// The props block appended to DefineVars: begin comment, head line, one
// row per argument at Tab 2 (each given whole, separator included), the
// closing line and the end comment.
//
// Emitters read their keys inside the braced argument list:
//   DefineVars += PropsBlock("TextProps", N, PropsHead::kNew, {
//       "text: " + Q(JsonData, "text") + ",",
//       "height: " + Text(JsonData, "height") + ",",
//   });
// The elements of a braced list are evaluated left to right, so the keys are
// read in the order of the rows, and a failed read appends nothing.
std::string PropsBlock(const std::string& cls, const std::string& name, PropsHead head,
                       std::initializer_list<std::string> args,
                       const std::string& closing = ");", bool end_comment = true);

// The context line appended to LastDefine.
std::string ContextLine(const std::string& name);

// "/*begin-N*/ " and "/*end-N*/" of the widget text.
std::string BeginComment(const std::string& name);
std::string EndComment(const std::string& name);

}  // namespace quorvel
