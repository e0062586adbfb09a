#pragma once
// A file the user chose in the file picker.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Device {

struct PickedFile {
  std::string Name;       // base name with its extension
  std::string Extension;  // without the dot
  std::vector<std::uint8_t> Bytes;
  std::string Text;  // the bytes as UTF-8, a byte-order mark removed
  std::string Folder;  // the folder it was read from, where its companions (an OBJ's MTL) lie; empty when unknown

  // Reads the file at path into a PickedFile; none (logged) as HandedOverFile::Read refuses it. Any thread.
  static std::optional<PickedFile> FromPath(std::string_view path);
};

}  // namespace Device
