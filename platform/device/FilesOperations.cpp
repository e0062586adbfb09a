// Files: the operations that change or read the disk. The name and path rules are in Files.cpp.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "platform/device/FileError.h"
#include "platform/device/Files.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/Exceptions.h"

namespace Device {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

fs::path ToPath(std::string_view path) { return fs::path(std::u8string(path.begin(), path.end())); }

std::string Text(std::string_view path) { return std::string(path); }

std::error_code LastError() { return std::error_code(errno, std::generic_category()); }

// Closes on every way out, so a failed write leaks no descriptor.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : m_fd(fd) {}
  ~FileDescriptor() {
    if (m_fd >= 0) ::close(m_fd);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return m_fd; }
  // A close can report a write the kernel could not finish, so writers check it.
  bool Close() { return ::close(std::exchange(m_fd, -1)) == 0; }

 private:
  int m_fd;
};

[[noreturn]] void Fail(std::string_view path, FileErrorSubject subject = FileErrorSubject::File) {
  ThrowFileError(LastError(), path, subject);
}

void WriteAll(int fd, const std::uint8_t* data, std::size_t size, std::string_view path) {
  for (std::size_t written = 0; written < size;) {
    const ssize_t n = ::write(fd, data + written, size - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Fail(path);
    written += static_cast<std::size_t>(n);
  }
}

void WriteFile(std::string_view path, const std::uint8_t* data, std::size_t size) {
  const std::string target = Text(path);
  FileDescriptor fd(::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  // A missing parent is the folder's fault, not the file's.
  if (fd.Get() < 0) Fail(path, errno == ENOENT ? FileErrorSubject::Directory : FileErrorSubject::File);
  WriteAll(fd.Get(), data, size, path);
  if (!fd.Close()) Fail(path);
}

void RequireAbsentTarget(std::string_view to, bool overwrite) {
  std::error_code error;
  if (!overwrite && fs::exists(fs::symlink_status(ToPath(to), error))) {
    throw VornEngine::IOException("The file \"" + Text(to) + "\" already exists.");
  }
}

void RequireFile(std::string_view path) {
  std::error_code error;
  const fs::file_status status = fs::status(ToPath(path), error);
  if (!fs::exists(status)) throw VornEngine::FileNotFoundException("Could not find file \"" + Text(path) + "\".");
  if (fs::is_directory(status)) throw VornEngine::IOException("\"" + Text(path) + "\" is a folder, not a file.");
}

void RequireDirectory(std::string_view path) {
  std::error_code error;
  if (!fs::is_directory(ToPath(path), error)) {
    throw VornEngine::DirectoryNotFoundException("Could not find a part of the path \"" + Text(path) + "\".");
  }
}

// Renames without replacing what is there: a target that appears between a check and the rename is not lost.
// EXDEV is handed back to the caller, who copies instead.
bool Rename(std::string_view from, std::string_view to, bool overwrite, FileErrorSubject subject) {
  const std::string source = Text(from), target = Text(to);
  const int result = overwrite ? ::rename(source.c_str(), target.c_str())
                               : ::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE);
  if (result == 0) return true;
  if (errno == EXDEV) return false;
  if (errno == EEXIST) throw VornEngine::IOException("\"" + target + "\" already exists.");
  Fail(from, subject);
}

}  // namespace

// ---- Existence and folders ----

bool Files::FileExists(std::string_view path) {
  std::error_code error;
  const fs::file_status status = fs::status(ToPath(path), error);
  return fs::exists(status) && !fs::is_directory(status);
}

bool Files::DirectoryExists(std::string_view path) {
  std::error_code error;
  return fs::is_directory(ToPath(path), error);
}

void Files::CreateDirectory(std::string_view path) {
  std::error_code error;
  fs::create_directories(ToPath(path), error);
  if (error) ThrowFileError(error, path, FileErrorSubject::Directory);
}

void Files::ClearDirectory(std::string_view path) {
  const fs::path folder = ToPath(path);
  std::error_code error;
  if (fs::is_symlink(fs::symlink_status(folder, error))) {
    throw VornEngine::IOException("\"" + Text(path) + "\" is a link; only a real folder is emptied.");
  }
  fs::directory_iterator it(folder, error);
  if (error) ThrowFileError(error, path, FileErrorSubject::Directory);
  std::vector<fs::path> entries;
  for (const fs::directory_iterator end; it != end; it.increment(error)) entries.push_back(it->path());
  if (error) ThrowFileError(error, path, FileErrorSubject::Directory);
  for (const fs::path& entry : entries) {
    // remove_all looks at the entry itself (symlink_status), so a link goes and its target stays.
    fs::remove_all(entry, error);
    if (error) ThrowFileError(error, entry.string(), FileErrorSubject::File);
  }
}

void Files::DeleteDirectory(std::string_view path) {
  std::error_code error;
  fs::remove_all(ToPath(path), error);
  if (error) ThrowFileError(error, path, FileErrorSubject::Directory);
}

// ---- Files ----

void Files::DeleteFile(std::string_view path) {
  const fs::path file = ToPath(path);
  std::error_code error;
  const fs::file_status status = fs::symlink_status(file, error);
  if (!fs::exists(status)) return;
  if (fs::is_directory(status)) throw VornEngine::IOException("\"" + Text(path) + "\" is a folder, not a file.");
  fs::remove(file, error);
  if (error) ThrowFileError(error, path, FileErrorSubject::File);
}

void Files::MoveFile(std::string_view from, std::string_view to, bool overwrite) {
  RequireFile(from);
  RequireAbsentTarget(to, overwrite);
  if (Rename(from, to, overwrite, FileErrorSubject::File)) return;
  CopyFile(from, to, overwrite);
  DeleteFile(from);
}

void Files::CopyFile(std::string_view from, std::string_view to, bool overwrite) {
  RequireFile(from);
  RequireAbsentTarget(to, overwrite);
  std::error_code error;
  fs::copy_file(ToPath(from), ToPath(to),
                overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none, error);
  if (error) ThrowFileError(error, to, FileErrorSubject::File);
}

void Files::MoveDirectory(std::string_view from, std::string_view to) {
  RequireDirectory(from);
  RequireAbsentTarget(to, false);
  if (Rename(from, to, false, FileErrorSubject::Directory)) return;
  CopyDirectory(from, to);
  DeleteDirectory(from);
}

void Files::CopyDirectory(std::string_view from, std::string_view to) {
  RequireDirectory(from);
  RequireAbsentTarget(to, false);
  std::error_code error;
  // Links are copied as links: following one could copy a whole outside tree into the app's folders.
  fs::copy(ToPath(from), ToPath(to), fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
  if (error) ThrowFileError(error, to, FileErrorSubject::Directory);
}

std::uint64_t Files::FileSize(std::string_view path) {
  RequireFile(path);
  std::error_code error;
  const std::uintmax_t size = fs::file_size(ToPath(path), error);
  if (error) ThrowFileError(error, path, FileErrorSubject::File);
  return size;
}

Files::Clock::time_point Files::GetLastWriteTimeUtc(std::string_view path) {
  std::error_code error;
  const fs::file_time_type time = fs::last_write_time(ToPath(path), error);
  if (error) ThrowFileError(error, path, FileErrorSubject::File);
  return std::chrono::time_point_cast<Clock::duration>(std::chrono::file_clock::to_sys(time));
}

Files::Clock::time_point Files::GetCreationTimeUtc(std::string_view path) {
  const std::string source = Text(path);
  struct statx facts {};
  if (::statx(AT_FDCWD, source.c_str(), 0, STATX_BTIME | STATX_MTIME, &facts) != 0) Fail(path);
  // Not every file system keeps a birth time; the last write is the nearest the file tells.
  const struct statx_timestamp& stamp = (facts.stx_mask & STATX_BTIME) != 0 ? facts.stx_btime : facts.stx_mtime;
  return Clock::time_point(std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(stamp.tv_sec) +
                                                                       std::chrono::nanoseconds(stamp.tv_nsec)));
}

// ---- Contents ----

namespace {

// The whole of a regular file into the buffer, bounded before and during the read.
template <class Buffer>
Buffer ReadBounded(std::string_view path, std::uint64_t maxBytes) {
  const std::string source = Text(path);
  // Without O_NONBLOCK the open of a FIFO waits for a writer that may never come.
  FileDescriptor fd(::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (fd.Get() < 0) Fail(path);
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) Fail(path);
  if (S_ISDIR(info.st_mode)) throw VornEngine::IOException("\"" + source + "\" is a folder, not a file.");
  if (!S_ISREG(info.st_mode)) throw VornEngine::IOException("\"" + source + "\" is not a regular file.");
  auto tooLarge = [&] {
    return VornEngine::IOException("\"" + source + "\" is larger than the " + std::to_string(maxBytes) +
                                   " bytes that are read.");
  };
  const auto size = static_cast<std::uint64_t>(info.st_size);
  if (size > maxBytes) throw tooLarge();
  // The size is a hint only (files under /proc tell none): a file that grows or shrinks while it is read still reads
  // whole, up to the limit. The size told and one byte more are read first, so a file that kept its size takes one
  // read and one of a byte that finds the end; only what grew is read by chunks. (Room for a chunk more for every
  // file, zero-filled twice, was most of opening a tree of small records, and on a worker's own heap its fresh
  // pages were faulted in again for each file.)
  constexpr std::size_t CHUNK = 64 * 1024;
  const auto told = static_cast<std::size_t>(size);
  Buffer bytes;
  bytes.reserve(told + 1);
  for (;;) {
    const std::size_t before = bytes.size();
    const std::size_t room = before <= told ? told - before + 1 : CHUNK;
    bytes.resize(before + room);
    const ssize_t n = ::read(fd.Get(), bytes.data() + before, room);
    const int error = errno;
    bytes.resize(before + static_cast<std::size_t>(n > 0 ? n : 0));
    if (n < 0 && error == EINTR) continue;
    if (n < 0) {
      errno = error;
      Fail(path);
    }
    if (n == 0) return bytes;
    if (bytes.size() > maxBytes) throw tooLarge();
  }
}

}  // namespace

std::vector<std::uint8_t> Files::ReadAllBytes(std::string_view path, std::uint64_t maxBytes) {
  return ReadBounded<std::vector<std::uint8_t>>(path, maxBytes);
}

std::string Files::ReadAllText(std::string_view path, std::uint64_t maxBytes) {
  std::string text = ReadBounded<std::string>(path, maxBytes);
  if (text.starts_with(BYTE_ORDER_MARK)) text.erase(0, BYTE_ORDER_MARK.size());
  return text;
}

void Files::WriteAllBytes(std::string_view path, const std::vector<std::uint8_t>& bytes) {
  WriteFile(path, bytes.data(), bytes.size());
}

void Files::WriteAllText(std::string_view path, std::string_view text) {
  WriteFile(path, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

void Files::WriteAllBytesAtomic(std::string_view path, const std::vector<std::uint8_t>& bytes) {
  const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (auto error = VornEngine::WriteFileAtomically(ToPath(path), content)) {
    errno = error->code;
    bool noFolder = error->code == ENOENT && std::string_view(error->step) == "cannot create a temporary file";
    Fail(path, noFolder ? FileErrorSubject::Directory : FileErrorSubject::File);
  }
}

}  // namespace Device
