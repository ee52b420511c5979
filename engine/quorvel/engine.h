// The application object: serves the one request of the command line (usage
// text, version, build or banner) and owns the coloured console log.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quorvel {

inline const std::string VERSION = "1.0.0-beta";

class DiskStore;
class TGenerator;

// Exit status of a run.
enum ExitStatus : int {
  kServed = 0,       // the request was served (for a build: every page written)
  kBuildFailed = 1,  // an error line of the build, a failed page or an escaped error
  kBadOption = 2,    // the option check failed
  kOutputFailed = 1, // standard output could not be written
};

class TEngine {
 public:
  // Words: the command-line words, word 0 being the executable as started.
  // ExePath: the executable's full path as the operating system reports it
  // (word 0 stands in when the system tells nothing).
  TEngine(std::vector<std::string> Words, std::string ExePath);

  // Runs DoRun once; an error escaping it is written as the exception
  // report. Returns the exit status.
  int Run();

  void DoRun();
  void WriteHelp();
  void Logo();

  void Build();

  void Log(const std::string& Text);
  void Log(const std::string& Text, const std::string& OtherText);
  void Success(const std::string& Text);
  void Warning(const std::string& Text);
  void Error(const std::string& Text);

 private:
  // The folders of a build, each ending in SLASH, as the console shows them;
  // then the places every check, lock and write uses, as the system
  // resolves them.
  struct BuildFolders {
    std::string App;       // the executable's folder
    std::string Template;  // the template project beside the executable
    std::string Project;   // the project file's folder (or App)
    std::string Source;    // the project's source folder, Project + "src"
    std::filesystem::path Holder;      // the real folder that holds the source folder
    std::filesystem::path RealSource;  // Holder / the source folder's own name
  };

  // The steps of Build, in order; those that return false ended the build
  // with an error line.
  bool CheckProjectFile(const std::string& JsonFilePath);
  bool FindFolders(const std::string& JsonFilePath, BuildFolders& Folders);
  bool PrepareSource(const BuildFolders& Folders, DiskStore& Store);
  bool RefreshSource(const BuildFolders& Folders, DiskStore& Store);
  bool CopyTemplate(const BuildFolders& Folders, DiskStore& Store);
  void RestorePackage(TGenerator& Generator, const std::string& Source, DiskStore& Store);
  void MakePages(TGenerator& Generator);

  // The command-line word at Index (0 = the executable's path); empty text
  // past the last word.
  std::string ParamStr(size_t Index) const;

  std::vector<std::string> Words_;
  std::string ExePath_;
  int Status_ = kServed;
};

// The exception report: "Exception at " + Address + ": " + Kind + ":" + LF +
// Message, a "." added when missing, cut to 255 bytes (never inside a UTF-8
// character). No line end.
std::string ExceptionReport(const std::string& Address, const std::string& Kind,
                            const std::string& Message);

// The address shown for errors: none is told, so sixteen zeros.
inline const std::string kNoAddress = "0000000000000000";

}  // namespace quorvel
