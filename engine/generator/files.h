// Text files with CR LF line ends, and UTF-8 paths.
#pragma once

#include <filesystem>
#include <memory>
#include <ostream>
#include <set>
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

// Reads a whole file as bytes. False when it cannot be read; Why then
// tells the system's reason.
bool ReadBytes(const std::string& path, std::string& bytes, std::string& Why);
bool ReadBytes(const std::string& path, std::string& bytes);

// True when the file can be opened for reading; otherwise false with the
// system's reason.
bool OpensForReading(const std::filesystem::path& path, std::string& Why);

// The generator's one way to files: it reads the templates and writes the
// pages, the main file, the image assets and pubspec.yaml through a store.
// The build hands it the disk; a test hands it a store in memory.
class FileStore {
 public:
  virtual ~FileStore() = default;
  // The whole file as bytes. False when it cannot be read; Why then tells
  // the reason in a few words.
  virtual bool Read(const std::string& path, std::string& bytes, std::string& Why) = 0;
  // Makes bytes the whole content of the file. False when it cannot be
  // written; Why then tells the reason in a few words.
  virtual bool Write(const std::string& path, const std::string& bytes, std::string& Why) = 0;

  bool Read(const std::string& path, std::string& bytes) {
    std::string why;
    return Read(path, bytes, why);
  }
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
//   any folder or file below it on the path may be one; it writes nothing
//   outside the root, nor into another file system mounted below it;
// - before its first write into a folder below the root, it removes the
//   temporary files that a stopped build left there (names of the form
//   ".quorvel-DIGITS.tmp", which only this store makes, short enough for
//   any file name's folder; older builds put the file's name after the
//   first ".", and those go too).
class DiskStore : public FileStore {
 public:
  DiskStore() = default;
  explicit DiskStore(std::filesystem::path GuardedRoot);
  // GuardedRoot is the folder's real path; Given is the same folder as the
  // caller spells it (through a link, with ".."). A path that begins with
  // Given names the entry below GuardedRoot, so every check and write is
  // made on the path the system really writes, while the caller's texts
  // keep the caller's spelling.
  DiskStore(std::filesystem::path GuardedRoot, std::string Given);

  bool Read(const std::string& path, std::string& bytes, std::string& Why) override;
  bool Write(const std::string& path, const std::string& bytes, std::string& Why) override;
  using FileStore::Read;
  using FileStore::Write;

  // Write that also gives the file the permission bits Mode (on Linux and
  // macOS; Windows files have none to give).
  bool Write(const std::string& path, const std::string& bytes, std::string& Why,
             std::filesystem::perms Mode);

  // Makes the folder and the missing ones above it, under the same rules.
  bool MakeFolder(const std::string& path, std::string& Why);

  // Makes an empty file unless one is there (no temporary file: an empty
  // file is whole the moment it exists), under the same rules.
  bool MakeEmptyFile(const std::string& path, std::string& Why);

  // Removes a file (a link as itself), under the same rules. True when it
  // is gone, also when it was not there.
  bool Remove(const std::string& path, std::string& Why);

  // True for the names of this store's temporary files.
  static bool IsTemporaryName(const std::string& name);

 protected:
  // The stream a write of Target fills (the temporary file Path); tests
  // make it fail.
  virtual std::unique_ptr<std::ostream> OpenTemporary(const std::filesystem::path& path,
                                                      const std::filesystem::path& target);

 private:
  // False with the reason when path may not be touched.
  bool Guard(const std::filesystem::path& path, bool writing, std::string& Why) const;
  // Write, with the permission bits Mode when it is given.
  bool WriteWhole(const std::string& path, const std::string& bytes, std::string& Why,
                  const std::filesystem::perms* Mode);
  // The path the system is asked for: the caller's spelling of the root
  // replaced by the real one.
  std::filesystem::path Where(const std::string& path) const;
  // Removes the temporaries left in Folder, once per folder and store.
  void SweepOnce(const std::filesystem::path& folder);

  std::filesystem::path root_;
  std::string given_;
  std::set<std::filesystem::path> swept_;
};

// The process's disk store.
FileStore& Disk();

}  // namespace quorvel
