/*
 * Runs the tool under test through std::system from a throwaway sandbox folder and checks what it
 * prints and writes against golden files. Tool() reads the environment once and caches the
 * executable, the runner words and whether the tool joins paths with "\"; running, golden filling
 * and the expectations all consult it. RunTogether builds one quoted shell command per run, each
 * redirecting standard output and error into capture files in the sandbox root. It starts the runs
 * on separate threads and switches the process's working folder while they run, then reads and
 * deletes the captures. Golden fills the machine-dependent placeholders so that ExpectConsole can
 * compare texts.
 */
#include "cli_harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <future>
#include <iostream>
#include <iterator>
#include <random>
#include <sstream>

#ifndef _WIN32
#include <sys/wait.h>
#endif

#include "../unit/text_compare.h"

namespace quorvel::cli {

namespace {

// An unset variable and an empty one give the same empty result, so an empty QUORVEL_EXE falls
// back to the default executable.
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

// The char8_t bytes are copied unchanged, so non-ASCII paths reach the shell and messages as UTF-8
// on every platform.
std::string Utf8(const fs::path& p) {
  const std::u8string s = p.u8string();
  return std::string(s.begin(), s.end());
}

fs::path FromUtf8(const std::string& s) { return fs::path(std::u8string(s.begin(), s.end())); }

struct ToolUnderTest {
  fs::path exe;
  std::vector<std::string> runner;
  bool windows_tool = false;  // joins paths with "\"
};

const ToolUnderTest& Tool() {
  // A function-local static is built on the first call only, so environment changes made after
  // that are never seen.
  static const ToolUnderTest tool = [] {
    ToolUnderTest t;
    const std::string exe = Env("QUORVEL_EXE");
    t.exe = fs::absolute(FromUtf8(exe.empty() ? std::string(QUORVEL_DEFAULT_EXE) : exe));
    std::istringstream words(Env("QUORVEL_RUNNER"));
    // Words are split on whitespace, so "wine64 --x" gives two runner words and no single word can
    // contain a blank.
    for (std::string w; words >> w;) t.runner.push_back(w);
    std::string ext = Utf8(t.exe.extension());
    // The extension is lowercased so that "TOOL.EXE" also counts as a Windows tool.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    t.windows_tool = ext == ".exe";
    return t;
  }();
  return tool;
}

void CopyFolder(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);
  // overwrite_existing lets a second install replace files already copied; files present only at
  // the destination stay.
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

// One argument for the shell that std::system starts.
std::string Quote(const std::string& word) {
#ifdef _WIN32
  // The rules of the Windows command-line parser: backslashes are literal
  // unless they precede a double quote.
  std::string out = "\"";
  size_t backslashes = 0;
  for (char c : word) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    // Backslashes before a quote are doubled and one more escapes the quote: a\"b becomes a\\\"b.
    out.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
    backslashes = 0;
    out.push_back(c);
  }
  out.append(backslashes * 2, '\\');
  out.push_back('"');
  return out;
#else
  std::string out = "'";
  for (char c : word) {
    if (c == '\'') {
      // A quote closes the string, is escaped outside it and reopens it: it's becomes 'it'\''s'.
      out += "'\\''";
    } else {
      out.push_back(c);
    }
  }
  out += "'";
  return out;
#endif
}

int ExitStatus(int system_result) {
#ifdef _WIN32
  return system_result;
#else
  // A failed std::system call or a child ended by a signal yields -1, so neither can pass as
  // status 0.
  if (system_result == -1 || !WIFEXITED(system_result)) return -1;
  return WEXITSTATUS(system_result);
#endif
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  // The search resumes after the inserted text, so a replacement that contains From is not
  // replaced again: "a/b" with "/" to "\\" gives "a\\b" once.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The folder as the tool under test reports it, with its final delimiter.
std::string ToolFolderText(const fs::path& folder) {
#ifdef _WIN32
  return Utf8(fs::path(folder).make_preferred()) + "\\";
#else
  if (Tool().windows_tool) {
    // A Windows build run through wine sees the Unix root as drive Z:.
    return "Z:" + Replace(Utf8(folder.generic_u8string()), "/", "\\") + "\\";
  }
  return Utf8(folder.generic_u8string()) + "/";
#endif
}

// Under wine, a program that cannot reach the wine server ends at once with
// status 1, having done nothing, and wine writes "wine client error:..." to
// standard error. A line names the test that saw it, so that the Windows run
// (tests/windows/run.sh) can tell such a failure from the tool's own.
void ReportWineClientError(const std::string& err) {
  const size_t at = err.find("wine client error");
  if (at == std::string::npos) return;
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  // The reported message ends at the first CR or LF after the match, or at the end of the text.
  const size_t end = err.find_first_of("\r\n", at);
  std::cout << "[   WINE   ] "
            << (test == nullptr ? std::string("?")
                                : std::string(test->test_suite_name()) + "." + test->name())
            << ": " << err.substr(at, end == std::string::npos ? std::string::npos : end - at)
            << std::endl;
}

}  // namespace

fs::path DataDir() { return FromUtf8(QUORVEL_CLI_DATA); }

void WriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

Sandbox::Sandbox(const std::string& name) {
  fs::path base = fs::temp_directory_path();
#ifndef _WIN32
  // The tool reports its real path, symbolic links resolved.
  base = fs::weakly_canonical(base);
#endif
  // Mixing the clock with random_device gives test processes started together different names; the
  // loop retries while a name exists.
  std::mt19937_64 random(static_cast<uint64_t>(
      std::chrono::steady_clock::now().time_since_epoch().count() ^ std::random_device{}()));
  do {
    root_ = base / ("quorvel cli " + name + " " + std::to_string(random() % 1000000000));
  } while (fs::exists(root_));
  fs::create_directories(root_);
}

Sandbox::~Sandbox() {
  // The folder of a failed test is kept and its path printed for inspection; the error_code
  // overload below keeps the destructor from throwing.
  if (::testing::Test::HasFailure()) {
    std::cout << "sandbox kept: " << Utf8(root_) << std::endl;
    return;
  }
  std::error_code ec;
  fs::remove_all(root_, ec);
}

void Sandbox::InstallTool(const fs::path& folder) {
  // tool_folder_ must be set before ToolFolder() is used, since ToolFolder() derives from it.
  tool_folder_ = folder;
  fs::create_directories(ToolFolder());
  fs::copy_file(Tool().exe, ToolFolder() / Tool().exe.filename(),
                fs::copy_options::overwrite_existing);
}

void Sandbox::InstallTemplate(const std::string& fixture) {
  CopyFolder(DataDir() / "fixtures" / fixture, TemplateFolder());
}

void Sandbox::InstallRealTemplate() {
  fs::path beside_tool = Tool().exe.parent_path() / "quorvel_sample";
  // A quorvel_sample folder beside the tool's executable wins over the compiled-in
  // QUORVEL_SAMPLE_DIR.
  CopyFolder(fs::is_directory(beside_tool) ? beside_tool : FromUtf8(QUORVEL_SAMPLE_DIR),
             TemplateFolder());
}

void Sandbox::InstallProject(const std::string& fixture, const fs::path& to) {
  // The parent is created so that nested targets such as "proj/app.qvl" work.
  fs::create_directories((root_ / to).parent_path());
  fs::copy_file(DataDir() / "fixtures" / "projects" / fixture, root_ / to,
                fs::copy_options::overwrite_existing);
}

RunResult Sandbox::Run(const std::vector<std::string>& args, const fs::path& cwd) const {
  // A single run uses the unnumbered capture files.
  return RunTogether({args}, cwd).front();
}

std::vector<RunResult> Sandbox::RunTogether(const std::vector<std::vector<std::string>>& runs,
                                            const fs::path& cwd) const {
  struct Started {
    std::string command;
    fs::path out_file, err_file;
    std::future<int> status;
  };
  std::vector<Started> started(runs.size());
  for (size_t i = 0; i < runs.size(); ++i) {
    Started& s = started[i];
    // Several runs at once capture into numbered files.
    std::string out_name = "stdout.captured";
    std::string err_name = "stderr.captured";
    // Two runs capture into stdout.captured0 and stdout.captured1, and the same for stderr.
    if (runs.size() > 1) {
      out_name += std::to_string(i);
      err_name += std::to_string(i);
    }
    s.out_file = root_ / out_name;
    s.err_file = root_ / err_name;
    auto add = [&s](const std::string& word) {
      if (!s.command.empty()) s.command += ' ';
      s.command += Quote(word);
    };
    // Runner words come first so that the runner starts the sandbox's copy of the tool, not the
    // built one.
    for (const auto& word : Tool().runner) add(word);
    add(Utf8(ToolFolder() / Tool().exe.filename()));
    for (const auto& word : runs[i]) add(word);
    s.command += " >";
    add(Utf8(s.out_file));
    s.command += " 2>";
    add(Utf8(s.err_file));
#ifdef _WIN32
    // cmd.exe drops the outermost quotes of its command.
    s.command = "\"" + s.command + "\"";
#endif
  }
  // The working folder belongs to the whole process: it is set once for
  // every run and restored when all have ended.
  const fs::path before = fs::current_path();
  // Cwd is relative to the root; the children inherit this folder from the process through
  // std::system.
  fs::current_path(root_ / cwd);
  for (Started& s : started) {
    // Each command runs on its own thread so the runs overlap; the lambda keeps a reference to s,
    // which stays valid because started is never resized after this point.
    s.status = std::async(std::launch::async,
                          [&s] { return ExitStatus(std::system(s.command.c_str())); });
  }
  std::vector<RunResult> results(runs.size());
  // get() waits for every run before the folder is restored and the captures are read.
  for (size_t i = 0; i < runs.size(); ++i) results[i].status = started[i].status.get();
  fs::current_path(before);
  for (size_t i = 0; i < runs.size(); ++i) {
    results[i].out = ReadFile(started[i].out_file);
    results[i].err = ReadFile(started[i].err_file);
    // The captures are removed so they do not remain among the sandbox's files.
    fs::remove(started[i].out_file);
    fs::remove(started[i].err_file);
    ReportWineClientError(results[i].err);
  }
  return results;
}

std::string Sandbox::Golden(const fs::path& rel) const {
  const fs::path file = DataDir() / rel;
  EXPECT_TRUE(fs::is_regular_file(file)) << "golden file missing: " << Utf8(file);
  std::string text = ReadFile(file);
  // {APP} is the tool folder as the tool prints it, ending in its delimiter, for example
  // "/tmp/quorvel cli x 42/".
  text = Replace(text, "{APP}", ToolFolderText(ToolFolder()));
  text = Replace(text, "{/}", Tool().windows_tool ? "\\" : "/");
  text = Replace(text, "{EXE}", Utf8(Tool().exe.filename()));
  return text;
}

void ExpectConsole(const Sandbox& box, const RunResult& result, const fs::path& rel, int status) {
  EXPECT_TRUE(::quorvel::testing::SameText(box.Golden(rel), result.out))
      << "console text against " << Utf8(rel) << "; standard error:\n" << result.err;
  EXPECT_EQ(status, result.status) << "exit status; console text was:\n" << result.out;
  // Standard error is checked only without a runner, because a runner such as wine may write its
  // own messages there.
  if (Tool().runner.empty()) {
    EXPECT_EQ("", result.err) << "the tool wrote to standard error";
  }
}

void ExpectTree(const Sandbox& box, const fs::path& rel) {
  const fs::path golden_root = DataDir() / rel;
  ASSERT_TRUE(fs::is_directory(golden_root)) << "golden folder missing: " << Utf8(golden_root);
  size_t compared = 0;
  // Only the golden side is walked, so extra files in the sandbox are not reported.
  for (const auto& entry : fs::recursive_directory_iterator(golden_root)) {
    if (!entry.is_regular_file()) continue;
    const fs::path file = entry.path().lexically_relative(golden_root);
    const fs::path actual = box.Root() / file;
    ++compared;
    if (!fs::is_regular_file(actual)) {
      ADD_FAILURE() << "not written: " << Utf8(file.generic_u8string());
      continue;
    }
    EXPECT_TRUE(::quorvel::testing::SameText(ReadFile(entry.path()), ReadFile(actual)))
        << "file " << Utf8(file.generic_u8string());
  }
  // Keeps an empty golden folder from passing with nothing compared.
  EXPECT_GT(compared, 0u) << "no golden files below " << Utf8(golden_root);
}

bool ToolUnderRunner() { return !Tool().runner.empty(); }

std::vector<std::string> ListFolder(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  // With the error_code form a missing folder gives an empty list, and iteration stops at the
  // first error.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    names.push_back(Utf8(it->path().filename()));
  }
  // Sorting makes the result independent of the directory's enumeration order.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace quorvel::cli
