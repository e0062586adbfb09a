/*
 * Builds the two nested scene objects that connect a dialog frame to its DialogViewModel, and
 * fills in the bindings by name. The outer object supplies the view model, the inner one binds to
 * its members. As the names are plain strings, renaming a bound property or method means changing
 * it here too.
 */
#include "dialogs/DialogWiring.h"

#include "platform/binding/NestedViewModelBinding.h"
#include "platform/binding/Template.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "ui_controls/DialogBinding.h"

namespace Arbelt::DaRevadi::ViewModels {

using UIControls::DialogBinding;

namespace {

// "Result" becomes "Arbelt.DaRevadi.ViewModels.DialogViewModel.Result".
std::string Member(const char* name) { return std::string(DialogWiring::kDialogViewModelTypeName) + "." + name; }

// The property must have the same name on both sides; an empty adapter name is for values that
// need no conversion.
UIControls::OneWayPropertyBindingSlim OneWay(const char* name, std::string adapter = {}) {
  UIControls::OneWayPropertyBindingSlim binding;
  binding.ViewPropertyName = std::string("DialogBinding.") + name;
  binding.ViewModelPropertyName = Member(name);
  binding.ViewAdapterTypeName = std::move(adapter);
  return binding;
}

}  // namespace

DialogBinding* DialogWiring::Add(VornEngine::UI::RectTransform& content, const std::string& contentViewModelTypeName) {
  // Built inactive so that every binding is configured before any connects.
  auto* holder = VornEngine::SceneObject::Create("ParentDialog")->AddComponent<VornEngine::UI::RectTransform>();
  holder->SceneObject()->SetActive(false);
  holder->SetParent(&content, false);
  holder->SceneObject()->AddComponent<::Binding::Template>()->SetViewModelTypeName(kDialogViewModelTypeName);
  holder->SceneObject()->AddComponent<::Binding::NestedViewModelBinding>()->ViewModelPropertyName =
      contentViewModelTypeName + ".ParentDialog";

  auto* rect = VornEngine::SceneObject::Create("DialogBinding")->AddComponent<VornEngine::UI::RectTransform>();
  rect->SetParent(holder, false);
  auto* binding = rect->SceneObject()->AddComponent<DialogBinding>();
  // Only the settings need an adapter, since the view model and the frame use different struct
  // types for them.
  binding->SetOneWayPropertyBindings(std::vector<UIControls::OneWayPropertyBindingSlim>{
      OneWay("DialogSettings", "Arbelt.DaRevadi.Binding.Adapters.DialogViewModelSettingsToDialogBindingSettings"),
      OneWay("IsInteractable"), OneWay("IsCancelled")});
  // The result goes both ways: Close in the view model reaches the frame, and ResultChanged brings
  // a result set by the frame back.
  UIControls::TwoWayPropertyBindingSlim result;
  result.ViewPropertyName = "DialogBinding.Result";
  result.ViewEventName = "DialogBinding.ResultChanged";
  result.ViewModelPropertyName = Member("Result");
  binding->SetTwoWayPropertyBindings(std::vector<UIControls::TwoWayPropertyBindingSlim>{result});
  binding->SetEventBindings(std::vector<UIControls::EventBindingSlim>{
      {"DialogBinding.Ok", Member("OnOk")}, {"DialogBinding.Cancel", Member("OnCancel")},
      {"DialogBinding.Closed", Member("OnClosed")}});
  // Activated last, with the child and its three sets of bindings in place.
  holder->SceneObject()->SetActive(true);
  return binding;
}

}  // namespace Arbelt::DaRevadi::ViewModels
