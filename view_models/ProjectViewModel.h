#pragma once
// The project window's view model: joins the folder tree and the contents list. The tree's selection (or a search
// text, over every folder) decides what the list shows; renames and deletions made in either pane go to the store;
// selecting assets loads them into the editor's selection; opening a folder or a scene follows it; and the store's
// completion events keep both panes in step.

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "core/InterfaceRef.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"
#include "project_store/IProjectAsync.h"
#include "project_store/ProjectItem.h"
#include "view_models/ViewModel.h"

namespace Arbelt::DaRevadi::ViewModels {

class ProjectFolderViewModel;
class ProjectTreeViewModel;

class ProjectViewModel : public ViewModel {
 public:
  using ItemPtr = std::shared_ptr<QvSL::ProjectItem>;
  using ItemList = std::vector<ItemPtr>;

  ProjectViewModel() = default;
  ProjectViewModel(const ProjectViewModel&) = delete;
  ProjectViewModel& operator=(const ProjectViewModel&) = delete;

  const std::string& FilterText() const { return m_filterText; }
  void SetFilterText(std::string value);
  ProjectTreeViewModel* ProjectTree() const { return m_projectTree.Get(); }
  ProjectFolderViewModel* ProjectFolder() const { return m_projectFolder.Get(); }
  QvSL::IProjectAsync* Project() const { return m_project.Get(); }
  // The panes a layout assigns; unset ones are found among the children at the first frame.
  void SetPanes(ProjectTreeViewModel* tree, ProjectFolderViewModel* folder);

  // ---- The running steps, for callers that wait for them ----
  VornEngine::Task<> DataBindAsync(ItemList folders, std::string searchPattern, bool clear);
  VornEngine::Task<> RenameAsync(ItemPtr item, std::string oldName);
  VornEngine::Task<> LoadSelectionAsync(ItemList items);
  VornEngine::Task<> OpenSceneAsync(ItemPtr scene);

 protected:
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDisable() override;

 private:
  void Init();
  void Subscribe();
  void ApplyFilter(bool clear);
  void OnTreeSelectionChanged();
  void OnItemRenamed(const ItemPtr& item, const std::string& oldName);
  void OnItemsRemoved(const ItemList& items);
  void OnFolderSelectionChanged();
  void OnFolderOpen(const ItemPtr& item);
  void OnOpenProjectCompleted();
  void OnCloseProjectCompleted();
  void OnImportCompleted();
  void OnDeleteCompleted(const ItemList& items);
  void OnCreateFoldersCompleted(const ItemList& folders);
  void OnMoveCompleted(const ItemList& oldParents, const ItemList& items);
  void OnDuplicateCompleted(const ItemList& duplicates);
  std::string Text(const char* id, const char* fallback) const;
  void ReportRenameFailure(std::exception_ptr failure) const;
  void ReportSceneFailure(const QvSL::ProjectItem& scene, std::exception_ptr failure) const;

  VornEngine::Ref<ProjectTreeViewModel> m_projectTree;
  VornEngine::Ref<ProjectFolderViewModel> m_projectFolder;
  bool m_tryToChangeSelectedFolder = false;
  std::string m_filterText;
  QvCommon::InterfaceRef<QvSL::IProjectAsync> m_project;
  bool m_isStarted = false;
  // Each listing takes the next number; only the latest may set the list, so a slow earlier answer cannot
  // overwrite a newer one.
  int m_listing = 0;
  // On while the store's own deletion takes rows out: those removals must not ask the store to delete again.
  bool m_applyingStoreDeletion = false;
  std::vector<VornEngine::ScopedConnection> m_connections;
};

}  // namespace Arbelt::DaRevadi::ViewModels
