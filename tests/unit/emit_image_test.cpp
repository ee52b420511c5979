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

TEST(Base64Decode, FollowsTheFixedLengthRules) {
  const std::string kilo = Sample(1000);
  // 1022 alphabet characters and their "==" fill the first block exactly;
  // the line ends after them make a second block without "=", so the last
  // partial group adds no byte to the length fixed in advance.
  const std::string edge = Sample(766);
  const std::vector<DecodeCase> cases = {
      {"padded", "QUJDREVGRw==", "ABCDEFG", ""},
      {"padded, one pad", "QUJDREU=", "ABCDE", ""},
      {"unpadded", "QUJDREVGRw", "ABCDEFG", ""},
      {"unpadded, two over", "QUJDREU", "ABCDE", ""},
      {"line breaks and blanks", "QUJD\r\nRE VG\n Rw==", "ABCDEFG", ""},
      {"other characters skipped", "QU-JD_RE.VG", "ABCDEF", ""},
      // Unpadded with a skipped character: the length counts whole groups only.
      {"break inside an unpadded text", "QUJD\nREU", "ABC", ""},
      {"text after the padding", "QQ==QUJD", "A", ""},
      {"every byte value", Encode(Sample(256)), Sample(256), ""},
      {"longer than a block", Encode(kilo), kilo, ""},
      {"longer than a block, wrapped", Wrap(Encode(kilo), 76), kilo, ""},
      {"padding ending the first block", Encode(edge) + "\r\n\r\n", edge.substr(0, 765), ""},
      {"one character", "Q", "", "Invalid stream operation"},
      {"empty", "", "", "Invalid stream operation"},
      {"no alphabet character", "\r\n-_", "", "Invalid stream operation"},
      {"three characters and a line end", "QUI\n", "", "Invalid stream operation"},
      {"data end before the length", "QQ==" + std::string(1020, 'A') + "QUJD", "",
       "Stream read error"},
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
    bool result;
    std::string printed;
  };
  const std::vector<Case> cases = {
      {"decoded", "QUJD", false, true, ""},
      {"blank", " \r\n\t ", false, false, ""},
      {"no bytes", "Q", false, false, "Invalid stream operation\r\n"},
      {"data short", "QQ==" + std::string(1020, 'A') + "QUJD", false, false, "Stream read error\r\n"},
      {"file refused", "QUJD", true, false,
       "Unable to create file \"out/a.png\": No space left on device\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryStore store;
    if (c.failing) store.Failing.insert("out/a.png");
    ::testing::internal::CaptureStdout();
    const bool result = Base64ToFile(c.text, "out/a.png", store);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.printed);
    EXPECT_EQ(result, c.result);
    if (c.result) {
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
    MemoryStore store;
    store.Files["src/pubspec.yaml"] = c.before;
    for (const auto& asset : c.assets) EXPECT_TRUE(AddAssetToYaml(asset, "src/pubspec.yaml", store));
    EXPECT_SAME_TEXT(Crlf(c.after), store.Files["src/pubspec.yaml"]);
  }
}

TEST(AddAssetToYaml, RaisesWhenTheFileCannotBeReadOrWritten) {
  MemoryStore store;
  EXPECT_THROW(AddAssetToYaml("assets/images/a.png", "src/pubspec.yaml", store), std::exception);
  store.Files["src/pubspec.yaml"] = "- assets/images/sample.jpg\r\n";
  store.Failing.insert("src/pubspec.yaml");
  EXPECT_THROW(AddAssetToYaml("assets/images/a.png", "src/pubspec.yaml", store), std::exception);
  EXPECT_EQ(store.Files["src/pubspec.yaml"], "- assets/images/sample.jpg\r\n");
}

// An image component with the given "isOnline" and "image" values (JSON
// text), the other keys complete unless Without names one to leave out.
std::string Component(const std::string& image, const std::string& name = "logo",
                      const std::string& online = "false", const std::string& without = "") {
  Json c = ParseJson(R"({"type": "image", "name": "", "isOnline": false, "image": "",
      "padding": "4", "hide": false, "align": "center", "width": "64", "height": 64,
      "fit": "cover"})");
  c["name"] = name;
  c["isOnline"] = ParseJson(online);
  c["image"] = image;
  if (!without.empty()) c.erase(without);
  return WriteJson(c);
}

const char* const kYaml = "  assets:\r\n      - assets/images/sample.jpg\r\n";

// The props block of the component above with the given image line value.
std::string Props(const std::string& name, const std::string& image, const std::string& online) {
  return Crlf("    /* begin " + name + " */\n" +
              "    ImageProp " + name + " = new ImageProp(\n" +
              "        padding: '4',\n"
              "        hide: false,\n"
              "        align: 'center',\n"
              "        width: '64',\n"
              "        height: '64',\n"
              "        isOnline: " + online + ",\n"
              "        fit: 'cover',\n"
              "        image: " + image + ",\n"
              "    );\n" +
              "    /* end " + name + " */\n");
}


class EmbeddedImage : public ::testing::Test {
 protected:
  void SetUp() override {
    if (kMacOS) GTEST_SKIP() << "the macOS feature set writes no image file";
    store.Files["src/pubspec.yaml"] = kYaml;
  }
  MemoryStore store;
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
      {"data:image/;base64,QUJD", "-logo.", "ABC"},
      {"data:image/png,QUJD", "-logo.", "ABC"},
      {"QUJD", "-logo.", "ABC"},
      {"QU;JD", "-logo.", "ABC"},
      {"data:image/gif;base64,QUJD,REVG", "-logo.gif", "ABCDEF"},
      {"data:image/png;base64,\r\nQUJD\r\nREVG\r\n", "-logo.png", "ABCDEF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.image);
    MemoryStore files;
    files.Files["src/pubspec.yaml"] = kYaml;
    const Outputs o = Render(Component(c.image), files);
    const std::string asset = "assets/images/" + c.file;
    EXPECT_EQ(files.Files.size(), 2u);
    EXPECT_EQ(files.Files["src/" + asset], c.bytes);
    EXPECT_EQ(files.Files["src/pubspec.yaml"],
              "  assets:\r\n      - " + asset + "\r\n      - assets/images/sample.jpg\r\n");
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
    MemoryStore files;
    files.Files["src/pubspec.yaml"] = kYaml;
    const Outputs o = Render(Component("data:image/png;base64,QUJD", "logo", c.online), files);
    EXPECT_EQ(files.Files.count("src/assets/images/-logo.png"), c.embedded ? 1u : 0u);
    EXPECT_EQ(files.Files["src/pubspec.yaml"] == kYaml, !c.embedded);
    const std::string image = c.embedded ? "'assets/images/-logo.png'" : "'data:image/png;base64,QUJD'";
    EXPECT_SAME_TEXT(Props("logo", image, c.low), o.define_vars);
  }
}

TEST_F(EmbeddedImage, NetworkImageTouchesNoFile) {
  const Outputs o = Render(Component("https://x.org/a.png?a=1&b='2'", "web", "true"), store);
  EXPECT_EQ(store.Files.size(), 1u);
  EXPECT_EQ(store.Files["src/pubspec.yaml"], kYaml);
  EXPECT_SAME_TEXT(Props("web", "'https://x.org/a.png?a=1&b=\\'2\\''", "true"), o.define_vars);
}

TEST_F(EmbeddedImage, UnreadableFlagFailsBeforeAnyFile) {
  for (const char* online : {"null", "\"maybe\"", "[]"}) {
    SCOPED_TRACE(online);
    MemoryStore files;
    files.Files["src/pubspec.yaml"] = kYaml;
    const Outputs o = Render(Component("data:image/png;base64,QUJD", "logo", online), files);
    EXPECT_TRUE(testing::IsFailureComment(o.widget)) << o.widget;
    EXPECT_EQ(files.Files.size(), 1u);
    EXPECT_EQ(files.Files["src/pubspec.yaml"], kYaml);
    EXPECT_EQ(o.define_vars + o.last_define, "");
  }
}

// A key after "image" that fails leaves the file and the asset line, and
// nothing in the accumulators.
TEST_F(EmbeddedImage, LaterFailureKeepsFileAndLine) {
  for (const char* key : {"padding", "hide", "align", "width", "height", "fit"}) {
    SCOPED_TRACE(key);
    MemoryStore files;
    files.Files["src/pubspec.yaml"] = kYaml;
    const Outputs o = Render(Component("data:image/png;base64,QUJD", "logo", "false", key), files);
    EXPECT_TRUE(testing::IsFailureComment(o.widget)) << o.widget;
    EXPECT_EQ(files.Files["src/assets/images/-logo.png"], "ABC");
    EXPECT_NE(files.Files["src/pubspec.yaml"].find("- assets/images/-logo.png\r\n"), std::string::npos);
    EXPECT_EQ(o.define_vars + o.last_define, "");
  }
}

TEST_F(EmbeddedImage, MissingPubspecFailsAfterTheFile) {
  store.Files.erase("src/pubspec.yaml");
  const Outputs o = Render(Component("data:image/png;base64,QUJD"), store);
  EXPECT_TRUE(testing::IsFailureComment(o.widget)) << o.widget;
  EXPECT_EQ(store.Files["src/assets/images/-logo.png"], "ABC");
  EXPECT_EQ(store.Files.count("src/pubspec.yaml"), 0u);
  EXPECT_EQ(o.define_vars + o.last_define, "");
}

// A file that cannot be written, or a payload without bytes, is reported;
// the asset line and the props block are made all the same.
TEST_F(EmbeddedImage, UnwrittenFileStillListed) {
  struct Case {
    std::string image;
    bool failing;
    std::string printed;
  };
  const std::vector<Case> cases = {
      {"data:image/png;base64,QUJD", true,
       "Unable to create file \"src/assets/images/-logo.png\": No space left on device\r\n"},
      {"data:image/png;base64,Q", false, "Invalid stream operation\r\n"},
      {"", false, ""},
      {"data:image/png;base64,", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.image);
    MemoryStore files;
    files.Files["src/pubspec.yaml"] = kYaml;
    if (c.failing) files.Failing.insert("src/assets/images/-logo.png");
    ::testing::internal::CaptureStdout();
    const Outputs o = Render(Component(c.image), files);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.printed);
    EXPECT_EQ(files.Files.size(), 1u);
    const std::string asset = c.image.empty() ? "assets/images/-logo." : "assets/images/-logo.png";
    EXPECT_NE(files.Files["src/pubspec.yaml"].find("      - " + asset + "\r\n"), std::string::npos);
    EXPECT_SAME_TEXT(Props("logo", "'" + asset + "'", "false"), o.define_vars);
  }
}

TEST_F(EmbeddedImage, SameNameTwiceWritesOneFileAndTwoLines) {
  TGenerator g("", "src/", ProjectType{}, "{}", store);
  g.GetComponent(ParseJson(Component("data:image/png;base64,QUJD")));
  g.GetComponent(ParseJson(Component("data:image/png;base64,REVG")));
  EXPECT_EQ(store.Files["src/assets/images/-logo.png"], "DEF");
  EXPECT_EQ(store.Files["src/pubspec.yaml"],
            "  assets:\r\n      - assets/images/-logo.png\r\n      - assets/images/-logo.png\r\n"
            "      - assets/images/sample.jpg\r\n");
}

// A file name that would leave assets/images (or name no file) fails the
// component before any file or pubspec work.
TEST_F(EmbeddedImage, UnsafeFileNameWritesNothing) {
  struct Case {
    std::string name, image;
  };
  const std::vector<Case> cases = {
      {"logo", "data:image/../../x;base64,QUJD"},
      {"logo", "data:image/a\\b;base64,QUJD"},
      {"logo", "data:image/c:x;base64,QUJD"},
      {"logo", "data:image/p\nng;base64,QUJD"},
      {"../logo", "data:image/png;base64,QUJD"},
      {"a\\logo", "data:image/png;base64,QUJD"},
      {"C:logo", "data:image/png;base64,QUJD"},
      {"lo\tgo", "data:image/png;base64,QUJD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name + " " + c.image);
    MemoryStore files;
    files.Files["src/pubspec.yaml"] = kYaml;
    ::testing::internal::CaptureStdout();
    const Outputs o = Render(Component(c.image, c.name), files);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(testing::IsFailureComment(o.widget)) << o.widget;
    EXPECT_EQ(files.Files.size(), 1u);
    EXPECT_EQ(files.Files["src/pubspec.yaml"], kYaml);
    EXPECT_EQ(o.define_vars + o.last_define, "");
  }
}

// The macOS feature set keeps the data URL in the props and writes nothing.
TEST(MacImage, WritesNoFile) {
  if (!kMacOS) GTEST_SKIP() << "macOS feature set only";
  MemoryStore store;
  store.Files["src/pubspec.yaml"] = kYaml;
  // No branch is chosen, so "isOnline" needs only a text form.
  const std::pair<const char*, const char*> cases[] = {{"false", "false"}, {"\"Maybe\"", "maybe"}};
  for (const auto& [online, low] : cases) {
    SCOPED_TRACE(online);
    const Outputs o = Render(Component("data:image/png;base64,QUJD", "logo", online), store);
    EXPECT_EQ(store.Files.size(), 1u);
    EXPECT_EQ(store.Files["src/pubspec.yaml"], kYaml);
    EXPECT_SAME_TEXT(Props("logo", "'data:image/png;base64,QUJD'", low), o.define_vars);
  }
}

}  // namespace
}  // namespace quorvel
