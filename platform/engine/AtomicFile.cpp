#include "platform/engine/AtomicFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <random>
#include <string>
#include <string_view>

namespace VornEngine {

namespace {

// Six letters or digits after this prefix, as mkstemp would make them.
std::string TemporaryPrefix(const std::filesystem::path& file) { return "." + file.filename().string() + "."; }
constexpr std::size_t TEMPORARY_SUFFIX = 6;
// Every file written here gets the mode a new document gets (less the umask): the temporary becomes the file.
constexpr mode_t FILE_MODE = 0644;

// The name of the file a temporary of this name was written for, or none when the name is not of that form.
std::optional<std::string> TemporaryTarget(const std::string& name) {
  // ".", at least one character of the target, ".", the six characters.
  if (name.size() < 3 + TEMPORARY_SUFFIX || name.front() != '.' || name[name.size() - TEMPORARY_SUFFIX - 1] != '.') {
    return std::nullopt;
  }
  const auto suffix = name.end() - static_cast<std::ptrdiff_t>(TEMPORARY_SUFFIX);
  if (!std::all_of(suffix, name.end(), [](unsigned char c) { return std::isalnum(c) != 0; })) return std::nullopt;
  return name.substr(1, name.size() - TEMPORARY_SUFFIX - 2);
}

int CreateExclusively(const std::string& path) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, FILE_MODE);
}

// mkstemp's names, but not its mode 0600, which the renamed file would keep.
int CreateHidden(const std::filesystem::path& file, std::string& temporary) {
  static constexpr std::string_view LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937_64 random{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, LETTERS.size() - 1);
  const std::string prefix = (file.parent_path() / TemporaryPrefix(file)).string();
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = prefix;
    for (std::size_t i = 0; i < TEMPORARY_SUFFIX; ++i) temporary += LETTERS[pick(random)];
    const int fd = CreateExclusively(temporary);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;  // errno is EEXIST
}

int CreateTemporary(const std::filesystem::path& file, const AtomicWriteOptions& options, std::string& temporary) {
  if (options.temporary.empty()) return CreateHidden(file, temporary);
  temporary = options.temporary.string();
  return CreateExclusively(temporary);
}

int Rename(const std::string& from, const std::filesystem::path& to, bool noReplace) {
  if (noReplace) return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
  return ::rename(from.c_str(), to.c_str());
}

}  // namespace

std::optional<AtomicWriteError> WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                                                    const AtomicWriteOptions& options) {
  std::string temporary;
  int fd = CreateTemporary(file, options, temporary);
  if (fd < 0) return AtomicWriteError{errno, "cannot create a temporary file"};
  auto fail = [&](const char* step) {
    int code = errno;
    if (fd >= 0) ::close(fd);
    ::unlink(temporary.c_str());
    return AtomicWriteError{code, step};
  };
  for (std::size_t written = 0; written < bytes.size();) {
    ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail("cannot write");
    written += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) return fail("cannot flush");
  int closing = fd;
  fd = -1;
  if (::close(closing) != 0) return fail("cannot close");
  if (Rename(temporary, file, options.noReplace) != 0) {
    return fail(errno == EEXIST ? "the file exists" : "cannot replace the file");
  }
  // The rename itself must reach the disk too, or a power cut could bring back the old file.
  if (int folder = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return std::nullopt;
}

void RemoveStaleTemporaryFiles(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  RemoveStaleTemporaryFiles(file.parent_path(), [&name](const std::filesystem::path&, const std::string& target) {
    return target == name;
  });
}

void RemoveStaleTemporaryFiles(
    const std::filesystem::path& folder,
    const std::function<bool(const std::filesystem::path& temporary, const std::string& target)>& owns) {
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code ignored;
    const std::optional<std::string> target = TemporaryTarget(it->path().filename().string());
    if (target && it->is_regular_file(ignored) && !it->is_symlink(ignored) && owns(it->path(), *target)) {
      std::filesystem::remove(it->path(), ignored);
    }
  }
}

}  // namespace VornEngine
