#pragma once
// One row of the file browser's list: the up entry, a sub-folder or a file of the current folder.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/graphics/Sprite.h"

namespace Arbelt::DaRevadi {

enum class FsEntryType : std::int32_t { Up = 0, Directory = 1, File = 2 };

struct FsEntry {
  // The normalised full path; none for the up entry.
  std::optional<std::string> Path;
  // "..." for the up entry, the folder's name, or the file's name without its extension.
  std::string Name;
  // A file's extension with its dot, lower-cased (empty without one); none for the other rows.
  std::optional<std::string> Ext;
  VornEngine::Ref<VornEngine::Sprite> Icon;
  FsEntryType EntryType = FsEntryType::File;
};

}  // namespace Arbelt::DaRevadi
