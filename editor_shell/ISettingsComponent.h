#pragma once
// The editor's settings service, as far as the modelling tool and the property editors read it.

#include "core/QvEEvent.h"
#include "editor_shell/SystemOfMeasurement.h"

namespace Arbelt::QvCommon {

class ISettingsComponent {
 public:
  virtual ~ISettingsComponent() = default;

  // (sender)
  virtual QvEEvent<ISettingsComponent*>& ResetToDefaultsEvent() = 0;
  // (sender, old value, new value)
  virtual QvEEvent<ISettingsComponent*, float, float>& UIScaleChanged() = 0;
  virtual float UIScale() const = 0;
  virtual QvCommon::SystemOfMeasurement SystemOfMeasurement() const = 0;
};

}  // namespace Arbelt::QvCommon
