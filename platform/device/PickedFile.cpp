/*
 * Builds the whole picked file from one read: the path gives name, folder and extension, the bytes
 * give both the raw data and the text.
 */
#include "platform/device/PickedFile.h"

#include "platform/device/Files.h"
#include "platform/device/HandedOverFile.h"

namespace Device {

std::optional<PickedFile> PickedFile::FromPath(std::string_view path) {
  std::optional<std::vector<std::uint8_t>> bytes = HandedOverFile::Read(path);
  if (!bytes) return std::nullopt;
  PickedFile file;
  file.Name = Files::GetFileName(path);
  file.Folder = Files::GetDirectoryName(Files::GetFullPath(path)).value_or("");
  const std::string extension = Files::GetExtension(path);
  // The empty check matters: substr(1) on an empty string throws.
  file.Extension = extension.empty() ? extension : extension.substr(1);
  file.Text.assign(bytes->begin(), bytes->end());
  if (file.Text.starts_with("\xEF\xBB\xBF")) file.Text.erase(0, 3);
  // Moved last, since Text is copied from it above.
  file.Bytes = std::move(*bytes);
  return file;
}

}  // namespace Device
