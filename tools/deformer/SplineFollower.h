#pragma once
// Moves and turns its own object along a curve at Speed world units per second. Reaching the end starts again
// (Loop) or stops there and disables the component.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "tools/deformer/BaseSpline.h"

namespace Arbelt::Spline3 {

class SplineFollower : public VornEngine::ScriptBehaviour {
 public:
  // ---- Scene settings ----
  VornEngine::Ref<BaseSpline> m_spline;
  float m_speed = 1;
  // Time constant of the turning; 0 or less turns at once.
  float m_smoothRotation = 1;
  bool m_loop = true;
  bool m_playOnStart = true;

  BaseSpline* Spline() const { return m_spline.Get(); }
  void SetSpline(BaseSpline* spline) { m_spline = spline; }
  virtual float Speed() const { return m_speed; }
  virtual void SetSpeed(float speed) { m_speed = speed; }
  virtual float CurrentSpeed() const { return m_speed; }
  virtual bool IsPlaying() const { return m_isPlaying; }
  // On a change: enables or disables the component to match, then OnStarted.
  virtual void SetIsPlaying(bool playing);
  virtual float SegT() const { return m_segT; }
  virtual float T() const { return m_t; }
  virtual void SetT(float t);
  int SegmentIndex() const { return m_segment; }
  void SetSegmentIndex(int segment);

 protected:
  void OnFirstFrame() override;
  void OnUpdate() override;
  virtual void OnStarted();
  // A hook for followers that act at the end of each run.
  virtual void OnCompleted() {}
  virtual void UpdateFollower(float prevT, int prevSegment);

 private:
  void PlaceAlongCurve(const BaseSpline& spline);

  bool m_isPlaying = false;
  float m_segT = 0;
  float m_t = 0;
  int m_segment = 0;
};

}  // namespace Arbelt::Spline3
