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

// True when NormalizeLines would give the text unchanged: every line ends
// with CR LF, the last one included.
bool LinesNormal(const std::string& text);

// A text file's bytes as lines: a UTF-8 or UTF-16 byte-order mark selects
// the encoding and is dropped, the text comes back as UTF-8 with CR LF after
// every line.
std::string TextFromBytes(std::string bytes);

// Reads a text file as lines (TextFromBytes). False when the file cannot be
// read.
bool ReadTextFile(const std::string& path, std::string& text);

// Reads a whole file as bytes. False when it cannot be read.
bool ReadBytes(const std::string& path, std::string& bytes);

// Writes bytes to a file, replacing it. False when it cannot be written.
bool WriteBytes(const std::string& path, const std::string& bytes);

// The generator's one way to files: it reads the templates and writes the
// pages, the main file, the image assets and pubspec.yaml through a store.
// The build hands it the disk; a test hands it a store in memory.
class FileStore {
 public:
  virtual ~FileStore() = default;
  // The whole file as bytes; false when it cannot be read.
  virtual bool Read(const std::string& path, std::string& bytes) = 0;
  // Makes bytes the whole content of the file. False when it cannot be
  // written; Why then tells the reason in a few words.
  virtual bool Write(const std::string& path, const std::string& bytes, std::string& Why) = 0;
  // True when path names an existing folder.
  virtual bool IsFolder(const std::string& path) = 0;

  bool Write(const std::string& path, const std::string& bytes) {
    std::string why;
    return Write(path, bytes, why);
  }
};

// The files on disk.
class DiskStore : public FileStore {
 public:
  bool Read(const std::string& path, std::string& bytes) override;
  bool Write(const std::string& path, const std::string& bytes, std::string& Why) override;
  bool IsFolder(const std::string& path) override;
  using FileStore::Write;
};

// The process's disk store.
FileStore& Disk();

}  // namespace quorvel
