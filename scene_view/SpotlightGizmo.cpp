/*
 * Maps the cone's radius and height onto the spot angle and range of a light, which is the only
 * place the values are stored. Every getter computes from the light, so changes made elsewhere
 * show up at the next read.
 */
#include "scene_view/SpotlightGizmo.h"

#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/Mathf.h"
#include "scene_view/LightGizmo.h"

namespace Arbelt::QvCommon {

float SpotlightGizmo::Radius() const {
  if (!m_light) return 0;
  // A range of 10 with a 90 degree spot angle gives 10 × tan(45°) = 10, and SetRadius(10) leads
  // back to 90.
  return m_light->Range() * std::tan(m_light->SpotAngle() / 2 * VornEngine::Mathf::Deg2Rad);
}

void SpotlightGizmo::SetRadius(float value) {
  if (m_light) m_light->SetSpotAngle(2 * std::atan2(value, m_light->Range()) * VornEngine::Mathf::Rad2Deg);
}

float SpotlightGizmo::Height() const { return m_light ? m_light->Range() : 0; }

void SpotlightGizmo::SetHeight(float value) {
  // The angle stays, so the radius follows the range: at 90 degrees, going from 10 to 20 also
  // doubles the radius.
  if (m_light) m_light->SetRange(value);
}

void SpotlightGizmo::Reset() { LightGizmo::SetLightColors(*this); }

void SpotlightGizmo::AwakeOverride() {
  // Found before the base wakes, so that a Radius or Height call from there already sees the
  // light.
  m_light = GetComponent<VornEngine::Light>();
  if (!m_light) {
    VornEngine::Debug::LogError("Set Light");
  } else if (m_light->Type() != VornEngine::LightType::Spot) {
    VornEngine::Debug::LogWarning("The spot light gizmo edits a light that is not a spot light");
  }
  ConeGizmo::AwakeOverride();
}

void SpotlightGizmo::BeginRecord() {
  BeginRecordValue(m_light.Get(), FindMember(typeid(VornEngine::Light), "range"));
  BeginRecordValue(m_light.Get(), FindMember(typeid(VornEngine::Light), "spotAngle"));
}

void SpotlightGizmo::EndRecord() {
  EndRecordValue(m_light.Get(), FindMember(typeid(VornEngine::Light), "range"));
  EndRecordValue(m_light.Get(), FindMember(typeid(VornEngine::Light), "spotAngle"));
}

}  // namespace Arbelt::QvCommon
