/*
 * Maps the box that BoxGizmo edits onto the centre and size of a BoxCollider, and names those two
 * members for the undo records taken around a drag.
 */
#include "scene_view/BoxColliderGizmo.h"

#include <array>
#include <string_view>

#include "platform/engine/Debug.h"

namespace Arbelt::QvCommon {

namespace {

// Looked up by name in the reflection registry; a name without a registered member is not
// recorded.
constexpr std::array<std::string_view, 2> kRecorded{"center", "size"};

}  // namespace

void BoxColliderGizmo::AwakeOverride() {
  BoxGizmo::AwakeOverride();
  if (!m_collider) m_collider = GetComponent<VornEngine::BoxCollider>();
  if (!m_collider) VornEngine::Debug::LogError("Set Collider");
}

VornEngine::Bounds BoxColliderGizmo::Bounds() const {
  if (!m_collider) return m_zeroBounds;
  return {m_collider->Center(), m_collider->Size()};
}

void BoxColliderGizmo::SetBounds(const VornEngine::Bounds& value) {
  if (!m_collider) return;
  m_collider->SetCenter(value.center);
  // Extents are half sizes: extents (1, 0.5, 2) are written as size (2, 1, 4).
  m_collider->SetSize(value.extents * 2.0f);
}

void BoxColliderGizmo::BeginRecord() {
  BeginRecordValues(m_collider.Get(), typeid(VornEngine::BoxCollider), kRecorded);
}

void BoxColliderGizmo::EndRecord() { EndRecordValues(m_collider.Get(), typeid(VornEngine::BoxCollider), kRecorded); }

}  // namespace Arbelt::QvCommon
