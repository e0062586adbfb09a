#include "scene_view/PrefabSpawnPoint.h"

#include <cmath>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/Pointer.h"
#include "core/RuntimeWindow.h"
#include "platform/engine/Color.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Rect.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/physics/Physics.h"
#include "platform/ui/PointerEventData.h"
#include "scene_view/IResourcePreviewUtility.h"
#include "scene_view/IScenePivot.h"

namespace Arbelt::QvCommon {

using VornEngine::Quaternion;
using VornEngine::Vector3;

namespace {

// The cosine of one degree: above it the camera's up is so close to the world's that it looks horizontally, and a
// horizontal plane would meet the pointer's rays too far away or not at all.
constexpr float LooksHorizontally = 0.9998477f;

}  // namespace

PrefabSpawnPoint& PrefabSpawnPoint::operator=(const PrefabSpawnPoint& other) {
  ScriptBehaviour::operator=(other);
  m_prefab = other.m_prefab;
  m_preview = other.m_preview;
  m_prefabName = other.m_prefabName;
  m_prefabScale = other.m_prefabScale;
  return *this;
}

// ---- Engine steps ----

void PrefabSpawnPoint::OnFirstFrame() {
  if (!m_prefab) {
    VornEngine::Debug::LogWarning("m_prefab is not set");
    return;
  }
  m_editor = InterfaceRef<IQvE>(IOC::Resolve<IQvE>());
  m_scene = m_editor ? m_editor->GetWindow(RuntimeWindowType::Scene) : nullptr;
  if (IResourcePreviewUtility* previews = IOC::Resolve<IResourcePreviewUtility>()) {
    m_texture = previews->CreatePreview(m_prefab.Get(), true);
  }
  if (m_preview && m_texture) {
    const VornEngine::Rect whole(0, 0, static_cast<float>(m_texture->Width()), static_cast<float>(m_texture->Height()));
    m_sprite = VornEngine::Sprite::Create(m_texture.Get(), whole, {0.5f, 0.5f});
    m_preview->SetSprite(m_sprite.Get());
    m_preview->SetColor(VornEngine::Color::white);
  }
  if (m_prefabName) m_prefabName->SetText(m_prefab->Name());
}

// A hidden entry hears no more of its drag (the end never comes): the drag is cancelled, and its copy, registered
// nowhere yet, goes with it, so the next finger can drag again.
void PrefabSpawnPoint::OnDisable() {
  if (m_prefabInstance) Destroy(m_prefabInstance.Get());
  m_prefabInstance = nullptr;
  m_prefabInstanceTransforms.clear();
  m_dragPointerId.reset();
}

void PrefabSpawnPoint::OnDestroy() {
  // The sprite only refers to the texture; both were made for this entry.
  if (m_sprite) Destroy(m_sprite.Get());
  if (m_texture) Destroy(m_texture.Get());
}

// ---- Drag ----

void PrefabSpawnPoint::OnInitializePotentialDrag(VornEngine::UI::PointerEventData& eventData) {
  eventData.SetUseDragThreshold(false);
}

// One finger owns a drag from its begin to its end: a second finger on the entry meanwhile would otherwise make a
// second copy and leave the first in the scene, neither registered nor selected.
void PrefabSpawnPoint::OnBeginDrag(VornEngine::UI::PointerEventData& eventData) {
  VornEngine::Camera* camera = nullptr;
  Pointer* pointer = nullptr;
  if (m_dragPointerId || !m_prefab || !ScenePointer(camera, pointer)) return;
  m_dragPointerId = eventData.PointerId();

  auto* pivot = m_scene->IOCContainer().Resolve<QvHandles::IScenePivot>();
  m_dragPlane = GetDragPlane(*camera, *pointer, pivot ? pivot->SecondaryPivot() : Vector3::zero);

  // Copied from an inactive template, the copy wakes only once its marker exists and carries the template's name.
  const bool wasActive = m_prefab->ActiveSelf();
  m_prefab->SetActive(false);
  Vector3 point;
  Quaternion rotation;
  GetPointOnDragPlane(*camera, *pointer, point, rotation);
  VornEngine::SceneObject* instance = InstantiatePrefab(*m_prefab, point, Quaternion::identity);
  m_prefabInstance = instance;
  m_prefabInstanceTransforms.clear();
  for (VornEngine::Transform* transform : instance->GetComponentsInChildren<VornEngine::Transform>(true)) {
    m_prefabInstanceTransforms.emplace(transform);
  }
  m_prefab->SetActive(wasActive);

  ExposeToEditor(*instance)->SetName(m_prefab->Name(), false);
  instance->SetActive(true);
}

void PrefabSpawnPoint::OnDrag(VornEngine::UI::PointerEventData& eventData) {
  VornEngine::Camera* camera = nullptr;
  Pointer* pointer = nullptr;
  if (!OwnsDrag(eventData) || !ScenePointer(camera, pointer)) return;
  Vector3 point;
  Quaternion rotation;
  if (!GetPointOnDragPlane(*camera, *pointer, point, rotation) || !m_prefabInstance) return;

  VornEngine::Transform* transform = m_prefabInstance->Transform();
  transform->SetPosition(point);
  transform->SetRotation(rotation);
  for (const VornEngine::RaycastHit& hit : VornEngine::Physics::RaycastAll(pointer->Ray())) {
    if (!IsPartOfInstance(hit.Transform())) {
      transform->SetPosition(hit.Point());
      break;
    }
  }
}

void PrefabSpawnPoint::OnEndDrag(VornEngine::UI::PointerEventData& eventData) {
  if (!OwnsDrag(eventData)) return;
  m_dragPointerId.reset();
  if (m_prefabInstance && m_editor) {
    VornEngine::SceneObject* instance = m_prefabInstance.Get();
    IRuntimeUndo* undo = m_editor->Undo();
    undo->BeginRecord();
    undo->RegisterCreatedObjects({VornEngine::Ref<QvCommon::ExposeToEditor>(ExposeToEditor(*instance))});
    m_editor->Selection()->SetActiveObject(instance);
    undo->EndRecord();
  }
  m_prefabInstance = nullptr;
  m_prefabInstanceTransforms.clear();
}

// ---- Placement ----

VornEngine::Plane PrefabSpawnPoint::GetDragPlane(const VornEngine::Camera& camera, const Pointer&,
                                                 const Vector3& pivot) const {
  const VornEngine::Transform* view = camera.Transform();
  Vector3 normal = Vector3::up;
  if (std::abs(Vector3::Dot(view->Up(), Vector3::up)) > LooksHorizontally) {
    normal = Vector3::Cross(view->Right(), Vector3::up);
  }
  return VornEngine::Plane(normal, pivot);
}

bool PrefabSpawnPoint::GetPointOnDragPlane(const VornEngine::Camera&, const Pointer& pointer, Vector3& point,
                                           Quaternion& rotation) const {
  rotation = Quaternion::identity;
  const VornEngine::Ray ray = pointer.Ray();
  float distance = 0;
  if (m_dragPlane.Raycast(ray, distance)) {
    point = ray.GetPoint(distance);
    return true;
  }
  point = Vector3::zero;
  return false;
}

VornEngine::SceneObject* PrefabSpawnPoint::InstantiatePrefab(VornEngine::SceneObject& prefab, const Vector3& point,
                                                             const Quaternion& rotation) {
  VornEngine::SceneObject* instance = Instantiate(&prefab, point, rotation);
  VornEngine::Transform* transform = instance->Transform();
  transform->SetLocalScale(Vector3::Scale(transform->LocalScale(), m_prefabScale));
  return instance;
}

QvCommon::ExposeToEditor* PrefabSpawnPoint::ExposeToEditor(VornEngine::SceneObject& instance) {
  auto* marker = instance.GetComponent<QvCommon::ExposeToEditor>();
  return marker ? marker : instance.AddComponent<QvCommon::ExposeToEditor>();
}

// ---- Helpers ----

bool PrefabSpawnPoint::ScenePointer(VornEngine::Camera*& camera, Pointer*& pointer) const {
  camera = m_scene ? m_scene->Camera() : nullptr;
  pointer = m_scene ? m_scene->Pointer() : nullptr;
  return camera && pointer;
}

bool PrefabSpawnPoint::OwnsDrag(const VornEngine::UI::PointerEventData& eventData) const {
  return m_dragPointerId == eventData.PointerId();
}

bool PrefabSpawnPoint::IsPartOfInstance(VornEngine::Transform* transform) const {
  return m_prefabInstanceTransforms.contains(VornEngine::Ref<VornEngine::Transform>(transform));
}

}  // namespace Arbelt::QvCommon
