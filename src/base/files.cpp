/*
 * Reads, writes, lists and removes files and folders, and reports most failures as a FileError
 * that names the action and the path. OpenFile owns a descriptor and closes it on destruction; the
 * reading, writing and appending functions are built on it. The writing functions first make the
 * folders on the way to the file.
 */
#include "base/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

#include "base/crypto.h"
#include "base/strings.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(std::string_view action, const std::string& path,
                       std::error_code error = {errno, std::generic_category()}) {
  throw FileError(Format("Cannot {0} {1}: {2}", action, path, error.message()));
}

void CreateFolderOf(const std::string& path) {
  // A bare file name has no parent path, and then there is nothing to make.
  if (const fs::path folder = fs::path(path).parent_path(); !folder.empty()) CreateFolders(folder);
}

// The path, once the folders on its way are made.
const std::string& WithFoldersOf(const std::string& path) {
  CreateFolderOf(path);
  return path;
}

}  // namespace

bool FileExists(const std::string& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

bool FolderExists(const std::string& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

std::string ReadFile(const std::string& path) { return OpenFile(path, O_RDONLY).ReadAll(); }

std::optional<std::string> TryReadFile(const std::string& path) {
  if (!FileExists(path)) return std::nullopt;
  try {
    return ReadFile(path);
  } catch (const FileError&) {
    // The file may vanish or be unreadable even though the check above has passed.
    return std::nullopt;
  }
}

void WriteFileAtomically(const std::string& path, std::string_view content) {
  CreateFolderOf(path);
  // The draft lies beside the target because rename cannot move a file to another file system. The
  // random part keeps writers of the same file from sharing a draft.
  const std::string draft = Format("{0}.{1}.tmp", path, ToHex(SecureRandomBytes(4)));
  try {
    // The temporary OpenFile closes at the end of this statement, before the rename. Readers of
    // `path` thus find either the old content or the complete new one.
    OpenFile(draft, O_WRONLY | O_CREAT | O_EXCL).WriteAll(content);
    if (rename(draft.c_str(), path.c_str()) != 0) Fail("replace", path);
  } catch (const FileError&) {
    // The exception already holds its message, so it does no harm if unlink changes errno.
    unlink(draft.c_str());
    throw;
  }
}

void AppendToFile(const std::string& path, std::string_view content) { AppendingFile(path).Append(content); }

// O_CLOEXEC keeps the descriptor from passing to programs started by exec. The mode 0600 matters
// only when the call creates the file.
OpenFile::OpenFile(const std::string& path, int flags)
    : _path(path), _descriptor(open(path.c_str(), flags | O_CLOEXEC, 0600)) {
  if (_descriptor < 0) Fail("open", path);
}

OpenFile::~OpenFile() {
  if (_descriptor >= 0) close(_descriptor);
}

OpenFile::OpenFile(OpenFile&& other) noexcept
    : _path(std::move(other._path)), _descriptor(std::exchange(other._descriptor, -1)) {}

OpenFile& OpenFile::operator=(OpenFile&& other) noexcept {
  // Without this check, moving an object to itself would close its own descriptor.
  if (this != &other) {
    if (_descriptor >= 0) close(_descriptor);
    _path = std::move(other._path);
    _descriptor = std::exchange(other._descriptor, -1);
  }
  return *this;
}

std::string OpenFile::ReadAll() {
  std::string content;
  char chunk[1 << 16];
  // Ends at 0, the end of the file. An error gives -1, which counts as true and so reaches the
  // check inside; a read interrupted by a signal is repeated.
  while (const ssize_t count = TEMP_FAILURE_RETRY(read(_descriptor, chunk, sizeof chunk))) {
    if (count < 0) Fail("read", _path);
    content.append(chunk, count);
  }
  return content;
}

void OpenFile::WriteAll(std::string_view content) {
  while (!content.empty()) {
    const ssize_t count = TEMP_FAILURE_RETRY(write(_descriptor, content.data(), content.size()));
    if (count < 0) Fail("write", _path);
    // write may take fewer bytes than it was given, so the loop goes on with the rest.
    content.remove_prefix(count);
  }
}

// The folders are made while the argument is evaluated, before the file is opened. O_APPEND places
// writes at the end of the file as it then is.
AppendingFile::AppendingFile(const std::string& path) : _file(WithFoldersOf(path), O_WRONLY | O_CREAT | O_APPEND) {}

void CreateFolders(const std::string& path) {
  std::error_code error;
  // A folder that is already there is not an error.
  fs::create_directories(path, error);
  if (error) Fail("create", path, error);
}

void RemovePath(const std::string& path) {
  std::error_code error;
  // Nor is a path that does not exist; the call then removes nothing.
  fs::remove_all(path, error);
  if (error) Fail("remove", path, error);
}

void RemoveReadonlyAttribute(const std::string& folder) {
  const auto makeWritable = [](const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    // Links are left alone, since changing permissions through one would alter its target, perhaps
    // outside the folder.
    if (error || fs::is_symlink(status) || (status.permissions() & fs::perms::owner_write) != fs::perms::none) return;
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, error);
    if (error) Fail("make writable", path, error);
  };
  makeWritable(folder);
  std::vector<fs::path> subfolders;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    if (entry.is_symlink()) continue;
    if (entry.is_directory()) {
      subfolders.push_back(entry.path());
    } else {
      makeWritable(entry.path());
    }
  }
  if (error) Fail("list", folder, error);
  // Subfolders wait until the listing is done, so only one directory is open at a time however
  // deep the tree is.
  for (const fs::path& subfolder : subfolders) RemoveReadonlyAttribute(subfolder);
}

std::vector<std::string> ListFiles(const std::string& folder) {
  std::vector<std::string> files;
  if (!FolderExists(folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
  }
  // Directory iteration has no set order; sorting makes the result repeatable.
  std::ranges::sort(files);
  return files;
}

std::optional<std::string> SafeJoin(std::string_view folder, std::string_view relative) {
  // An absolute right-hand side would replace `folder` altogether when the two are joined.
  if (relative.empty() || relative.starts_with('/')) return std::nullopt;
  if (relative.find('\0') != relative.npos || Contains(relative, "\\")) return std::nullopt;
  // Only a whole segment counts: "a/../b" is refused, "a..b" is accepted.
  if (std::ranges::count(Split(relative, "/"), "..") > 0) return std::nullopt;
  return fs::path(folder) / relative;
}

std::string ExecutableFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

TemporaryFolder::TemporaryFolder() : _path(fs::temp_directory_path() / "velmora-XXXXXX") {
  // mkdtemp writes the name it chose over the X's in place, so `_path` holds the real folder from
  // here on.
  if (!mkdtemp(_path.data())) Fail("create", _path);
}

TemporaryFolder::~TemporaryFolder() {
  // Failures are dropped because an exception leaving a destructor would end the program.
  std::error_code ignored;
  fs::remove_all(_path, ignored);
}

}  // namespace velmora
