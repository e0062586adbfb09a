#pragma once
// The editor's appearance service: the theme's colours, and registered UI templates whose instances take them.

#include <memory>

#include "editor_shell/QvEColors.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::QvCommon {

class IQvEAppearance {
 public:
  virtual ~IQvEAppearance() = default;

  // The theme's colours in use.
  virtual std::shared_ptr<QvEColors> Colors() const = 0;
  virtual void RegisterPrefab(VornEngine::SceneObject* prefab) = 0;
};

}  // namespace Arbelt::QvCommon
