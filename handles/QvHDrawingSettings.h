#pragma once
// What a handle hands to each draw and hit test: its pose, the part it highlights, its locks and the property
// blocks that carry its line colours from frame to frame. One settings object serves one handle kind only.

#include <memory>
#include <optional>
#include <vector>

#include "core/LockObject.h"
#include "handles/RuntimeHandleAxis.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/MaterialPropertyBlock.h"

namespace Arbelt::QvHandles {

class QvHDrawingSettings {
 public:
  // ---- Fields ----
  VornEngine::Vector3 Position = VornEngine::Vector3::zero;
  VornEngine::Quaternion Rotation = VornEngine::Quaternion::identity;
  VornEngine::Vector3 Scale = VornEngine::Vector3::one;
  RuntimeHandleAxis SelectedAxis = RuntimeHandleAxis::None;
  // None locks nothing.
  std::shared_ptr<QvCommon::LockObject> LockObject;
  bool DrawLocked = true;
  std::optional<std::vector<VornEngine::MaterialPropertyBlock>> PropertyBlocks;

  // ---- Blocks ----
  // Makes count empty blocks when there are none yet; existing blocks are kept whatever their number.
  void Init(int count);
};

}  // namespace Arbelt::QvHandles
