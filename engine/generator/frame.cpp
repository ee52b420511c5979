/*
 * Implements the key readers and the props, context and comment pieces that widget emitters paste
 * into generated Dart. Each reader looks up the key with FindPath and converts the node with
 * JsonText, JsonFlag or WriteJson, so a missing key or a node of the wrong kind raises JsonError
 * from those calls.
 */
#include "generator/frame.h"

namespace quorvel {

// FindPath raises when the component is no object or lacks the key; JsonText gives a flag as
// "True" or "False" and a float in scientific form.
std::string Text(const Json& component, const char* key) {
  return JsonText(FindPath(component, key));
}

std::string Q(const Json& component, const char* key) { return Q(Text(component, key)); }

std::string Low(const Json& component, const char* key) { return Low(Text(component, key)); }

// Identical to Text: the event code gets no quoting or case change.
std::string Code(const Json& component, const char* key) { return Text(component, key); }

std::string IconName(const Json& component, const char* key) {
  return "Icons." + Text(component, key);
}

const Json& List(const Json& component, const char* key) { return FindPath(component, key); }

bool Flag(const Json& component, const char* key) { return JsonFlag(FindPath(component, key)); }

std::string Written(const Json& component, const char* key) {
  return WriteJson(FindPath(component, key));
}

// For example cls "TextProps", name "t1" and kNew give the head "TextProps t1 = new TextProps(".
std::string PropsBlock(const std::string& cls, const std::string& name, PropsHead head,
                       std::initializer_list<std::string> args, const std::string& closing,
                       bool end_comment) {
  std::string head_line = cls + " " + name + " = ";
  switch (head) {
    case PropsHead::kNew: head_line += "new " + cls + "("; break;
    case PropsHead::kNewSpaced: head_line += "new " + cls + "( "; break;
    case PropsHead::kPlain: head_line += cls + "("; break;
    case PropsHead::kPlainSpaced: head_line += cls + "( "; break;
  }
  Lines w;
  w.Row(1, "/* begin " + name + " */");
  w.Row(1, head_line);
  for (const auto& arg : args) w.Row(2, arg);
  w.Row(1, closing);
  if (end_comment) w.Row(1, "/* end " + name + " */");
  return w.Text();
}

std::string ContextLine(const std::string& name) {
  return Tab(1) + name + ".context = context;" + EOL;
}

// No tab in front and a blank before the line end, unlike EndComment, which sits at Tab 2.
std::string BeginComment(const std::string& name) { return "/*begin-" + name + "*/ " + EOL; }

std::string EndComment(const std::string& name) { return Tab(2) + "/*end-" + name + "*/" + EOL; }

}  // namespace quorvel
