// Image emitter and image assets: a picture from the network, or one
// embedded in the project file as a base64 data URL, which is decoded into
// assets/images and listed in pubspec.yaml while the page is generated.
#include <algorithm>
#include <exception>

#include "generator/frame.h"
#include "generator/generator.h"
#include "platform/console.h"
#include "platform/features.h"

namespace quorvel {

namespace {

// The template's own asset line; every new asset line goes just above it.
const std::string kAnchor = "- assets/images/sample.jpg";

// The 6-bit value of a base64 alphabet character, kPad for "=", kSkipped
// for every other character.
constexpr int kPad = -2;
constexpr int kSkipped = -1;
int Sextet(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  if (c == '=') return kPad;
  return kSkipped;
}

// The bytes of one group of four values. A pad in the group ends the data:
// false then.
bool DecodeGroup(const int (&v)[4], std::string& out) {
  const int pad = static_cast<int>(std::find(v, v + 4, kPad) - v);
  const auto at = [&](int i) { return static_cast<unsigned>(i < pad ? v[i] : 0); };
  const unsigned bits = at(0) << 18 | at(1) << 12 | at(2) << 6 | at(3);
  if (pad >= 2) out += static_cast<char>(bits >> 16 & 0xFF);
  if (pad >= 3) out += static_cast<char>(bits >> 8 & 0xFF);
  if (pad >= 4) out += static_cast<char>(bits & 0xFF);
  return pad == 4;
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
void CheckAssetName(const std::string& FileName) {
  if (!IsPlainFileName(FileName))
    throw QuorvelError("EInOutError", "Invalid image file name: " + FileName);
}

}  // namespace

bool Base64Decode(const std::string& ABase64, std::string& Bytes, std::string& Error) {
  std::string text = ABase64;
  while (text.size() % 4 != 0) text += '=';

  // The length is fixed first: per block of 1024 characters, the alphabet
  // characters before the block's first "=".
  size_t count = 0;
  bool last_block_padded = false;
  for (size_t block = 0; block < text.size(); block += 1024) {
    const size_t end = std::min(text.size(), block + 1024);
    last_block_padded = false;
    for (size_t i = block; i < end; ++i) {
      const int v = Sextet(text[i]);
      if (v == kPad) {
        last_block_padded = true;
        break;
      }
      if (v >= 0) ++count;
    }
  }
  size_t length = 3 * (count / 4);
  if (last_block_padded && count % 4 >= 2) length += count % 4 - 1;
  if (length == 0) {
    Error = "Invalid stream operation";
    return false;
  }

  // Groups of four characters; the first group with a "=" ends the data, a
  // group cut short by the end of the text is completed with zeros.
  std::string data;
  data.reserve(length + 3);
  int group[4] = {0, 0, 0, 0};
  int n = 0;
  bool ended = false;
  for (char c : text) {
    const int v = Sextet(c);
    if (v == kSkipped) continue;
    group[n++] = v;
    if (n == 4) {
      n = 0;
      if (!DecodeGroup(group, data)) {
        ended = true;
        break;
      }
    }
  }
  if (!ended && n > 0) {
    std::fill(group + n, group + 4, 0);
    DecodeGroup(group, data);
  }
  if (data.size() < length) {
    Error = "Stream read error";
    return false;
  }
  data.resize(length);
  Bytes = std::move(data);
  return true;
}

bool Base64ToFile(const std::string& ABase64, const std::string& SavePath, FileStore& Files) {
  const bool blank = std::all_of(ABase64.begin(), ABase64.end(),
                                 [](char c) { return static_cast<unsigned char>(c) <= 32; });
  if (blank) return false;
  try {
    std::string bytes;
    std::string error;
    if (!Base64Decode(ABase64, bytes, error)) {
      console::WriteLine(error);
      return false;
    }
    std::string why;
    if (!Files.Write(SavePath, bytes, why)) {
      console::WriteLine("Unable to create file \"" + SavePath + "\": " + why);
      return false;
    }
    return true;
  } catch (const std::exception& e) {
    console::WriteLine(e.what());
    return false;
  }
}

bool AddAssetToYaml(const std::string& Asset, const std::string& Yaml, FileStore& Files) {
  std::string bytes;
  if (!Files.Read(Yaml, bytes)) throw QuorvelError("EFOpenError", "Cannot open file \"" + Yaml + "\"");
  std::string text = TextFromBytes(std::move(bytes));
  const size_t at = Low(text).find(Low(kAnchor));
  if (at != std::string::npos)
    text.replace(at, kAnchor.size(), "- " + Asset + EOL + "      " + kAnchor);
  std::string why;
  if (!Files.Write(Yaml, NormalizeLines(text), why))
    throw QuorvelError("EFCreateError", "Cannot create file \"" + Yaml + "\". " + why);
  return true;
}

std::string TGenerator::MakeImage(const Json& JsonData) {
  const std::string N = Text(JsonData, "name");

  // The props object's image: the URL, or the path of the decoded asset.
  // The macOS feature set writes no file and keeps "image" as it is, read
  // in the order of the props rows.
  std::string Image;
  if constexpr (!kMacOS) {
    if (Flag(JsonData, "isOnline")) {
      Image = Text(JsonData, "image");
    } else {
      const std::string Embedded = Text(JsonData, "image");
      const std::string FileName = CurrPageName + "-" + N + "." + Extension(Embedded);
      CheckAssetName(FileName);
      Image = "assets/images/" + FileName;
      // The file and the asset line stay even when a later key fails.
      Base64ToFile(Payload(Embedded), DstPath + Image, Files);
      AddAssetToYaml(Image, DstPath + "pubspec.yaml", Files);
    }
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
