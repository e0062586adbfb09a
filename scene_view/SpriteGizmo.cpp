/*
 * Keeps a pickable sphere collider on the object while enabled, reusing one that is already there,
 * and watches the component behind the icon. When that component is gone it raises its event and
 * disables itself, which also gives up the collider.
 */
#include "scene_view/SpriteGizmo.h"

#include "core/ExposeToEditor.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::QvCommon {

namespace {
constexpr float RadiusPerScale = 0.25f;
}  // namespace

void SpriteGizmo::SetScale(float scale) {
  if (m_scale == scale) return;
  m_scale = scale;
  if (m_collider) m_collider->SetRadius(m_scale * RadiusPerScale);
}

void SpriteGizmo::OnEnable() {
  VornEngine::SceneObject* object = SceneObject();
  VornEngine::SphereCollider* collider = object->GetComponent<VornEngine::SphereCollider>();
  const ExposeToEditor* exposed = object->GetComponent<ExposeToEditor>();
  // Leaves m_collider null, so SetScale then only stores the scale.
  if (exposed && !exposed->AddColliders) return;
  m_ownsCollider = false;
  // A collider that OnDisable has destroyed may still be found when the gizmo is enabled again
  // soon after; it must not be reused, so a new one is added.
  if (!collider || collider == m_destroyedCollider.Get()) {
    collider = object->AddComponent<VornEngine::SphereCollider>();
    m_ownsCollider = true;
  }
  if (collider->HideFlags() == VornEngine::HideFlags::None) collider->SetHideFlags(VornEngine::HideFlags::HiddenInInspector);
  collider->SetRadius(m_scale * RadiusPerScale);
  m_collider = collider;
}

void SpriteGizmo::OnDisable() {
  if (m_collider && m_ownsCollider) {
    VornEngine::Object::Destroy(m_collider.Get());
    m_destroyedCollider = m_collider;
  }
  m_collider = nullptr;
  m_ownsCollider = false;
}

void SpriteGizmo::OnUpdate() {
  // Only a component that was given and is gone counts; a gizmo not yet given one waits for it.
  if (Component || Component.InstanceId() == 0) return;
  ComponentDestroyed.Raise(this);
  // Keeps the event from being raised again in later frames.
  SetEnabled(false);
}

}  // namespace Arbelt::QvCommon
