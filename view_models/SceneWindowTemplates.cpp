/*
 * Extends the shell's Scene template with a view model, a view and the binding that joins them,
 * then registers the result under the built-in Scene window's name. OverrideSceneWindow is the way
 * in and takes its content from CreateSceneContent. The binding refers to properties and events by
 * text, so a member renamed in the view or view model has to be renamed here too.
 */
#include "view_models/SceneWindowTemplates.h"

#include <string>
#include <vector>

#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/EditorShellTemplates.h"
#include "editor_shell/IWindowManager.h"
#include "editor_shell/SceneView.h"
#include "platform/engine/SceneObject.h"
#include "view_models/SceneView.h"
#include "view_models/SceneViewModel.h"
#include "view_models/ViewBinding.h"

namespace Arbelt::DaRevadi {

namespace {

// Full names: the shell's window on the same object is a "SceneView" too.
constexpr const char* kSceneViewName = "Arbelt.DaRevadi.Views.SceneView";
constexpr const char* kSceneViewModelName = "Arbelt.DaRevadi.ViewModels.SceneViewModel";

std::string SceneViewMember(const char* member) { return std::string(kSceneViewName) + "." + member; }
std::string SceneViewModelMember(const char* member) { return std::string(kSceneViewModelName) + "." + member; }

// The view writes its value on the event; the view model announces neither, so nothing flows back after the connect.
UIControls::TwoWayPropertyBindingSlim FromSceneView(const char* property, const char* changed) {
  // With "Pointer" and "PointerChanged" the view names end in SceneView.Pointer and
  // SceneView.PointerChanged, the view-model name in SceneViewModel.Pointer. One argument serves
  // both sides, so both types must call the property the same.
  UIControls::TwoWayPropertyBindingSlim binding;
  binding.ViewPropertyName = SceneViewMember(property);
  binding.ViewEventName = SceneViewMember(changed);
  binding.ViewModelPropertyName = SceneViewModelMember(property);
  return binding;
}

void AddSceneViewBinding(VornEngine::SceneObject& content) {
  auto* binding = content.AddComponent<Binding::ViewBinding>();
  binding->SetTwoWayPropertyBindings(std::vector<UIControls::TwoWayPropertyBindingSlim>{
      FromSceneView("Pointer", "PointerChanged"), FromSceneView("CameraTransform", "CameraTransformChanged")});
  binding->BindViewToViewModel(kSceneViewName, kSceneViewModelName);
}

}  // namespace

VornEngine::SceneObject* SceneWindowTemplates::CreateSceneContent() {
  VornEngine::SceneObject* content = EditorShellTemplates::CreateSceneContent();
  // Unqualified, SceneView is the shell's component here, not the Views::SceneView added below.
  content->GetComponent<SceneView>()->m_addsInputAndDropTarget = false;
  content->AddComponent<ViewModels::SceneViewModel>();
  content->AddComponent<Views::SceneView>();
  // Comes last, when the view and the view model it names are both on the object.
  AddSceneViewBinding(*content);
  return content;
}

void SceneWindowTemplates::OverrideSceneWindow(QvCommon::IWindowManager& windows) {
  // The content is built once, when this runs, and handed over in the descriptor.
  windows.OverrideWindow(BuiltInWindowNames::Scene,
                         EditorShellTemplates::Descriptor("Scene", CreateSceneContent(), "QvE_View_Scene"));
}

}  // namespace Arbelt::DaRevadi
