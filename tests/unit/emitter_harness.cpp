/*
 * Shared helpers for the emitter tests. Render gives a component to GetComponent and collects the
 * widget text with the three accumulator texts, and ExpectOutputs compares these four texts one by
 * one, each under its own trace. Broken returns a copy of a component with one value changed or
 * removed along a slash path, and IsFailureComment recognizes the error comment of a failed
 * component object. MemoryStore serves files from a map and refuses writes to chosen paths.
 */
#include "emitter_harness.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "text_compare.h"

namespace quorvel::testing {

// A missing file is only marked as a failed expectation. ReadFile still returns its result, so the
// test goes on and compares against that text.
std::string ReadGolden(const std::string& path) {
  EXPECT_TRUE(std::filesystem::is_regular_file(path)) << "cannot read " << path;
  return ReadFile(path);
}

// The generator gets "src/" as its project source folder, backed by Files, so anything it reads or
// writes through the store goes to the caller's store.
Outputs Render(const std::string& component_json, FileStore& Files) {
  TGenerator g("", "src/", ProjectType{}, "{}", Files);
  return Render(g, component_json);
}

Outputs Render(TGenerator& G, const std::string& component_json) {
  Outputs o;
  o.widget = G.GetComponent(ParseJson(component_json));
  o.define_vars = G.DefineVarsText();
  o.init_vars = G.InitVarsText();
  o.last_define = G.LastDefineText();
  return o;
}

Outputs Render(const std::string& component_json) {
  MemoryStore files;
  return Render(component_json, files);
}

void ExpectOutputs(const Outputs& expected, const Outputs& actual) {
  {
    SCOPED_TRACE("widget text");
    EXPECT_SAME_TEXT(expected.widget, actual.widget);
  }
  {
    SCOPED_TRACE("DefineVars");
    EXPECT_SAME_TEXT(expected.define_vars, actual.define_vars);
  }
  {
    SCOPED_TRACE("InitVars");
    EXPECT_SAME_TEXT(expected.init_vars, actual.init_vars);
  }
  {
    SCOPED_TRACE("LastDefine");
    EXPECT_SAME_TEXT(expected.last_define, actual.last_define);
  }
}

std::string CaseFile(const std::string& name, const std::string& file) {
  return ReadGolden(std::string(QUORVEL_TEST_DATA) + "/emit/" + name + "/" + file);
}

TGenerator NewGenerator() { return TGenerator("", "", ProjectType{}, "{}"); }

// The component comes by value, so the caller's copy is left unchanged. Each part before a slash
// selects an array index (read with stoul) or an object key. For "actions/0/icon", the node walks
// to component["actions"], then to element 0, and "icon" is set or erased there.
Json Broken(Json component, const std::string& path, const char* replacement) {
  Json* node = &component;
  std::string rest = path;
  for (size_t slash; (slash = rest.find('/')) != std::string::npos; rest.erase(0, slash + 1)) {
    const std::string part = rest.substr(0, slash);
    node = node->is_array() ? &(*node)[std::stoul(part)] : &(*node)[part];
  }
  if (*replacement)
    (*node)[rest] = ParseJson(replacement);
  else
    node->erase(rest);
  return component;
}

bool IsFailureComment(const std::string& text) {
  return text.rfind("/** error: '{ ", 0) == 0 && text.size() > 4 &&
         text.compare(text.size() - 4, 4, " **/") == 0;
}

// A path that is missing fails with an OS-style reason, so tests can expect the same message text
// the disk would give.
bool MemoryStore::Read(const std::string& path, std::string& bytes, std::string& Why) {
  auto it = Files.find(path);
  if (it == Files.end()) {
    Why = "No such file or directory";
    return false;
  }
  bytes = it->second;
  return true;
}

bool MemoryStore::Write(const std::string& path, const std::string& bytes, std::string& Why) {
  // Failing is checked before storing, so a failed write leaves any earlier bytes at that path in
  // place.
  if (Failing.count(path) != 0) {
    Why = "No space left on device";
    return false;
  }
  Files[path] = bytes;
  return true;
}

}  // namespace quorvel::testing
