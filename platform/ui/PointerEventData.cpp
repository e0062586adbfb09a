/*
 * Keeps the press history, finds the cameras behind the stored hits and formats the state for
 * logs.
 */
#include "platform/ui/PointerEventData.h"

#include <fmt/format.h>

#include "platform/ui/BaseRaycaster.h"

namespace VornEngine::UI {
namespace {
Camera* CameraOf(const RaycastResult& result) {
  BaseRaycaster* module = result.module.Get();
  return module ? module->EventCamera() : nullptr;
}
std::string NameOf(const Ref<SceneObject>& object) { return object ? object->Name() : std::string("none"); }
}  // namespace

void PointerEventData::SetPointerPress(SceneObject* object) {
  // Setting the same object again must not overwrite the last press with the current one. Clearing
  // counts as a change: after A and then null, LastPress() is A.
  if (m_pointerPress == object) return;
  m_lastPress = m_pointerPress;
  m_pointerPress = object;
}

// The current hit is replaced as the pointer moves, while the press hit is stored separately, so
// the two cameras can differ.
Camera* PointerEventData::EnterEventCamera() const { return CameraOf(m_pointerCurrentRaycast); }
Camera* PointerEventData::PressEventCamera() const { return CameraOf(m_pointerPressRaycast); }

std::string PointerEventData::ToString() const {
  return fmt::format("pointer {} at ({}, {}) delta ({}, {}) enter {} press {} drag {} dragging {} clicks {}",
                     m_pointerId, m_position.x, m_position.y, m_delta.x, m_delta.y, NameOf(pointerEnter),
                     NameOf(m_pointerPress), NameOf(m_pointerDrag), m_dragging, m_clickCount);
}

}  // namespace VornEngine::UI
