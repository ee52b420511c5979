// Image emitter and image assets: a picture from the network, or one
// embedded in the project file as a base64 data URL, which is decoded into
// assets/images and listed in pubspec.yaml while the page is generated.
#include <algorithm>
#include <cstdint>
#include <exception>

#include "generator/frame.h"
#include "generator/generator.h"
#include "platform/console.h"
#include "platform/features.h"
#include "platform/platform.h"

namespace quorvel {

namespace {

// The template's own asset line; every new asset line goes just above it.
const std::string kAnchor = "- assets/images/sample.jpg";

// The 6-bit value of a base64 alphabet character; -1 for every other
// character.
int Sextet(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// The file extension of an embedded picture: what follows the 11 bytes of
// "data:image/" up to the first ";" (empty without one there).
std::string Extension(const std::string& Image) {
  const size_t Ps = Image.find(';');
  if (Ps == std::string::npos || Ps <= 11) return std::string();
  return Image.substr(11, Ps - 11);
}

// The base64 text of a data URL: everything after the first ",", or the
// whole text when it has none.
std::string Payload(const std::string& Image) {
  const size_t Ps = Image.find(',');
  return Ps == std::string::npos ? Image : Image.substr(Ps + 1);
}

// The asset's file name comes from the page, the component and the data URL;
// a delimiter or a control character in it would put the file somewhere
// else than assets/images (or nowhere), so such a name fails the component.
// So does a "#": YAML reads " #" in the asset line as the start of a
// comment, and a web build reads "#" in the asset's URL as a fragment, so
// Flutter would look for another file.
void CheckAssetName(const std::string& FileName) {
  if (!IsPlainFileName(FileName) || FileName.find('#') != std::string::npos)
    throw QuorvelError("EInOutError", "Invalid image file name: " + FileName);
}

// Where the anchor line starts in Yaml, its letters compared without case;
// npos without one.
size_t FindAnchor(const std::string& Yaml) {
  const auto at = std::search(Yaml.begin(), Yaml.end(), kAnchor.begin(), kAnchor.end(),
                              [](char a, char b) { return LowChar(a) == b; });
  return at == Yaml.end() ? std::string::npos : static_cast<size_t>(at - Yaml.begin());
}

}  // namespace

bool Base64Decode(const std::string& ABase64, std::string& Bytes, std::string& Error) {
  std::string data;
  data.reserve(ABase64.size() / 4 * 3 + 2);
  // Four characters give three bytes; a last group of two or three gives
  // one or two, a lone last character none.
  uint32_t bits = 0;
  int n = 0;
  for (char c : ABase64) {
    if (c == '=') break;
    const int v = Sextet(c);
    if (v < 0) continue;
    bits = bits << 6 | static_cast<uint32_t>(v);
    if (++n == 4) {
      data += static_cast<char>(bits >> 16 & 0xFF);
      data += static_cast<char>(bits >> 8 & 0xFF);
      data += static_cast<char>(bits & 0xFF);
      bits = 0;
      n = 0;
    }
  }
  if (n == 2) data += static_cast<char>(bits >> 4 & 0xFF);
  if (n == 3) {
    data += static_cast<char>(bits >> 10 & 0xFF);
    data += static_cast<char>(bits >> 2 & 0xFF);
  }
  if (data.empty()) {
    Error = "Invalid stream operation";
    return false;
  }
  Bytes = std::move(data);
  return true;
}

PictureFile Base64ToFile(const std::string& ABase64, const std::string& SavePath, FileStore& Files) {
  const bool blank = std::all_of(ABase64.begin(), ABase64.end(),
                                 [](char c) { return static_cast<unsigned char>(c) <= 32; });
  if (blank) return PictureFile::kNoBytes;
  try {
    std::string bytes;
    std::string error;
    if (!Base64Decode(ABase64, bytes, error)) {
      console::WriteLine(error);
      return PictureFile::kNoBytes;
    }
    std::string why;
    if (!Files.Write(SavePath, bytes, why)) {
      console::WriteLine("Unable to create file \"" + SavePath + "\": " + why);
      return PictureFile::kNotCreated;
    }
    return PictureFile::kWritten;
  } catch (const std::exception& e) {
    console::WriteLine(e.what());
    return PictureFile::kNotCreated;
  }
}

std::string AddAssetToYaml(const std::string& Asset, const std::string& Yaml) {
  std::string text = TextFromBytes(Yaml);
  const size_t at = FindAnchor(text);
  if (at != std::string::npos)
    text.replace(at, kAnchor.size(), "- " + Asset + EOL + "      " + kAnchor);
  return NormalizeLines(text);
}

void TGenerator::StartPackage(std::string Bytes) {
  PackageText = std::move(Bytes);
  PackageIsText = false;
}

std::string* TGenerator::PackageIfReadable() {
  if (!PackageText) {
    std::string Bytes;
    if (!Files.Read(DstPath + "pubspec.yaml", Bytes)) return nullptr;
    PackageText = std::move(Bytes);
  }
  // The first picture reads the text as lines (the text written back is
  // made of lines anyway), so the anchor is looked for in UTF-8 whatever
  // the file's encoding.
  if (!PackageIsText) {
    *PackageText = TextFromBytes(std::move(*PackageText));
    PackageIsText = true;
  }
  return &*PackageText;
}

std::string& TGenerator::Package() {
  std::string* Yaml = PackageIfReadable();
  if (Yaml == nullptr)
    throw QuorvelError("EFOpenError", "Cannot open file \"" + DstPath + "pubspec.yaml\"");
  return *Yaml;
}

bool TGenerator::SavePackage(std::string& Why) {
  return !PackageText || Files.Write(DstPath + "pubspec.yaml", *PackageText, Why);
}

// Every refusal comes before anything is written; a picture whose file was
// not written gets no asset line (Flutter would refuse the whole app for a
// listed file that is missing).
std::string TGenerator::EmbedPicture(const std::string& N, const std::string& Embedded) {
  const std::string Ext = Extension(Embedded);
  if (Ext.empty()) throw QuorvelError("EInOutError", "No image type in the data URL of " + N);
  const std::string FileName = CurrPageName + "-" + N + "." + Ext;
  CheckAssetName(FileName);
  // A second picture on the same file (on a file system that ignores case,
  // "Logo" and "logo" are one file) would replace the first one, which then
  // shows the wrong picture: the first one stays.
  const std::string Folded = platform::Utf8Lower(FileName);
  if (WrittenAssets.count(Folded) != 0)
    throw QuorvelError("EInOutError", "Image file written twice: " + FileName);
  const std::string Asset = "assets/images/" + FileName;
  // Without the anchor the picture could not be listed, and Flutter would
  // not bundle it: nothing is written. (An unreadable pubspec.yaml fails
  // the picture after its file, below.)
  if (const std::string* Yaml = PackageIfReadable(); Yaml != nullptr && FindAnchor(*Yaml) == std::string::npos) {
    console::WriteLine("Unable to list \"" + Asset + "\": pubspec.yaml has no line \"" + kAnchor + "\"");
    throw QuorvelError("EInOutError", "Image not listed: " + Asset);
  }
  switch (Base64ToFile(Payload(Embedded), DstPath + Asset, Files)) {
    case PictureFile::kWritten:
      break;
    case PictureFile::kNotCreated:
      PictureNotCreated_ = true;
      [[fallthrough]];
    case PictureFile::kNoBytes:
      throw QuorvelError("EInOutError", "Image file not written: " + Asset);
  }
  WrittenAssets.insert(Folded);
  // The file and the asset line stay even when a later key fails.
  std::string& Yaml = Package();
  Yaml = AddAssetToYaml(Asset, Yaml);
  return Asset;
}

std::string TGenerator::MakeImage(const Json& JsonData) {
  const std::string N = Text(JsonData, "name");
  // Read as a flag in both feature sets, so a project fails the same
  // component in both.
  const bool IsOnline = Flag(JsonData, "isOnline");

  // The props object's image: the URL, or the path of the decoded asset.
  // The macOS feature set writes no file and keeps "image" as it is, read
  // in the order of the props rows.
  std::string Image;
  if constexpr (!kMacOS) {
    const std::string Given = Text(JsonData, "image");
    Image = IsOnline ? Given : EmbedPicture(N, Given);
  }

  DefineVars += PropsBlock("ImageProp", N, PropsHead::kNew, {
      "padding: " + Q(JsonData, "padding") + ",",
      "hide: " + Low(JsonData, "hide") + ",",
      "align: " + Q(JsonData, "align") + ",",
      "width: " + Q(JsonData, "width") + ",",
      "height: " + Q(JsonData, "height") + ",",
      "isOnline: " + Low(JsonData, "isOnline") + ",",
      "fit: " + Q(JsonData, "fit") + ",",
      "image: " + (kMacOS ? Q(JsonData, "image") : Q(Image)) + ",",
  });
  LastDefine += ContextLine(N);

  // Both pictures are always written; the app picks one by isOnline.
  Lines w;
  w.Add(BeginComment(N));
  w.Row(2, "Offstage(");
  w.Row(3, "offstage: " + N + ".hide,");
  w.Row(3, "child: Container(");
  w.Row(4, "alignment: " + N + ".getAlign(),");
  w.Row(4, "padding: " + N + ".getPadding(),");
  w.Row(4, "child: !" + N + ".isOnline");
  if constexpr (kMacOS) {
    w.Row(5, "? Image.memory(");
    w.Row(6, N + ".getImage(),");
  } else {
    w.Row(5, "? Image.asset(");
    w.Row(6, N + ".image,");
  }
  w.Row(6, "width: " + N + ".getWidth(),");
  w.Row(6, "height: " + N + ".getHeight(),");
  w.Row(6, "fit: " + N + ".getFit(),");
  w.Row(5, ")");
  w.Row(5, ": Image.network(");
  w.Row(6, N + ".image,");
  w.Row(6, "width: " + N + ".getWidth(),");
  w.Row(6, "height: " + N + ".getHeight(),");
  w.Row(6, "fit: " + N + ".getFit(),");
  w.Row(4, "),");
  w.Row(3, "),");
  w.Row(2, "),");
  w.Add(EndComment(N));
  return w.Text();
}

}  // namespace quorvel
