// The image emitter and its two file helpers: the base64 decoder, the file
// of an embedded picture and its line in pubspec.yaml, driven through a
// store in memory.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "emitter_harness.h"
#include "generator/generator.h"
#include "generator/json.h"
#include "generator/text.h"
#include "platform/features.h"
#include "text_compare.h"

namespace quorvel {
namespace {

// The standard encoding, to build long inputs.
std::string Encode(const std::string& bytes) {
  static const char* const kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 2]);
    out += kAlphabet[v >> 18 & 63];
    out += kAlphabet[v >> 12 & 63];
    out += i + 1 < bytes.size() ? kAlphabet[v >> 6 & 63] : '=';
    out += i + 2 < bytes.size() ? kAlphabet[v & 63] : '=';
  }
  return out;
}

// Text broken into lines of Width characters, each ended by CR LF.
std::string Wrap(const std::string& text, size_t width) {
  std::string out;
  for (size_t i = 0; i < text.size(); i += width) out += text.substr(i, width) + "\r\n";
  return out;
}

std::string Sample(size_t n) {
  std::string bytes;
  for (size_t i = 0; i < n; ++i) bytes += static_cast<char>(i * 7 % 256);
  return bytes;
}

struct DecodeCase {
  std::string name;
  std::string text;
  std::string bytes;  // expected bytes, when error is empty
  std::string error;
};

TEST(Base64Decode, GivesTheStandardBytes) {
  const std::string kilo = Sample(1000);
  // 1022 alphabet characters and their "==" fill the first block of 1024
  // characters exactly, line ends follow.
  const std::string edge = Sample(766);
  const std::vector<DecodeCase> cases = {
      {"padded", "QUJDREVGRw==", "ABCDEFG", ""},
      {"padded, one pad", "QUJDREU=", "ABCDE", ""},
      {"unpadded", "QUJDREVGRw", "ABCDEFG", ""},
      {"unpadded, two over", "QUJDREU", "ABCDE", ""},
      {"line breaks and blanks", "QUJD\r\nRE VG\n Rw==", "ABCDEFG", ""},
      {"other characters skipped", "QU-JD_RE.VG", "ABCDEF", ""},
      {"break inside an unpadded text", "QUJD\nREU", "ABCDE", ""},
      {"unpadded, then a line end", "QUJDREU\n", "ABCDE", ""},
      {"three characters and a line end", "QUI\n", "AB", ""},
      {"text after the padding", "QQ==QUJD", "A", ""},
      {"a long text after the padding", "QQ==" + std::string(1020, 'A') + "QUJD", "A", ""},
      {"pad in the middle of a group", "QUJDR=VG", "ABC", ""},
      {"lone last character", "QUJDR", "ABC", ""},
      {"every byte value", Encode(Sample(256)), Sample(256), ""},
      {"longer than a block", Encode(kilo), kilo, ""},
      {"longer than a block, wrapped", Wrap(Encode(kilo), 76), kilo, ""},
      {"padding ending the first block, then line ends", Encode(edge) + "\r\n\r\n", edge, ""},
      {"one character", "Q", "", "Invalid stream operation"},
      {"empty", "", "", "Invalid stream operation"},
      {"no alphabet character", "\r\n-_!!!!", "", "Invalid stream operation"},
      {"padding first", "=QUJD", "", "Invalid stream operation"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bytes = "untouched";
    std::string error;
    const bool ok = Base64Decode(c.text, bytes, error);
    if (c.error.empty()) {
      EXPECT_TRUE(ok) << error;
      EXPECT_EQ(bytes, c.bytes);
    } else {
      EXPECT_FALSE(ok);
      EXPECT_EQ(error, c.error);
      EXPECT_EQ(bytes, "untouched");
    }
  }
}

TEST(Base64ToFile, WritesTheFileOrSaysWhyNot) {
  struct Case {
    std::string name, text;
    bool failing;  // the store refuses the file
    PictureFile result;
    std::string printed;
  };
  const std::vector<Case> cases = {
      {"decoded", "QUJD", false, PictureFile::kWritten, ""},
      {"blank", " \r\n\t ", false, PictureFile::kNoBytes, ""},
      {"no bytes", "Q", false, PictureFile::kNoBytes, "Invalid stream operation\r\n"},
      {"file refused", "QUJD", true, PictureFile::kNotCreated,
       "Unable to create file \"out/a.png\": No space left on device\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryStore store;
    if (c.failing) store.Failing.insert("out/a.png");
    ::testing::internal::CaptureStdout();
    const PictureFile result = Base64ToFile(c.text, "out/a.png", store);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.printed);
    EXPECT_EQ(result, c.result);
    if (c.result == PictureFile::kWritten) {
      EXPECT_EQ(store.Files["out/a.png"], "ABC");
    } else {
      EXPECT_EQ(store.Files.count("out/a.png"), 0u);
    }
  }
}

TEST(AddAssetToYaml, InsertsAboveTheFirstAnchor) {
  struct Case {
    std::string name, before;
    std::vector<std::string> assets;
    std::string after;
  };
  const std::vector<Case> cases = {
      {"template form", "flutter:\n  assets:\n      - assets/images/sample.jpg\n",
       {"assets/images/home-logo.png"},
       "flutter:\n  assets:\n      - assets/images/home-logo.png\n      - assets/images/sample.jpg\n"},
      {"two images in order", "  assets:\n      - assets/images/sample.jpg",
       {"assets/images/p-a.png", "assets/images/p-b.jpeg"},
       "  assets:\n      - assets/images/p-a.png\n      - assets/images/p-b.jpeg\n"
       "      - assets/images/sample.jpg\n"},
      {"anchor in other case, other indentation", "assets:\r\n  - Assets/Images/Sample.JPG\r\n",
       {"assets/images/p-a.png"},
       "assets:\n  - assets/images/p-a.png\n      - assets/images/sample.jpg\n"},
      {"second anchor untouched",
       "a:\n    - assets/images/sample.jpg\nb:\n    - assets/images/sample.jpg\n",
       {"assets/images/p-a.png", "assets/images/p-b.png"},
       "a:\n    - assets/images/p-a.png\n      - assets/images/p-b.png\n"
       "      - assets/images/sample.jpg\nb:\n    - assets/images/sample.jpg\n"},
      {"anchor with text after it", "x: - assets/images/sample.jpg.bak\n",
       {"assets/images/p-a.png"},
       "x: - assets/images/p-a.png\n      - assets/images/sample.jpg.bak\n"},
      {"no anchor: only the line ends change", "name: app\rassets:\n  - other.png",
       {"assets/images/p-a.png"}, "name: app\nassets:\n  - other.png\n"},
      {"byte-order mark dropped", "\xEF\xBB\xBF- assets/images/sample.jpg",
       {"assets/images/p-a.png"}, "- assets/images/p-a.png\n      - assets/images/sample.jpg\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string yaml = c.before;
    for (const auto& asset : c.assets) yaml = AddAssetToYaml(asset, yaml);
    EXPECT_SAME_TEXT(Crlf(c.after), yaml);
  }
}

// The golden network picture with another "name", "isOnline" (JSON text)
// and "image"; Without names a key to leave out.
std::string Component(const std::string& image, const std::string& name = "logo",
                      const std::string& online = "false", const std::string& without = "") {
  Json c = ParseJson(CaseFile("image_network", "component.json"));
  c["name"] = name;
  c["isOnline"] = ParseJson(online);
  c["image"] = image;
  if (!without.empty()) c.erase(without);
  return WriteJson(c);
}

// Block with Value in place of what follows Key on Key's row.
std::string WithRow(std::string block, const std::string& key, const std::string& value) {
  const size_t at = block.find(key) + key.size();
  block.replace(at, block.find("\r\n", at) - at, value);
  return block;
}

// The golden case's props block for the component above.
std::string Props(const std::string& name, const std::string& image, const std::string& online) {
  std::string block = CaseFile("image_network", "define_vars.txt");
  block = WithRow(block, "isOnline: ", online + ",");
  block = WithRow(block, "image: ", image + ",");
  return StrReplace(" photo ", " " + name + " ", block);
}

const char* const kYaml = "  assets:\r\n      - assets/images/sample.jpg\r\n";

// A build in memory: components rendered in turn by one generator, and
// pubspec.yaml written as the end of a build writes it.
struct MemoryBuild {
  MemoryBuild() { store.Files["src/pubspec.yaml"] = kYaml; }
  Outputs Add(const std::string& component) { return Render(generator, component); }
  void End() {
    std::string why;
    EXPECT_TRUE(generator.SavePackage(why)) << why;
  }
  MemoryStore store;
  TGenerator generator{"", "src/", ProjectType{}, "{}", store};
};

// What the end of the build writes when the pictures of Assets were listed.
std::string Listed(const std::vector<std::string>& assets) {
  std::string yaml = "  assets:\r\n";
  for (const auto& asset : assets) yaml += "      - " + asset + "\r\n";
  return yaml + "      - assets/images/sample.jpg\r\n";
}

// "isOnline" is read as a flag before anything else in both feature sets.
TEST(ImageFlag, UnreadableFlagFailsBeforeAnyFile) {
  for (const char* online : {"null", "\"maybe\"", "\"yes\"", "[]"}) {
    SCOPED_TRACE(online);
    MemoryBuild b;
    const Outputs o = b.Add(Component("data:image/png;base64,QUJD", "logo", online));
    b.End();
    EXPECT_TRUE(testing::IsFailureComment(o.widget)) << o.widget;
    EXPECT_EQ(b.store.Files.size(), 1u);
    EXPECT_EQ(b.store.Files["src/pubspec.yaml"], kYaml);
    EXPECT_EQ(o.define_vars + o.last_define, "");
  }
}

class EmbeddedImage : public ::testing::Test {
 protected:
  void SetUp() override {
    if (kMacOS) GTEST_SKIP() << "the macOS feature set writes no image file";
  }
  MemoryBuild build;
};

// The extension and the payload are cut from the data URL by bytes: the
// extension after the 11 leading characters up to the first ";", the
// payload after the first ",".
TEST_F(EmbeddedImage, CutsExtensionAndPayload) {
  struct Case {
    std::string image, file, bytes;
  };
  const std::vector<Case> cases = {
      {"data:image/png;base64,QUJD", "-logo.png", "ABC"},
      {"data:image/jpeg;base64,QUJD", "-logo.jpeg", "ABC"},
      {"data:image/svg+xml;base64,QUJD", "-logo.svg+xml", "ABC"},
      {"data:text/plain;base64,QUJD", "-logo.lain", "ABC"},
      {"data:image/gif;base64,QUJD,REVG", "-logo.gif", "ABCDEF"},
      {"data:image/png;base64,\r\nQUJD\r\nREU", "-logo.png", "ABCDE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.image);
    MemoryBuild b;
    const Outputs o = b.Add(Component(c.image));
    b.End();
    const std::string asset = "assets/images/" + c.file;
    EXPECT_EQ(b.store.Files.size(), 2u);
    EXPECT_EQ(b.store.Files["src/" + asset], c.bytes);
    EXPECT_EQ(b.store.Files["src/pubspec.yaml"], Listed({asset}));
    EXPECT_SAME_TEXT(Props("logo", "'" + asset + "'", "false"), o.define_vars);
    EXPECT_EQ(o.last_define, "    logo.context = context;\r\n");
    EXPECT_NE(o.widget.find("? Image.asset("), std::string::npos) << o.widget;
  }
}

// "isOnline" is read as a flag for the branch and as text for the props.
TEST_F(EmbeddedImage, FlagFormsChooseTheBranch) {
  struct Case {
    std::string online, low;
    bool embedded;
  };
  const std::vector<Case> cases = {
      {"0", "0", true}, {"\"FALSE\"", "false", true}, {"\"0\"", "0", true},
      {"1", "1", false}, {"\"True\"", "true", false}, {"true", "true", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.online);
    MemoryBuild b;
    const Outputs o = b.Add(Component("data:image/png;base64,QUJD", "logo", c.online));
    b.End();
    EXPECT_EQ(b.store.Files.count("src/assets/images/-logo.png"), c.embedded ? 1u : 0u);
    EXPECT_EQ(b.store.Files["src/pubspec.yaml"] == kYaml, !c.embedded);
    const std::string image = c.embedded ? "'assets/images/-logo.png'" : "'data:image/png;base64,QUJD'";
    EXPECT_SAME_TEXT(Props("logo", image, c.low), o.define_vars);
  }
}

TEST_F(EmbeddedImage, NetworkImageTouchesNoFile) {
  const Outputs o = build.Add(Component("https://x.org/a.png?a=1&b='2'", "web", "true"));
  build.End();
  EXPECT_EQ(build.store.Files.size(), 1u);
  EXPECT_EQ(build.store.Files["src/pubspec.yaml"], kYaml);
  EXPECT_SAME_TEXT(Props("web", "'https://x.org/a.png?a=1&b=\\'2\\''", "true"), o.define_vars);
}

// A key after "image" that fails leaves the file and the asset line, and
// nothing in the accumulators.
TEST_F(EmbeddedImage, LaterFailureKeepsFileAndLine) {
  for (const char* key : {"padding", "hide", "align", "width", "height", "fit"}) {
    SCOPED_TRACE(key);
    MemoryBuild b;
    const Outputs o = b.Add(Component("data:image/png;base64,QUJD", "logo", "false", key));
    b.End();
    EXPECT_TRUE(testing::IsFailureComment(o.widget)) << o.widget;
    EXPECT_EQ(b.store.Files["src/assets/images/-logo.png"], "ABC");
    EXPECT_EQ(b.store.Files["src/pubspec.yaml"], Listed({"assets/images/-logo.png"}));
    EXPECT_EQ(o.define_vars + o.last_define, "");
  }
}

// Without a text handed over and without a readable pubspec.yaml, every
// picture fails after its file.
TEST_F(EmbeddedImage, UnreadablePubspecFailsEachPicture) {
  build.store.Files.erase("src/pubspec.yaml");
  for (const char* name : {"a", "b"}) {
    const Outputs o = build.Add(Component("data:image/png;base64,QUJD", name));
    EXPECT_TRUE(testing::IsFailureComment(o.widget)) << o.widget;
    EXPECT_EQ(build.store.Files[std::string("src/assets/images/-") + name + ".png"], "ABC");
  }
  build.End();
  EXPECT_EQ(build.store.Files.count("src/pubspec.yaml"), 0u);
  EXPECT_EQ(build.generator.DefineVarsText() + build.generator.LastDefineText(), "");
}

// The text handed over is what the pictures add to; pubspec.yaml is
// written only at the end, once.
TEST_F(EmbeddedImage, PubspecIsAssembledInMemory) {
  build.store.Files["src/pubspec.yaml"] = "as an earlier build left it\r\n";
  build.generator.StartPackage("  assets:\n      - assets/images/sample.jpg\n");
  build.Add(Component("data:image/png;base64,QUJD", "a"));
  build.Add(Component("data:image/png;base64,QUJD", "b"));
  EXPECT_EQ(build.store.Files["src/pubspec.yaml"], "as an earlier build left it\r\n");
  build.End();
  EXPECT_EQ(build.store.Files["src/pubspec.yaml"], Listed({"assets/images/-a.png", "assets/images/-b.png"}));
}

TEST_F(EmbeddedImage, PubspecThatCannotBeWrittenSaysWhy) {
  build.generator.StartPackage(kYaml);
  build.store.Failing.insert("src/pubspec.yaml");
  std::string why;
  EXPECT_FALSE(build.generator.SavePackage(why));
  EXPECT_EQ(why, "No space left on device");
  EXPECT_EQ(build.store.Files["src/pubspec.yaml"], kYaml);
}

// A picture that is not written (no extension, a name that would leave
// assets/images, a payload without bytes, a file the file system refuses)
// fails its component and gets no asset line; only the refused file fails
// the build as well.
TEST_F(EmbeddedImage, RefusedPictureIsNotListed) {
  struct Case {
    std::string name, image;
    bool failing;  // the store refuses the file
    std::string printed;
  };
  const std::string refused =
      "Unable to create file \"src/assets/images/-logo.png\": No space left on device\r\n";
  const std::vector<Case> cases = {
      {"logo", "data:image/;base64,QUJD", false, ""},
      {"logo", "data:image/png,QUJD", false, ""},
      {"logo", "images/photo.png", false, ""},
      {"logo", "QU;JD", false, ""},
      {"logo", "", false, ""},
      {"logo", "data:image/../../x;base64,QUJD", false, ""},
      {"logo", "data:image/a\\b;base64,QUJD", false, ""},
      {"logo", "data:image/c:x;base64,QUJD", false, ""},
      {"logo", "data:image/p\nng;base64,QUJD", false, ""},
      {"../logo", "data:image/png;base64,QUJD", false, ""},
      {"a\\logo", "data:image/png;base64,QUJD", false, ""},
      {"C:logo", "data:image/png;base64,QUJD", false, ""},
      {"lo\tgo", "data:image/png;base64,QUJD", false, ""},
      {"my #1", "data:image/png;base64,QUJD", false, ""},
      {"logo", "data:image/png#x;base64,QUJD", false, ""},
      {"logo", "data:image/png;base64,", false, ""},
      {"logo", "data:image/png;base64,\r\n", false, ""},
      {"logo", "data:image/png;base64,!!!!", false, "Invalid stream operation\r\n"},
      {"logo", "data:image/png;base64,Q", false, "Invalid stream operation\r\n"},
      {"logo", "data:image/png;base64,QUJD", true, refused},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name + " " + c.image);
    MemoryBuild b;
    if (c.failing) b.store.Failing.insert("src/assets/images/-logo.png");
    ::testing::internal::CaptureStdout();
    const Outputs o = b.Add(Component(c.image, c.name));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.printed);
    b.End();
    EXPECT_TRUE(testing::IsFailureComment(o.widget)) << o.widget;
    EXPECT_EQ(b.store.Files.size(), 1u);
    EXPECT_EQ(b.store.Files["src/pubspec.yaml"], kYaml);
    EXPECT_EQ(o.define_vars + o.last_define, "");
    EXPECT_EQ(b.generator.PictureNotCreated(), c.failing);
  }
}

// A pubspec.yaml without the anchor line cannot list a picture: the
// picture is not written, and each says why. The anchor is found in any
// letter case and in a UTF-16 file.
TEST_F(EmbeddedImage, PubspecWithoutAnchorWritesNoPicture) {
  struct Case {
    std::string yaml;
    bool listed;
  };
  const std::vector<Case> cases = {
      {"  assets:\r\n", false},
      {"  assets:\r\n      - assets/images/sample.png\r\n", false},
      {"  assets:\r\n      - Assets/Images/Sample.JPG\r\n", true},
      {std::string("\xFF\xFE-\0 \0a\0s\0s\0e\0t\0s\0/\0i\0m\0a\0g\0e\0s\0/\0s\0a\0m\0p\0l\0e\0.\0j\0p\0g\0", 54),
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.yaml);
    MemoryBuild b;
    b.generator.StartPackage(c.yaml);
    ::testing::internal::CaptureStdout();
    const Outputs first = b.Add(Component("data:image/png;base64,QUJD", "a"));
    const Outputs second = b.Add(Component("data:image/png;base64,QUJD", "b"));
    const std::string printed = ::testing::internal::GetCapturedStdout();
    b.End();
    EXPECT_EQ(testing::IsFailureComment(first.widget), !c.listed) << first.widget;
    EXPECT_EQ(testing::IsFailureComment(second.widget), !c.listed) << second.widget;
    if (c.listed) {
      EXPECT_EQ(printed, "");
      EXPECT_EQ(b.store.Files.size(), 3u);
    } else {
      const std::string why = "\": pubspec.yaml has no line \"- assets/images/sample.jpg\"\r\n";
      EXPECT_EQ(printed, "Unable to list \"assets/images/-a.png" + why + "Unable to list \"assets/images/-b.png" + why);
      EXPECT_EQ(b.store.Files.size(), 1u);
      EXPECT_EQ(b.store.Files["src/pubspec.yaml"], c.yaml);
      EXPECT_EQ(b.generator.DefineVarsText() + b.generator.LastDefineText(), "");
    }
  }
}

// Two pictures on one file name, in any letter case: the first one stays
// and the second fails. A picture that wrote nothing does not hold its name.
TEST_F(EmbeddedImage, OneFileNameOnePicture) {
  struct Case {
    std::string first, first_image, second;
    std::string kept;  // the file that stays, and its bytes
    bool second_fails;
  };
  const std::vector<Case> cases = {
      {"logo", "QUJD", "logo", "-logo.png", true},
      {"Logo", "QUJD", "logo", "-Logo.png", true},
      {"logo", "!!!!", "logo", "-logo.png", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first + " " + c.first_image + " " + c.second);
    MemoryBuild b;
    ::testing::internal::CaptureStdout();
    b.Add(Component("data:image/png;base64," + c.first_image, c.first));
    const Outputs o = b.Add(Component("data:image/png;base64,REVG", c.second));
    ::testing::internal::GetCapturedStdout();
    b.End();
    EXPECT_EQ(testing::IsFailureComment(o.widget), c.second_fails) << o.widget;
    EXPECT_EQ(b.store.Files.size(), 2u);
    EXPECT_EQ(b.store.Files["src/assets/images/" + c.kept], c.second_fails ? "ABC" : "DEF");
    EXPECT_EQ(b.store.Files["src/pubspec.yaml"], Listed({"assets/images/" + c.kept}));
  }
}

// The macOS feature set keeps the data URL in the props and writes nothing.
TEST(MacImage, WritesNoFile) {
  if (!kMacOS) GTEST_SKIP() << "macOS feature set only";
  const std::pair<const char*, const char*> cases[] = {{"false", "false"}, {"\"TRUE\"", "true"}};
  for (const auto& [online, low] : cases) {
    SCOPED_TRACE(online);
    MemoryBuild b;
    const Outputs o = b.Add(Component("data:image/png;base64,QUJD", "logo", online));
    b.End();
    EXPECT_EQ(b.store.Files.size(), 1u);
    EXPECT_EQ(b.store.Files["src/pubspec.yaml"], kYaml);
    EXPECT_SAME_TEXT(Props("logo", "'data:image/png;base64,QUJD'", low), o.define_vars);
  }
}

}  // namespace
}  // namespace quorvel
