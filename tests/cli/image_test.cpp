// Embedded pictures across builds: the restored pubspec.yaml lists each
// picture once, a missing assets folder is reported while the build goes
// on, names that would leave assets/images write nothing, and the real
// template holds the line the asset lines are put above.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <system_error>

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

TEST(ImageAssets, MissingFolderIsReportedAndTheLineStillAdded) {
  if (!kWritesAssets) GTEST_SKIP() << "the macOS feature set writes no picture file";
  Sandbox box("image no folder");
  Prepare(box, Project());
  ASSERT_EQ(0, box.Run({"-b", "app.qvl"}).status);
  fs::remove_all(box / "src/assets/images");

  const RunResult result = box.Run({"-b", "app.qvl"});
  EXPECT_EQ(0, result.status);
  // The project source folder as the tool writes it.
  const std::string label = " - Project source path:";
  const size_t at = result.out.find(label);
  ASSERT_NE(std::string::npos, at) << result.out;
  const size_t end = result.out.find("\r\n", at);
  const std::string dst = result.out.substr(at + label.size(), end - at - label.size());
  const std::string message = "Unable to create file \"" + dst + "assets/images/home-logo.png\": " +
                              std::generic_category().message(ENOENT) + "\r\n";
  EXPECT_NE(std::string::npos, result.out.find(message + " - home file generated...")) << result.out;
  EXPECT_NE(std::string::npos, Package(box).find(kListed)) << Package(box);
  EXPECT_NE(std::string::npos, ReadFile(box / "src/lib/pages/home.dart")
                                   .find("image: 'assets/images/home-logo.png',"));
  EXPECT_FALSE(fs::exists(box / "src/assets/images"));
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
