#include "editor_shell/RegisterProjectWindowTypes.h"

#include "core/RuntimeWindow.h"
#include "editor_shell/AssetLibraryImportStatus.h"
#include "editor_shell/AssetLibraryImportToggle.h"
#include "editor_shell/IProjectFolder.h"
#include "editor_shell/IProjectTree.h"
#include "editor_shell/ProjectFolderView.h"
#include "editor_shell/ProjectFolderViewImpl.h"
#include "editor_shell/ProjectFolderViewInput.h"
#include "editor_shell/ProjectItemView.h"
#include "editor_shell/ProjectTreeEventArgs.h"
#include "editor_shell/ProjectTreeView.h"
#include "editor_shell/ProjectTreeViewImpl.h"
#include "editor_shell/ProjectTreeViewInput.h"
#include "editor_shell/ProjectView.h"
#include "editor_shell/ProjectViewImpl.h"
#include "platform/reflection/ModuleBuilder.h"

namespace Arbelt::DaRevadi {

void RegisterProjectWindowTypes(Reflection::ModuleBuilder& module) {
  constexpr const char* kNamespace = "Arbelt.DaRevadi";
  module.Interface<IProjectTree>(kNamespace, "IProjectTree");
  module.Class<ProjectTreeEventArgs>(kNamespace, "ProjectTreeEventArgs");
  module.Class<ProjectTreeCancelEventArgs>(kNamespace, "ProjectTreeCancelEventArgs").Base<ProjectTreeEventArgs>();
  module.Class<ProjectTreeRenamedEventArgs>(kNamespace, "ProjectTreeRenamedEventArgs").Base<ProjectTreeEventArgs>();
  module.Class<ProjectTreeContextMenuEventArgs>(kNamespace, "ProjectTreeContextMenuEventArgs")
      .Base<ProjectTreeEventArgs>();
  module.Component<ProjectTreeView, QvCommon::RuntimeWindow>(kNamespace, "ProjectTreeView")
      .Field("TreeViewPrefab", &ProjectTreeView::TreeViewPrefab)
      .Field("FolderIcon", &ProjectTreeView::FolderIcon)
      .Field("ExposedFolderIcon", &ProjectTreeView::ExposedFolderIcon)
      .Field("ShowRootFolder", &ProjectTreeView::ShowRootFolder);
  module.Component<ProjectTreeViewImpl, VornEngine::ScriptBehaviour>(kNamespace, "ProjectTreeViewImpl")
      .Implements<IProjectTree>();
  module.Component<ProjectTreeViewInput, VornEngine::ScriptBehaviour>(kNamespace, "ProjectTreeViewInput");
  module.Interface<IProjectFolder>(kNamespace, "IProjectFolder");
  module.Component<ProjectFolderView, QvCommon::RuntimeWindow>(kNamespace, "ProjectFolderView")
      .Field("ListBoxPrefab", &ProjectFolderView::ListBoxPrefab);
  module.Component<ProjectFolderViewImpl, VornEngine::ScriptBehaviour>(kNamespace, "ProjectFolderViewImpl")
      .Implements<IProjectFolder>();
  module.Component<ProjectFolderViewInput, VornEngine::ScriptBehaviour>(kNamespace, "ProjectFolderViewInput");
  module.Component<ProjectView, QvCommon::RuntimeWindow>(kNamespace, "ProjectView")
      .Field("m_projectTree", &ProjectView::m_projectTree)
      .Field("m_projectResources", &ProjectView::m_projectResources)
      .Field("m_filterInput", &ProjectView::m_filterInput);
  module.Component<ProjectViewImpl, VornEngine::ScriptBehaviour>(kNamespace, "ProjectViewImpl");
  module.Component<ProjectItemView, VornEngine::ScriptBehaviour>(kNamespace, "ProjectItemView")
      .Field("m_imgPreview", &ProjectItemView::m_imgPreview);
  module.Component<AssetLibraryImportStatus, VornEngine::ScriptBehaviour>(kNamespace, "AssetLibraryImportStatus")
      .Field("m_statusNone", &AssetLibraryImportStatus::m_statusNone)
      .Field("m_statusNew", &AssetLibraryImportStatus::m_statusNew)
      .Field("m_statusWarning", &AssetLibraryImportStatus::m_statusWarning)
      .Field("m_statusOverwrite", &AssetLibraryImportStatus::m_statusOverwrite);
  module.Component<AssetLibraryImportToggle, VornEngine::ScriptBehaviour>(kNamespace, "AssetLibraryImportToggle");
}

}  // namespace Arbelt::DaRevadi
