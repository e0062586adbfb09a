#pragma once
// What tells one version of a file from another without reading it: where it sits on the disk, its size and its last
// write. A file rewritten in place changes its size or write time; one replaced by a rename is another file there.

#include <cstdint>
#include <optional>
#include <string_view>

struct stat;

namespace Device {

struct FileStamp {
  bool regular = false;  // a regular file: not a link, folder, FIFO, socket or device
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t size = 0;            // bytes
  std::int64_t writeNanoseconds = 0;  // last write, since the epoch
  bool operator==(const FileStamp&) const = default;

  // ---- Reading a stamp ----
  static FileStamp FromStatus(const struct stat& status);
  // The entry at the path itself, so a link is stamped as a link and never followed; none when nothing is there or
  // it cannot be looked at.
  static std::optional<FileStamp> OfEntry(std::string_view path);
};

}  // namespace Device
