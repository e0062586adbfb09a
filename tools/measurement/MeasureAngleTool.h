#pragma once
// Measures the angle at a vertex: the first press fixes the apex, the second the end of the first arm, the pointer
// draws the second arm and the text reads the angle in degrees; a third press clears. Points: none; the apex and
// the following first arm's end; or the following second arm's end, the apex and the first arm's end.

#include <string>

#include "platform/engine/Vector3.h"
#include "tools/measurement/MeasureTool.h"

namespace Arbelt::DaRevadi {

class MeasureAngleTool : public MeasureTool {
 public:
  // The angle at points[1] in degrees as the text shows it; empty while it is no number.
  static std::string AngleText(const VornEngine::Vector3& a, const VornEngine::Vector3& apex,
                               const VornEngine::Vector3& b);

 protected:
  void OnPointerPressed(const VornEngine::Vector3& point) override;
  std::string OnPointerMoved(const VornEngine::Vector3& point) override;
};

}  // namespace Arbelt::DaRevadi
