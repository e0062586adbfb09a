#pragma once
// The animation window: the selected object's RuntimeAnimation with its clips in a drop-down, playback and preview,
// the frame field, the animated property tree and the timeline kept on the same clip. It turns every change of the
// clip into one undo step of snapshots, writes keyframes when a property row is edited (and, in record mode, when
// the object is moved with a handle or edited in the inspector), and offers to create the first clip while the
// object has none. Bound to a view model (something handling ClipModified), it leaves the undo steps to that view
// model and raises ClipBeginModify and ClipModified instead; saving the clip likewise goes to SaveCurrentClip's
// handlers once there are any.

#include <optional>
#include <vector>

#include "animation/AnimationCreateView.h"
#include "animation/AnimationPropertiesView.h"
#include "animation/AnimationSnapshot.h"
#include "animation/AnimationTimelineView.h"
#include "animation/LocalEulerAnglesUpdater.h"
#include "animation/RuntimeAnimation.h"
#include "core/RuntimeWindow.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"

namespace Arbelt::QvCommon {
class ILocalization;
}

namespace Arbelt::DaRevadi::Models {
class IInspectorModel;
}

namespace Arbelt::DaRevadi {

class ISaveAssetDialog;

class AnimationView : public QvCommon::RuntimeWindow {
 public:
  // ---- Scene data (each may be absent) ----
  VornEngine::Ref<VornEngine::UI::Toggle> m_previewToggle;
  VornEngine::Ref<VornEngine::UI::Toggle> m_recordToggle;
  VornEngine::Ref<VornEngine::UI::Button> m_firstFrameButton;
  VornEngine::Ref<VornEngine::UI::Button> m_prevFrameButton;
  VornEngine::Ref<VornEngine::UI::Toggle> m_playToggle;
  VornEngine::Ref<VornEngine::UI::Button> m_nextFrameButton;
  VornEngine::Ref<VornEngine::UI::Button> m_lastFrameButton;
  VornEngine::Ref<VornEngine::UI::InputField> m_frameInput;
  VornEngine::Ref<VornEngine::UI::Dropdown> m_animationsDropDown;
  VornEngine::Ref<VornEngine::UI::InputField> m_samplesInput;
  VornEngine::Ref<VornEngine::UI::Button> m_addKeyframeButton;
  VornEngine::Ref<VornEngine::UI::Toggle> m_dopesheetToggle;
  // The editing area, dimmed while no clip is current.
  VornEngine::Ref<VornEngine::UI::CanvasGroup> m_group;

  // ---- Target (bindable; each raises its event on a change) ----
  VornEngine::SceneObject* TargetGameObject() const { return m_targetGameObject.Get(); }
  void SetTargetGameObject(VornEngine::SceneObject* object);
  QvCommon::RuntimeAnimation* Target() const { return m_target.Get(); }
  void SetTarget(QvCommon::RuntimeAnimation* target);
  QvCommon::RuntimeAnimationClip* CurrentClip() const;
  // None, the clip shown or one that is not the target's reads the target again and shows its clip anew: that is
  // how a view model reports a clip its undo step wrote back.
  void SetCurrentClip(QvCommon::RuntimeAnimationClip* clip);
  // The user is changing the animated object outside the window: true leaves the preview, false records (in record
  // mode) and enters the preview again.
  bool IsEditing() const { return m_isEditing; }
  void SetIsEditing(bool value);
  VornEngine::Event<> TargetGameObjectChanged;
  VornEngine::Event<> TargetChanged;
  VornEngine::Event<> CurrentClipChanged;

  // ---- For the view model ----
  VornEngine::Event<> ClipBeginModify;
  VornEngine::Event<> ClipModified;
  VornEngine::Event<> SaveCurrentClip;
  // The target's clips without its null entries.
  std::vector<QvCommon::RuntimeAnimationClip*> Clips() const;

  AnimationPropertiesView* PropertiesView() const { return m_propertiesView.Get(); }
  AnimationTimelineView* TimelineView() const { return m_timelineView.Get(); }
  AnimationCreateView* CreateView() const { return m_animationCreateView.Get(); }

 protected:
  void AwakeOverride() override;
  void OnDestroyOverride() override;
  void UpdateOverride() override;

 private:
  void OnFirstFrame() override;
  // A plain window has no frame step of its own.
  void OnUpdate() override { UpdateOverride(); }

  void Subscribe();
  void SubscribeControls(bool subscribe);
  void UpdateClips();
  void ShowClip(QvCommon::RuntimeAnimationClip* clip, bool force = false);
  void UpdatePrompt();
  void UpdateGroup();
  void RebuildRotationUpdater();
  void OnSaveCurrentClip();
  void ReadTarget();

  // ---- Editing and recording ----
  void BeginOutsideEdit();
  void EndOutsideEdit();
  void RecordRows(const QvCommon::RuntimeAnimationProperty::List& rows);
  std::vector<std::shared_ptr<QvCommon::RuntimeAnimationProperty>> LeafRows() const;
  void OnInspectorBeginEdit();
  void OnInspectorEndEdit();
  bool IsHandleActive() const;

  // ---- Undo ----
  bool RecordsOwnSteps() const;
  void BeginChange();
  void EndChange();
  // The target read again and its current clip shown anew, after its records were written back.
  void Refresh();

  // ---- First clip ----
  void CreateFirstClip();
  void OnClipSaved(ISaveAssetDialog* dialog, VornEngine::Object* asset);
  void AssignClip(QvCommon::RuntimeAnimationClip* clip);
  void ClearClips();

  // ---- Controls ----
  void OnPreview(bool value);
  void OnRecord(bool value);
  void OnPlay(bool value);
  void OnFrameEndEdit(std::string text);
  void OnClipChosen(int index);
  void OnAddKeyframe();
  void OnDopesheet(bool value);
  void OnFirstSample();
  void OnPrevSample();
  void OnNextSample();
  void OnLastSample();
  template <class... A>
  VornEngine::Delegate<void(A...)> Handler(void (AnimationView::*method)(A...));

  VornEngine::Ref<AnimationPropertiesView> m_propertiesView;
  VornEngine::Ref<AnimationTimelineView> m_timelineView;
  VornEngine::Ref<AnimationCreateView> m_animationCreateView;
  bool m_wasInPreviewMode = false;
  float m_normalizedTime = 0;
  bool m_isEditing = false;
  int m_currentSample = 0;
  // The snapshot taken when a change of the clip began; none between changes.
  std::optional<AnimationSnapshot::State> m_state;
  std::optional<LocalEulerAnglesUpdater> m_localEulerUpdater;
  VornEngine::Ref<VornEngine::SceneObject> m_targetGameObject;
  VornEngine::Ref<QvCommon::RuntimeAnimation> m_target;
  // A target (object) was set: the Ref reading as none then means it was destroyed.
  bool m_hasTarget = false;
  bool m_hasTargetGameObject = false;
  QvCommon::ILocalization* m_localization = nullptr;
  Models::IInspectorModel* m_inspector = nullptr;
  ISaveAssetDialog* m_saveDialog = nullptr;
  std::vector<VornEngine::Connection> m_connections;
  std::vector<VornEngine::Connection> m_targetConnections;
  VornEngine::Connection m_saveCompleted;
};

}  // namespace Arbelt::DaRevadi
