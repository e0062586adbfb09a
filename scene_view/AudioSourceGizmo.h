#pragma once
// The gizmos of a sound source come in a pair of spheres about the source: the one the component editor adds edits
// the maximum distance and, on its first frame, adds a companion for the minimum distance, which it removes again
// with itself. Drags never take a distance below 0; each drag is one undo step of both distances.

#include "platform/engine/Ref.h"
#include "platform/graphics/AudioSource.h"
#include "scene_view/SphereGizmo.h"

namespace Arbelt::QvCommon {

class AudioSourceGizmo : public SphereGizmo {
 public:
  // ---- Edited source ----
  // Found on the gizmo's object at the first frame.
  VornEngine::AudioSource* Source() const { return m_source.Get(); }
  // True for the maximum-distance sphere (the default), false for the companion.
  bool IsMax() const { return m_max; }
  // The minimum-distance companion of a maximum-distance gizmo once it started.
  AudioSourceGizmo* Companion() const { return m_gizmo.Get(); }

  // ---- SphereGizmo values ----
  // Always the source's position: writes are ignored.
  VornEngine::Vector3 Center() const override { return VornEngine::Vector3::zero; }
  void SetCenter(const VornEngine::Vector3&) override {}
  // The maximum or the minimum distance; 0 without a source, whose writes are ignored.
  float Radius() const override;
  void SetRadius(float value) override;
  void Reset() override;

  // ---- Shared by the sound gizmos ----
  // Lines, handles and selection as every sound gizmo's Reset sets them.
  static void SetAudioColors(BaseGizmo& gizmo);
  // What a companion takes over from the gizmo that made it: colours, selection margin and the undo flag.
  static void CopyCompanionSettings(const BaseGizmo& from, BaseGizmo& to);

 protected:
  void OnFirstFrame() override;
  void OnDestroyOverride() override;
  void BeginRecord() override;
  void EndRecord() override;

 private:
  VornEngine::Ref<VornEngine::AudioSource> m_source;
  bool m_max = true;
  VornEngine::Ref<AudioSourceGizmo> m_gizmo;
};

}  // namespace Arbelt::QvCommon
