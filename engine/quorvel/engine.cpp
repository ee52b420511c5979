#include "quorvel/engine.h"

#include <exception>
#include <utility>

#include "generator/json.h"
#include "platform/console.h"
#include "quorvel/options.h"
#include "quorvel/paths.h"

namespace quorvel {

std::string ExceptionReport(const std::string& Address, const std::string& Kind,
                            const std::string& Message) {
  std::string text = "Exception at " + Address + ": " + Kind + ":" + "\n" + Message;
  if (text.back() != '.') text += '.';
  const size_t kMaxLength = 255;
  if (text.size() > kMaxLength) {
    // Cut at a character boundary so no broken UTF-8 sequence is written.
    size_t n = kMaxLength;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    text.resize(n);
  }
  return text;
}

TEngine::TEngine(std::vector<std::string> Words, std::string ExePath)
    : Words_(std::move(Words)), ExePath_(std::move(ExePath)) {
  if (ExePath_.empty()) ExePath_ = ParamStr(0);
}

std::string TEngine::ParamStr(size_t Index) const {
  return Index < Words_.size() ? Words_[Index] : std::string();
}

// One run serves one request, so DoRun runs exactly once; an error that
// escapes it ends the run with the exception report.
int TEngine::Run() {
  try {
    DoRun();
  } catch (const QuorvelError& e) {
    console::WriteLine(ExceptionReport(kNoAddress, e.Kind(), e.what()));
    Status_ = kBuildFailed;
  } catch (const std::exception& e) {
    console::WriteLine(ExceptionReport(kNoAddress, "Exception", e.what()));
    Status_ = kBuildFailed;
  }
  return Status_;
}

void TEngine::DoRun() {
  // Every console line goes through the console writer, which ends it with
  // CR LF on every platform and writes nothing to standard error.
  console::Init();
  console::SetBackground(console::kBlack);

  const std::string ErrorMsg = CheckOptions(Words_, "h b v", "help version build");
  if (!ErrorMsg.empty()) {
    console::WriteLine(ExceptionReport(kNoAddress, "Exception", ErrorMsg));
    Status_ = kBadOption;
    return;
  }
  // The first of help, version and build that is given wins.
  if (HasOption(Words_, 'h', "help")) {
    WriteHelp();
  } else if (HasOption(Words_, 'v', "version")) {
    console::WriteLine(VERSION);
  } else if (HasOption(Words_, 'b', "build")) {
    Build();
  } else {
    Logo();
  }
}

void TEngine::WriteHelp() {
  const std::string EXE = FileNamePart(ExePath_);
  console::WriteLine("help:");
  console::WriteLine("   -v,  --version (show version)");
  console::SetColor(console::kBlue);
  console::WriteLine("     exmp:    ./" + EXE + " -v");
  console::SetColor(console::kWhite);
  console::WriteLine("   -b, --build  [qvl-file]  (build source)");
  console::SetColor(console::kBlue);
  console::WriteLine("     exmp:    ./" + EXE + " -b input.qvl");
  console::SetColor(console::kWhite);
}

void TEngine::Logo() {
  console::SetColor(console::kGreen);
  console::WriteLine(R"( _____     __  __    _____     ____      __  __    ____      __        )");
  console::WriteLine(R"(/\  __`\  /\ \/\ \  /\  __`\  /\  _`\   /\ \/\ \  /\  _`\   /\ \       )");
  console::SetColor(console::kLightGreen);
  console::WriteLine(R"(\ \ \/\ \ \ \ \ \ \ \ \ \/\ \ \ \ \L\ \ \ \ \ \ \ \ \ \L\_\ \ \ \      )");
  console::SetColor(console::kWhite);
  console::WriteLine(R"( \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ \ ,  /  \ \ \ \ \ \ \  _\L  \ \ \  __ )");
  console::WriteLine(R"(  \ \ \\'\\ \ \ \_\ \ \ \ \_\ \ \ \ \\ \  \ \ \_/ \ \ \ \L\ \ \ \ \L\ \)");
  console::SetColor(console::kLightRed);
  console::WriteLine(R"(   \ \___\_\ \ \_____\ \ \_____\ \ \_\ \_\ \ `\___/  \ \____/  \ \____/)");
  console::WriteLine(R"(    \/__//_/  \/_____/  \/_____/  \/_/\/ /  `\/__/    \/___/    \/___/ )");
  console::SetColor(console::kWhite);
  console::WriteLine("                                         Engine v" + VERSION);
}

void TEngine::Log(const std::string& Text) { console::Message(console::kWhite, Text); }

void TEngine::Log(const std::string& Text, const std::string& OtherText) {
  console::SetColor(console::kWhite);
  console::Write(" - " + Text);
  console::SetColor(console::kBlue);
  console::WriteLine(OtherText);
  console::SetColor(console::kWhite);
}

void TEngine::Success(const std::string& Text) { console::Message(console::kGreen, Text); }

void TEngine::Warning(const std::string& Text) { console::Message(console::kYellow, Text); }

// Every error line of a build makes the build a failed one.
void TEngine::Error(const std::string& Text) {
  console::Message(console::kLightRed, Text);
  Status_ = kBuildFailed;
}

}  // namespace quorvel
