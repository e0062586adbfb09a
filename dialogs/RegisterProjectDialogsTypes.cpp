/*
 * Registers the manage-projects, save-scene, save-asset and select-object dialogs. Each has a view
 * model over a hierarchical data base and a RuntimeWindow class; the first two also get a view.
 * Save-asset and select-object have an interface that both their view model and their window
 * implement, so an opener can use either through it. An adapter turns a general sequence into the
 * typed project list. Everything goes into the module that the caller passes in.
 */
#include "dialogs/RegisterProjectDialogsTypes.h"

#include <memory>
#include <vector>

#include "dialogs/ManageProjectsViewModel.h"
#include "dialogs/ProjectsDialog.h"
#include "dialogs/SaveAssetDialog.h"
#include "dialogs/SaveAssetViewModel.h"
#include "dialogs/SaveSceneDialog.h"
#include "dialogs/SaveSceneViewModel.h"
#include "dialogs/SelectObjectDialog.h"
#include "dialogs/SelectObjectViewModel.h"
#include "dialogs/base/ISaveAssetDialog.h"
#include "dialogs/base/ISelectObjectDialog.h"
#include "platform/binding/AdapterAttribute.h"
#include "platform/binding/BindableAttribute.h"
#include "platform/binding/Sequence.h"
#include "platform/reflection/ModuleBuilder.h"
#include "view_models/RegisterHierarchicalDataViewModel.h"

namespace Arbelt::DaRevadi {

void RegisterProjectDialogsTypes(Reflection::ModuleBuilder& module) {
  using ViewModels::ManageProjectsViewModel;
  using Info = ManageProjectsViewModel::InfoPtr;
  constexpr const char* kViewModels = "Arbelt.DaRevadi.ViewModels";
  // This instance of the hierarchical base, over project info pointers, is the base of
  // ManageProjectsViewModel, so it is registered just before it.
  ViewModels::RegisterHierarchicalDataViewModel<Info>(module);
  // OnCreateProject and OnDestroyProject are the bindable counterparts of the view's CreateProject
  // and DestroyProject events. The names differ by the "On", so a binding has to spell out both
  // sides.
  module.Component<ManageProjectsViewModel, ViewModels::HierarchicalDataViewModel<Info>>(kViewModels,
                                                                                         "ManageProjectsViewModel")
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Field("m_inputDialog", &ManageProjectsViewModel::m_inputDialog)
      .Property("ParentDialog", &ManageProjectsViewModel::ParentDialog)
      .Method("OnCreateProject", &ManageProjectsViewModel::OnCreateProject, ::Binding::Bindable())
      .Method("OnDestroyProject", &ManageProjectsViewModel::OnDestroyProject, ::Binding::Bindable());
  using Row = ManageProjectsViewModel::ProjectInfoViewModel;
  // A row is plain data and not a component. It has its own Bindable attribute so that its Name
  // can be bound for each row separately. The nested name uses "." here, where the dialog settings
  // class uses "+".
  module.Class<Row>(kViewModels, "ManageProjectsViewModel.ProjectInfoViewModel")
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Field("Name", &Row::Name);
  using Views::ManageProjectsView;
  module.Component<ManageProjectsView, Views::HierarchicalDataView>("Arbelt.DaRevadi.Views", "ManageProjectsView")
      .Field("m_createProjectButton", &ManageProjectsView::m_createProjectButton)
      .Field("m_destroyProjectButton", &ManageProjectsView::m_destroyProjectButton)
      .Event("CreateProject", &ManageProjectsView::CreateProject)
      .Event("DestroyProject", &ManageProjectsView::DestroyProject);
  using Binding::Adapters::IEnumerableToIEnumerableOfProjectInfoAdapter;
  // Needed because a Sequence says nothing of its element type, while the project list is a vector
  // of Info. Since typeid must match exactly, a change of container or pointer type in the view
  // model has to be repeated here.
  module.Class<IEnumerableToIEnumerableOfProjectInfoAdapter>("Arbelt.DaRevadi.Binding.Adapters",
                                                             "IEnumerableToIEnumerableOfProjectInfoAdapter")
      .Implements<::Binding::IAdapter>()
      .Attribute(std::make_shared<::Binding::AdapterAttribute>(typeid(::Binding::Sequence), typeid(std::vector<Info>)));
  module.Component<ProjectsDialog, QvCommon::RuntimeWindow>("Arbelt.DaRevadi", "ProjectsDialog")
      .Field("m_inputDialogPrefab", &ProjectsDialog::m_inputDialogPrefab)
      .Field("m_treeView", &ProjectsDialog::m_treeView)
      .Field("ProjectIcon", &ProjectsDialog::ProjectIcon)
      .Field("m_btnNew", &ProjectsDialog::m_btnNew)
      .Field("m_btnDelete", &ProjectsDialog::m_btnDelete);

  using ViewModels::SaveSceneViewModel;
  // ActivateInputField has a getter and a setter both here and on SaveSceneView, so the request
  // for input focus can be set from one side and reset from the other. No interface is named,
  // unlike the save-asset form below.
  module.Component<SaveSceneViewModel, ViewModels::HierarchicalDataViewModel<SaveSceneViewModel::ItemPtr>>(
          kViewModels, "SaveSceneViewModel")
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Property("ActivateInputField", &SaveSceneViewModel::ActivateInputField, &SaveSceneViewModel::SetActivateInputField)
      .Property("SceneName", &SaveSceneViewModel::SceneName, &SaveSceneViewModel::SetSceneName)
      .Property("ParentDialog", &SaveSceneViewModel::ParentDialog);
  using Views::SaveSceneView;
  module.Component<SaveSceneView, Views::View>("Arbelt.DaRevadi.Views", "SaveSceneView")
      .Field("m_inputField", &SaveSceneView::m_inputField)
      .Property("ActivateInputField", &SaveSceneView::ActivateInputField, &SaveSceneView::SetActivateInputField);
  module.Component<SaveSceneDialog, QvCommon::RuntimeWindow>("Arbelt.DaRevadi", "SaveSceneDialog")
      .Field("Input", &SaveSceneDialog::Input)
      .Field("FolderIcon", &SaveSceneDialog::FolderIcon)
      .Field("SceneIcon", &SaveSceneDialog::SceneIcon);

  // Registered ahead of the view model and the window, which both name it in Implements.
  module.Interface<ISaveAssetDialog>("Arbelt.DaRevadi", "ISaveAssetDialog");
  using ViewModels::SaveAssetViewModel;
  // SelectSavedAssets and the asset itself belong to the contract but are not reflected here, so
  // they are set from code through ISaveAssetDialog and not by a binding.
  module.Component<SaveAssetViewModel, ViewModels::HierarchicalDataViewModel<SaveAssetViewModel::ItemPtr>>(
          kViewModels, "SaveAssetViewModel")
      .Implements<ISaveAssetDialog>()
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Property("ActivateInputField", &SaveAssetViewModel::ActivateInputField, &SaveAssetViewModel::SetActivateInputField)
      .Property("AssetName", &SaveAssetViewModel::AssetName, &SaveAssetViewModel::SetAssetName)
      .Property("AssetIcon", &SaveAssetViewModel::AssetIcon, &SaveAssetViewModel::SetAssetIcon)
      .Property("ParentDialog", &SaveAssetViewModel::ParentDialog);
  // The registered base is RuntimeWindow, although the C++ class derives from SaveToFolderWindow.
  // The inherited Input and FolderIcon are therefore listed here beside the class's own
  // DefaultAssetIcon. The logic pointer, the started flag and the close connection are run-time
  // state and stay out.
  module.Component<SaveAssetDialog, QvCommon::RuntimeWindow>("Arbelt.DaRevadi", "SaveAssetDialog")
      .Implements<ISaveAssetDialog>()
      .Field("Input", &SaveAssetDialog::Input)
      .Field("FolderIcon", &SaveAssetDialog::FolderIcon)
      .Field("DefaultAssetIcon", &SaveAssetDialog::DefaultAssetIcon);

  module.Interface<ISelectObjectDialog>("Arbelt.DaRevadi", "ISelectObjectDialog");
  using ViewModels::SelectObjectViewModel;
  // The tab choice and the filter text are writable properties, so bound controls can set them.
  // The window below registers fields for a filter and a toggle of its own instead.
  module.Component<SelectObjectViewModel, ViewModels::HierarchicalDataViewModel<SelectObjectViewModel::ItemPtr>>(
          kViewModels, "SelectObjectViewModel")
      .Implements<ISelectObjectDialog>()
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Property("ParentDialog", &SelectObjectViewModel::ParentDialog)
      .Property("IsAssetsTabSelected", &SelectObjectViewModel::IsAssetsTabSelected,
                &SelectObjectViewModel::SetIsAssetsTabSelected)
      .Property("FilterText", &SelectObjectViewModel::FilterText, &SelectObjectViewModel::SetFilterText);
  module.Component<SelectObjectDialog, QvCommon::RuntimeWindow>("Arbelt.DaRevadi", "SelectObjectDialog")
      .Implements<ISelectObjectDialog>()
      .Field("m_filter", &SelectObjectDialog::m_filter)
      .Field("m_treeView", &SelectObjectDialog::m_treeView)
      .Field("m_toggleAssets", &SelectObjectDialog::m_toggleAssets);
}

}  // namespace Arbelt::DaRevadi
