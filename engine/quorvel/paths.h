// Path texts and file trees: the helpers the build uses to find its three
// folders and to copy and empty the project's source folder.
#pragma once

#include <filesystem>
#include <string>

#include "generator/files.h"

namespace quorvel {

// The last part of a path, after its last "/" or "\" (on Windows also ":").
std::string FileNamePart(const std::string& Path);
// The folder part of a path, up to and including that delimiter.
std::string FolderPart(const std::string& Path);
// From the last "." of the file name to the end; empty without a ".".
std::string ExtensionPart(const std::string& Path);

// True when Target lies inside Source (or is Source), letter case ignored,
// after both are made absolute with links and "." / ".." resolved.
bool FolderInside(const std::filesystem::path& Target, const std::filesystem::path& Source);

// Copies every file below From to the same relative path below To through
// Store, making the folders it needs. Links below From are skipped, never
// followed. A failed file does not stop the others; the top-level "version"
// file is copied last and only when every other file was copied, so a
// broken copy never looks current. True only when every file was copied;
// otherwise Failure tells the first file that failed and why. A target
// inside the source is refused (Failure left empty). A source folder that cannot be listed
// raises.
bool CopyTree(const std::filesystem::path& From, const std::filesystem::path& To,
              DiskStore& Store, std::string& Failure);

// Deletes every entry of Folder with all it holds, keeping Folder itself and
// the entry named Keep directly in it (when Keep is not empty). A link is
// removed as itself, never what it points to, and a folder on another file
// system than Folder's (a mount below it) is never entered. Stops at the
// first entry that cannot be deleted: false, and Failure tells which and
// why.
bool DeleteContents(const std::filesystem::path& Folder, std::string& Failure,
                    const std::string& Keep = {});

// True when DeleteContents would meet no mount below Folder and no folder
// it cannot list; otherwise false, and Failure tells which and why. Deletes
// nothing.
bool CanEmpty(const std::filesystem::path& Folder, std::string& Failure);

// True when every file that CopyTree would copy from From can be opened for
// reading; otherwise false, and Failure names the first that cannot and
// tells the system's reason.
bool TemplateReadable(const std::filesystem::path& From, std::string& Failure);

// True when Folder exists and holds nothing.
bool FolderEmpty(const std::filesystem::path& Folder);

}  // namespace quorvel
