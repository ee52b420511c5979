// Path texts and file trees: the helpers the build uses to find its three
// folders and to copy and empty the project's source folder.
#pragma once

#include <filesystem>
#include <string>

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

// Copies every file below From to the same relative path below To, making
// the folders it needs. An existing file is not overwritten and counts as
// failed; a failed file does not stop the others. True only when every file
// was copied. A target inside the source is refused. A source folder that
// cannot be listed raises.
bool CopyTree(const std::filesystem::path& From, const std::filesystem::path& To);

// Deletes every entry of Folder with all it holds, keeping Folder itself;
// stops at the first entry that cannot be deleted.
void DeleteContents(const std::filesystem::path& Folder);

// True when Folder exists and holds nothing.
bool FolderEmpty(const std::filesystem::path& Folder);

}  // namespace quorvel
