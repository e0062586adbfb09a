/*
 * Builds the reflection data for the dialogs in one module, "Arbelt.DaRevadi".
 * RegisterDialogsTypes is the entry point: a flag lets it run once, it starts the libraries whose
 * types serve as bases and interfaces here, and then hands one ModuleBuilder to its helpers. The
 * names given as strings are what bindings look up, so a property must be spelled alike on a view
 * model and its view. Execution priorities matter too: the file browser has to come before the
 * views that host it.
 */
#include "dialogs/RegisterDialogsTypes.h"

#include <memory>
#include <utility>

#include "core/RegisterCoreTypes.h"
#include "dialogs/AboutViewModel.h"
#include "dialogs/DialogViewModel.h"
#include "dialogs/DialogViewModelSettingsToDialogBindingSettings.h"
#include "dialogs/FileBrowser.h"
#include "dialogs/ImportFileDialog.h"
#include "dialogs/ImportFileView.h"
#include "dialogs/ImportFileViewModel.h"
#include "dialogs/MobileImporterViewModel.h"
#include "dialogs/FileDialogViews.h"
#include "dialogs/InputViewModel.h"
#include "dialogs/OpenFileViewModel.h"
#include "dialogs/RegisterAssetLibraryDialogTypes.h"
#include "dialogs/RegisterColorDialogTypes.h"
#include "dialogs/RegisterProjectDialogsTypes.h"
#include "dialogs/SaveFileViewModel.h"
#include "dialogs/base/IOpenFileDialog.h"
#include "dialogs/base/ISaveFileDialog.h"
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

// Makes a new attribute on each call, so no two classes share one instance.
std::shared_ptr<::Binding::BindableAttribute> Mark() { return std::make_shared<::Binding::BindableAttribute>(); }

// Registers the general dialog view model. Its settings and event argument types go in first, as
// its own members use them.
void RegisterDialogViewModel(Reflection::ModuleBuilder& module) {
  using VM = ViewModels::DialogViewModel;
  using S = VM::Settings;
  // The field list is kept in RegisterDialogSettingsFields, so fields are added or renamed there
  // and not in this function. The nested type is written with "+" here, and a lookup has to use
  // the same separator.
  UIControls::RegisterDialogSettingsFields(module.Class<S>(kViewModels, "DialogViewModel+Settings"));
  module.Class<VM::CancelEventArgs>(kViewModels, "DialogViewModel+CancelEventArgs")
      .Field("Cancel", &VM::CancelEventArgs::Cancel);
  module.Class<VM::CloseEventArgs>(kViewModels, "DialogViewModel+CloseEventArgs")
      .Field("Result", &VM::CloseEventArgs::Result);
  // A plain Class and not a Component, so it names INotifyPropertyChanged itself. The three
  // methods are marked Bindable one by one, in addition to the attribute on the class.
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

// The file dialogs' view-model forms, bound to their views by equal member names.
void RegisterFileDialogForms(Reflection::ModuleBuilder& module) {
  using ViewModels::FileDialogViewModel;
  using ViewModels::OpenFileViewModel;
  using ViewModels::SaveFileViewModel;
  // The abstract base carries no Bindable attribute, and the open and save models below each add
  // their own. "Extensions" is served by the AllowedExtensions accessors: the string has to match
  // the Extensions property of FileDialogView, not the C++ name.
  module.Component<FileDialogViewModel, ViewModels::ViewModel>(kViewModels, "FileDialogViewModel")
      .Abstract()
      .Property("ParentDialog", &FileDialogViewModel::ParentDialog)
      .Property("Extensions", &FileDialogViewModel::AllowedExtensions, &FileDialogViewModel::SetAllowedExtensions);
  module.Component<OpenFileViewModel, FileDialogViewModel>(kViewModels, "OpenFileViewModel")
      .Implements<IOpenFileDialog>()
      .Attribute(Mark())
      .Property("SelectDirectory", &OpenFileViewModel::SelectDirectory, &OpenFileViewModel::SetSelectDirectory)
      .Property("Path", &OpenFileViewModel::Path, &OpenFileViewModel::SetPath)
      .Property("CurrentDir", &OpenFileViewModel::CurrentDir, &OpenFileViewModel::SetCurrentDir)
      .Method("OnFileBrowserDoubleClick", &OpenFileViewModel::OnFileBrowserDoubleClick, ::Binding::Bindable());
  // Has the same members as the open form except SelectDirectory, which only OpenFileViewModel and
  // OpenFileView have.
  module.Component<SaveFileViewModel, FileDialogViewModel>(kViewModels, "SaveFileViewModel")
      .Implements<ISaveFileDialog>()
      .Attribute(Mark())
      .Property("Path", &SaveFileViewModel::Path, &SaveFileViewModel::SetPath)
      .Property("CurrentDir", &SaveFileViewModel::CurrentDir, &SaveFileViewModel::SetCurrentDir)
      .Method("OnFileBrowserDoubleClick", &SaveFileViewModel::OnFileBrowserDoubleClick, ::Binding::Bindable());
  // The import-file form: the importer model's lists go to the browser through the view.
  module.Struct<FileIcon>("Arbelt.DaRevadi", "FileIcon");
  // The Icons properties carry a list of FileIcon, so the list type is registered as well as its
  // element, and before the classes that use it.
  module.List<FileIcon>();
  using ViewModels::ImportFileViewModel;
  module.Component<ImportFileViewModel, ViewModels::ViewModel>(kViewModels, "ImportFileViewModel")
      .Attribute(Mark())
      .Property("ParentDialog", &ImportFileViewModel::ParentDialog)
      .Property("Extensions", &ImportFileViewModel::Extensions, &ImportFileViewModel::SetExtensions)
      .Property("Icons", &ImportFileViewModel::Icons, &ImportFileViewModel::SetIcons)
      .Property("Path", &ImportFileViewModel::Path, &ImportFileViewModel::SetPath)
      .Method("OnFileBrowserDoubleClick", &ImportFileViewModel::OnFileBrowserDoubleClick, ::Binding::Bindable());
  using ViewModels::MobileImporterViewModel;
  // IsPathValid is registered without the Bindable mark that OnFileBrowserDoubleClick gets above,
  // so reflection can find it but it is not marked as a binding target.
  module.Component<MobileImporterViewModel, ViewModels::ViewModel>(kViewModels, "MobileImporterViewModel")
      .Attribute(Mark())
      .Property("ParentDialog", &MobileImporterViewModel::ParentDialog)
      .Property("Extensions", &MobileImporterViewModel::Extensions, &MobileImporterViewModel::SetExtensions)
      .Property("Icons", &MobileImporterViewModel::Icons, &MobileImporterViewModel::SetIcons)
      .Property("Path", &MobileImporterViewModel::Path, &MobileImporterViewModel::SetPath)
      .Method("IsPathValid", &MobileImporterViewModel::IsPathValid);
  constexpr const char* kViews = "Arbelt.DaRevadi.Views";
  // Lower priorities run earlier: FileBrowser at -60, then this view at -50, then components at
  // the default. The number repeats kAfterBrowser below, so change the two together and keep both
  // above the browser's.
  module.Component<Views::ImportFileView, Views::View>(kViews, "ImportFileView", {.executionPriority = -50})
      .Event("DoubleClick", &Views::ImportFileView::DoubleClick)
      .Event("PathChanged", &Views::ImportFileView::PathChanged)
      .Property("Path", &Views::ImportFileView::Path, &Views::ImportFileView::SetPath)
      .Property("Extensions", &Views::ImportFileView::Extensions, &Views::ImportFileView::SetExtensions)
      .Property("Icons", &Views::ImportFileView::Icons, &Views::ImportFileView::SetIcons);
  using Views::FileDialogView;
  // No priority is given on this abstract class. The two concrete views below each state their
  // own, and a further view that hosts the browser would need to do the same.
  module.Component<FileDialogView, Views::View>(kViews, "FileDialogView")
      .Abstract()
      .Event("DoubleClick", &FileDialogView::DoubleClick)
      .Event("CurrentDirChanged", &FileDialogView::CurrentDirChanged)
      .Event("PathChanged", &FileDialogView::PathChanged)
      .Property("CurrentDir", &FileDialogView::CurrentDir, &FileDialogView::SetCurrentDir)
      .Property("Path", &FileDialogView::Path, &FileDialogView::SetPath)
      .Property("Extensions", &FileDialogView::Extensions, &FileDialogView::SetExtensions);
  // After the browser and before the default order, so the view model's set-up finds the browser's folder.
  constexpr int kAfterBrowser = -50;
  module.Component<Views::OpenFileView, FileDialogView>(kViews, "OpenFileView", {.executionPriority = kAfterBrowser})
      .Property("SelectDirectory", &Views::OpenFileView::SelectDirectory, &Views::OpenFileView::SetSelectDirectory);
  module.Component<Views::SaveFileView, FileDialogView>(kViews, "SaveFileView", {.executionPriority = kAfterBrowser});
}

}  // namespace

void RegisterDialogsTypes() {
  static bool registered = false;
  // exchange returns the old value and stores true: the first call gets false and goes on, later
  // calls get true and return. As the flag is set before the work starts, a call made from inside
  // one of the libraries below returns too. A call that throws part way is not repeated by the
  // next one.
  if (std::exchange(registered, true)) return;
  // These five come first because the classes below derive from or implement their types, such as
  // ScriptBehaviour, RuntimeWindow, View, ViewModel and INotifyPropertyChanged.
  VornEngine::RegisterEngineTypes();
  ::Binding::RegisterBindingTypes();
  Arbelt::QvCommon::RegisterCoreTypes();
  Arbelt::UIControls::RegisterUIControlsTypes();
  Arbelt::DaRevadi::ViewModels::RegisterViewModelsTypes();
  // The same builder is passed by reference to each helper, so their types all land in this
  // module.
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Arbelt.DaRevadi");
  RegisterDialogViewModel(module);
  using Adapter = Binding::Adapters::DialogViewModelSettingsToDialogBindingSettings;
  // The attribute names the source type first and the target type second. A DialogSettings value
  // of the view model's Settings type can thus reach a property of type DialogBinding::Settings.
  // The match is by typeid, so both must be the exact C++ types.
  module.Class<Adapter>("Arbelt.DaRevadi.Binding.Adapters", "DialogViewModelSettingsToDialogBindingSettings")
      .Implements<::Binding::IAdapter>()
      .Attribute(std::make_shared<::Binding::AdapterAttribute>(typeid(ViewModels::DialogViewModel::Settings),
                                                               typeid(UIControls::DialogBinding::Settings)));
  module.Component<ViewModels::InputViewModel, VornEngine::ScriptBehaviour>(kViewModels, "InputViewModel")
      .Attribute(Mark())
      .Property("Text", &ViewModels::InputViewModel::Text, &ViewModels::InputViewModel::SetText);
  // Text has no setter, unlike the one on InputViewModel: a binding can read the about text but
  // not write it.
  module.Component<ViewModels::AboutViewModel, VornEngine::ScriptBehaviour>(kViewModels, "AboutViewModel")
      .Attribute(Mark())
      .Property("Text", &ViewModels::AboutViewModel::Text);
  // The browser's rows are boxed as shared entries in its list control.
  module.Class<FsEntry>("Arbelt.DaRevadi", "FsEntry");
  // Both file dialog contracts are registered before RegisterFileDialogForms, whose view models
  // implement them.
  module.Interface<ISaveFileDialog>("Arbelt.DaRevadi", "ISaveFileDialog");
  module.Interface<IOpenFileDialog>("Arbelt.DaRevadi", "IOpenFileDialog");
  module.Component<ImportFileDialog, QvCommon::RuntimeWindow>("Arbelt.DaRevadi", "ImportFileDialog")
      .Field("m_parentDialog", &ImportFileDialog::m_parentDialog)
      .Field("m_fileBrowser", &ImportFileDialog::m_fileBrowser);
  // Before the default order, so its hosts find its folder set on their first frame.
  module.Component<FileBrowser, VornEngine::UI::UIBehaviour>("Arbelt.DaRevadi", "FileBrowser",
                                                             {.executionPriority = -60})
      .Field("Drives", &FileBrowser::Drives)
      .Field("Input", &FileBrowser::Input)
      .Field("FolderIcon", &FileBrowser::FolderIcon)
      .Field("FileIcon", &FileBrowser::FileIcon)
      .Field("EmptyIcon", &FileBrowser::EmptyIcon)
      .Property("RootDir", &FileBrowser::RootDir, &FileBrowser::SetRootDir)
      .Property("CurrentDir", &FileBrowser::CurrentDir, &FileBrowser::SetCurrentDir)
      .Property("ShowFiles", &FileBrowser::ShowFiles, &FileBrowser::SetShowFiles);
  // Stays after the interfaces above, which the open and save view models name in Implements.
  RegisterFileDialogForms(module);
  RegisterProjectDialogsTypes(module);
  RegisterColorDialogTypes(module);
  RegisterAssetLibraryDialogTypes(module);
}

}  // namespace Arbelt::DaRevadi
