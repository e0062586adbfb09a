#pragma once
// One row of the file browser's icon table: the picture shown for files of an extension.

#include <string>

#include "platform/engine/Ref.h"
#include "platform/graphics/Sprite.h"

namespace Arbelt::DaRevadi {

struct FileIcon {
  // With its leading dot, in any case.
  std::string Ext;
  VornEngine::Ref<VornEngine::Sprite> Icon;
  friend bool operator==(const FileIcon&, const FileIcon&) = default;
};

}  // namespace Arbelt::DaRevadi
