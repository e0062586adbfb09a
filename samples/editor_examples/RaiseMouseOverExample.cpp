#include "samples/editor_examples/RaiseMouseOverExample.h"

#include "core/IInput.h"
#include "core/IQvE.h"
#include "core/Pointer.h"
#include "core/RuntimeWindow.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace Tavrin::Samples {

using Arbelt::QvCommon::RuntimeWindow;

void RaiseMouseOverExample::OnCreate() {
  m_window = SceneObject()->GetComponentInChildren<RuntimeWindow>(true);
  // Said once here rather than failing every frame: without a window there is nothing to forward.
  if (!m_window) VornEngine::Debug::LogError("RaiseMouseOverExample needs a RuntimeWindow among its children.");
}

void RaiseMouseOverExample::OnUpdate() {
  RuntimeWindow* window = m_window.Get();
  if (window == nullptr || !window->IsPointerOver()) return;
  Arbelt::QvCommon::IQvE* editor = window->Editor();
  Arbelt::QvCommon::Pointer* pointer = window->Pointer();
  if (editor == nullptr || pointer == nullptr || editor->ActiveWindow() != window) return;

  VornEngine::RaycastHit hit;
  if (!VornEngine::Physics::Raycast(*pointer, hit) || hit.Collider() == nullptr) return;
  // Held by Ref: a handler may destroy the object it was sent to.
  VornEngine::Ref<VornEngine::SceneObject> target(hit.Collider()->SceneObject());
  const Arbelt::QvCommon::IInput* input = editor->Input();
  if (input != nullptr && input->GetPointerDown(0)) {
    target->DeliverMessage("OnMouseDown");
  } else if (input != nullptr && input->GetPointerUp(0)) {
    target->DeliverMessage("OnMouseUp");
  }
  if (target) target->DeliverMessage("OnMouseOver");
}

}  // namespace Tavrin::Samples
