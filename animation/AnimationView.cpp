/*
 * Runs the animation window: it joins the chosen object, its animation component, the property
 * tree, the timeline and the toolbar. A new object passes from SetTargetGameObject through
 * ReadTarget, SetTarget and UpdateClips to ShowClip, which gives the clip to both views. Changes
 * to the clip run between BeginChange and EndChange, which refresh playback and record undo.
 * Changes to the object's own values run between BeginOutsideEdit and EndOutsideEdit, which
 * suspend the preview and, when recording, write keyframes. UpdateOverride polls each frame for
 * the toggle states, the current sample, running edits and destroyed targets.
 */
#include "animation/AnimationView.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>
#include <utility>

#include "animation/AnimationViewImpl.h"
#include "animation/RuntimeAnimationClip.h"
#include "core/ExposeToEditor.h"
#include "core/ILocalization.h"
#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeObjects.h"
#include "core/IRuntimeUndo.h"
#include "core/RuntimeTools.h"
#include "core/RuntimeWindowType.h"
#include "dialogs/base/ISaveAssetDialog.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/IQvStudio.h"
#include "editor_shell/ISettingsComponent.h"
#include "editor_shell/IWindowManager.h"
#include "editor_shell/ThemeAsset.h"
#include "handles/BaseHandle.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "view_models/base/IInspectorModel.h"

namespace Arbelt::DaRevadi {

namespace {

using QvCommon::RuntimeAnimation;
using QvCommon::RuntimeAnimationClip;
using QvCommon::RuntimeAnimationProperty;
using PropertyPtr = std::shared_ptr<RuntimeAnimationProperty>;
using ItemArg = AnimationPropertyRows::ItemArg;
using ItemsArg = AnimationPropertyRows::ItemsArg;

// Shown in the samples field only. It has to equal AnimationTimelineView::k_samplesPerSecond,
// which sets the real grid.
constexpr int kSamplesPerSecond = 60;

// Does nothing when the toggle already has the value, so the calls made every frame run a handler
// only on a real change. With notify the toggle's own handler runs too, such as OnPreview or
// OnPlay.
template <class T>
void SetIsOn(VornEngine::Ref<T>& toggle, bool value, bool notify) {
  if (!toggle || toggle->IsOn() == value) return;
  if (notify) {
    toggle->SetIsOn(value);
  } else {
    toggle->SetIsOnWithoutNotify(value);
  }
}

}  // namespace

// Binds object and method instead of wrapping a lambda, because SubscribeControls builds the
// delegate afresh when it removes a listener and needs it to match the one it added.
template <class... A>
VornEngine::Delegate<void(A...)> AnimationView::Handler(void (AnimationView::*method)(A...)) {
  return VornEngine::Delegate<void(A...)>::Bind(this, method);
}

// ---- Lifecycle ----

void AnimationView::AwakeOverride() {
  SetWindowType(QvCommon::RuntimeWindowType::Animation);
  RuntimeWindow::AwakeOverride();
  m_localization = QvCommon::IOC::Resolve<QvCommon::ILocalization>();
  m_inspector = QvCommon::IOC::Resolve<Models::IInspectorModel>();
  m_propertiesView = SceneObject()->GetComponentInChildren<AnimationPropertiesView>(true);
  m_timelineView = SceneObject()->GetComponentInChildren<AnimationTimelineView>(true);
  m_animationCreateView = SceneObject()->GetComponentInChildren<AnimationCreateView>(true);
  // The three views have to be found before this, since Subscribe hooks up only those that are
  // set.
  Subscribe();
  SubscribeControls(true);
  // The toggle reports changes only, so its starting state is carried over once by hand.
  if (m_timelineView && m_dopesheetToggle) m_timelineView->SetIsDopesheet(m_dopesheetToggle->IsOn());
}

void AnimationView::OnFirstFrame() {
  // Added only when the object does not have one yet, so one that came with the template is kept.
  if (!SceneObject()->GetComponent<AnimationViewImpl>()) SceneObject()->AddComponent<AnimationViewImpl>();
}

void AnimationView::OnDestroyOverride() {
  RuntimeWindow::OnDestroyOverride();
  // Saves the clip still shown, as closing the window does not pass through UpdateClips or
  // OnClipChosen.
  OnSaveCurrentClip();
  SubscribeControls(false);
  // The subscribed lambdas hold a bare this, so none may stay connected once the window is gone.
  for (VornEngine::Connection& connection : m_connections) connection.Disconnect();
  for (VornEngine::Connection& connection : m_targetConnections) connection.Disconnect();
  // A save dialog still open answers no one.
  m_saveCompleted.Disconnect();
  m_connections.clear();
  m_targetConnections.clear();
}

void AnimationView::Subscribe() {
  if (m_inspector) {
    m_connections.push_back(m_inspector->BeginEdit().Subscribe(
        std::function<void(const Models::InspectorModelEventArgs&)>([this](const auto&) { OnInspectorBeginEdit(); })));
    m_connections.push_back(m_inspector->EndEdit().Subscribe(
        std::function<void(const Models::InspectorModelEventArgs&)>([this](const auto&) { OnInspectorEndEdit(); })));
  }
  if (QvCommon::IRuntimeObjects* objects = Editor() ? Editor()->Object() : nullptr) {
    m_connections.push_back(
        objects->ComponentAdded().Subscribe(std::function<void(QvCommon::ExposeToEditor*, VornEngine::Component*)>(
            [this](QvCommon::ExposeToEditor* marker, VornEngine::Component* component) {
              // Components added to other objects do not concern the window. One added to the
              // target may be the animation itself, for example through undo or the creation of a
              // first clip, and is then taken up at once.
              if (!marker || !component || marker->SceneObject() != TargetGameObject()) return;
              if (dynamic_cast<RuntimeAnimation*>(component)) {
                ReadTarget();
                UpdatePrompt();
              }
              if (m_propertiesView) m_propertiesView->OnComponentAdded(*component);
            })));
  }
  if (AnimationPropertiesView* properties = m_propertiesView.Get()) {
    AnimationPropertyRows& rows = properties->Rows();
    // Both "before" events come while the clip is still unchanged, which is when the undo snapshot
    // has to be taken.
    m_connections.push_back(rows.BeforePropertiesAdded.Subscribe(std::function<void()>([this] { BeginChange(); })));
    m_connections.push_back(rows.BeforePropertiesRemoved.Subscribe(std::function<void()>([this] { BeginChange(); })));
    m_connections.push_back(
        rows.PropertiesAdded.Subscribe(std::function<void(const ItemsArg&)>([this](const ItemsArg& arg) {
          // The rows come first, because adding them creates the keyframes that the closing
          // snapshot must contain. AddRows also raises ClipModified, which already runs EndChange;
          // the call below then finds the snapshot used up and adds no second undo step.
          if (m_timelineView) m_timelineView->AddRows(arg.Rows, arg.Items, true);
          EndChange();
        })));
    m_connections.push_back(
        rows.PropertiesRemoved.Subscribe(std::function<void(const ItemsArg&)>([this](const ItemsArg& arg) {
          if (m_timelineView) m_timelineView->RemoveRows(arg.Rows, arg.Items);
          EndChange();
        })));
    m_connections.push_back(
        properties->PropertyExpanded.Subscribe(std::function<void(const ItemArg&)>([this](const ItemArg& arg) {
          if (m_timelineView) m_timelineView->ExpandRow(arg.Row, *arg.Item);
        })));
    m_connections.push_back(
        properties->PropertyCollapsed.Subscribe(std::function<void(const ItemArg&)>([this](const ItemArg& arg) {
          if (m_timelineView) m_timelineView->CollapseRow(arg.Row, *arg.Item);
        })));
    m_connections.push_back(
        rows.PropertyBeginEdit.Subscribe(std::function<void(const ItemArg&)>([this](const ItemArg&) {
          // A value edited in the tree is an edit of the object itself, so the preview is
          // suspended first and then a keyframe batch is opened. The end of the edit closes them
          // in the reverse order.
          BeginOutsideEdit();
          if (m_timelineView) m_timelineView->BeginSetKeyframeValues(true);
        })));
    m_connections.push_back(
        rows.PropertyValueChanged.Subscribe(std::function<void(const ItemArg&)>([this](const ItemArg& arg) {
          // Written to the current sample whether or not the record toggle is on.
          if (m_timelineView) m_timelineView->SetKeyframeValue(arg.Row, *arg.Item);
        })));
    m_connections.push_back(rows.PropertyEndEdit.Subscribe(std::function<void(const ItemArg&)>([this](const ItemArg&) {
      if (m_timelineView) m_timelineView->EndSetKeyframeValues(true);
      EndOutsideEdit();
    })));
  }
  if (AnimationTimelineView* timeline = m_timelineView.Get()) {
    // Keyframes changed in the timeline use the same pair as rows added or removed, so they are
    // undone in the same way.
    m_connections.push_back(timeline->ClipBeginModify.Subscribe(std::function<void()>([this] { BeginChange(); })));
    m_connections.push_back(timeline->ClipModified.Subscribe(std::function<void()>([this] { EndChange(); })));
  }
  if (m_animationCreateView)
    m_connections.push_back(
        m_animationCreateView->Click.Subscribe(std::function<void()>([this] { CreateFirstClip(); })));
}

// Attaches and detaches from one list, so a control added here is also released on destruction.
// Controls the template lacks are skipped.
void AnimationView::SubscribeControls(bool subscribe) {
  const auto bind = [subscribe](auto& event, auto handler) {
    if (subscribe) {
      event.AddListener(handler);
    } else {
      event.RemoveListener(handler);
    }
  };
  if (m_previewToggle) bind(m_previewToggle->OnValueChanged(), Handler(&AnimationView::OnPreview));
  if (m_recordToggle) bind(m_recordToggle->OnValueChanged(), Handler(&AnimationView::OnRecord));
  if (m_playToggle) bind(m_playToggle->OnValueChanged(), Handler(&AnimationView::OnPlay));
  if (m_dopesheetToggle) bind(m_dopesheetToggle->OnValueChanged(), Handler(&AnimationView::OnDopesheet));
  if (m_frameInput) bind(m_frameInput->OnEndEdit(), Handler(&AnimationView::OnFrameEndEdit));
  if (m_animationsDropDown) bind(m_animationsDropDown->OnValueChanged(), Handler(&AnimationView::OnClipChosen));
  if (m_addKeyframeButton) bind(m_addKeyframeButton->OnClick(), Handler(&AnimationView::OnAddKeyframe));
  if (m_firstFrameButton) bind(m_firstFrameButton->OnClick(), Handler(&AnimationView::OnFirstSample));
  if (m_prevFrameButton) bind(m_prevFrameButton->OnClick(), Handler(&AnimationView::OnPrevSample));
  if (m_nextFrameButton) bind(m_nextFrameButton->OnClick(), Handler(&AnimationView::OnNextSample));
  if (m_lastFrameButton) bind(m_lastFrameButton->OnClick(), Handler(&AnimationView::OnLastSample));
}

// ---- Target and clips ----

void AnimationView::SetTargetGameObject(VornEngine::SceneObject* object) {
  const bool changed = m_targetGameObject.Get() != object;
  m_targetGameObject = object;
  // Remembers that there was an object. The Ref turns null when the object is destroyed, and this
  // flag is how UpdateOverride tells that from never having had one.
  m_hasTargetGameObject = object != nullptr;
  ReadTarget();
  // Raised last, so a listener already finds the new target and clip in place.
  if (changed) TargetGameObjectChanged.Raise();
}

void AnimationView::ReadTarget() {
  VornEngine::SceneObject* object = m_targetGameObject.Get();
  SetTarget(object ? object->GetComponent<RuntimeAnimation>() : nullptr);
}

void AnimationView::SetTarget(RuntimeAnimation* target) {
  RuntimeAnimation* old = m_target.Get();
  const bool changed = old != target;
  // A component left behind stops playing, unless the whole editor is in play mode, where it keeps
  // running.
  if (old && changed && !(Editor() && Editor()->IsPlaying())) old->SetIsPlaying(false);
  // Dropped even when the target stays the same; otherwise each repeated call would add another
  // subscription and UpdateClips would run several times for one change.
  for (VornEngine::Connection& connection : m_targetConnections) connection.Disconnect();
  m_targetConnections.clear();
  m_target = target;
  m_hasTarget = target != nullptr;
  if (target) {
    m_targetConnections.push_back(target->ClipsChanged.Subscribe(std::function<void()>([this] { UpdateClips(); })));
    m_targetConnections.push_back(
        target->ClipIndexChanged.Subscribe(std::function<void()>([this] { RebuildRotationUpdater(); })));
  }
  // Both views get the target before UpdateClips, because showing a clip places the timeline's
  // marker from the target's time.
  if (m_propertiesView) m_propertiesView->Target = target;
  if (m_timelineView) m_timelineView->SetTarget(target);
  UpdateClips();
  if (changed) TargetChanged.Raise();
}

// Leaves out empty entries, so a position here is not an index into the target's own list: from A,
// empty, B it returns A and B, with B at 1 here but at 2 there. ShowClip and OnClipChosen search
// the target's list for that reason.
std::vector<RuntimeAnimationClip*> AnimationView::Clips() const {
  std::vector<RuntimeAnimationClip*> clips;
  if (const RuntimeAnimation* target = m_target.Get())
    for (const auto& clip : target->Clips())
      if (clip) clips.push_back(clip.Get());
  return clips;
}

// The properties view holds the only record of the current clip; without that view the window has
// none.
RuntimeAnimationClip* AnimationView::CurrentClip() const {
  return m_propertiesView ? m_propertiesView->Clip() : nullptr;
}

void AnimationView::UpdateClips() {
  // Saves before anything below can replace the current clip.
  OnSaveCurrentClip();
  RuntimeAnimation* target = m_target.Get();
  const std::vector<RuntimeAnimationClip*> clips = Clips();
  if (target && !clips.empty()) {
    // Only mirrors the target's state, so the handler must not run and write it back.
    SetIsOn(m_previewToggle, target->IsInPreviewMode(), false);
    auto current = std::find(clips.begin(), clips.end(), CurrentClip());
    // A clip the target still has stays shown; otherwise the first one takes its place.
    if (current == clips.end()) {
      ShowClip(clips.front());
      current = clips.begin();
    }
    if (VornEngine::UI::Dropdown* dropDown = m_animationsDropDown.Get()) {
      std::vector<std::string> names;
      for (RuntimeAnimationClip* clip : clips) names.push_back(clip->Name());
      dropDown->ClearOptions();
      dropDown->AddOptions(names);
      // Set quietly, since OnClipChosen would send the marker back to sample 0 on every refresh of
      // the list.
      dropDown->SetValueWithoutNotify(static_cast<int>(current - clips.begin()));
    }
  } else {
    // With notification here: a target that has lost its clips is taken out of preview and stopped
    // by the handlers.
    SetIsOn(m_previewToggle, false, true);
    SetIsOn(m_playToggle, false, true);
    if (m_frameInput) m_frameInput->SetText("0");
    m_currentSample = 0;
    SetIsOn(m_dopesheetToggle, true, true);
    if (m_animationsDropDown) m_animationsDropDown->ClearOptions();
    ShowClip(nullptr);
  }
  if (m_samplesInput) m_samplesInput->SetTextWithoutNotify(std::to_string(kSamplesPerSecond));
  UpdateGroup();
  UpdatePrompt();
}

// Accepts only a clip that the target holds. The clip already shown, null or a foreign clip leads
// to a reload of the current one instead.
void AnimationView::SetCurrentClip(RuntimeAnimationClip* clip) {
  const std::vector<RuntimeAnimationClip*> clips = Clips();
  if (clip && clip != CurrentClip() && std::find(clips.begin(), clips.end(), clip) != clips.end()) {
    ShowClip(clip);
    return;
  }
  Refresh();
  // Tells the binder which clip is shown instead of the one given.
  if (CurrentClip() != clip) CurrentClipChanged.Raise();
}

// force reloads a clip that is already shown, which is needed when undo has changed the contents
// behind the same pointer. Null is not skipped, so both views are cleared.
void AnimationView::ShowClip(RuntimeAnimationClip* clip, bool force) {
  RuntimeAnimationClip* previous = CurrentClip();
  if (!force && clip && clip == previous) return;
  // Set before the target's index, because ClipIndexChanged runs RebuildRotationUpdater, which
  // asks this view for the current clip.
  if (m_propertiesView) m_propertiesView->SetClip(clip);
  if (m_timelineView) m_timelineView->SetClip(clip);
  if (RuntimeAnimation* target = m_target.Get(); target && clip) {
    const auto& list = target->Clips();
    const auto found =
        std::find_if(list.begin(), list.end(), [clip](const auto& entry) { return entry.Get() == clip; });
    if (found != list.end()) target->SetClipIndex(static_cast<int>(found - list.begin()));
    target->Refresh();
  }
  // Repeated here for the cases in which the clip index did not change and no event came.
  RebuildRotationUpdater();
  // A forced reload of the same clip raises nothing.
  if (clip != previous) CurrentClipChanged.Raise();
}

void AnimationView::RebuildRotationUpdater() {
  // Cleared first, so that a missing target or clip, or a failed construction, leaves no updater
  // for the previous pair.
  m_localEulerUpdater.reset();
  RuntimeAnimation* target = m_target.Get();
  RuntimeAnimationClip* clip = CurrentClip();
  if (!target || !clip) return;
  try {
    m_localEulerUpdater.emplace(*target, *clip);
  } catch (const VornEngine::ArgumentException&) {
    // An object the editor does not expose still animates; only the stepped rotation is left out. No log: this
    // runs on every clip change.
  }
}

void AnimationView::UpdateGroup() {
  const bool editing = CurrentClip() != nullptr;
  if (VornEngine::UI::CanvasGroup* group = m_group.Get()) {
    group->SetInteractable(editing);
    group->SetAlpha(editing ? 1.0f : 0.5f);
  }
  // Without a clip the group no longer takes input, so the selection is dropped too and no field
  // in it keeps the keyboard.
  if (!editing)
    if (VornEngine::UI::EventSystem* events = VornEngine::UI::EventSystem::Current())
      events->SetSelectedObject(nullptr);
}

void AnimationView::UpdatePrompt() {
  AnimationCreateView* prompt = m_animationCreateView.Get();
  if (!prompt) return;
  VornEngine::SceneObject* object = m_targetGameObject.Get();
  const RuntimeAnimation* target = m_target.Get();
  // A static object gets no prompt. Otherwise it shows until the target has at least one clip that
  // is not empty.
  const bool hidden = !object || object->IsStatic() || (target && !Clips().empty());
  prompt->SceneObject()->SetActive(!hidden);
  if (hidden) return;
  std::string text =
      target ? QvCommon::ILocalizationExt::GetString(m_localization, "ID_DaRevadi_AnimationView_Condition1",
                                                     "To begin animating {0}, create a RuntimeAnimation Clip")
             : QvCommon::ILocalizationExt::GetString(
                   m_localization, "ID_DaRevadi_AnimationView_Condition2",
                   "To begin animating {0}, create a RuntimeAnimation and a RuntimeAnimation Clip");
  // Replaces the first placeholder only; a translation without one is shown unchanged.
  if (const std::size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, object->Name());
  prompt->SetText(text);
}

void AnimationView::OnSaveCurrentClip() {
  // A subscriber takes over saving completely, and is called even when no clip is shown. The
  // studio saves only when nobody listens.
  if (SaveCurrentClip.HasSubscribers()) {
    SaveCurrentClip.Raise();
    return;
  }
  RuntimeAnimationClip* clip = CurrentClip();
  auto* studio = QvCommon::IOC::Resolve<QvCommon::IQvStudio>();
  if (clip && studio) studio->SaveAssets({clip}, {});
}

// ---- Per frame ----

bool AnimationView::IsHandleActive() const {
  QvCommon::RuntimeTools* tools = Editor() ? Editor()->Tools() : nullptr;
  return tools && dynamic_cast<QvHandles::BaseHandle*>(tools->ActiveTool());
}

void AnimationView::UpdateOverride() {
  RuntimeWindow::UpdateOverride();
  if (IsHandleActive()) {
    // Called on every frame of a drag, but SetIsEditing acts only on the first one.
    SetIsEditing(true);
  } else if (!(m_inspector && m_inspector->IsEditing())) {
    // An edit ends only when neither a handle nor the inspector is at work; otherwise an inspector
    // edit would be cut off on the next frame.
    SetIsEditing(false);
  }
  RuntimeAnimation* target = m_target.Get();
  // The notification lets OnPreview run when the component entered preview by another path, which
  // brings its time to the marker.
  SetIsOn(m_previewToggle, target && target->IsInPreviewMode(), true);
  SetIsOn(m_playToggle, target && target->IsPlaying(), true);
  if (AnimationTimelineView* timeline = m_timelineView.Get();
      timeline && timeline->CurrentSample() != m_currentSample) {
    // The field is rewritten only when the sample changes, so a number being typed is not
    // overwritten each frame.
    m_currentSample = timeline->CurrentSample();
    if (m_frameInput) m_frameInput->SetTextWithoutNotify(std::to_string(m_currentSample));
  }
  if (m_localEulerUpdater && m_timelineView && !m_isEditing && !(m_inspector && m_inspector->IsEditing()))
    m_localEulerUpdater->Update(m_timelineView->CurrentSample());
  // Held by a Ref: a target destroyed meanwhile (or by an undo of its creation) reads as none.
  if (!m_targetGameObject && m_hasTargetGameObject) {
    // Tested first, because a destroyed object takes its component with it, and this path clears
    // both. The second case is a component removed from an object that still exists.
    SetTargetGameObject(nullptr);
  } else if (!target && m_hasTarget) {
    SetTarget(nullptr);
    UpdatePrompt();
  }
}

// ---- Editing and recording ----

void AnimationView::SetIsEditing(bool value) {
  // Acts on changes only. A second begin would find the preview already off and save that as the
  // state to return to.
  if (m_isEditing == value) return;
  m_isEditing = value;
  if (value) {
    BeginOutsideEdit();
  } else {
    EndOutsideEdit();
  }
}

void AnimationView::BeginOutsideEdit() {
  RuntimeAnimation* target = m_target.Get();
  if (!target) return;
  // When recording, the component is first moved to the marker's time, so the edit starts from the
  // pose of the sample it will be written to.
  if (m_recordToggle && m_recordToggle->IsOn() && m_timelineView) m_timelineView->SyncTargetWithDopesheet();
  // Mode and time are read before the preview is switched off; read afterwards, the mode would be
  // false and EndOutsideEdit would not turn the preview on again.
  m_wasInPreviewMode = target->IsInPreviewMode();
  m_normalizedTime = target->NormalizedTime();
  // The user edits the object's own values, not the pose the preview writes every frame.
  target->SetIsInPreviewMode(false);
}

void AnimationView::EndOutsideEdit() {
  // Records before the preview returns, because the rows read their values from the object and the
  // preview would write its own pose over the edit.
  if (m_recordToggle && m_recordToggle->IsOn()) RecordRows(LeafRows());
  RuntimeAnimation* target = m_target.Get();
  if (!m_wasInPreviewMode || !target) return;
  target->SetIsInPreviewMode(true);
  target->SetNormalizedTime(m_normalizedTime);
}

// Rows that carry a value themselves. A compound is left out because its children are what hold
// the values, and placeholders because they have nothing to write.
std::vector<PropertyPtr> AnimationView::LeafRows() const {
  std::vector<PropertyPtr> rows;
  if (m_propertiesView)
    for (const PropertyPtr& row : m_propertiesView->Props())
      if (!row->IsPlaceholder() && !row->ComponentTypeName.empty() && !row->HasChildren()) rows.push_back(row);
  return rows;
}

void AnimationView::RecordRows(const RuntimeAnimationProperty::List& rows) {
  AnimationTimelineView* timeline = m_timelineView.Get();
  AnimationPropertiesView* properties = m_propertiesView.Get();
  if (!timeline || !properties) return;
  timeline->BeginSetKeyframeValues(true);
  const auto write = [&](const RuntimeAnimationProperty& row) {
    // The timeline uses the same row numbers as the property tree. A property no longer in the
    // tree gives a negative index and is skipped.
    const int index = properties->IndexOf(&row);
    if (index >= 0) timeline->SetKeyframeValue(index, row);
  };
  for (const PropertyPtr& row : rows) {
    // A row whose component is gone has no value to read.
    if (!row || row->ComponentIsNull()) continue;
    if (!row->HasChildren()) {
      write(*row);
      continue;
    }
    // A compound stands for its children: choosing a vector with three parts writes three
    // keyframes.
    for (const PropertyPtr& child : *row->Children) write(*child);
  }
  timeline->EndSetKeyframeValues(true);
}

void AnimationView::OnInspectorBeginEdit() {
  RuntimeAnimationClip* clip = CurrentClip();
  if (m_isEditing || !m_inspector || !clip || clip->Properties().empty()) return;
  const std::vector<VornEngine::Component*> components = m_inspector->TargetComponents();
  if (components.empty() || !components.front()) return;
  // Only the first inspected component is looked at. Editing a type that the clip does not animate
  // leaves the preview running.
  if (clip->AnimatesTypeOf(*components.front())) SetIsEditing(true);
}

void AnimationView::OnInspectorEndEdit() {
  // With a handle still active the edit goes on, and UpdateOverride ends it once the handle is
  // released.
  if (!IsHandleActive()) SetIsEditing(false);
}

// ---- Undo ----

// A bound view model records the step (from the same two events); the window records one only while unbound, so
// no change is recorded twice.
bool AnimationView::RecordsOwnSteps() const { return !ClipModified.HasSubscribers(); }

void AnimationView::BeginChange() {
  // Raised before the change is made, so a bound listener can take its own snapshot of the old
  // state.
  ClipBeginModify.Raise();
  RuntimeAnimation* target = m_target.Get();
  if (target && RecordsOwnSteps()) m_state = AnimationSnapshot::Save(*target);
}

void AnimationView::EndChange() {
  RuntimeAnimation* target = m_target.Get();
  if (!target) return;
  // Playback takes up the changed curves before ClipModified tells others to look at them.
  target->Refresh();
  RebuildRotationUpdater();
  ClipModified.Raise();
  // A change whose beginning left no snapshot has nothing to go back to.
  if (!m_state) return;
  AnimationSnapshot::State before = std::move(*m_state);
  // Emptied at once, so an EndChange without a new BeginChange records no step.
  m_state.reset();
  AnimationSnapshot::State after = AnimationSnapshot::Save(*target);
  QvCommon::IRuntimeUndo* undo = Editor() ? Editor()->Undo() : nullptr;
  if (!undo || before.empty()) return;
  // The undo history can outlive the window, hence the Ref instead of this. After a step is undone
  // or redone, the window reloads the clip.
  AnimationSnapshot::RecordChange(*undo, *target, std::move(before), std::move(after),
                                  [window = VornEngine::Ref<AnimationView>(this)] {
                                    if (window) window->Refresh();
                                  });
}

void AnimationView::Refresh() {
  // Read again first, since undo may have replaced the component or its clips; CurrentClip below
  // then gives the clip that is valid now.
  ReadTarget();
  ShowClip(CurrentClip(), true);
}

// ---- First clip ----

void AnimationView::CreateFirstClip() {
  auto* windows = QvCommon::IOC::Resolve<QvCommon::IWindowManager>();
  if (!windows || !m_targetGameObject) return;
  windows->CreateDialogWindow(
      BuiltInWindowNames::SaveAsset,
      QvCommon::ILocalizationExt::GetString(m_localization, "ID_DaRevadi_AnimationView_SaveAnimationClip",
                                            "Save Animation Clip"),
      [](UIControls::Dialog*, UIControls::DialogCancelArgs&) {}, {}, 250, 250, 700, 400, true);
  m_saveDialog = QvCommon::IOC::Resolve<ISaveAssetDialog>();
  // The dialog is looked up after its window has been made. When none is found, no clip asset is
  // created.
  if (!m_saveDialog) return;
  auto* clip = VornEngine::DataAsset::Create<RuntimeAnimationClip>();
  clip->SetName(QvCommon::ILocalizationExt::GetString(m_localization, "ID_DaRevadi_AnimationView_NewAnimationClip",
                                                      "New Animation Clip"));
  m_saveDialog->SetAsset(clip);
  if (auto* settings = QvCommon::IOC::Resolve<QvCommon::ISettingsComponent>())
    if (ThemeAsset* theme = settings->SelectedTheme())
      m_saveDialog->SetAssetIcon(theme->GetIcon("QvEAsset_RuntimeAnimationClip"));
  // Only the latest dialog is listened to, so one opened earlier cannot assign its clip as well.
  m_saveCompleted.Disconnect();
  m_saveCompleted = m_saveDialog->SaveCompleted().Subscribe(std::function<void(ISaveAssetDialog*, VornEngine::Object*)>(
      [this](ISaveAssetDialog* dialog, VornEngine::Object* asset) { OnClipSaved(dialog, asset); }));
}

void AnimationView::OnClipSaved(ISaveAssetDialog*, VornEngine::Object* asset) {
  // The dialog is done after one answer, whether it saved or was cancelled.
  m_saveCompleted.Disconnect();
  m_saveDialog = nullptr;
  auto* clip = dynamic_cast<RuntimeAnimationClip*>(asset);
  VornEngine::SceneObject* object = m_targetGameObject.Get();
  // Cancelled: nothing was added, so the object stays as it was.
  if (!clip || !object) return;
  auto* marker = object->GetComponent<QvCommon::ExposeToEditor>();
  QvCommon::IRuntimeUndo* undo = Editor() ? Editor()->Undo() : nullptr;
  // Without a marker or an undo service no step can be recorded, so the component and clip are
  // added directly.
  if (!marker || !undo) {
    if (!object->GetComponent<RuntimeAnimation>()) object->AddComponent<RuntimeAnimation>();
    AssignClip(clip);
    return;
  }
  // Adding the component and assigning the clip form one record, so a single undo takes back both.
  undo->BeginRecord();
  if (!object->GetComponent<RuntimeAnimation>()) undo->AddComponent(marker, typeid(RuntimeAnimation));
  const VornEngine::Ref<AnimationView> window(this);
  const VornEngine::Ref<RuntimeAnimationClip> saved(clip);
  const VornEngine::Ref<VornEngine::SceneObject> owner(object);
  // The first function assigns the clip again on redo; the second takes it away on undo. They hold
  // Refs because window, clip and object may all be gone by then. The owner is held separately so
  // its clips are removed even after the window has closed.
  undo->CreateRecord(
      [window, saved](QvCommon::Record&) {
        if (window && saved) window->AssignClip(saved.Get());
        return true;
      },
      [window, owner](QvCommon::Record&) {
        if (owner)
          if (auto* animation = owner->GetComponent<RuntimeAnimation>()) animation->SetClips({});
        if (window) window->ClearClips();
        return true;
      });
  undo->EndRecord();
  AssignClip(clip);
}

void AnimationView::AssignClip(RuntimeAnimationClip* clip) {
  VornEngine::SceneObject* object = m_targetGameObject.Get();
  RuntimeAnimation* animation = object ? object->GetComponent<RuntimeAnimation>() : nullptr;
  if (!animation) return;
  // Replaces the whole list with this one clip, at index 0.
  animation->SetClips({VornEngine::Ref<RuntimeAnimationClip>(clip)}, 0);
  // Comes before ShowClip, which sets the index on the window's target; a component just added may
  // not be that target yet.
  ReadTarget();
  ShowClip(clip);
  if (auto* marker = object->GetComponent<QvCommon::ExposeToEditor>()) marker->ReloadComponentEditor(animation, true);
  animation->Refresh();
  UpdatePrompt();
}

void AnimationView::ClearClips() {
  ReadTarget();
  // During undo the component can still exist at this point, and ReadTarget has just handed it to
  // both views, so they have to let go of it afterwards.
  if (m_propertiesView) m_propertiesView->Target = nullptr;
  if (m_timelineView) m_timelineView->SetTarget(nullptr);
  UpdatePrompt();
}

// ---- Controls ----

void AnimationView::OnPreview(bool value) {
  RuntimeAnimation* target = m_target.Get();
  if (!target) return;
  target->SetIsInPreviewMode(value);
  // The mode is read back from the target, not taken from value, so the time is moved only when
  // preview is really on.
  if (target->IsInPreviewMode() && m_timelineView) m_timelineView->SyncTargetWithDopesheet();
}

void AnimationView::OnRecord(bool value) {
  // Switching on writes no keyframe. BeginOutsideEdit and EndOutsideEdit read the toggle itself
  // when an edit starts and ends.
  if (value) VornEngine::Debug::Log("Recording...");
}

void AnimationView::OnPlay(bool value) {
  if (RuntimeAnimation* target = m_target.Get()) target->SetIsPlaying(value);
}

void AnimationView::OnFrameEndEdit(std::string text) {
  int sample = 0;
  const char* end = text.data() + text.size();
  // The whole text has to be the number: "12" is taken, while "12a", " 12", "+5" and a value too
  // large for an int are refused.
  const auto [at, error] = std::from_chars(text.data(), end, sample);
  // Empty or not a whole number: the sample stays where it is.
  if (error != std::errc() || at != end || !m_timelineView) return;
  m_timelineView->SetSample(sample);
}

void AnimationView::OnClipChosen(int index) {
  RuntimeAnimation* target = m_target.Get();
  const std::vector<RuntimeAnimationClip*> clips = Clips();
  if (!target || index < 0 || index >= static_cast<int>(clips.size())) return;
  // The marker goes to the start and the target is sampled before the index changes, so this still
  // concerns the clip being left.
  if (m_timelineView) m_timelineView->SetSample(0);
  target->Sample();
  const auto& list = target->Clips();
  // Turns the drop-down position into an index of the target's list: with A, empty, B the second
  // entry is B, at index 2.
  const auto found =
      std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.Get() == clips[index]; });
  target->SetClipIndex(static_cast<int>(found - list.begin()));
  // Has to come before ShowClip, as it saves the current clip, which is still the old one here.
  OnSaveCurrentClip();
  ShowClip(clips[static_cast<std::size_t>(index)]);
}

void AnimationView::OnAddKeyframe() {
  RuntimeAnimationProperty::List rows =
      m_propertiesView ? m_propertiesView->SelectedProps() : RuntimeAnimationProperty::List{};
  // With nothing selected, every row that holds a value gets a keyframe at the current sample.
  RecordRows(rows.empty() ? LeafRows() : rows);
}

void AnimationView::OnDopesheet(bool value) {
  // Changes which view CurrentSample reads; the frame buttons below go on moving the dopesheet's
  // marker.
  if (m_timelineView) m_timelineView->SetIsDopesheet(value);
}

void AnimationView::OnFirstSample() {
  // The frame field is not touched by these buttons; UpdateOverride notices the new sample and
  // writes it there.
  if (m_timelineView) m_timelineView->FirstSample();
}

void AnimationView::OnPrevSample() {
  if (m_timelineView) m_timelineView->PrevSample();
}

void AnimationView::OnNextSample() {
  if (m_timelineView) m_timelineView->NextSample();
}

void AnimationView::OnLastSample() {
  if (m_timelineView) m_timelineView->LastSample();
}

}  // namespace Arbelt::DaRevadi
