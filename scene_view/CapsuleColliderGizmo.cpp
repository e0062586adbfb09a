/*
 * Feeds the dragging and drawing of CapsuleGizmo from a capsule collider. Getters and setters go
 * straight to the component and keep no copy, so a change made to the collider elsewhere shows at
 * the next read. BeginRecord and EndRecord pass the same collider, type and name list to the base.
 */
#include "scene_view/CapsuleColliderGizmo.h"

#include <array>
#include <string_view>

#include "platform/engine/Debug.h"

namespace Arbelt::QvCommon {

namespace {

// Shared by both record calls, so the two cannot name different values.
constexpr std::array<std::string_view, 4> kCapsuleRecorded{"center", "height", "radius", "direction"};

}  // namespace

void CapsuleColliderGizmo::AwakeOverride() {
  // Looked up before the base's start-up, so the getters already have their source when it runs.
  if (!m_collider) m_collider = GetComponent<VornEngine::CapsuleCollider>();
  if (!m_collider) VornEngine::Debug::LogError("Set Collider");
  CapsuleGizmo::AwakeOverride();
}

VornEngine::Vector3 CapsuleColliderGizmo::Center() const {
  return m_collider ? m_collider->Center() : VornEngine::Vector3::zero;
}

void CapsuleColliderGizmo::SetCenter(const VornEngine::Vector3& value) {
  if (m_collider) m_collider->SetCenter(value);
}

float CapsuleColliderGizmo::Radius() const { return m_collider ? m_collider->Radius() : 0.0f; }

void CapsuleColliderGizmo::SetRadius(float value) {
  if (m_collider) m_collider->SetRadius(value);
}

float CapsuleColliderGizmo::Height() const { return m_collider ? m_collider->Height() : 0.0f; }

void CapsuleColliderGizmo::SetHeight(float value) {
  if (m_collider) m_collider->SetHeight(value);
}

int CapsuleColliderGizmo::Direction() const { return m_collider ? m_collider->Direction() : 0; }

void CapsuleColliderGizmo::SetDirection(int value) {
  if (m_collider) m_collider->SetDirection(value);
}

void CapsuleColliderGizmo::BeginRecord() {
  BeginRecordValues(m_collider.Get(), typeid(VornEngine::CapsuleCollider), kCapsuleRecorded);
}

void CapsuleColliderGizmo::EndRecord() {
  EndRecordValues(m_collider.Get(), typeid(VornEngine::CapsuleCollider), kCapsuleRecorded);
}

}  // namespace Arbelt::QvCommon
