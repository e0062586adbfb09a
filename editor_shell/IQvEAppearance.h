#pragma once
// The editor's appearance service: the theme's colours, registered UI templates whose instances take them, and the
// foreground canvas's scaler.

#include <memory>

#include "editor_shell/QvEColors.h"
#include "platform/engine/SceneObject.h"

namespace VornEngine::UI {
class CanvasScaler;
}

namespace Arbelt::QvCommon {

class IQvEAppearance {
 public:
  virtual ~IQvEAppearance() = default;

  // The theme's colours in use.
  virtual std::shared_ptr<QvEColors> Colors() const = 0;
  virtual void RegisterPrefab(VornEngine::SceneObject* prefab) = 0;
  // The scaler of the canvas the windows are drawn on; none when the theme sets none.
  virtual VornEngine::UI::CanvasScaler* UIForegroundScaler() const = 0;
};

}  // namespace Arbelt::QvCommon
