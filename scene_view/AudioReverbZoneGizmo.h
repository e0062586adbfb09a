#pragma once
// The pair of spheres of a reverb zone, one for its maximum and one for its minimum distance. The first gizmo on
// the zone adds the other at its creation; unlike the sound-source pair the companion keeps the default window.
// Each drag is one undo step of both distances.

#include "platform/engine/Ref.h"
#include "platform/graphics/AudioReverbZone.h"
#include "scene_view/SphereGizmo.h"

namespace Arbelt::QvCommon {

class AudioReverbZoneGizmo : public SphereGizmo {
 public:
  // ---- Edited zone ----
  // Found on the gizmo's object at creation.
  VornEngine::AudioReverbZone* Zone() const { return m_source.Get(); }
  // True for the maximum-distance sphere (the default), false for the companion.
  bool IsMax() const { return m_max; }

  // ---- SphereGizmo values ----
  // Always the zone's position: writes are ignored.
  VornEngine::Vector3 Center() const override { return VornEngine::Vector3::zero; }
  void SetCenter(const VornEngine::Vector3&) override {}
  // The maximum or the minimum distance; 0 without a zone, whose writes are ignored.
  float Radius() const override;
  void SetRadius(float value) override;
  void Reset() override;

 protected:
  void AwakeOverride() override;
  void BeginRecord() override;
  void EndRecord() override;

 private:
  VornEngine::Ref<VornEngine::AudioReverbZone> m_source;
  bool m_max = true;
};

}  // namespace Arbelt::QvCommon
