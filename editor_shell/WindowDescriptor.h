#pragma once
// The registration records of a window type: how its windows look and what they hold, and under which name.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Sprite.h"
#include "ui_controls/Tab.h"

namespace Arbelt::QvCommon {

struct WindowDescriptor {
  std::string Header;
  VornEngine::Ref<VornEngine::Sprite> Icon;
  // At most this many windows of the type at once; 0 or below: no limit.
  int MaxWindows = 1;
  // The window's content template.
  VornEngine::Ref<VornEngine::SceneObject> ContentPrefab;
  // The tab template of the type's windows; the dock panel's own when unset.
  VornEngine::Ref<UIControls::Tab> TabPrefab;
  // Handed to every window created from the descriptor.
  std::string Args;
  // The windows of the type open now; kept by the window manager.
  std::int32_t Created = 0;
};

struct CustomWindowDescriptor {
  std::string TypeName;
  bool IsDialog = false;
  // Shared, so every registration of the type counts its windows in one place.
  std::shared_ptr<WindowDescriptor> Descriptor;
};

}  // namespace Arbelt::QvCommon
