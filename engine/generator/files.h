// Text files with CR LF line ends, and UTF-8 paths.
#pragma once

#include <filesystem>
#include <memory>
#include <ostream>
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

  bool Write(const std::string& path, const std::string& bytes) {
    std::string why;
    return Write(path, bytes, why);
  }
};

// The files on disk, and the one place that writes them:
// - a write goes to a temporary file in the target's folder, which is then
//   moved over the target, so the target holds its old bytes or its new
//   ones, never a part; a failed write leaves no temporary file behind;
// - a write whose bytes equal the file's current bytes leaves the file as
//   it is (file watchers see no change);
// - a store given the root it guards (the project's source folder) reads
//   and writes nothing through a link (or junction): neither the root nor
//   any folder or file below it on the path may be one, and it writes
//   nothing outside the root.
class DiskStore : public FileStore {
 public:
  DiskStore() = default;
  explicit DiskStore(std::filesystem::path GuardedRoot);

  bool Read(const std::string& path, std::string& bytes) override;
  bool Write(const std::string& path, const std::string& bytes, std::string& Why) override;
  using FileStore::Write;

  // Read with the reason of a failure.
  bool Read(const std::string& path, std::string& bytes, std::string& Why);

  // Makes the folder and the missing ones above it, under the same rules.
  bool MakeFolder(const std::string& path, std::string& Why);

 protected:
  // The stream a write fills (the temporary file); tests make it fail.
  virtual std::unique_ptr<std::ostream> OpenTemporary(const std::filesystem::path& path);

 private:
  // False with the reason when path may not be touched.
  bool Guard(const std::filesystem::path& path, bool writing, std::string& Why) const;

  std::filesystem::path root_;
};

// The process's disk store.
FileStore& Disk();

}  // namespace quorvel
