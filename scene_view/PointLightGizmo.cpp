/*
 * Maps the sphere gizmo's radius onto the range of the light found on the same object, and names
 * that range as the value to record around a drag.
 */
#include "scene_view/PointLightGizmo.h"

#include "platform/engine/Debug.h"
#include "scene_view/LightGizmo.h"

namespace Arbelt::QvCommon {

float PointLightGizmo::Radius() const { return m_light ? m_light->Range() : 0; }

void PointLightGizmo::SetRadius(float value) {
  if (m_light) m_light->SetRange(value);
}

void PointLightGizmo::Reset() { LightGizmo::SetLightColors(*this); }

void PointLightGizmo::AwakeOverride() {
  // Looked up before the base class wakes, since Radius gives 0 until the light is known.
  m_light = GetComponent<VornEngine::Light>();
  if (!m_light) {
    VornEngine::Debug::LogError("Set Light");
  } else if (m_light->Type() != VornEngine::LightType::Point) {
    VornEngine::Debug::LogWarning("The point light gizmo edits a light that is not a point light");
  }
  SphereGizmo::AwakeOverride();
}

// Must name the same member as EndRecord.
void PointLightGizmo::BeginRecord() { BeginRecordValue(m_light.Get(), FindMember(typeid(VornEngine::Light), "range")); }

void PointLightGizmo::EndRecord() { EndRecordValue(m_light.Get(), FindMember(typeid(VornEngine::Light), "range")); }

}  // namespace Arbelt::QvCommon
