/*
 * Puts together the component set of a file dialog on a content object handed in by the caller.
 * One shared template does the assembly, and the three entry points supply what differs: the
 * view-model and view types, the window type, the view model's full name and the extra bindings.
 * The two helpers above the template turn a member name into the "owner.member" strings by which a
 * binding names its two ends. Extensions, Path and the double click are bound in the template
 * itself, so an entry point lists just its extras.
 */
#include "dialogs/FileDialogViewTemplates.h"

#include <string>
#include <vector>

#include "core/RuntimeWindow.h"
#include "dialogs/DialogWiring.h"
#include "dialogs/FileBrowserTemplates.h"
#include "dialogs/FileDialogViews.h"
#include "dialogs/ImportFileView.h"
#include "dialogs/ImportFileViewModel.h"
#include "dialogs/OpenFileViewModel.h"
#include "dialogs/SaveFileViewModel.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "view_models/ViewBinding.h"

namespace Arbelt::DaRevadi {

namespace {

// The property has one name on both sides, so "CurrentDir" on "OpenFileView" yields
// "OpenFileView.CurrentDir", and the view model's full name followed by ".CurrentDir". These are
// plain strings: renaming a member in the view or the view model needs the same change here, and
// the compiler won't point it out.
UIControls::TwoWayPropertyBindingSlim TwoWay(const std::string& view, const std::string& viewModel, const char* name,
                                             const char* event) {
  UIControls::TwoWayPropertyBindingSlim binding;
  binding.ViewPropertyName = view + "." + name;
  binding.ViewEventName = view + "." + event;
  binding.ViewModelPropertyName = viewModel + "." + name;
  return binding;
}

UIControls::OneWayPropertyBindingSlim OneWay(const std::string& view, const std::string& viewModel, const char* name) {
  UIControls::OneWayPropertyBindingSlim binding;
  binding.ViewPropertyName = view + "." + name;
  binding.ViewModelPropertyName = viewModel + "." + name;
  return binding;
}

template <class ViewModel, class View>
void Add(VornEngine::UI::RectTransform& content, QvCommon::RuntimeWindowType type, const std::string& viewModel,
         const std::string& view, std::vector<UIControls::OneWayPropertyBindingSlim> oneWay,
         std::vector<UIControls::TwoWayPropertyBindingSlim> twoWay) {
  VornEngine::SceneObject* object = content.SceneObject();
  // Inactive while it is built, so the binding's first connect sees its whole configuration.
  const bool active = object->ActiveSelf();
  object->SetActive(false);
  object->AddComponent<QvCommon::RuntimeWindow>()->SetWindowType(type);
  object->AddComponent<ViewModel>();
  // The view finds the browser on its own object in OnCreate, so both have to sit on this one.
  FileBrowserTemplates::AddFileBrowser(&content);
  object->AddComponent<View>();
  auto* binding = object->AddComponent<Binding::ViewBinding>();
  // Both lists come in by value so the shared entries can join the caller's. For the open dialog
  // this ends as SelectDirectory, Extensions one-way and CurrentDir, Path two-way.
  oneWay.push_back(OneWay(view, viewModel, "Extensions"));
  binding->SetOneWayPropertyBindings(std::move(oneWay));
  twoWay.push_back(TwoWay(view, viewModel, "Path", "PathChanged"));
  binding->SetTwoWayPropertyBindings(std::move(twoWay));
  binding->SetEventBindings(
      std::vector<UIControls::EventBindingSlim>{{view + ".DoubleClick", viewModel + ".OnFileBrowserDoubleClick"}});
  ViewModels::DialogWiring::Add(content, viewModel);
  // Puts back the state found at the start, so a content that came in inactive stays inactive.
  object->SetActive(active);
}

}  // namespace

void FileDialogViewTemplates::AddOpenFile(VornEngine::UI::RectTransform& content) {
  const std::string viewModel = "Arbelt.DaRevadi.ViewModels.OpenFileViewModel";
  Add<ViewModels::OpenFileViewModel, Views::OpenFileView>(content, QvCommon::RuntimeWindowType::OpenFile, viewModel,
                                                         "OpenFileView",
                                                         {OneWay("OpenFileView", viewModel, "SelectDirectory")},
                                                         {TwoWay("OpenFileView", viewModel, "CurrentDir", "CurrentDirChanged")});
}

void FileDialogViewTemplates::AddSaveFile(VornEngine::UI::RectTransform& content) {
  const std::string viewModel = "Arbelt.DaRevadi.ViewModels.SaveFileViewModel";
  Add<ViewModels::SaveFileViewModel, Views::SaveFileView>(
      content, QvCommon::RuntimeWindowType::SaveFile, viewModel, "SaveFileView", {},
      {TwoWay("SaveFileView", viewModel, "CurrentDir", "CurrentDirChanged")});
}

// No CurrentDir here, since ImportFileView has no such property; Path is its sole two-way binding.
void FileDialogViewTemplates::AddImportFile(VornEngine::UI::RectTransform& content) {
  const std::string viewModel = "Arbelt.DaRevadi.ViewModels.ImportFileViewModel";
  Add<ViewModels::ImportFileViewModel, Views::ImportFileView>(content, QvCommon::RuntimeWindowType::ImportFile,
                                                             viewModel, "ImportFileView",
                                                             {OneWay("ImportFileView", viewModel, "Icons")}, {});
}

}  // namespace Arbelt::DaRevadi
