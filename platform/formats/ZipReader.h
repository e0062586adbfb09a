#pragma once
// Reads zip archives from outside (imported projects) without trusting them. Every entry name is checked when the
// archive opens, before anything is written: absolute and drive names, "..", empty names, control characters (NUL
// too), symbolic links, encrypted entries and duplicates are refused with InvalidDataException, as is a damaged
// archive.
// Sizes are enforced by counting decompressed bytes, never by believing the headers.
//
// Names are given with "/" between segments ("\" in a stored name counts as a separator) and without the trailing
// "/" of directory entries. Not thread-safe: one reader is used by one thread at a time.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Formats {

struct ZipEntry {
  std::string Name;
  std::uint64_t Size = 0;  // as the header declares it
  bool IsDirectory = false;
};

struct ZipLimits {
  std::uint64_t MaxEntries = 65536;
  std::uint64_t MaxTotalBytes = std::uint64_t{2} << 30;  // decompressed, over the whole archive
};

class ZipReader {
 public:
  // ---- Opening ----
  // A missing file throws FileNotFoundException.
  static ZipReader Open(const std::filesystem::path& archive, const ZipLimits& limits = {});
  static ZipReader FromBytes(std::vector<std::uint8_t> bytes, const ZipLimits& limits = {});
  ~ZipReader();
  ZipReader(ZipReader&&) noexcept;
  ZipReader& operator=(ZipReader&&) noexcept;

  // ---- Reading ----
  // In archive order.
  const std::vector<ZipEntry>& Entries() const;
  // The bytes of a file entry, read into memory: maxBytes is the most the caller will hold, and an entry declaring
  // more throws InvalidDataException before anything is read, as does one over the archive's limits. An unknown
  // name throws FileNotFoundException. Large entries are for ExtractTo, which writes them out in chunks.
  std::vector<std::uint8_t> Read(std::string_view name, std::uint64_t maxBytes) const;
  // Writes every entry under folder, in chunks, never holding an entry whole; the folder must be missing or empty
  // (IOException otherwise). All or nothing: on failure whatever was written is removed again.
  void ExtractTo(const std::filesystem::path& folder) const;

 private:
  struct State;
  explicit ZipReader(std::unique_ptr<State> state);

  std::unique_ptr<State> m_state;
};

}  // namespace Formats
