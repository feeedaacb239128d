// Whole files and folders. Paths are plain strings, which keeps <filesystem> out of headers.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);

// Throws FileError.
std::string ReadFile(const std::string& path);
std::optional<std::string> TryReadFile(const std::string& path);

// Readers see the old content or the new, never a part. Makes the folders on the way; only the owner may read the
// file. Throws FileError.
void WriteFileAtomically(const std::string& path, std::string_view content);
void AppendToFile(const std::string& path, std::string_view content);

// A file's descriptor, open from construction to destruction, with the flags that open(2) takes; only the owner may
// read a file that it makes. Throws FileError.
class OpenFile {
 public:
  OpenFile(const std::string& path, int flags);
  ~OpenFile();
  OpenFile(OpenFile&& other) noexcept;
  OpenFile& operator=(OpenFile&& other) noexcept;

  std::string ReadAll();
  void WriteAll(std::string_view content);

 private:
  std::string _path;
  int _descriptor = -1;
};

// A file that is kept open for appends, for one that takes many small ones: each costs a single write. Opening makes
// the folders on the way, as AppendToFile does. What replaces or removes the file by its path leaves this one writing
// to what was there before, so open it again after that. Throws FileError.
class AppendingFile {
 public:
  explicit AppendingFile(const std::string& path);

  void Append(std::string_view content) { _file.WriteAll(content); }

 private:
  OpenFile _file;
};

void CreateFolders(const std::string& path);
// Removes a file, or a folder with all that it holds. A missing one is no error.
void RemovePath(const std::string& path);
// Gives the folder, the files in it and every folder below it back their owner's write permission, so that they can
// be deleted. A folder or file that has it already is left as it is.
void RemoveReadonlyAttribute(const std::string& folder);
// Every file below a folder, relative to it and sorted; none when the folder is missing.
std::vector<std::string> ListFiles(const std::string& folder);

// Joins a name from outside to a folder; nothing when the name is empty, absolute or would leave the folder.
std::optional<std::string> SafeJoin(std::string_view folder, std::string_view relative);

// The folder that holds the running program.
std::string ExecutableFolder();

// A new, empty folder that is removed with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& path() const { return _path; }

 private:
  std::string _path;
};

}  // namespace velmora
