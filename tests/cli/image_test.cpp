// Embedded pictures across builds: the restored pubspec.yaml lists each
// picture once, a picture that is not written is not listed (and a file
// the file system refuses fails the build), names that would leave
// assets/images write nothing, a rebuild with nothing changed touches
// nothing, and the real template holds the line the asset lines are put
// above.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "cli_harness.h"

namespace quorvel::cli {
namespace {

#ifdef QUORVEL_MACOS_FEATURES
// The macOS feature set writes no picture file and no asset line.
constexpr bool kWritesAssets = false;
#else
constexpr bool kWritesAssets = true;
#endif

// A page "home" with an embedded picture "logo" (the bytes "ABC"), a network
// picture and Extra further components.
std::string Project(const std::string& extra = "") {
  return R"({"project": {"name": "Pics", "appColor": "Colors.teal", "version": "1.0.0",
    "bgColor": "Colors.white", "textColor": "Colors.black", "country": "US", "lang": "en",
    "isDark": false, "isRTL": false, "mainPage": 0},
  "pages": [{"name": "home", "safeArea": false, "scrollable": false, "padding": "0",
    "align": "center", "children": {"visual": [
      {"type": "image", "name": "logo", "isOnline": false, "image": "data:image/png;base64,QUJD",
       "padding": "0", "hide": false, "align": "center", "width": "8", "height": "8", "fit": "fill"},
      {"type": "image", "name": "web", "isOnline": true, "image": "https://x.org/a.png?a=1&b='2'",
       "padding": "0", "hide": false, "align": "center", "width": "8", "height": "8", "fit": "fill"})" +
         extra + R"(]}}]})";
}

// The unsafe component: an embedded picture named Name whose data URL is
// Image.
std::string Unsafe(const std::string& name, const std::string& image) {
  return R"(, {"type": "image", "name": ")" + name + R"(", "isOnline": false, "image": ")" + image +
         R"(", "padding": "0", "hide": false, "align": "center", "width": "8", "height": "8",
         "fit": "fill"})";
}

const char* const kListed =
    "  assets:\r\n      - assets/images/home-logo.png\r\n      - assets/images/sample.jpg\r\n";

std::string Package(const Sandbox& box) { return ReadFile(box / "src/pubspec.yaml"); }

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

void Prepare(Sandbox& box, const std::string& project) {
  box.InstallTool();
  box.InstallTemplate();
  WriteFile(box / "app.qvl", project);
}

TEST(ImageAssets, RebuildListsEachPictureOnce) {
  Sandbox box("image rebuild");
  Prepare(box, Project());
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE("build " + std::to_string(run));
    const RunResult result = box.Run({"-b", "app.qvl"});
    EXPECT_EQ(0, result.status) << result.out;
    const std::string package = Package(box);
    if (kWritesAssets) {
      EXPECT_EQ(1u, Count(package, "- assets/images/home-logo.png")) << package;
      EXPECT_NE(std::string::npos, package.find(kListed)) << package;
      EXPECT_EQ("ABC", ReadFile(box / "src/assets/images/home-logo.png"));
    } else {
      EXPECT_EQ(ReadFile(box / "quorvel_sample/pubspec.yaml"), package);
      EXPECT_FALSE(fs::exists(box / "src/assets/images/home-logo.png"));
    }
  }
}

// A picture file the file system refuses fails its component with no
// asset line, and the build with it; the page is still written.
TEST(ImageAssets, RefusedFileFailsThePictureAndTheBuild) {
  if (!kWritesAssets) GTEST_SKIP() << "the macOS feature set writes no picture file";
  Sandbox box("image no folder");
  Prepare(box, Project());
  ASSERT_EQ(0, box.Run({"-b", "app.qvl"}).status);
  const std::string listed = Package(box);
  fs::remove_all(box / "src/assets/images");

  const RunResult result = box.Run({"-b", "app.qvl"});
  EXPECT_EQ(1, result.status);
  // The project source folder as the tool writes it.
  const std::string label = " - Project source path:";
  const size_t at = result.out.find(label);
  ASSERT_NE(std::string::npos, at) << result.out;
  const size_t end = result.out.find("\r\n", at);
  const std::string dst = result.out.substr(at + label.size(), end - at - label.size());
  const std::string message = "Unable to create file \"" + dst + "assets/images/home-logo.png\": " +
                              std::generic_category().message(ENOENT) + "\r\n";
  EXPECT_NE(std::string::npos, result.out.find(message + " - home file generated...")) << result.out;
  EXPECT_NE(std::string::npos, result.out.find(" - Source generated now ready")) << result.out;
  // The failed build leaves pubspec.yaml as the last good build wrote it.
  EXPECT_EQ(listed, Package(box));
  const std::string page = ReadFile(box / "src/lib/pages/home.dart");
  EXPECT_EQ(1u, Count(page, "/** error: ")) << page;
  EXPECT_EQ(0u, Count(page, "home-logo")) << page;
  EXPECT_FALSE(fs::exists(box / "src/assets/images"));
}

// The bad pictures of the page case image_refused (no payload, nothing
// decodable, no data URL, one name twice, "Logo" beside "logo"): only the
// good one is written and listed, and the build succeeds.
TEST(ImageAssets, BadPicturesWriteNothing) {
  Sandbox box("image refused");
  Prepare(box, ReadFile(DataDir() / "pages/image_refused/project.qvl"));
  const RunResult result = box.Run({"-b", "app.qvl"});
  EXPECT_EQ(0, result.status) << result.out;
  const std::vector<std::string> written =
      kWritesAssets ? std::vector<std::string>{"home-logo.png", "sample.jpg"}
                    : std::vector<std::string>{"sample.jpg"};
  EXPECT_EQ(written, ListFolder(box / "src/assets/images"));
  EXPECT_EQ(kWritesAssets ? 1u : 0u, Count(result.out, "Invalid stream operation\r\n")) << result.out;
  EXPECT_EQ(kWritesAssets ? 1u : 0u, Count(Package(box), "- assets/images/home-")) << Package(box);
}

// A build that fails (a page not written, a picture file refused) leaves
// pubspec.yaml exactly as it was: the page files it did not write again
// use the pictures the file lists. After a first copy that is the
// template's own pubspec.yaml.
TEST(ImageAssets, FailedBuildKeepsThePackageFile) {
  if (!kRestoresPackage) GTEST_SKIP() << "the macOS feature set leaves pubspec.yaml alone";
  // A second page whose name is refused.
  const std::string refused_page = R"(, {"name": "text", "safeArea": false, "scrollable": false,
    "padding": "0", "align": "center", "children": {"visual": [{"type": "null"}]}}]})";
  std::string with_refused_page = Project();
  with_refused_page.replace(with_refused_page.size() - 2, 2, refused_page);
  struct Case {
    const char* title;
    void (*spoil)(Sandbox& box, const std::string& refused);  // after the first build
  };
  const Case cases[] = {
      {"page name refused", [](Sandbox& box, const std::string& refused) { WriteFile(box / "app.qvl", refused); }},
      {"page template without body",
       [](Sandbox& box, const std::string&) { WriteFile(box / "src/lib/pages/page.dart", "class X {}\n"); }},
      {"picture file refused", [](Sandbox& box, const std::string&) { fs::remove_all(box / "src/assets/images"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    Sandbox box("image failed build");
    Prepare(box, Project(Unsafe("second", "data:image/png;base64,REVG")));
    ASSERT_EQ(0, box.Run({"-b", "app.qvl"}).status);
    const std::string before = Package(box);
    ASSERT_EQ(2u, Count(before, "- assets/images/home-")) << before;
    WriteFile(box / "app.qvl", Project());  // one picture fewer: a good build would list one
    c.spoil(box, with_refused_page);
    const RunResult result = box.Run({"-b", "app.qvl"});
    EXPECT_EQ(1, result.status) << result.out;
    EXPECT_EQ(before, Package(box));
  }
  Sandbox first("image failed first build");
  Prepare(first, with_refused_page);
  EXPECT_EQ(1, first.Run({"-b", "app.qvl"}).status);
  EXPECT_EQ(ReadFile(first / "quorvel_sample/pubspec.yaml"), Package(first));
}

// A pubspec_.yaml without the line the asset lines go above: a picture
// that could not be listed is not written, and the console says why, once
// per picture.
TEST(ImageAssets, PackageWithoutAnchorWritesNoPicture) {
  if (!kWritesAssets) GTEST_SKIP() << "the macOS feature set writes no picture file";
  Sandbox box("image no anchor");
  Prepare(box, Project(Unsafe("second", "data:image/png;base64,REVG")));
  WriteFile(box / "quorvel_sample/pubspec_.yaml", "name: app\r\nflutter:\r\n  assets:\r\n");
  const RunResult result = box.Run({"-b", "app.qvl"});
  EXPECT_EQ(0, result.status) << result.out;
  const std::string why = "\": pubspec.yaml has no line \"- assets/images/sample.jpg\"\r\n";
  EXPECT_NE(std::string::npos, result.out.find("\r\nUnable to list \"assets/images/home-logo.png" + why +
                                       "Unable to list \"assets/images/home-second.png" + why +
                                       " - home file generated...\r\n"))
      << result.out;
  EXPECT_EQ((std::vector<std::string>{"sample.jpg"}), ListFolder(box / "src/assets/images"));
  EXPECT_EQ("name: app\r\nflutter:\r\n  assets:\r\n", Package(box));
  const std::string page = ReadFile(box / "src/lib/pages/home.dart");
  EXPECT_EQ(2u, Count(page, "/** error: ")) << page;
}

// The modification times of Folder and of every file and folder below it,
// by path.
std::map<std::string, fs::file_time_type> Times(const fs::path& folder) {
  std::map<std::string, fs::file_time_type> times{{folder.generic_string(), fs::last_write_time(folder)}};
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    times[entry.path().generic_string()] = fs::last_write_time(entry.path());
  return times;
}

// A rebuild with nothing changed leaves every file and folder in src as it
// was: pubspec.yaml is written only when its bytes change, and so is every
// picture (file watchers such as "flutter run" see nothing).
TEST(ImageAssets, UnchangedRebuildTouchesNothing) {
  Sandbox box("image unchanged rebuild");
  Prepare(box, Project());
  ASSERT_EQ(0, box.Run({"-b", "app.qvl"}).status);
  // Times a day back, so that a write in the same clock tick still shows.
  const auto old_time = fs::file_time_type::clock::now() - std::chrono::hours(24);
  for (const auto& [path, time] : Times(box / "src")) fs::last_write_time(path, old_time);
  const auto before = Times(box / "src");
  ASSERT_EQ(kWritesAssets ? 1u : 0u, before.count((box / "src/assets/images/home-logo.png").generic_string()));

  const RunResult result = box.Run({"-b", "app.qvl"});
  EXPECT_EQ(0, result.status) << result.out;
  const auto after = Times(box / "src");
  for (const auto& [path, time] : after) {
    const auto was = before.find(path);
    EXPECT_TRUE(was != before.end() && was->second == time) << "made or touched: " << path;
  }
  EXPECT_EQ(before.size(), after.size());
}

// Without the name check these components would write outside.png into the
// sandbox's root through the folders made below (and on Windows through
// the lexical "..", even without them).
TEST(ImageAssets, NamesLeavingTheAssetsFolderWriteNothing) {
  Sandbox box("image unsafe names");
  Prepare(box, Project(Unsafe("dir/../../../../outside", "data:image/png;base64,QUJD") +
                       Unsafe("dir\\\\..\\\\..\\\\..\\\\..\\\\outside", "data:image/png;base64,QUJD") +
                       Unsafe("dir", "data:image/png/../../../../outside;base64,QUJD") +
                       Unsafe("dir:outside", "data:image/png;base64,QUJD")));
  ASSERT_EQ(0, box.Run({"-b", "app.qvl"}).status);
  fs::create_directories(box / "src/assets/images/home-dir");
  fs::create_directories(box / "src/assets/images/home-dir.png");

  const RunResult result = box.Run({"-b", "app.qvl"});
  EXPECT_EQ(0, result.status) << result.out;
  for (const fs::path& folder : {fs::path(), fs::path("src"), fs::path("src/assets")}) {
    for (const std::string& name : ListFolder(box / folder))
      EXPECT_EQ(std::string::npos, name.find("outside")) << (folder / name);
  }
  EXPECT_TRUE(ListFolder(box / "src/assets/images/home-dir").empty());
  EXPECT_TRUE(ListFolder(box / "src/assets/images/home-dir.png").empty());
  if (kWritesAssets) {
    const std::string page = ReadFile(box / "src/lib/pages/home.dart");
    EXPECT_EQ(4u, Count(page, "/** error: ")) << page;
    EXPECT_EQ(1u, Count(Package(box), "- assets/images/home-")) << Package(box);
  }
}

TEST(ImageAssets, RealTemplateListsTheAsset) {
  Sandbox box("image real template");
  box.InstallTool();
  box.InstallRealTemplate();
  WriteFile(box / "app.qvl", Project());
  const RunResult result = box.Run({"-b", "app.qvl"});
  EXPECT_EQ(0, result.status) << result.out;
  if (kWritesAssets) {
    EXPECT_NE(std::string::npos, Package(box).find(kListed)) << Package(box);
    EXPECT_EQ("ABC", ReadFile(box / "src/assets/images/home-logo.png"));
  } else {
    EXPECT_EQ(ReadFile(box / "quorvel_sample/pubspec.yaml"), Package(box));
  }
}

}  // namespace
}  // namespace quorvel::cli
