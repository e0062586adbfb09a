/*
 * Feeds a skinned mesh renderer's local bounds to the box gizmo and writes edits back, recording
 * them around each change under the property name listed here.
 */
#include "scene_view/SkinnedMeshGizmo.h"

#include <array>
#include <string_view>

#include "platform/engine/Debug.h"

namespace Arbelt::QvCommon {

namespace {

constexpr std::array<std::string_view, 1> kSkinnedMeshRecorded{"localBounds"};

}  // namespace

void SkinnedMeshGizmo::AwakeOverride() {
  // Looked up before the base step, so Bounds already reads the real renderer if that step asks
  // for it.
  if (!m_skinnedMeshRenderer) m_skinnedMeshRenderer = GetComponent<VornEngine::SkinnedMeshRenderer>();
  BoxGizmo::AwakeOverride();
  if (!m_skinnedMeshRenderer) {
    VornEngine::Debug::LogError("Set SkinnedMeshRenderer");
    return;
  }
  // Local bounds are relative to the root bone, so the box has to follow that bone instead of the
  // renderer's own object.
  Target = m_skinnedMeshRenderer->RootBone();
}

void SkinnedMeshGizmo::Reset() {
  LineColor = {0.75f, 0.75f, 0.75f, 0.75f};
  HandlesColor = {0.9f, 0.9f, 0.9f, 0.95f};
  SelectionColor = {1, 1, 0, 1};
}

VornEngine::Bounds SkinnedMeshGizmo::Bounds() const {
  return m_skinnedMeshRenderer ? m_skinnedMeshRenderer->LocalBounds() : m_zeroBounds;
}

void SkinnedMeshGizmo::SetBounds(const VornEngine::Bounds& value) {
  if (m_skinnedMeshRenderer) m_skinnedMeshRenderer->SetLocalBounds(value);
}

void SkinnedMeshGizmo::BeginRecord() {
  // EndRecord must name the same object, type and property list, so that both ends describe one
  // edit.
  BeginRecordValues(m_skinnedMeshRenderer.Get(), typeid(VornEngine::SkinnedMeshRenderer), kSkinnedMeshRecorded);
}

void SkinnedMeshGizmo::EndRecord() {
  EndRecordValues(m_skinnedMeshRenderer.Get(), typeid(VornEngine::SkinnedMeshRenderer), kSkinnedMeshRecorded);
}

}  // namespace Arbelt::QvCommon
