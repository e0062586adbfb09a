/*
 * Reacts to the selection, the inspector, the active tool and the undo history, and raises a
 * property change when a bound value differs, for the window to pick up. OnEnable makes the
 * subscriptions and OnDisable drops them; OnUpdate keeps correcting the editing flag from the
 * current tool and inspector. A clip change runs as a pair of calls: OnClipBeginModify keeps a
 * snapshot in m_state, and OnClipModified takes it out, makes a second one and records both as an
 * undo step.
 */
#include "view_models/AnimationViewModel.h"

#include "core/IOC.h"
#include "core/RuntimeTools.h"
#include "handles/BaseHandle.h"
#include "project_store/base/RegisteredTypeMap.h"
#include "view_models/base/IInspectorModel.h"

namespace Arbelt::DaRevadi::ViewModels {

using QvCommon::RuntimeAnimation;
using QvCommon::RuntimeAnimationClip;

// ---- Bindable properties ----

void AnimationViewModel::SetTargetGameObject(VornEngine::SceneObject* value) {
  // A two-way binding may hand the raised value straight back; stopping on an equal value ends
  // that round trip. The three setters below do the same.
  if (m_targetGameObject.Get() == value) return;
  m_targetGameObject = value;
  RaisePropertyChanged("TargetGameObject");
}

void AnimationViewModel::SetTarget(RuntimeAnimation* value) {
  if (m_target.Get() == value) return;
  m_target = value;
  RaisePropertyChanged("Target");
}

void AnimationViewModel::SetCurrentClip(RuntimeAnimationClip* value) {
  if (m_currentClip.Get() == value) return;
  m_currentClip = value;
  RaisePropertyChanged("CurrentClip");
}

void AnimationViewModel::SetIsEditing(bool value) {
  if (m_isEditing == value) return;
  m_isEditing = value;
  RaisePropertyChanged("IsEditing");
}

void AnimationViewModel::UpdateTargetAnimation() {
  VornEngine::SceneObject* object = TargetGameObject();
  SetTarget(object ? object->GetComponent<RuntimeAnimation>() : nullptr);
}

// ---- Subscriptions ----

void AnimationViewModel::OnEnable() {
  ViewModel::OnEnable();
  m_inspector = QvCommon::IOC::Resolve<Models::IInspectorModel>();
  if (m_inspector) {
    // The handlers capture a bare this, so these connections must not stay in place after
    // OnDisable.
    m_connections.push_back(m_inspector->BeginEdit().Subscribe(
        std::function<void(const Models::InspectorModelEventArgs&)>([this](const auto&) { OnInspectorBeginEdit(); })));
    m_connections.push_back(m_inspector->EndEdit().Subscribe(
        std::function<void(const Models::InspectorModelEventArgs&)>([this](const auto&) { OnInspectorEndEdit(); })));
  }
  if (QvCommon::IRuntimeSelection* selection = Selection()) {
    m_connections.push_back(selection->SelectionChanged().Subscribe(
        std::function<void(const QvCommon::ObjectArray&)>([this](const auto&) { OnSelectionChanged(); })));
  }
  if (QvCommon::IRuntimeUndo* undo = Undo()) {
    // Any step undone or redone may have been a clip change recorded elsewhere: the window shows the clip anew.
    const auto raise = std::function<void()>([this] { RaisePropertyChanged("CurrentClip"); });
    m_connections.push_back(undo->UndoCompleted().Subscribe(raise));
    m_connections.push_back(undo->RedoCompleted().Subscribe(raise));
  }
  // Run once by hand, because a selection made before enabling raises no event here.
  OnSelectionChanged();
}

void AnimationViewModel::OnDisable() {
  ViewModel::OnDisable();
  for (VornEngine::Connection& connection : m_connections) connection.Disconnect();
  m_connections.clear();
  m_inspector = nullptr;
}

void AnimationViewModel::OnSelectionChanged() {
  QvCommon::IRuntimeSelection* selection = Selection();
  SetTargetGameObject(selection ? selection->ActiveGameObject() : nullptr);
}

// ---- Editing flag ----

bool AnimationViewModel::IsHandleActive() const {
  QvCommon::RuntimeTools* tools = Editor() ? Editor()->Tools() : nullptr;
  return tools && dynamic_cast<QvHandles::BaseHandle*>(tools->ActiveTool());
}

void AnimationViewModel::OnInspectorBeginEdit() {
  RuntimeAnimationClip* clip = CurrentClip();
  if (m_isEditing || !m_inspector || !clip || clip->Properties().empty()) return;
  // The first component decides: with three components under edit, the second and third are not
  // looked at.
  const std::vector<VornEngine::Component*> components = m_inspector->TargetComponents();
  if (!components.empty() && components.front() && clip->AnimatesTypeOf(*components.front())) SetIsEditing(true);
}

void AnimationViewModel::OnInspectorEndEdit() {
  // While a handle is active the flag stays up, and OnUpdate takes it down once the handle is let
  // go.
  if (m_isEditing && !IsHandleActive()) SetIsEditing(false);
}

void AnimationViewModel::OnUpdate() {
  // An active handle raises the flag whatever it moves. Without one, a running inspector edit
  // leaves the flag as OnInspectorBeginEdit set it, so editing a component the clip does not
  // animate keeps it false; in the remaining case it is cleared.
  if (IsHandleActive())
    SetIsEditing(true);
  else if (!(m_inspector && m_inspector->IsEditing()))
    SetIsEditing(false);
}

// ---- Snapshots and undo ----

AnimationViewModel::State AnimationViewModel::SaveState() {
  RuntimeAnimation* target = Target();
  return target ? AnimationSnapshot::Save(*target) : State{};
}

void AnimationViewModel::LoadState(const State& state) {
  if (RuntimeAnimation* target = Target()) AnimationSnapshot::Load(*target, state);
}

const Reflection::TypeInfo* AnimationViewModel::GetSurrogateType(const Reflection::TypeInfo& type) {
  QvSL::ITypeMap<>* map = QvSL::RegisteredTypeMap();
  return map ? map->ToPersistentType(&type) : nullptr;
}

void AnimationViewModel::OnClipBeginModify() {
  // A second begin before OnClipModified replaces the earlier snapshot.
  if (Target()) m_state = SaveState();
}

void AnimationViewModel::OnClipModified() {
  RuntimeAnimation* target = Target();
  if (!target) return;
  // Refreshed before the second snapshot is taken, and also when there is nothing to record.
  target->Refresh();
  if (!m_state) return;
  // Moving out of an optional leaves it engaged, so it is the reset that makes a second call
  // without a new begin stop at the check above.
  State before = std::move(*m_state);
  m_state.reset();
  State after = SaveState();
  QvCommon::IRuntimeUndo* undo = Undo();
  if (!undo) return;
  // Loaded into this component, not through Target, which may have moved on to another object by then.
  AnimationSnapshot::RecordChange(*undo, *target, std::move(before), std::move(after),
                                  [model = VornEngine::Ref<AnimationViewModel>(this)] {
                                    // The undo step may outlive this view model, in which case
                                    // there is nothing left to notify.
                                    if (!model) return;
                                    model->UpdateTargetAnimation();
                                    model->RaisePropertyChanged("CurrentClip");
                                  });
}

// ---- Saving ----

void AnimationViewModel::OnSaveCurrentClip() {
  QvCommon::IQvStudio* studio = Editor();
  RuntimeAnimationClip* clip = CurrentClip();
  if (clip && studio && !studio->IsPlaying()) studio->SaveAssets({clip}, {});
}

}  // namespace Arbelt::DaRevadi::ViewModels
