#include "scene_view/AudioReverbZoneGizmo.h"

#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"
#include "scene_view/AudioSourceGizmo.h"

namespace Arbelt::QvCommon {

float AudioReverbZoneGizmo::Radius() const {
  if (!m_source) return 0;
  return m_max ? m_source->MaxDistance() : m_source->MinDistance();
}

void AudioReverbZoneGizmo::SetRadius(float value) {
  if (!m_source) return;
  if (m_max) {
    m_source->SetMaxDistance(value);
  } else {
    m_source->SetMinDistance(value);
  }
}

void AudioReverbZoneGizmo::Reset() { AudioSourceGizmo::SetAudioColors(*this); }

void AudioReverbZoneGizmo::AwakeOverride() {
  m_source = GetComponent<VornEngine::AudioReverbZone>();
  if (!m_source) VornEngine::Debug::LogError("Set AudioReverbZone");
  // The companion finds two gizmos on its zone at its own creation, so it makes no third.
  int onThisZone = 0;
  for (AudioReverbZoneGizmo* gizmo : SceneObject()->GetComponents<AudioReverbZoneGizmo>())
    onThisZone += gizmo->m_source == m_source;
  if (onThisZone == 1) {
    auto* companion = SceneObject()->AddComponent<AudioReverbZoneGizmo>();
    AudioSourceGizmo::CopyCompanionSettings(*this, *companion);
    companion->m_max = !m_max;
  }
  SphereGizmo::AwakeOverride();
}

void AudioReverbZoneGizmo::BeginRecord() {
  BeginRecordValue(m_source.Get(), FindMember(typeid(VornEngine::AudioReverbZone), "minDistance"));
  BeginRecordValue(m_source.Get(), FindMember(typeid(VornEngine::AudioReverbZone), "maxDistance"));
}

void AudioReverbZoneGizmo::EndRecord() {
  EndRecordValue(m_source.Get(), FindMember(typeid(VornEngine::AudioReverbZone), "minDistance"));
  EndRecordValue(m_source.Get(), FindMember(typeid(VornEngine::AudioReverbZone), "maxDistance"));
}

}  // namespace Arbelt::QvCommon
