/*
 * Finds a model's companion files in a source whose kind is fixed when it is made. Each factory
 * fills only the member its kind needs, and the lookup reduces the name to its base before it
 * switches on that kind. A companion that is missing or refused gives an empty result, not an
 * exception.
 */
#include "platform/formats/MtlSource.h"

#include <fstream>
#include <system_error>

namespace Formats {

namespace {

std::string_view BaseName(std::string_view name) {
  std::size_t slash = name.find_last_of("/\\");
  return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

}  // namespace

// ---- Making ----

MtlSource MtlSource::None() { return MtlSource(); }

MtlSource MtlSource::Folder(std::filesystem::path folder) {
  MtlSource source;
  source.m_kind = Kind::Folder;
  source.m_folder = std::move(folder);
  return source;
}

MtlSource MtlSource::Files(std::map<std::string, std::vector<std::uint8_t>, std::less<>> files) {
  MtlSource source;
  source.m_kind = Kind::Files;
  source.m_files = std::move(files);
  return source;
}

// ---- Lookup ----

std::optional<std::vector<std::uint8_t>> MtlSource::Open(std::string_view name) const {
  std::string_view base = BaseName(name);
  // "maps/" has an empty base and "maps/.." has "..", neither of which names a file in the folder.
  if (base.empty() || base == "." || base == ".." || base.find('\0') != std::string_view::npos) return std::nullopt;
  switch (m_kind) {
    case Kind::None:
      return std::nullopt;
    case Kind::Files: {
      auto it = m_files.find(name);
      if (it == m_files.end()) it = m_files.find(base);
      if (it == m_files.end()) return std::nullopt;
      return it->second;
    }
    case Kind::Folder: {
      std::filesystem::path path = m_folder / std::string(base);
      std::error_code error;
      // symlink_status: a link in the folder could point anywhere.
      if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(path, error))) return std::nullopt;
      // The size is checked before the buffer is allocated, so an oversized file costs no memory.
      auto size = std::filesystem::file_size(path, error);
      if (error || size > MAX_FILE_BYTES) return std::nullopt;
      std::ifstream in(path, std::ios::binary);
      std::vector<std::uint8_t> bytes(size);
      // If the file shrank after its size was taken, the read falls short and nothing is returned.
      if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) return std::nullopt;
      return bytes;
    }
  }
  return std::nullopt;
}

}  // namespace Formats
