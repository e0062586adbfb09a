#include "platform/device/HandedOverFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "platform/engine/Debug.h"

namespace Device {

namespace {

constexpr std::size_t READ_CHUNK = 64 * 1024;

std::optional<FileStamp> StampOfOpen(int fd) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) return std::nullopt;
  return FileStamp::FromStatus(status);
}

void LogUnreadable(std::string_view path, int error) {
  VornEngine::Debug::LogErrorFormat("The file {0} is left out: it cannot be read ({1}).", path,
                                    std::error_code(error, std::generic_category()).message());
}

}  // namespace

// ---- Reading at once ----

std::optional<std::vector<std::uint8_t>> HandedOverFile::Read(std::string_view path) {
  std::optional<HandedOverFile> file = Open(path, Links::Follow);
  if (!file) return std::nullopt;
  return file->ReadAll();
}

// ---- Reading in steps ----

std::optional<HandedOverFile> HandedOverFile::Open(std::string_view path, Links links) {
  const std::string name(path);
  // Without O_NONBLOCK the open of a FIFO waits for a writer that may never come.
  const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | (links == Links::Refuse ? O_NOFOLLOW : 0);
  const int fd = ::open(name.c_str(), flags);
  if (fd < 0) {
    LogUnreadable(path, errno);
    return std::nullopt;
  }
  HandedOverFile file(name, fd, {});
  std::optional<FileStamp> stamp = StampOfOpen(fd);
  if (!stamp) {
    LogUnreadable(path, errno);
    return std::nullopt;
  }
  if (!stamp->regular) {
    VornEngine::Debug::LogErrorFormat("The file {0} is left out: it is not a regular file.", path);
    return std::nullopt;
  }
  if (stamp->size > MAX_BYTES) {
    VornEngine::Debug::LogErrorFormat("The file {0} is left out: it holds {1} bytes, more than the {2} allowed.",
                                      path, stamp->size, MAX_BYTES);
    return std::nullopt;
  }
  file.m_stamp = *stamp;
  return file;
}

std::optional<std::vector<std::uint8_t>> HandedOverFile::ReadAll() {
  std::vector<std::uint8_t> bytes;
  // The size is a hint only: a file that grows or shrinks while it is read still reads whole, up to the cap. The room
  // for one more chunk takes the read that finds the end without doubling the buffer.
  bytes.reserve(static_cast<std::size_t>(m_stamp.size) + READ_CHUNK);
  for (;;) {
    if (bytes.size() > MAX_BYTES) {
      VornEngine::Debug::LogErrorFormat("The file {0} is left out: it grew past the {1} bytes allowed.", m_path,
                                        MAX_BYTES);
      return std::nullopt;
    }
    const std::size_t before = bytes.size();
    bytes.resize(before + READ_CHUNK);
    const ssize_t n = ::read(m_fd, bytes.data() + before, READ_CHUNK);
    const int error = errno;
    bytes.resize(before + static_cast<std::size_t>(n > 0 ? n : 0));
    if (n < 0 && error == EINTR) continue;
    if (n < 0) {
      LogUnreadable(m_path, error);
      return std::nullopt;
    }
    if (n == 0) return bytes;
  }
}

bool HandedOverFile::Unchanged() const { return StampOfOpen(m_fd) == m_stamp; }

HandedOverFile::HandedOverFile(std::string path, int fd, FileStamp stamp)
    : m_path(std::move(path)), m_fd(fd), m_stamp(stamp) {}

HandedOverFile::HandedOverFile(HandedOverFile&& other) noexcept
    : m_path(std::move(other.m_path)), m_fd(std::exchange(other.m_fd, -1)), m_stamp(other.m_stamp) {}

HandedOverFile::~HandedOverFile() {
  if (m_fd >= 0) ::close(m_fd);
}

}  // namespace Device
