#include "platform/device/FileStamp.h"

#include <sys/stat.h>

#include <string>

namespace Device {

// ---- Reading a stamp ----

FileStamp FileStamp::FromStatus(const struct stat& status) {
  return FileStamp{
      .regular = S_ISREG(status.st_mode),
      .device = static_cast<std::uint64_t>(status.st_dev),
      .inode = static_cast<std::uint64_t>(status.st_ino),
      .size = static_cast<std::uint64_t>(status.st_size),
      .writeNanoseconds = static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec,
  };
}

std::optional<FileStamp> FileStamp::OfEntry(std::string_view path) {
  struct stat status {};
  if (::lstat(std::string(path).c_str(), &status) != 0) return std::nullopt;
  return FromStatus(status);
}

}  // namespace Device
