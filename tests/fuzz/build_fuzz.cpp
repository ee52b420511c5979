// libFuzzer target: a whole build of an arbitrary project document.
//
// Each input becomes the project file of a project folder inside one
// temporary folder, beside a copy of the fixture template made once; the
// engine builds it in-process from a fresh (absent) source folder, exactly as
// "quorvel -b FILE" would. Besides the sanitizers' findings, a build that
// leaves anything outside the project's source folder stops the run.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>

#include "quorvel/engine.h"

namespace fs = std::filesystem;

namespace {

std::string Utf8(const fs::path& p) {
  const std::u8string s = p.u8string();
  return std::string(s.begin(), s.end());
}

struct Place {
  fs::path root;     // the temporary folder: template and project folder
  fs::path project;  // the project folder
  fs::path file;     // the project file
  fs::path exe;      // where the tool "lives": its template is beside it
};

const Place& Here() {
  static const Place place = [] {
    Place p;
    std::random_device random;
    p.root = fs::temp_directory_path() / ("quorvel-fuzz-" + std::to_string(random()));
    p.project = p.root / "project";
    p.file = p.project / "app.qvl";
    p.exe = p.root / "quorvel";
    fs::create_directories(p.project);
    fs::copy(QUORVEL_FUZZ_TEMPLATE, p.root / "quorvel_sample", fs::copy_options::recursive);
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(Here().root, ec);
    });
    return p;
  }();
  return place;
}

std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(Utf8(entry.path().filename()));
  return names;
}

// Nothing but the template and the project folder at the top, nothing but
// the project file and its source folder in the project folder.
void CheckNothingOutsideSrc(const Place& p) {
  const std::set<std::string> top = Names(p.root);
  std::set<std::string> project = Names(p.project);
  project.erase("src");
  if (top != std::set<std::string>{"project", "quorvel_sample"} ||
      project != std::set<std::string>{"app.qvl"}) {
    std::fprintf(stderr, "the build wrote outside the project's source folder\n");
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Place& p = Here();
  fs::remove_all(p.project / "src");
  {
    std::ofstream out(p.file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  quorvel::TEngine engine({Utf8(p.exe), "-b", Utf8(p.file)}, Utf8(p.exe));
  engine.Run();
  std::fflush(stdout);
  CheckNothingOutsideSrc(p);
  return 0;
}
