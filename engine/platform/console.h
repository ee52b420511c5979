// The console: standard output with CR LF line ends and palette colours.
// Colour reaches the screen only when standard output is an interactive
// console, TERM is not "dumb" and NO_COLOR is unset or empty; otherwise the
// text is written plain.
#pragma once

#include <string_view>

namespace console {

// Palette numbers used by the program.
enum Colour : int {
  kBlack = 0,
  kBlue = 1,
  kGreen = 2,
  kLightGreen = 10,
  kLightRed = 12,
  kYellow = 14,
  kWhite = 15,
};

inline constexpr std::string_view kLineEnd = "\r\n";

// Sets standard output up for the run; safe to call more than once.
void Init();
void SetColor(int foreground);
void SetBackground(int background);
void Write(std::string_view text);
// Writes text followed by CR LF.
void WriteLine(std::string_view text);
// One log line: " - " + text in the given colour, then back to white.
void Message(int colour, std::string_view text);
// Flushes and, where colours were used, gives the console its own back.
// False when any of the run's text could not be written.
bool Finish();

}  // namespace console
