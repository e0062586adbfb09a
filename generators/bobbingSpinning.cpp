/*
 * Records the object's position on the first frame, then rebuilds each update's position from that
 * record plus a sine offset, so offsets don't accumulate.
 */
#include "generators/bobbingSpinning.h"

#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Tavrin {

void bobbingSpinning::OnFirstFrame() { StartPos = SceneObject()->Transform()->Position(); }

void bobbingSpinning::OnUpdate() {
  VornEngine::Transform& transform = *SceneObject()->Transform();
  TempPos = StartPos;
  // At frequency 1 the sine repeats every 2 seconds, at 2 every second.
  const float offset = power * std::sin(frequency * 3.14159265f * (VornEngine::Time::FixedTime() + delay));
  if (x) TempPos.x += offset;
  if (y) TempPos.y += offset;
  if (z) TempPos.z += offset;
  // With no axis chosen the position is left for others to set.
  if (x || y || z) transform.SetPosition(TempPos);
  if (canRotate) transform.Rotate(rotationSpeed * VornEngine::Time::FrameDuration());
}

}  // namespace Tavrin
