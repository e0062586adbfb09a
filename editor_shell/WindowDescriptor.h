#pragma once
// The registration records of a window type: how its windows look and what they hold, and under which name.

#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Sprite.h"

namespace Arbelt::QvCommon {

struct WindowDescriptor {
  std::string Header;
  VornEngine::Ref<VornEngine::Sprite> Icon;
  int MaxWindows = 1;
  // The window's content template.
  VornEngine::Ref<VornEngine::SceneObject> ContentPrefab;
};

struct CustomWindowDescriptor {
  std::string TypeName;
  bool IsDialog = false;
  WindowDescriptor Descriptor;
};

}  // namespace Arbelt::QvCommon
