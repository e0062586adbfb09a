#pragma once
// The material editor template of one shader and whether it is enabled.

#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::DaRevadi {

struct MaterialEditorDescriptor {
  VornEngine::Ref<VornEngine::SceneObject> Editor;
  bool Enabled = false;
};

}  // namespace Arbelt::DaRevadi
