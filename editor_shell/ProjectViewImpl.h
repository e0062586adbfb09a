#pragma once
// The project window's logic: it turns the tree's and the folder list's events into store calls (renames,
// deletions, loading the list's selected assets, opening scenes) and the store's completion events back into both.
// The tree chooses the folders the list shows; a filter text, 0.3 s after its last change, shows every asset of the
// project whose name contains it instead. Only the latest of overlapping fillings sets the list.

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/ILocalization.h"
#include "core/InterfaceRef.h"
#include "editor_shell/IQvStudio.h"
#include "editor_shell/IWindowManager.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Task.h"
#include "platform/ui/InputField.h"
#include "project_store/IProjectAsync.h"
#include "project_store/ProjectItem.h"

namespace Arbelt::QvCommon {
class IResourcePreviewUtility;
}

namespace Arbelt::DaRevadi {

class ProjectFolderViewImpl;
class ProjectTreeEventArgs;
class ProjectTreeRenamedEventArgs;
class ProjectTreeViewImpl;
class ProjectView;
template <class T>
class SelectionChangedArgs;

class ProjectViewImpl : public VornEngine::ScriptBehaviour {
 public:
  using ItemPtr = std::shared_ptr<QvSL::ProjectItem>;
  using Items = std::vector<ItemPtr>;

  ProjectViewImpl() = default;
  // Added to a live window, never copied with a template: its subscriptions are its own.
  ProjectViewImpl(const ProjectViewImpl&) = delete;
  ProjectViewImpl& operator=(const ProjectViewImpl&) = delete;

  QvSL::IProjectAsync* Project() const { return m_project.Get(); }
  QvCommon::IQvStudio* Editor() const { return m_editor.Get(); }
  ProjectView* Window() const { return m_projectView.Get(); }
  ProjectTreeViewImpl* ProjectTree() const { return m_projectTree.Get(); }
  ProjectFolderViewImpl* ProjectFolder() const { return m_projectFolder.Get(); }
  VornEngine::UI::InputField* FilterInput() const { return m_filterInput.Get(); }

  // The running steps, for callers that wait for them.
  VornEngine::Task<> FillAsync(Items folders, std::string pattern);
  VornEngine::Task<> OpenSceneAsync(ItemPtr scene);
  VornEngine::Task<> LoadSelectionAsync(Items items);
  VornEngine::Task<> RenameAsync(ItemPtr item, std::string oldName);

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnUpdate() override;

 private:
  void Subscribe();
  void OnFilterChanged(std::string text);
  void ApplyFilter();
  VornEngine::Routine CoSelectRoot();
  VornEngine::Routine CoSetItems(int generation, Items folders, Items assets);
  void OnTreeSelectionChanged(SelectionChangedArgs<QvSL::ProjectItem>& args);
  void OnFolderDoubleClick(ProjectTreeEventArgs& args);
  void OnFolderSelectionChanged(ProjectTreeEventArgs& args);
  void OnRenamed(ProjectTreeRenamedEventArgs& args, bool fromFolderList);
  void OnDeleted(ProjectTreeEventArgs& args);
  void ClearActiveObject(bool withoutUndo);

  void OnProjectOpened();
  void OnProjectClosed();
  void OnImported();
  void OnDeleteCompleted(const Items& deleted);
  void OnFoldersCreated(const Items& folders);
  void OnMoveCompleted(const Items& oldParents, const Items& moved);
  void OnSaveCompleted(const Items& saved, bool userAction, bool hasError);
  void OnDuplicateCompleted(const Items& duplicates);

  QvCommon::InterfaceRef<QvSL::IProjectAsync> m_project;
  QvCommon::InterfaceRef<QvCommon::IQvStudio> m_editor;
  VornEngine::Ref<ProjectView> m_projectView;
  VornEngine::Ref<ProjectTreeViewImpl> m_projectTree;
  VornEngine::Ref<ProjectFolderViewImpl> m_projectFolder;
  VornEngine::Ref<VornEngine::UI::InputField> m_filterInput;
  QvCommon::InterfaceRef<QvCommon::IWindowManager> m_windowManager;
  QvCommon::InterfaceRef<QvCommon::ILocalization> m_localization;
  QvCommon::InterfaceRef<QvCommon::IResourcePreviewUtility> m_resourcePreview;
  std::string m_filter;
  bool m_tryToChangeSelectedFolder = false;
  float m_applyFilterTime = 0.0f;

  // Each filling of the list takes the next number; only the latest may set the list.
  int m_fillGeneration = 0;
  bool m_started = false;
  // On while the store's own deletions take rows out.
  bool m_applyingStoreDeletion = false;
  std::vector<VornEngine::ScopedConnection> m_connections;
};

}  // namespace Arbelt::DaRevadi
