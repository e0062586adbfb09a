#pragma once
// Keeps the dopesheet timeline in step with the current clip and the animated component: the clip's properties
// become rows (row 0 a spacer that is every top-level row's parent, then each top-level property followed by its
// children, as the property tree numbers them) and their curve keys keyframes, at 60 samples per second. While the
// component plays, the marker follows it; a marker moved by the user moves the component's preview. The timeline's
// begin and end of change pass on as ClipBeginModify and ClipModified, for the window's undo.

#include <memory>
#include <vector>

#include "animation/RuntimeAnimation.h"
#include "animation/RuntimeAnimationClip.h"
#include "animation/TimelineControl.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace Arbelt::DaRevadi {

class AnimationTimelineView : public VornEngine::ScriptBehaviour {
 public:
  AnimationTimelineView() = default;
  // A copy made from a template takes the parts it drives; its connections stay its own.
  AnimationTimelineView& operator=(const AnimationTimelineView& other);

  using PropertyPtr = std::shared_ptr<QvCommon::RuntimeAnimationProperty>;

  static constexpr int k_samplesPerSecond = 60;

  VornEngine::Event<> ClipBeginModify;
  VornEngine::Event<> ClipModified;

  // ---- Template parts ----
  // The timeline's root object, shown only while a clip is set.
  void SetTimeline(VornEngine::SceneObject* timeline) { m_timeline = timeline; }
  void SetDopesheet(TimelineControl* dopesheet) { m_dopesheet = dopesheet; }
  // An optional curves view; only its current sample is read.
  void SetCurves(TimelineControl* curves) { m_curves = curves; }

  ITimelineControl* Dopesheet() const { return m_dopesheet.Get(); }
  bool IsDopesheet() const { return m_isDopesheet; }
  void SetIsDopesheet(bool value) { m_isDopesheet = value; }
  // Of the dopesheet, or of the curves view when that is chosen; 0 when the chosen one is absent.
  int CurrentSample() const;

  QvCommon::RuntimeAnimation* Target() const { return m_target.Get(); }
  void SetTarget(QvCommon::RuntimeAnimation* target);
  QvCommon::RuntimeAnimationClip* Clip() const { return m_clip.Get(); }
  void SetClip(QvCommon::RuntimeAnimationClip* clip);

  // rows[i] is the row of properties[i]; new rows get keyframes at the first and the last sample.
  void AddRows(const std::vector<int>& rows, const std::vector<PropertyPtr>& properties, bool isNew);
  // Rows in ascending order.
  void RemoveRows(const std::vector<int>& rows, const std::vector<PropertyPtr>& properties);
  void ExpandRow(int row, const QvCommon::RuntimeAnimationProperty& property);
  void CollapseRow(int row, const QvCommon::RuntimeAnimationProperty& property);

  void BeginSetKeyframeValues(bool refresh);
  // The property's current value at the dopesheet's current sample.
  void SetKeyframeValue(int row, const QvCommon::RuntimeAnimationProperty& property);
  void EndSetKeyframeValues(bool refresh);

  void SetSample(int sample);
  void NextSample();
  void PrevSample();
  void LastSample();
  void FirstSample();
  void SyncTargetWithDopesheet();

 protected:
  void OnDestroy() override;

 private:
  void OnFirstFrame() override;
  void OnUpdate() override;
  void ShowTimeline();
  void UpdatePointerFromTarget();
  // The dopesheet's sample of a key time; false (with a warning) for a time that is not finite.
  bool TryGetSample(float time, int samplesCount, float length, int& sample) const;
  float ClipLength() const;

  VornEngine::Ref<VornEngine::SceneObject> m_timeline;
  VornEngine::Ref<TimelineControl> m_dopesheet;
  VornEngine::Ref<TimelineControl> m_curves;
  VornEngine::Ref<QvCommon::RuntimeAnimation> m_target;
  VornEngine::Ref<QvCommon::RuntimeAnimationClip> m_clip;
  float m_defaultClipLength = 1;
  bool m_isDopesheet = true;
  VornEngine::ScopedConnection m_beginModify;
  VornEngine::ScopedConnection m_modified;
  VornEngine::ScopedConnection m_sampleChanged;
};

}  // namespace Arbelt::DaRevadi
