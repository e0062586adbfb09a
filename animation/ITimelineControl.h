#pragma once
// What the animation window's timeline view drives: the clip shown, its rows and keyframe values, the current sample
// and the zoom. Row indexes are the clip's, not visible indexes.

#include <memory>

#include "animation/DsAnimationClip.h"
#include "platform/engine/Event.h"
#include "platform/engine/Vector2.h"

namespace Arbelt::DaRevadi {

class ITimelineControl {
 public:
  virtual ~ITimelineControl() = default;

  // Before a user edit changes keyframes.
  VornEngine::Event<> ClipBeginModify;
  // After the clip rebuilt curves or took a value outside a value batch.
  VornEngine::Event<> ClipModified;
  // After the current sample moved with raising.
  VornEngine::Event<int> SampleChanged;

  virtual bool IsSelected() const = 0;
  virtual bool MultiselectMode() const = 0;
  virtual void SetMultiselectMode(bool value) = 0;
  virtual int CurrentSample() const = 0;
  virtual int SamplesCount() const = 0;
  virtual float NormalizedTime() const = 0;
  virtual int VisibleRowsCount() const = 0;
  virtual void SetVisibleRowsCount(int value) = 0;
  virtual void SetClip(std::shared_ptr<DsAnimationClip> clip) = 0;

  virtual void SetNormalizedTime(float value, bool raiseEvent) = 0;
  virtual void SetSample(int value) = 0;
  virtual void NextSample() = 0;
  virtual void PrevSample() = 0;
  virtual void LastSample() = 0;
  virtual void FirstSample() = 0;
  virtual void ChangeInterval(VornEngine::Vector2 delta) = 0;

  virtual void BeginSetKeyframeValues(bool refresh) = 0;
  virtual void EndSetKeyframeValues(bool refresh) = 0;
  virtual void SetKeyframeValue(float value, int row, int sample) = 0;
  virtual void SetKeyframeValue(float value, int row) = 0;
  virtual void RemoveKeyframes(int row) = 0;
  virtual void RemoveSelectedKeyframes() = 0;

  virtual void AddRow(bool isVisible, bool isNew, int parentRowIndex, float initialValue,
                      std::shared_ptr<VornEngine::AnimationCurve> curve) = 0;
  virtual void RemoveRow(int row) = 0;
  virtual void Expand(int row, int count) = 0;
  virtual void Collapse(int row, int count) = 0;
  virtual void BeginRefresh() = 0;
  virtual void Refresh(bool dictionaries, bool firstAndLastSample, bool curves) = 0;
};

}  // namespace Arbelt::DaRevadi
