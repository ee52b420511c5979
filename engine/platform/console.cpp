#include "platform/console.h"

#include <cstdio>

#include "platform/platform.h"

namespace console {
namespace {
bool g_ready = false;
bool g_colour = false;
bool g_coloured = false;  // a colour was sent, so Finish resets it
int g_fg = kWhite;
int g_bg = kBlack;

void Apply() {
  if (!g_colour) return;
  std::fflush(stdout);
  platform::SetConsoleColors(g_fg, g_bg);
  g_coloured = true;
}
}  // namespace

void Init() {
  if (g_ready) return;
  g_ready = true;
  // PrepareStdout also sets the stream up, so it is always called.
  const bool terminal = platform::PrepareStdout();
  g_colour = terminal && platform::EnvValue("TERM") != "dumb" &&
             platform::EnvValue("NO_COLOR").empty();
}

void SetColor(int foreground) {
  Init();
  g_fg = foreground;
  Apply();
}

void SetBackground(int background) {
  Init();
  g_bg = background;
  Apply();
}

void Write(std::string_view text) {
  Init();
  std::fwrite(text.data(), 1, text.size(), stdout);
}

void WriteLine(std::string_view text) {
  Write(text);
  Write(kLineEnd);
}

void Message(int colour, std::string_view text) {
  SetColor(colour);
  Write(" - ");
  WriteLine(text);
  SetColor(kWhite);
}

bool Finish() {
  if (g_coloured) {
    std::fflush(stdout);
    platform::ResetConsoleColors();
  }
  // A write that failed on the way (a full disk, a closed pipe) leaves the
  // stream's error flag set; the last buffered bytes fail here.
  const bool flushed = std::fflush(stdout) == 0;
  return flushed && std::ferror(stdout) == 0;
}

}  // namespace console
