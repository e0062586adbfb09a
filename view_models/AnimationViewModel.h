#pragma once
// The animation window's view model: it follows the selection to the object being animated, tells the window while
// the user is changing an animated object (an inspector edit of a component the clip animates, a transform-handle
// drag) so that the window can record keys, turns each clip change into one undo step of snapshots, and saves the
// current clip outside play mode.

#include <optional>
#include <vector>

#include "animation/AnimationSnapshot.h"
#include "animation/RuntimeAnimation.h"
#include "animation/RuntimeAnimationClip.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "view_models/ViewModel.h"

namespace Arbelt::DaRevadi::Models {
class IInspectorModel;
}

namespace Arbelt::DaRevadi::ViewModels {

class AnimationViewModel : public ViewModel {
 public:
  using State = AnimationSnapshot::State;

  // ---- Bindable properties (each raised under its own name, on a change only) ----
  VornEngine::SceneObject* TargetGameObject() const { return m_targetGameObject.Get(); }
  void SetTargetGameObject(VornEngine::SceneObject* value);
  QvCommon::RuntimeAnimation* Target() const { return m_target.Get(); }
  void SetTarget(QvCommon::RuntimeAnimation* value);
  QvCommon::RuntimeAnimationClip* CurrentClip() const { return m_currentClip.Get(); }
  void SetCurrentClip(QvCommon::RuntimeAnimationClip* value);
  bool IsEditing() const { return m_isEditing; }
  void SetIsEditing(bool value);

  // ---- Handlers of the window's events ----
  virtual void OnSaveCurrentClip();
  void OnClipBeginModify();
  // Records nothing without a begin-modify before it: there is no state to go back to.
  void OnClipModified();

  // Target = the target object's RuntimeAnimation, or none.
  void UpdateTargetAnimation();

  // The target and its clips (empty without a target, a serializer or the record types).
  virtual State SaveState();
  virtual void LoadState(const State& state);
  // The record type the store's type map gives, or none.
  static const Reflection::TypeInfo* GetSurrogateType(const Reflection::TypeInfo& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  virtual void OnSelectionChanged();

 private:
  void OnInspectorBeginEdit();
  void OnInspectorEndEdit();
  bool IsHandleActive() const;

  Models::IInspectorModel* m_inspector = nullptr;
  std::optional<State> m_state;
  VornEngine::Ref<VornEngine::SceneObject> m_targetGameObject;
  VornEngine::Ref<QvCommon::RuntimeAnimation> m_target;
  VornEngine::Ref<QvCommon::RuntimeAnimationClip> m_currentClip;
  bool m_isEditing = false;
  std::vector<VornEngine::Connection> m_connections;
};

// The property-selection window's view model: the window's content does the work.
class AnimationSelectPropertiesViewModel : public ViewModel {};

}  // namespace Arbelt::DaRevadi::ViewModels
