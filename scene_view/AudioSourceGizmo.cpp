#include "scene_view/AudioSourceGizmo.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::QvCommon {

float AudioSourceGizmo::Radius() const {
  if (!m_source) return 0;
  return m_max ? m_source->MaxDistance() : m_source->MinDistance();
}

void AudioSourceGizmo::SetRadius(float value) {
  if (!m_source) return;
  if (m_max) {
    m_source->SetMaxDistance(value);
  } else {
    m_source->SetMinDistance(value);
  }
}

void AudioSourceGizmo::Reset() { SetAudioColors(*this); }

void AudioSourceGizmo::SetAudioColors(BaseGizmo& gizmo) {
  gizmo.LineColor = {0.375f, 0.75f, 1, 0.5f};
  gizmo.HandlesColor = {0.375f, 0.75f, 1, 0.5f};
  gizmo.SelectionColor = {1, 1, 0, 1};
}

void AudioSourceGizmo::CopyCompanionSettings(const BaseGizmo& from, BaseGizmo& to) {
  to.LineColor = from.LineColor;
  to.HandlesColor = from.HandlesColor;
  to.SelectionColor = from.SelectionColor;
  to.SelectionMargin = from.SelectionMargin;
  to.EnableUndo = from.EnableUndo;
}

void AudioSourceGizmo::OnFirstFrame() {
  SphereGizmo::OnFirstFrame();
  m_source = GetComponent<VornEngine::AudioSource>();
  if (!m_source) VornEngine::Debug::LogError("Set AudioSource");
  if (m_max) {
    AudioSourceGizmo* companion = SceneObject()->AddComponent<AudioSourceGizmo>();
    CopyCompanionSettings(*this, *companion);
    companion->SetWindow(Window());
    companion->m_max = false;
    m_gizmo = companion;
  }
  RefreshCommandBuffer();
}

void AudioSourceGizmo::OnDestroyOverride() {
  SphereGizmo::OnDestroyOverride();
  if (m_gizmo) VornEngine::Object::Destroy(m_gizmo.Get());
}

void AudioSourceGizmo::BeginRecord() {
  BeginRecordValue(m_source.Get(), FindMember(typeid(VornEngine::AudioSource), "minDistance"));
  BeginRecordValue(m_source.Get(), FindMember(typeid(VornEngine::AudioSource), "maxDistance"));
}

void AudioSourceGizmo::EndRecord() {
  EndRecordValue(m_source.Get(), FindMember(typeid(VornEngine::AudioSource), "minDistance"));
  EndRecordValue(m_source.Get(), FindMember(typeid(VornEngine::AudioSource), "maxDistance"));
}

}  // namespace Arbelt::QvCommon
