// Runs the built tool in a temporary folder and compares what it prints and
// writes with golden files.
//
// The tool under test is QUORVEL_EXE (default: this build's executable),
// started through the words of QUORVEL_RUNNER when that is set (for example
// "wine"). A tool whose file name ends in ".exe" joins paths with "\".
//
// Golden console texts keep their CR LF and use placeholders for what
// depends on the machine: {APP} the tool's folder as the tool reports it
// (with its final delimiter), {/} the tool's path delimiter, {EXE} the
// tool's file name.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "../unit/test_files.h"

namespace quorvel::cli {

namespace fs = std::filesystem;

struct RunResult {
  std::string out;  // standard output, byte for byte
  std::string err;  // standard error
  int status = -1;  // exit status
};

// Where the test data lives (tests/cli).
fs::path DataDir();

using ::quorvel::testing::ReadFile;
void WriteFile(const fs::path& path, const std::string& bytes);

// A fresh folder (with blanks in its name, so every command line and path
// must cope with them), removed at the end unless the test failed.
class Sandbox {
 public:
  explicit Sandbox(const std::string& name);
  ~Sandbox();
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;

  const fs::path& Root() const { return root_; }
  fs::path operator/(const fs::path& rel) const { return root_ / rel; }

  // Copies the tool into Folder (relative to the root); later runs start it
  // from there.
  void InstallTool(const fs::path& folder = {});
  // Copies tests/cli/fixtures/<Fixture> as quorvel_sample beside the tool.
  void InstallTemplate(const std::string& fixture = "template");
  // Copies the template folder that travels with the tool under test.
  void InstallRealTemplate();
  // Copies tests/cli/fixtures/projects/<Fixture> to To (relative to the root).
  void InstallProject(const std::string& fixture, const fs::path& to);

  // Runs the tool with Args; Cwd is relative to the root.
  RunResult Run(const std::vector<std::string>& args, const fs::path& cwd = {}) const;
  // Starts the tool once per entry of Runs, all at the same time, and waits
  // for every one; the results come in the order of Runs.
  std::vector<RunResult> RunTogether(const std::vector<std::vector<std::string>>& runs,
                                     const fs::path& cwd = {}) const;

  // The golden console text at Rel (below tests/cli) with the placeholders
  // filled in for this sandbox's tool.
  std::string Golden(const fs::path& rel) const;

  // The folder of the installed tool and the template beside it.
  fs::path ToolFolder() const { return tool_folder_.empty() ? root_ : root_ / tool_folder_; }
  fs::path TemplateFolder() const { return ToolFolder() / "quorvel_sample"; }

 private:
  fs::path root_;
  fs::path tool_folder_;
};

// Tool and fixture template in the sandbox's root, the project beside them
// as app.qvl.
inline void Standard(Sandbox& box, const std::string& project = "app.qvl") {
  box.InstallTool();
  box.InstallTemplate();
  box.InstallProject(project, "app.qvl");
}

#ifdef QUORVEL_MACOS_FEATURES
// The macOS feature set does not restore pubspec.yaml and makes pages by
// index alone.
inline constexpr bool kRestoresPackage = false;
#else
inline constexpr bool kRestoresPackage = true;
#endif

// Expects the run's exit status and console text (the golden file at Rel
// below tests/cli). Standard error must stay empty when no runner is used.
void ExpectConsole(const Sandbox& box, const RunResult& result, const fs::path& rel, int status);

// Expects every file below tests/cli/<Rel> to exist with the same bytes at
// the same relative path below the sandbox's root.
void ExpectTree(const Sandbox& box, const fs::path& rel);

// True when the tool runs through QUORVEL_RUNNER (for example under wine).
bool ToolUnderRunner();

// The names in a folder of the sandbox, sorted; empty when it is missing.
std::vector<std::string> ListFolder(const fs::path& folder);

}  // namespace quorvel::cli
