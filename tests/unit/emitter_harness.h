// What the emitter tests share: golden files, a component rendered through
// GetComponent with the four texts it leaves, and a file store in memory.
#pragma once

#include <map>
#include <set>
#include <string>

#include "generator/files.h"
#include "generator/generator.h"
#include "generator/json.h"
#include "test_files.h"

namespace quorvel::testing {

// A file as bytes; an empty text (and a test failure) when it is missing.
std::string ReadGolden(const std::string& path);
// A file as bytes; empty text when it is missing (an expected text that
// is empty need not have a file).
inline std::string ReadOptional(const std::string& path) { return ReadFile(path); }

// What one component leaves: its widget text and the three accumulators.
struct Outputs {
  std::string widget, define_vars, init_vars, last_define;
};

// Renders the component through GetComponent of a fresh generator whose
// project source folder is "src/" in Files.
Outputs Render(const std::string& component_json, FileStore& Files);
Outputs Render(const std::string& component_json);
// Renders the component through G, after what G rendered before; the
// accumulators hold everything since then.
Outputs Render(TGenerator& G, const std::string& component_json);

// Expects the four texts, naming the one that differs.
void ExpectOutputs(const Outputs& expected, const Outputs& actual);

// A file of the golden case Name below data/emit.
std::string CaseFile(const std::string& name, const std::string& file);

// A generator with an empty document and no files behind it.
TGenerator NewGenerator();

// What a key cannot be read from: absent (""), null, a list, an object.
inline constexpr const char* kUnreadable[] = {"", "null", "[]", "{}"};

// The component with one value replaced: "" removes the key, anything else
// is the JSON text of the new value. A path "actions/0/icon" reaches into
// the first element of a list.
Json Broken(Json component, const std::string& path, const char* replacement);

// True for the comment of a component object that failed:
// "/** error: '{ ... }' **/".
bool IsFailureComment(const std::string& text);

// Files in memory, by path. Writes to a path in Failing fail.
class MemoryStore : public FileStore {
 public:
  bool Read(const std::string& path, std::string& bytes, std::string& Why) override;
  bool Write(const std::string& path, const std::string& bytes, std::string& Why) override;
  using FileStore::Read;
  using FileStore::Write;

  std::map<std::string, std::string> Files;
  std::set<std::string> Failing;
};

}  // namespace quorvel::testing

namespace quorvel {

// The emitter tests are written in namespace quorvel, beside the generator
// they drive, and name these helpers without "testing::".
using testing::Broken;
using testing::CaseFile;
using testing::Crlf;
using testing::ExpectOutputs;
using testing::IsFailureComment;
using testing::kUnreadable;
using testing::MemoryStore;
using testing::NewGenerator;
using testing::Outputs;
using testing::ReadGolden;
using testing::Render;

}  // namespace quorvel
