#pragma once
// Reading a file that another app or the user handed over. It is opened without waiting on a FIFO or a device, only a
// regular file is read, its size is checked before anything is allocated, and a file that is too large or cannot be
// read is logged as an error with its path and left out, so one bad file never stops the others.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/FileStamp.h"

namespace Device {

class HandedOverFile {
 public:
  static constexpr std::uint64_t MAX_BYTES = 512ull * 1024 * 1024;
  // A file the user named is read through a link; one found in a folder that other apps write to (the inbox) only
  // when it is no link, so a link put there cannot reach a file outside it.
  enum class Links { Follow, Refuse };

  // ---- Reading at once ----
  // The file's bytes, or none (logged) when it is over MAX_BYTES, not a regular file, or unreadable. Any thread.
  static std::optional<std::vector<std::uint8_t>> Read(std::string_view path);

  // ---- Reading in steps ----
  // Opens the file; none (logged) as Read refuses it.
  static std::optional<HandedOverFile> Open(std::string_view path, Links links);
  // What the file was when it was opened.
  const FileStamp& Stamp() const { return m_stamp; }
  // The whole file; none (logged) when it cannot be read or grew past MAX_BYTES.
  std::optional<std::vector<std::uint8_t>> ReadAll();
  // Whether the file is still as it was opened, so that what was read is all of one version of it.
  bool Unchanged() const;

  HandedOverFile(HandedOverFile&& other) noexcept;
  HandedOverFile& operator=(HandedOverFile&&) = delete;
  ~HandedOverFile();

 private:
  HandedOverFile(std::string path, int fd, FileStamp stamp);

  std::string m_path;
  int m_fd;
  FileStamp m_stamp;
};

}  // namespace Device
