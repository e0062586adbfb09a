#include "dialogs/RegisterDialogsTypes.h"

#include <memory>
#include <utility>

#include "core/RegisterCoreTypes.h"
#include "dialogs/AboutViewModel.h"
#include "dialogs/DialogViewModel.h"
#include "dialogs/DialogViewModelSettingsToDialogBindingSettings.h"
#include "dialogs/FileBrowser.h"
#include "dialogs/InputViewModel.h"
#include "dialogs/RegisterProjectDialogsTypes.h"
#include "platform/binding/AdapterAttribute.h"
#include "platform/binding/BindableAttribute.h"
#include "platform/binding/INotifyPropertyChanged.h"
#include "platform/binding/RegisterBindingTypes.h"
#include "platform/engine/RegisterEngineTypes.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "ui_controls/DialogBinding.h"
#include "ui_controls/DialogSettingsFields.h"
#include "ui_controls/RegisterUIControlsTypes.h"
#include "view_models/RegisterViewModelsTypes.h"

namespace Arbelt::DaRevadi {

namespace {

constexpr const char* kViewModels = "Arbelt.DaRevadi.ViewModels";

std::shared_ptr<::Binding::BindableAttribute> Mark() { return std::make_shared<::Binding::BindableAttribute>(); }

void RegisterDialogViewModel(Reflection::ModuleBuilder& module) {
  using VM = ViewModels::DialogViewModel;
  using S = VM::Settings;
  UIControls::RegisterDialogSettingsFields(module.Class<S>(kViewModels, "DialogViewModel+Settings"));
  module.Class<VM::CancelEventArgs>(kViewModels, "DialogViewModel+CancelEventArgs")
      .Field("Cancel", &VM::CancelEventArgs::Cancel);
  module.Class<VM::CloseEventArgs>(kViewModels, "DialogViewModel+CloseEventArgs")
      .Field("Result", &VM::CloseEventArgs::Result);
  module.Class<VM>(kViewModels, "DialogViewModel")
      .Implements<::Binding::INotifyPropertyChanged>()
      .Attribute(Mark())
      .Property("DialogSettings", &VM::DialogSettings, &VM::SetDialogSettings)
      .Property("IsInteractable", &VM::IsInteractable, &VM::SetIsInteractable)
      .Property("IsCancelled", &VM::IsCancelled, &VM::SetIsCancelled)
      .Property("Result", &VM::Result, &VM::SetResult)
      .Method("OnOk", &VM::OnOk, ::Binding::Bindable())
      .Method("OnCancel", &VM::OnCancel, ::Binding::Bindable())
      .Method("OnClosed", &VM::OnClosed, ::Binding::Bindable());
}

}  // namespace

void RegisterDialogsTypes() {
  static bool registered = false;
  if (std::exchange(registered, true)) return;
  VornEngine::RegisterEngineTypes();
  ::Binding::RegisterBindingTypes();
  Arbelt::QvCommon::RegisterCoreTypes();
  Arbelt::UIControls::RegisterUIControlsTypes();
  Arbelt::DaRevadi::ViewModels::RegisterViewModelsTypes();
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Arbelt.DaRevadi");
  RegisterDialogViewModel(module);
  using Adapter = Binding::Adapters::DialogViewModelSettingsToDialogBindingSettings;
  module.Class<Adapter>("Arbelt.DaRevadi.Binding.Adapters", "DialogViewModelSettingsToDialogBindingSettings")
      .Implements<::Binding::IAdapter>()
      .Attribute(std::make_shared<::Binding::AdapterAttribute>(typeid(ViewModels::DialogViewModel::Settings),
                                                               typeid(UIControls::DialogBinding::Settings)));
  module.Component<ViewModels::InputViewModel, VornEngine::ScriptBehaviour>(kViewModels, "InputViewModel")
      .Attribute(Mark())
      .Property("Text", &ViewModels::InputViewModel::Text, &ViewModels::InputViewModel::SetText);
  module.Component<ViewModels::AboutViewModel, VornEngine::ScriptBehaviour>(kViewModels, "AboutViewModel")
      .Attribute(Mark())
      .Property("Text", &ViewModels::AboutViewModel::Text);
  // Before the default order, so its hosts find its folder set on their first frame.
  module.Component<FileBrowser, VornEngine::UI::UIBehaviour>("Arbelt.DaRevadi", "FileBrowser",
                                                             {.executionPriority = -60})
      .Field("Input", &FileBrowser::Input)
      .Property("CurrentDir", &FileBrowser::CurrentDir, &FileBrowser::SetCurrentDir)
      .Property("ShowFiles", &FileBrowser::ShowFiles, &FileBrowser::SetShowFiles);
  RegisterProjectDialogsTypes(module);
}

}  // namespace Arbelt::DaRevadi
