/*
 * Declares by name which properties and events of the animation window and its view model belong
 * together, and attaches both the view model and the binding to a window. The names are plain
 * strings that the compiler does not check, so renaming a member means changing it here too.
 */
#include "view_models/AnimationViewBinding.h"

#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "view_models/AnimationViewModel.h"

namespace Arbelt::DaRevadi::Binding {

namespace {

std::string ViewMember(const char* name) { return std::string("AnimationView.") + name; }
std::string ViewModelMember(const char* name) {
  return std::string("Arbelt.DaRevadi.ViewModels.AnimationViewModel.") + name;
}

// Relies on the window naming its change event after the property: "Target" gives
// "AnimationView.Target" with "AnimationView.TargetChanged", paired with the view model's own
// Target.
UIControls::TwoWayPropertyBindingSlim BothWays(const char* property) {
  UIControls::TwoWayPropertyBindingSlim binding;
  binding.ViewPropertyName = ViewMember(property);
  binding.ViewEventName = ViewMember(property) + "Changed";
  binding.ViewModelPropertyName = ViewModelMember(property);
  return binding;
}

}  // namespace

AnimationViewBinding::AnimationViewBinding() {
  // The view model's target comes before the object: connecting writes the view model's values into the window, and
  // the object written last reads its animation into both.
  SetTwoWayPropertyBindings(std::vector<UIControls::TwoWayPropertyBindingSlim>{
      BothWays("Target"), BothWays("TargetGameObject"), BothWays("CurrentClip")});
  UIControls::OneWayPropertyBindingSlim editing;
  editing.ViewPropertyName = ViewMember("IsEditing");
  editing.ViewModelPropertyName = ViewModelMember("IsEditing");
  SetOneWayPropertyBindings(std::vector<UIControls::OneWayPropertyBindingSlim>{editing});
  SetEventBindings(std::vector<UIControls::EventBindingSlim>{
      {ViewMember("ClipBeginModify"), ViewModelMember("OnClipBeginModify")},
      {ViewMember("ClipModified"), ViewModelMember("OnClipModified")},
      {ViewMember("SaveCurrentClip"), ViewModelMember("OnSaveCurrentClip")}});
}

VornEngine::Object* AnimationViewBinding::TargetControl() {
  // Looked up on first use and kept; while no view is found, each call tries again.
  if (!m_view) m_view = SceneObject()->GetComponent<AnimationView>();
  return m_view.Get();
}

AnimationViewBinding& AnimationViewBinding::Bind(AnimationView& window) {
  VornEngine::SceneObject* object = window.SceneObject();
  // The view model goes on before the binding that refers to it, and an existing one is kept. The
  // binding itself is added on every call, so call this once for a window.
  if (!object->GetComponent<ViewModels::AnimationViewModel>()) object->AddComponent<ViewModels::AnimationViewModel>();
  return *object->AddComponent<AnimationViewBinding>();
}

}  // namespace Arbelt::DaRevadi::Binding
