/*
 * Moves a handle and its targets by the pointer's travel over a horizontal plane. The start of a
 * drag records a point on that plane and asks for a selected collider under the ray; each later
 * step applies the difference from the last point and stores the new one. A second component maps
 * each extended window to its handle, drops the pair at cleanup, and on the key press gives the
 * live windows their handles before switching the tool.
 */
#include "samples/editor_examples/CustomHandleExample.h"

#include <vector>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/RuntimeTool.h"
#include "core/RuntimeTools.h"
#include "core/Tapwell.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"
#include "platform/engine/Plane.h"
#include "platform/engine/Ray.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "samples/editor_examples/EditorExampleScene.h"
#include "samples/editor_examples/ToolExampleObjects.h"
#include "scene_view/IRuntimeSelectionComponent.h"

namespace Tavrin::Samples {

using Arbelt::QvCommon::RuntimeWindow;
using VornEngine::Vector3;

// ---- CustomHandleExample ----

void CustomHandleExample::OnEnable() {
  BaseHandle::OnEnable();
  VornEngine::Debug::Log("Custom Handle Enabled");
}

void CustomHandleExample::OnDisable() {
  BaseHandle::OnDisable();
  VornEngine::Debug::Log("Custom Handle Disabled");
}

bool CustomHandleExample::OnBeginDrag() {
  if (!BaseHandle::OnBeginDrag()) return false;
  // The plane faces up through the origin. It has to be set before the point query below, which
  // intersects the pointer's ray with it.
  SetDragPlane(VornEngine::Plane(Vector3(0, 1, 0), 0.0f));
  VornEngine::Ray ray;
  if (!PointerRay(ray)) return false;
  // A view along the plane gives no point to drag from: the first step would jump from a stale one.
  if (!GetPointOnDragPlane(ray, m_prevPoint)) return false;
  Arbelt::QvCommon::IQvE* editor = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>();
  Arbelt::QvCommon::IRuntimeSelection* selection = editor ? editor->Selection() : nullptr;
  if (!selection) return false;
  // Any hit along the ray will do, not just the nearest, so a selected object standing behind an
  // unselected one can still be dragged.
  for (const VornEngine::RaycastHit& hit : VornEngine::Physics::RaycastAll(ray)) {
    const VornEngine::Collider* collider = hit.Collider();
    if (collider && selection->IsSelected(collider->SceneObject())) return true;
  }
  return false;
}

void CustomHandleExample::OnDrag() {
  // Returning without touching m_prevPoint means that the next step inside the window covers the
  // whole distance travelled outside it.
  if (!IsPointerOverWindow()) return;
  VornEngine::Ray ray;
  Vector3 point;
  if (!PointerRay(ray) || !GetPointOnDragPlane(ray, point)) return;
  const Vector3 offset = point - m_prevPoint;
  // Offsets are relative to the previous step: points at x = 1, 1.5 and 3 move the targets by 0.5
  // and then 1.5, which is 2 in all. If the start point were kept, the second step would add 2 and
  // overshoot.
  m_prevPoint = point;
  Transform()->SetPosition(Transform()->Position() + offset);
  for (const VornEngine::Ref<VornEngine::Transform>& held : RealTargets())
    if (VornEngine::Transform* target = held.Get()) target->SetPosition(target->Position() + offset);
}

// ---- RegisterCustomHandleExample ----

CustomHandleExample* RegisterCustomHandleExample::HandleOf(const RuntimeWindow& window) const {
  const auto found = m_windowToHandle.find(&window);
  // Null stands for two cases: a window with no entry, and an entry whose handle has been
  // destroyed.
  return found == m_windowToHandle.end() ? nullptr : found->second.handle.Get();
}

void RegisterCustomHandleExample::Extend(RuntimeWindow& window) {
  // Extending the same window again keeps its first handle instead of making a second one that the
  // map would lose track of.
  if (m_windowToHandle.contains(&window)) return;
  auto* object = VornEngine::SceneObject::Create("CustomHandle");
  object->Transform()->SetParent(Transform(), false);
  // Inactive before the component is added, so the handle is not enabled while it still has no
  // window.
  object->SetActive(false);
  auto* handle = object->AddComponent<CustomHandleExample>();
  handle->SetWindow(&window);
  // The raw address is just the lookup key. The entry holds a Ref to the window as well, so that
  // OnUpdate can tell a window that has gone from a live one.
  m_windowToHandle[&window] = WindowHandle{VornEngine::Ref<RuntimeWindow>(&window),
                                           VornEngine::Ref<CustomHandleExample>(handle)};
}

void RegisterCustomHandleExample::Cleanup(RuntimeWindow& window) {
  RuntimeWindowExtension::Cleanup(window);
  const auto found = m_windowToHandle.find(&window);
  if (found == m_windowToHandle.end()) return;
  // The whole object made in Extend is destroyed, not just the component. The entry is erased even
  // when the handle has already gone.
  if (CustomHandleExample* handle = found->second.handle.Get()) VornEngine::Object::Destroy(handle->SceneObject());
  m_windowToHandle.erase(found);
}

void RegisterCustomHandleExample::OnUpdate() {
  if (!Arbelt::QvCommon::Tapwell::GetKeyDown(VornEngine::KeyCode::Y)) return;
  for (const auto& [key, entry] : m_windowToHandle) {
    RuntimeWindow* window = entry.window.Get();
    auto* selection =
        window ? window->IOCContainer().Resolve<Arbelt::QvCommon::IRuntimeSelectionComponent>() : nullptr;
    if (selection) selection->SetCustomHandle(entry.handle.Get());
  }
  // The tool changes after the loop, so the windows already have their handle when Custom becomes
  // current.
  auto* editor = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>();
  if (Arbelt::QvCommon::RuntimeTools* tools = editor ? editor->Tools() : nullptr)
    tools->SetCurrent(Arbelt::QvCommon::RuntimeTool::Custom);
}

// ---- Registration and scene ----

void RegisterCustomHandleExamples() {
  constexpr const char* kNamespace = "Arbelt.DaRevadi.Examples.Scene26";
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Samples.EditorExamples");
  module.Component<CustomHandleExample, Arbelt::QvHandles::BaseHandle>(kNamespace, "CustomHandleExample");
  module.Component<RegisterCustomHandleExample, Arbelt::DaRevadi::RuntimeWindowExtension>(
      kNamespace, "RegisterCustomHandleExample");
}

void BuildCustomHandleExampleScene() {
  VornEngine::SceneObject& examples = BuildEditorExampleScene({});
  // The starting heights differ to show that a drag keeps y: after an offset of (1, 0, 0) "High"
  // stands at (-1.5, 2, 0).
  MakeEditableShape(PrimitiveShape::Cube, "Cube", {0, 0.5f, 0});
  MakeEditableShape(PrimitiveShape::Cube, "Other", {2.5f, 0.5f, 0});
  MakeEditableShape(PrimitiveShape::Cube, "High", {-2.5f, 2.0f, 0});
  examples.AddComponent<RegisterCustomHandleExample>();
}

}  // namespace Tavrin::Samples
