// Text files with CR LF line ends, and UTF-8 paths.
#pragma once

#include <filesystem>
#include <string>

namespace quorvel {

// A path from UTF-8 text, and back; the same on every platform.
std::filesystem::path PathFromUtf8(const std::string& text);
std::string PathToUtf8(const std::filesystem::path& path);

// Splits text into lines at CR, LF or CR LF and joins them again, each
// followed by CR LF (a final line end opens no further line).
std::string NormalizeLines(const std::string& text);

// Reads a text file as lines: a UTF-8 or UTF-16 byte-order mark selects the
// encoding and is dropped, the text comes back as UTF-8 with CR LF after
// every line. False when the file cannot be read.
bool ReadTextFile(const std::string& path, std::string& text);

// Reads a whole file as bytes. False when it cannot be read.
bool ReadBytes(const std::string& path, std::string& bytes);

// Writes bytes to a file, replacing it. False when it cannot be written.
bool WriteBytes(const std::string& path, const std::string& bytes);

}  // namespace quorvel
