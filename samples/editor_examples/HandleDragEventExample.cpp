/*
 * Keeps one subscription to the move handle's Drag event while a scene window is active, and
 * writes rounded positions back to the dragged targets on each event.
 */
#include "samples/editor_examples/HandleDragEventExample.h"

#include <cmath>

#include "handles/BaseHandle.h"
#include "handles/PositionHandle.h"
#include "platform/engine/Transform.h"
#include "scene_view/IRuntimeSceneComponent.h"

namespace Tavrin::Samples {

// Works from the floor, so negatives follow the same rule: 2.5 gives 2, 3.5 gives 4, and -2.5 has
// floor -3, which is odd, so it goes up to -2.
float HandleDragEventExample::RoundHalfToEven(float value) {
  const float below = std::floor(value);
  const float rest = value - below;
  if (rest < 0.5f) return below;
  if (rest > 0.5f) return below + 1.0f;
  return std::fmod(below, 2.0f) == 0.0f ? below : below + 1.0f;
}

void HandleDragEventExample::OnSceneActivated(Arbelt::QvHandles::IRuntimeSceneComponent* sceneComponent) {
  SceneComponentExtension::OnSceneActivated(sceneComponent);
  Arbelt::QvHandles::PositionHandle* handle = sceneComponent ? sceneComponent->PositionHandle() : nullptr;
  if (handle == nullptr) return;
  // Captures nothing, so the callback holds no pointer to this extension.
  m_drag = handle->Drag.Subscribe([](Arbelt::QvHandles::BaseHandle* dragged) {
    for (const auto& target : dragged->ActiveTargets()) {
      if (!target) continue;
      const VornEngine::Vector3 p = target->Position();
      target->SetPosition({RoundHalfToEven(p.x), RoundHalfToEven(p.y), RoundHalfToEven(p.z)});
    }
  });
}

void HandleDragEventExample::OnSceneDeactivated(Arbelt::QvHandles::IRuntimeSceneComponent* sceneComponent) {
  SceneComponentExtension::OnSceneDeactivated(sceneComponent);
  m_drag.Reset();
}

}  // namespace Tavrin::Samples
