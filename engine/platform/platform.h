// What differs between operating systems, behind one small interface.
// Everything else in the program is portable C++.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace platform {

// The command-line words as UTF-8, word 0 being the executable's path as
// given. On Windows they come from the wide command line, so non-ASCII
// paths survive.
std::vector<std::string> CommandLineWords(int argc, char** argv);

// Full path of the running executable as the operating system reports it
// (UTF-8), or empty text when it cannot be told.
std::string ExecutablePath();

// Prepares standard output for byte-exact writing (binary mode on Windows)
// and says whether it is an interactive console that takes colour.
bool PrepareStdout();

// Sets the console's foreground and background from the 16-colour palette;
// only called when PrepareStdout said yes.
void SetConsoleColors(int foreground, int background);

// Restores the console's own colours at the end of the run.
void ResetConsoleColors();

// Unicode case mapping of UTF-8 text. Invalid sequences pass unchanged.
std::string Utf8Lower(const std::string& text);
std::string Utf8Upper(const std::string& text);

// True when the entry itself (not what it points to) is a symbolic link,
// or on Windows any reparse point (a junction too).
bool IsLink(const std::filesystem::path& path);

// Moves From over To in one step, replacing To when it exists (on Windows a
// replacing move). Empty error code when done.
std::error_code MoveReplacing(const std::filesystem::path& From, const std::filesystem::path& To);

// Reads an environment variable; false when it is not set.
bool EnvSet(const char* name);

}  // namespace platform
