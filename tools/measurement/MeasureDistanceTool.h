#pragma once
// Measures a segment: a press starts it at the point under the pointer, its end follows the pointer and the text
// reads its length, in metres or in feet and inches; the next press clears it. Points: none, or start and end.

#include <string>

#include "platform/engine/Vector3.h"
#include "tools/measurement/MeasureTool.h"

namespace Arbelt::DaRevadi {

class MeasureDistanceTool : public MeasureTool {
 public:
  bool Metric() const { return m_metric; }
  void SetMetric(bool value) { m_metric = value; }

 protected:
  void OnPointerPressed(const VornEngine::Vector3& point) override;
  std::string OnPointerMoved(const VornEngine::Vector3& point) override;

 private:
  bool m_metric = true;
};

}  // namespace Arbelt::DaRevadi
