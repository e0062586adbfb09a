/*
 * Registers a custom window and a custom dialog, describes their types to the reflection registry,
 * and builds a scene for each. A scene builder first makes a content template whose label is bound
 * by name to a view model's text, then builds the editor, and last adds the registration component
 * and a layout extension. The registration has to reach the window manager before a menu command
 * or layout extension asks for the type. Type names, property names and binding paths are plain
 * strings, so a rename on one side has to be repeated on the other.
 */
#include "samples/editor_examples/CustomWindowExamples.h"

#include <string>
#include <vector>

#include "core/IOC.h"
#include "core/KnownAssemblies.h"
#include "core/RuntimeWindow.h"
#include "dialogs/DialogWiring.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/IWindowManagerExt.h"
#include "platform/binding/BindableAttribute.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TyxoVui.h"
#include "platform/ui/UIFactory.h"
#include "samples/editor_examples/EditorExampleScene.h"
#include "samples/editor_examples/ExampleMenuAttributes.h"
#include "samples/editor_examples/SampleProjectService.h"
#include "samples/ui_controls/RowTextBinding.h"
#include "ui_controls/MenuCommandAttribute.h"
#include "ui_controls/RectTransformExtensions.h"

namespace Tavrin::Samples {

using Arbelt::QvCommon::IOC;
using Arbelt::QvCommon::IWindowManager;
using VornEngine::Debug;

namespace {

constexpr const char* kModule = "Samples.CustomWindowExamples";
constexpr const char* kWindowNamespace = "Arbelt.DaRevadi.Examples.Scene6";
constexpr const char* kDialogNamespace = "Arbelt.DaRevadi.Examples.Scene7";

// Logs an error and returns null when no window manager is registered, so callers test the result
// before using it.
IWindowManager* WindowManager() {
  IWindowManager* wm = IOC::Resolve<IWindowManager>();
  if (!wm) Debug::LogError("The custom window examples need the editor's window manager");
  return wm;
}

// The same call from the menu and from the layout extension.
void OpenCustomWindow(IWindowManager& wm) {
  wm.CreateWindow(RegisterCustomExampleWindow::kWindowType, true, Arbelt::UIControls::RegionSplitType::None, 0.3f,
                  nullptr);
}

void OpenCustomDialog(IWindowManager& wm) {
  // Both handlers just log and leave the arguments untouched, so neither stops the dialog from
  // closing. The last two sizes, 700 by 400, equal those given to the content template in
  // BuildCustomDialogScene.
  wm.CreateDialogWindow(
      RegisterCustomExampleDialog::kDialogType, "Custom Dialog",
      [](Arbelt::UIControls::Dialog*, Arbelt::UIControls::DialogCancelArgs&) { Debug::Log("On OK"); },
      [](Arbelt::UIControls::Dialog*, Arbelt::UIControls::DialogCancelArgs&) { Debug::Log("On Cancel"); }, 250, 250,
      700, 400, true);
}

}  // namespace

// ---- Registration of the types ----

void RegisterCustomExampleDialog::OnInit() {
  EditorExtension::OnInit();
  if (IWindowManager* wm = WindowManager()) {
    // The type name is the key that CreateDialogWindow uses later, so both calls take the same
    // constant. The template is read here, which means m_contentPrefab has to be assigned before
    // this runs.
    Arbelt::DaRevadi::IWindowManagerExt::RegisterWindow(*wm, kDialogType, "", nullptr, m_contentPrefab.Get(), true, 1);
  }
}

void RegisterCustomExampleDialog::OpenCustomDialog() {
  // The Samples:: qualifier is needed: inside the class the plain name finds this member, which
  // takes no argument, and hides the free function.
  if (IWindowManager* wm = WindowManager()) Samples::OpenCustomDialog(*wm);
}

// ---- Layouts ----

CreateCustomWindowExample::Layout CreateCustomWindowExample::GetLayoutInfo(IWindowManager& wm) {
  // Both halves are named by window type, so the custom type has to be registered by the time the
  // layout is built. The 0.5 splits the width evenly.
  return Arbelt::UIControls::LayoutInfo::Horizontal(wm.CreateLayoutInfo(Arbelt::DaRevadi::BuiltInWindowNames::Scene),
                                                    wm.CreateLayoutInfo(RegisterCustomExampleWindow::kWindowType),
                                                    0.5f);
}

void CreateCustomWindowExample::OnAfterBuildLayout(IWindowManager& wm) {
  LayoutExtension::OnAfterBuildLayout(wm);
  // Comes after the base class's work and adds a second custom window to the one already docked by
  // GetLayoutInfo.
  OpenCustomWindow(wm);
}

void CreateCustomDialogExample::OnAfterBuildLayout(IWindowManager& wm) {
  LayoutExtension::OnAfterBuildLayout(wm);
  // The layout is left to the base class here; the dialog is simply opened over it once it has
  // been built.
  OpenCustomDialog(wm);
}

// ---- View models ----

std::string CustomExampleViewModel::Text() const {
  return "This is an example of a custom window. To create your own, \n"
         " click Tools > QvStudio > Create Custom Window \n"
         " in the main menu of Vorn Editor.";
}

std::string CustomExample2ViewModel::Text() const {
  return "This is an example of a custom dialog. \n\r"
         "To create your own, click Tools > QvStudio > Create Custom Window  in the main menu of Vorn Editor. \n\r"
         "\n\r"
         "Open created prefab, drag and drop ParentDialog.prefab under ContentFrame \n\r"
         "(Assets/Arbelt/DaRevadi/Content/Runtime/DaRevadi/Prefabs/Views/Dialogs/ParentDialog.prefab) \n\r"
         "\n\r"
         "Make sure to set Sub view-model property of ParentDialog.SubViewModelBinding component to ParentDialog "
         "property of your custom ViewModel.";
}

const std::shared_ptr<CustomExample2ViewModel::DialogViewModel>& CustomExample2ViewModel::ParentDialog() const {
  // A binding may read the property before OnFirstFrame runs, so whichever comes first makes the
  // object. It is cached in a mutable member because the getter is const; a new object for each
  // read would leave the bindings and the settings on different instances.
  if (!m_parentDialog) m_parentDialog = std::make_shared<DialogViewModel>();
  return m_parentDialog;
}

void CustomExample2ViewModel::OnFirstFrame() {
  const std::shared_ptr<DialogViewModel>& dialog = ParentDialog();
  // The settings are filled completely before they are handed over in one call, so the dialog view
  // model does not receive a half-set state.
  auto settings = std::make_shared<DialogViewModel::Settings>();
  settings->OkText = "Ok";
  settings->CancelText = "Cancel";
  settings->IsOkVisible = settings->IsCancelVisible = true;
  settings->IsOkInteractable = settings->IsCancelInteractable = true;
  dialog->SetDialogSettings(std::move(settings));
  // The cancel flag is left alone, so the dialog closes.
  m_ok = dialog->Ok.Subscribe([](DialogViewModel*, DialogViewModel::CancelEventArgs&) { Debug::Log("On OK"); });
}

void CustomExample2ViewModel::OnDestroy() {
  // The subscription to Ok ends before the base class tears down. The dialog view model is shared,
  // so it can outlive this component.
  m_ok.Reset();
  ViewModel::OnDestroy();
}

// ---- Registration ----

void RegisterCustomWindowExamples() {
  using Arbelt::QvCommon::EditorExtension;
  using Arbelt::DaRevadi::LayoutExtension;
  using Arbelt::DaRevadi::ViewModels::ViewModel;
  using Arbelt::DaRevadi::Views::View;
  using Arbelt::UIControls::MenuCommandAttribute;
  // The same module name is given to KnownAssemblies in BuildScene; the two have to agree for the
  // menu commands declared here to be found.
  Reflection::ModuleBuilder module = Reflection::Registry::Module(kModule);
  // A fresh attribute for each call, so the two view models do not share one instance.
  const auto mark = [] { return std::make_shared<::Binding::BindableAttribute>(); };
  using Window = RegisterCustomExampleWindow;
  module.Component<Window, ExampleWindowRegistration>(kWindowNamespace, "RegisterCustomExampleWindow")
      .Attribute(ExampleMenuDefinition())
      .Method("CreateCustomWindow", &Window::CreateCustomWindow,
              {.attributes = {std::make_shared<MenuCommandAttribute>("MenuWindow/Custom Window", false, false, 0,
                                                                     false)}});
  using Dialog = RegisterCustomExampleDialog;
  // Registering the field makes the template reachable by name through reflection, and the menu
  // command reaches the method in the same way.
  module.Component<Dialog, EditorExtension>(kDialogNamespace, "RegisterCustomExampleDialog")
      .Attribute(ExampleMenuDefinition())
      .Field("m_contentPrefab", &Dialog::m_contentPrefab)
      .Method("OpenCustomDialog", &Dialog::OpenCustomDialog, ExampleMenuCommand("MenuWindow/Custom Dialog"));
  module.Component<CreateCustomWindowExample, LayoutExtension>(kWindowNamespace, "CreateCustomWindowExample");
  module.Component<CreateCustomDialogExample, LayoutExtension>(kDialogNamespace, "CreateCustomDialogExample");
  // Namespace, type and property name together form the path that the label binds to, here
  // "Arbelt.DaRevadi.Examples.Scene6.CustomExampleViewModel.Text". Changing one of the three
  // strings breaks the binding without a compile error.
  module.Component<CustomExampleViewModel, ViewModel>(kWindowNamespace, "CustomExampleViewModel")
      .Attribute(mark())
      .Property("Text", &CustomExampleViewModel::Text);
  module.Component<CustomExample2ViewModel, ViewModel>(kDialogNamespace, "CustomExample2ViewModel")
      .Attribute(mark())
      .Property("Text", &CustomExample2ViewModel::Text)
      .Property("ParentDialog", &CustomExample2ViewModel::ParentDialog);
  module.Component<CustomExampleView, View>(kWindowNamespace, "CustomExampleView");
  module.Component<CustomExample2View, View>(kDialogNamespace, "CustomExample2View");
}

// ---- Scenes ----

namespace {

// A window's content: its view model and view, and a label showing the view model's text.
template <class ViewModelT, class ViewT>
VornEngine::SceneObject* Content(const std::string& name, const std::string& viewModelType, float width, float height) {
  using VornEngine::UI::RectTransform;
  // A template, not a live object: the registration components hold it as the content for the
  // windows of their type.
  VornEngine::SceneObject* root = VornEngine::SceneObject::CreateTemplate(name);
  // The RectTransform is added first because the label is created under it, and
  // BuildCustomDialogScene later fetches it without a null check.
  auto* rect = root->AddComponent<RectTransform>();
  rect->SetSizeDelta({width, height});
  root->AddComponent<Arbelt::QvCommon::RuntimeWindow>();
  root->AddComponent<ViewModelT>();
  root->AddComponent<ViewT>();
  VornEngine::UI::TyxoVui* label = VornEngine::UI::UIFactory::CreatePackageText(rect, "");
  label->SetFontSize(14.0f);
  label->SetHorizontalAlignment(VornEngine::UI::HorizontalAlignmentOptions::Center);
  label->SetVerticalAlignment(VornEngine::UI::VerticalAlignmentOptions::Middle);
  auto* labelRect = label->SceneObject()->GetComponent<RectTransform>();
  Arbelt::UIControls::RectTransformExtensions::Stretch(*labelRect);
  // Inset from the window's edges, as a dialog's message is.
  labelRect->SetOffsetMin({12.0f, 8.0f});
  // The maximum offsets are negative because they are measured inwards from the top right corner.
  // At 420 by 160 the label gets 420 - 24 = 396 by 160 - 16 = 144; at 700 by 400 it gets 676 by
  // 384.
  labelRect->SetOffsetMax({-12.0f, -8.0f});
  Arbelt::UIControls::OneWayPropertyBindingSlim text;
  text.ViewPropertyName = "Vesk_Text.text";
  // The caller passes the view model's full type name, namespace included, and the property name
  // is joined to it with a dot.
  text.ViewModelPropertyName = viewModelType + ".Text";
  label->SceneObject()->AddComponent<Arbelt::UIControls::RowTextBinding>()->SetOneWayPropertyBindings(
      std::vector<Arbelt::UIControls::OneWayPropertyBindingSlim>{text});
  return root;
}

VornEngine::SceneObject& BuildScene() {
  // Joined with the scene, where an editor builds its menus.
  Arbelt::QvCommon::KnownAssemblies::Add(kModule);
  EditorExampleOptions options;
  // Both scenes run on a sample project service made here, a new one for each build.
  options.project = CreateSampleProjectService();
  return BuildEditorExampleScene(options);
}

}  // namespace

void BuildCustomWindowScene() {
  const std::string viewModel = std::string(kWindowNamespace) + ".CustomExampleViewModel";
  // The width and height become the template's size delta, and the view model type has to be the
  // class that the string names.
  VornEngine::SceneObject* content =
      Content<CustomExampleViewModel, CustomExampleView>("CustomExample", viewModel, 420, 160);
  VornEngine::SceneObject& examples = BuildScene();
  // The template and icon are assigned straight after the component is added, so they are in place
  // when the registration is carried out.
  auto* registration = examples.AddComponent<RegisterCustomExampleWindow>();
  registration->m_contentPrefab = content;
  registration->m_icon = VornEngine::Resources::Load<VornEngine::Sprite>("QvE_Settings");
  examples.AddComponent<CreateCustomWindowExample>();
}

void BuildCustomDialogScene() {
  const std::string viewModel = std::string(kDialogNamespace) + ".CustomExample2ViewModel";
  VornEngine::SceneObject* content =
      Content<CustomExample2ViewModel, CustomExample2View>("CustomExampleDialog", viewModel, 700, 400);
  // Wiring works on the finished template, so each dialog made from it carries the wiring too. The
  // type name is the same string that the label's binding uses.
  Arbelt::DaRevadi::ViewModels::DialogWiring::Add(*content->GetComponent<VornEngine::UI::RectTransform>(), viewModel);
  VornEngine::SceneObject& examples = BuildScene();
  // OnInit passes m_contentPrefab to the window manager, so the assignment follows the creation of
  // the component immediately.
  examples.AddComponent<RegisterCustomExampleDialog>()->m_contentPrefab = content;
  examples.AddComponent<CreateCustomDialogExample>();
}

}  // namespace Tavrin::Samples
