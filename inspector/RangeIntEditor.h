#pragma once
// An int between Min and Max with a whole-number slider beside its text field. A new limit reaches the slider at
// once.

#include <string>

#include "inspector/IntEditor.h"
#include "inspector/SliderEditor.h"

namespace Arbelt::DaRevadi {

class RangeIntEditor : public SliderEditor<int, IntEditor> {
 public:
  int Min() const { return m_min; }
  void SetMin(int value);
  int Max() const { return m_max; }
  void SetMax(int value);

 protected:
  void StartOverride() override;
  float ShownMin() const override { return static_cast<float>(m_min); }
  float ShownMax() const override { return static_cast<float>(m_max); }
  float SliderPosition(const int& stored) const override { return static_cast<float>(stored); }
  std::string SliderText(float position) const override;

 private:
  int m_min = 0;
  int m_max = 1;
};

}  // namespace Arbelt::DaRevadi
