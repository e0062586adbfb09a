/*
 * Lets the sphere gizmo edit a sphere collider: centre and radius are read from and written
 * straight to the component, with no copy kept here.
 */
#include "scene_view/SphereColliderGizmo.h"

#include <array>
#include <string_view>

#include "platform/engine/Debug.h"

namespace Arbelt::QvCommon {

namespace {

constexpr std::array<std::string_view, 2> kSphereRecorded{"center", "radius"};

}  // namespace

void SphereColliderGizmo::AwakeOverride() {
  // A collider assigned beforehand wins over the one on the same object. If neither exists, an
  // error is logged and the base step still runs.
  if (!m_collider) m_collider = GetComponent<VornEngine::SphereCollider>();
  if (!m_collider) VornEngine::Debug::LogError("Set Collider");
  // The base step alone: a collider's sphere needs no redraw when the camera moves.
  BaseGizmo::AwakeOverride();
}

VornEngine::Vector3 SphereColliderGizmo::Center() const {
  return m_collider ? m_collider->Center() : VornEngine::Vector3::zero;
}

void SphereColliderGizmo::SetCenter(const VornEngine::Vector3& value) {
  if (m_collider) m_collider->SetCenter(value);
}

// Without a collider the gizmo reads a zero radius at a zero centre, and the setters do nothing.
float SphereColliderGizmo::Radius() const { return m_collider ? m_collider->Radius() : 0.0f; }

void SphereColliderGizmo::SetRadius(float value) {
  if (m_collider) m_collider->SetRadius(value);
}

void SphereColliderGizmo::BeginRecord() {
  // Both properties are recorded together, whichever one an edit changes; EndRecord passes the
  // same list.
  BeginRecordValues(m_collider.Get(), typeid(VornEngine::SphereCollider), kSphereRecorded);
}

void SphereColliderGizmo::EndRecord() {
  EndRecordValues(m_collider.Get(), typeid(VornEngine::SphereCollider), kSphereRecorded);
}

}  // namespace Arbelt::QvCommon
