#pragma once
// A float between Min and Max (metres for a length, shown converted) with a slider beside its text field. Set Min
// and Max before Init.

#include "inspector/FloatEditor.h"
#include "inspector/SliderEditor.h"

namespace Arbelt::DaRevadi {

class RangeEditor : public SliderEditor<float, FloatEditor> {
 public:
  float Min = 0.0f;
  float Max = 1.0f;

 protected:
  float ShownMin() const override { return FromMeters(Min); }
  float ShownMax() const override { return FromMeters(Max); }
  float SliderPosition(const float& stored) const override { return FromMeters(stored); }
  std::string SliderText(float position) const override;
};

}  // namespace Arbelt::DaRevadi
