/*
 * Puts the asset-library select and import dialogs into the reflection module through chained
 * calls on one ModuleBuilder. Each dialog gets a view model, a view whose properties have the same
 * names as the model's, and a RuntimeWindow class with fields of its own. The function keeps no
 * state and relies on RegisterDialogsTypes to call it once, after the core, UI and view-model
 * libraries are registered.
 */
#include "dialogs/RegisterAssetLibraryDialogTypes.h"

#include <memory>

#include "dialogs/AssetLibraryImportDialog.h"
#include "dialogs/AssetLibraryImportViewModel.h"
#include "dialogs/AssetLibrarySelectDialog.h"
#include "dialogs/AssetLibrarySelectViewModel.h"
#include "dialogs/AssetLibraryViews.h"
#include "platform/binding/BindableAttribute.h"
#include "platform/reflection/ModuleBuilder.h"
#include "view_models/RegisterHierarchicalDataViewModel.h"

namespace Arbelt::DaRevadi {

void RegisterAssetLibraryDialogTypes(Reflection::ModuleBuilder& module) {
  const char* const viewModels = "Arbelt.DaRevadi.ViewModels";
  using ViewModels::AssetLibrarySelectViewModel;
  // The reflected name differs from the C++ name AssetLibrarySelectEntry. Lookups go by the
  // string, so renaming the C++ type changes nothing for them, while editing the string does.
  module.Class<ViewModels::AssetLibrarySelectEntry>(viewModels, "AssetLibrarySelectViewModel.AssetLibrary")
      .Field("Name", &ViewModels::AssetLibrarySelectEntry::Name);
  // The base is a template, so its LibraryPtr instance is a type of its own. It is registered
  // here, ahead of the component that names it as its base.
  ViewModels::RegisterHierarchicalDataViewModel<AssetLibrarySelectViewModel::LibraryPtr>(module);
  module
      .Component<AssetLibrarySelectViewModel,
                 ViewModels::HierarchicalDataViewModel<AssetLibrarySelectViewModel::LibraryPtr>>(
          viewModels, "AssetLibrarySelectViewModel")
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Property("ParentDialog", &AssetLibrarySelectViewModel::ParentDialog)
      .Property("ShowBuiltInLibraries", &AssetLibrarySelectViewModel::ShowBuiltInLibraries,
                &AssetLibrarySelectViewModel::SetShowBuiltInLibraries);
  using ViewModels::AssetLibraryImportViewModel;
  // NoItemsToImport has only a getter here and a setter on AssetLibraryImportView, so the value
  // can go from model to view but not back.
  module
      .Component<AssetLibraryImportViewModel,
                 ViewModels::HierarchicalDataViewModel<AssetLibraryImportViewModel::ItemPtr>>(
          viewModels, "AssetLibraryImportViewModel")
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Property("ParentDialog", &AssetLibraryImportViewModel::ParentDialog)
      .Property("NoItemsToImport", &AssetLibraryImportViewModel::NoItemsToImport);
  using Views::AssetLibrarySelectView;
  // ShowBuiltInLibraries can be written here and on the view model, so a binding can carry a
  // change in either direction. The two strings must stay equal.
  module
      .Component<AssetLibrarySelectView, Views::HierarchicalDataView>("Arbelt.DaRevadi.Views", "AssetLibrarySelectView")
      .Field("m_builtInLibrariesPanel", &AssetLibrarySelectView::m_builtInLibrariesPanel)
      .Field("m_externalLibrariesPanel", &AssetLibrarySelectView::m_externalLibrariesPanel)
      .Property("ShowBuiltInLibraries", &AssetLibrarySelectView::ShowBuiltInLibraries,
                &AssetLibrarySelectView::SetShowBuiltInLibraries);
  using Views::AssetLibraryImportView;
  module
      .Component<AssetLibraryImportView, Views::HierarchicalDataView>("Arbelt.DaRevadi.Views", "AssetLibraryImportView")
      .Field("m_hierarchyPanel", &AssetLibraryImportView::m_hierarchyPanel)
      .Field("m_noItemsPanel", &AssetLibraryImportView::m_noItemsPanel)
      .Property("NoItemsToImport", &AssetLibraryImportView::NoItemsToImport,
                &AssetLibraryImportView::SetNoItemsToImport);
  module.Component<AssetLibrarySelectDialog, QvCommon::RuntimeWindow>("Arbelt.DaRevadi", "AssetLibrarySelectDialog")
      .Field("m_builtInTreeView", &AssetLibrarySelectDialog::m_builtInTreeView)
      .Field("m_externalTreeView", &AssetLibrarySelectDialog::m_externalTreeView)
      .Field("m_builtInToggle", &AssetLibrarySelectDialog::m_builtInToggle)
      .Field("AssetLibraryIcon", &AssetLibrarySelectDialog::AssetLibraryIcon);
  module.Component<AssetLibraryImportDialog, QvCommon::RuntimeWindow>("Arbelt.DaRevadi", "AssetLibraryImportDialog")
      .Field("TreeViewPrefab", &AssetLibraryImportDialog::TreeViewPrefab)
      .Field("m_txtNoItemsToImport", &AssetLibraryImportDialog::m_txtNoItemsToImport);
}

}  // namespace Arbelt::DaRevadi
