/*
 * Builds the dopesheet's rows and keyframes from a clip and carries time both ways between marker
 * and component. SetClip sizes the sample grid, numbers the properties, fills rows and keys
 * through AddRows and then refreshes. OnFirstFrame subscribes to the dopesheet, whose edits are
 * rebound into playback and raised again for the window. OnUpdate moves the marker while the
 * component plays, and SyncTargetWithDopesheet does the reverse when the sample changes. The calls
 * that drive the dopesheet do nothing while it is absent.
 */
#include "animation/AnimationTimelineView.h"

#include <cmath>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Animation.h"
#include "platform/graphics/AnimationClip.h"

namespace Arbelt::DaRevadi {

namespace {

using QvCommon::RuntimeAnimationProperty;

// The spacer is told by this special type name alone. It has no curve, so it takes a row but no
// keyframes.
bool IsSpacer(const RuntimeAnimationProperty& property) {
  return property.ComponentTypeName == RuntimeAnimationProperty::k_SpecialEmptySpace;
}

float Fraction(float value) { return value - std::floor(value); }

}  // namespace

// Target and clip are not copied either. A new part or setting has to be added here by hand, or
// copies made from the template come up without it.
AnimationTimelineView& AnimationTimelineView::operator=(const AnimationTimelineView& other) {
  ScriptBehaviour::operator=(other);
  m_timeline = other.m_timeline;
  m_dopesheet = other.m_dopesheet;
  m_curves = other.m_curves;
  m_defaultClipLength = other.m_defaultClipLength;
  m_isDopesheet = other.m_isDopesheet;
  return *this;
}

// Only this read follows the dopesheet/curves choice; setting and stepping the sample go to the
// dopesheet in both modes.
int AnimationTimelineView::CurrentSample() const {
  const TimelineControl* control = m_isDopesheet ? m_dopesheet.Get() : m_curves.Get();
  return control ? control->CurrentSample() : 0;
}

// Subscribes to the dopesheet held at this moment, so SetDopesheet has to be called before the
// first frame.
void AnimationTimelineView::OnFirstFrame() {
  auto* dopesheet = m_dopesheet.Get();
  if (dopesheet) {
    dopesheet->SetVisibleRowsCount(1);
    m_beginModify = dopesheet->ClipBeginModify.Subscribe([this] { ClipBeginModify.Raise(); });
    m_modified = dopesheet->ClipModified.Subscribe([this] {
      // The rows' curves are the properties' own, so binding them again puts the edit into playback.
      if (auto* clip = m_clip.Get()) clip->Refresh();
      // Raised after the rebinding, so a listener finds the component already playing the edited
      // curves.
      ClipModified.Raise();
    });
    m_sampleChanged = dopesheet->SampleChanged.Subscribe([this](int) { SyncTargetWithDopesheet(); });
  }
  ShowTimeline();
}

void AnimationTimelineView::OnDestroy() {
  m_beginModify.Reset();
  m_modified.Reset();
  m_sampleChanged.Reset();
}

void AnimationTimelineView::OnUpdate() {
  auto* target = m_target.Get();
  if (!target || !target->IsPlaying() || !m_dopesheet) return;
  const float time = target->NormalizedTime();
  // At time 1.25 the marker goes to 0.25, and the component is then set back to 0.25 as well.
  m_dopesheet->SetNormalizedTime(Fraction(time), false);
  // A looping clip keeps its time within one cycle.
  if (time > 1) target->SetNormalizedTime(Fraction(time));
}

void AnimationTimelineView::ShowTimeline() {
  if (auto* timeline = m_timeline.Get()) timeline->SetActive(m_clip.Get() != nullptr);
}

// ---- Target and clip ----

void AnimationTimelineView::SetTarget(QvCommon::RuntimeAnimation* target) {
  m_target = target;
  UpdatePointerFromTarget();
}

// In seconds. A length of 0 is let through, as when the only keys are at time 0; TryGetSample
// handles that case without dividing.
float AnimationTimelineView::ClipLength() const {
  const auto* engineClip = m_clip ? m_clip->Clip() : nullptr;
  if (!engineClip || engineClip->Empty()) return m_defaultClipLength;
  // A damaged key time can make the length anything; the sample count is made from it.
  const float length = engineClip->Length();
  return std::isfinite(length) && length >= 0 ? length : m_defaultClipLength;
}

void AnimationTimelineView::SetClip(QvCommon::RuntimeAnimationClip* clip) {
  // Stored first, because ClipLength below reads m_clip.
  m_clip = clip;
  if (auto* dopesheet = m_dopesheet.Get()) {
    if (clip) {
      if (auto* engineClip = clip->Clip()) engineClip->SetFrameRate(k_samplesPerSecond);
      // Rounded up so that a partial last sample still gets a cell: 1.5 seconds give 90 samples,
      // 0.51 seconds give 31.
      const auto samples = static_cast<int>(std::ceil(ClipLength() * static_cast<float>(k_samplesPerSecond)));
      dopesheet->SetClip(std::make_shared<DsAnimationClip>(samples, k_samplesPerSecond));
      dopesheet->SetVisibleRowsCount(1);
      std::vector<int> rows;
      std::vector<PropertyPtr> properties;
      const auto& top = clip->Properties();
      if (!top.empty()) {
        auto spacer = std::make_shared<RuntimeAnimationProperty>();
        spacer->ComponentTypeName = RuntimeAnimationProperty::k_SpecialEmptySpace;
        rows.push_back(0);
        properties.push_back(spacer);
      }
      // Row 0 is the spacer's, so properties start at 1. A compound with three children followed
      // by a simple property takes rows 1, 2 to 4, and 5.
      int row = 1;
      for (const auto& property : top) {
        rows.push_back(row++);
        properties.push_back(property);
        if (!property->Children) continue;
        for (const auto& child : *property->Children) {
          rows.push_back(row++);
          properties.push_back(child);
        }
      }
      AddRows(rows, properties, false);
      dopesheet->Refresh(true, true, false);
    } else {
      // With no clip the grid is an empty second of 60 samples, which also drops the old clip's
      // rows.
      dopesheet->SetClip(std::make_shared<DsAnimationClip>(k_samplesPerSecond, k_samplesPerSecond));
      dopesheet->SetVisibleRowsCount(1);
    }
  }
  ShowTimeline();
  UpdatePointerFromTarget();
}

void AnimationTimelineView::UpdatePointerFromTarget() {
  if (!m_dopesheet) return;
  int sample = 0;
  const auto* target = m_target.Get();
  if (target && target->ClipIndex() >= 0 && target->ClipIndex() < target->ClipsCount() &&
      target->Clips()[static_cast<size_t>(target->ClipIndex())]) {
    const auto* state = target->State();
    const auto* engineClip = state ? state->Clip() : nullptr;
    // Rounded up to a whole sample: a time of 0.51 at 60 frames a second gives 31. A target
    // without a valid current clip leaves the marker at 0.
    if (state && engineClip) sample = static_cast<int>(std::ceil(state->time * engineClip->FrameRate()));
  }
  m_dopesheet->SetSample(sample);
}

// ---- Rows ----

void AnimationTimelineView::AddRows(const std::vector<int>& rows, const std::vector<PropertyPtr>& properties,
                                    bool isNew) {
  auto* dopesheet = m_dopesheet.Get();
  if (!dopesheet) return;
  // Row of the last compound seen. Children attach to it, so each compound must come before its
  // children in the list.
  int compoundRow = 0;
  for (size_t i = 0; i < properties.size(); ++i) {
    const auto& property = *properties[i];
    if (IsSpacer(property)) {
      dopesheet->AddRow(true, isNew, -1, 0, nullptr);
    } else if (property.Parent.lock()) {
      dopesheet->AddRow(false, isNew, compoundRow, property.FloatValue(), property.Curve);
    } else if (property.Curve) {
      dopesheet->AddRow(true, isNew, 0, property.FloatValue(), property.Curve);
    } else {
      dopesheet->AddRow(true, isNew, 0, 0, nullptr);
      // Taken from rows, not from i, since added rows need not start at 0.
      compoundRow = rows.at(i);
    }
  }
  // New rows get their keyframes from AddRow, so no curve is read here; the change is only
  // announced.
  if (isNew) {
    ClipModified.Raise();
    return;
  }
  const int samples = dopesheet->SamplesCount();
  const float length = m_clip ? ClipLength() : m_defaultClipLength;
  // The batch asks for no refresh; SetClip refreshes once after all rows are filled.
  dopesheet->BeginSetKeyframeValues(false);
  for (size_t i = 0; i < properties.size(); ++i) {
    const auto& property = *properties[i];
    // A compound has no curve of its own; its keys are on its children's rows.
    if (IsSpacer(property) || !property.Curve) continue;
    for (const auto& key : property.Curve->keys()) {
      int sample = 0;
      if (TryGetSample(key.time, samples, length, sample)) dopesheet->SetKeyframeValue(key.value, rows.at(i), sample);
    }
  }
  dopesheet->EndSetKeyframeValues(false);
}

// Scales the time to the grid: 0.75 of a 1.5 second clip with 90 samples is sample 45. Times
// before the start or too large for an int are dropped without a warning.
bool AnimationTimelineView::TryGetSample(float time, int samplesCount, float length, int& sample) const {
  // A damaged file can hold any time; converting a non-finite one to an int is undefined.
  if (!std::isfinite(time)) {
    VornEngine::Debug::LogWarning("Skipped an animation key at a time that is not a number: " + std::to_string(time));
    return false;
  }
  // A clip without length has all its keys at the first sample. The negated test also catches a
  // length that is not a number.
  if (!(length > 0)) {
    sample = 0;
    return true;
  }
  const float position = time * static_cast<float>(samplesCount) / length;
  // A key before the start has no cell, and one past the int range cannot be converted.
  if (!(position >= 0 && position < 2147483520.0f)) return false;
  sample = static_cast<int>(std::nearbyint(static_cast<double>(position)));
  return true;
}

void AnimationTimelineView::RemoveRows(const std::vector<int>& rows, const std::vector<PropertyPtr>& /*properties*/) {
  auto* dopesheet = m_dopesheet.Get();
  if (!dopesheet) return;
  // Both passes run from the bottom up, and the keyframes go first, while every row still has its
  // number. Removing row 2 before row 3 would shift row 3 to 2 and make the second removal hit the
  // wrong row.
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) dopesheet->RemoveKeyframes(*it);
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) dopesheet->RemoveRow(*it);
  dopesheet->Refresh(true, true, true);
}

void AnimationTimelineView::ExpandRow(int row, const RuntimeAnimationProperty& property) {
  if (m_dopesheet) m_dopesheet->Expand(row, property.Children ? static_cast<int>(property.Children->size()) : 0);
}

void AnimationTimelineView::CollapseRow(int row, const RuntimeAnimationProperty& property) {
  if (m_dopesheet) m_dopesheet->Collapse(row, property.Children ? static_cast<int>(property.Children->size()) : 0);
}

// ---- Values ----

void AnimationTimelineView::BeginSetKeyframeValues(bool refresh) {
  // Opens a batch: the SetKeyframeValue calls go between this and EndSetKeyframeValues.
  if (m_dopesheet) m_dopesheet->BeginSetKeyframeValues(refresh);
}

void AnimationTimelineView::SetKeyframeValue(int row, const RuntimeAnimationProperty& property) {
  if (m_dopesheet) m_dopesheet->SetKeyframeValue(property.FloatValue(), row);
}

void AnimationTimelineView::EndSetKeyframeValues(bool refresh) {
  if (m_dopesheet) m_dopesheet->EndSetKeyframeValues(refresh);
}

// ---- Current sample ----

void AnimationTimelineView::SetSample(int sample) {
  if (m_dopesheet) m_dopesheet->SetSample(sample);
}

void AnimationTimelineView::NextSample() {
  if (m_dopesheet) m_dopesheet->NextSample();
}

void AnimationTimelineView::PrevSample() {
  if (m_dopesheet) m_dopesheet->PrevSample();
}

void AnimationTimelineView::LastSample() {
  if (m_dopesheet) m_dopesheet->LastSample();
}

void AnimationTimelineView::FirstSample() {
  if (m_dopesheet) m_dopesheet->FirstSample();
}

// Besides following the marker, this is called by the window when preview starts and before a
// recorded edit, so that the component stands at the marker's time.
void AnimationTimelineView::SyncTargetWithDopesheet() {
  if (auto* target = m_target.Get(); target && m_dopesheet) target->SetNormalizedTime(m_dopesheet->NormalizedTime());
}

}  // namespace Arbelt::DaRevadi
