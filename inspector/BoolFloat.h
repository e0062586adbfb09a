#pragma once
// Row metadata that pairs a float with an on/off switch: switched off, the member holds DisabledValue; switched
// on, it starts from EnabledValue.

namespace Arbelt::DaRevadi {

struct BoolFloat {
  BoolFloat() = default;
  BoolFloat(float disabledValue, float enabledValue) : DisabledValue(disabledValue), EnabledValue(enabledValue) {}

  float DisabledValue = -1;
  float EnabledValue = 0;

  friend bool operator==(const BoolFloat&, const BoolFloat&) = default;
};

}  // namespace Arbelt::DaRevadi
