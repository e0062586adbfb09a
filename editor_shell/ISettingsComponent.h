#pragma once
// The editor's settings service, as far as the modelling tool reads it.

#include "core/QvEEvent.h"

namespace Arbelt::QvCommon {

class ISettingsComponent {
 public:
  virtual ~ISettingsComponent() = default;

  // (sender)
  virtual QvEEvent<ISettingsComponent*>& ResetToDefaultsEvent() = 0;
  // (sender, old value, new value)
  virtual QvEEvent<ISettingsComponent*, float, float>& UIScaleChanged() = 0;
  virtual float UIScale() const = 0;
};

}  // namespace Arbelt::QvCommon
