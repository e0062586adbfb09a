#pragma once
// A Scene window's switch between its 3D and 2D camera set-ups, resolved from the window's own container.

#include "core/QvEEvent.h"

namespace Arbelt::DaRevadi {

class ISceneSettingsComponent {
 public:
  virtual ~ISceneSettingsComponent() = default;

  // (sender, old value, new value)
  virtual QvCommon::QvEEvent<ISceneSettingsComponent*, bool, bool>& IsUserDefinedChanged() = 0;
  virtual QvCommon::QvEEvent<ISceneSettingsComponent*, bool, bool>& Is2DModeChanged() = 0;
  // The window's template offers the 2D switch to the user.
  virtual bool IsUserDefined() const = 0;
  virtual void SetIsUserDefined(bool value) = 0;
  virtual bool Is2DMode() const = 0;
  virtual void SetIs2DMode(bool value) = 0;
};

}  // namespace Arbelt::DaRevadi
