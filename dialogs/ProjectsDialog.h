#pragma once
// The manage-projects dialog's window form (an OpenProject window inside a dialog frame): it works its project
// list, a virtualizing tree view used as a flat list, and its New and Delete buttons directly; what they do is
// ProjectsDialogLogic's, shared with the view-model form. The buttons listen only after a successful load.

#include <memory>
#include <string>

#include "core/RuntimeWindow.h"
#include "dialogs/ProjectsDialogLogic.h"
#include "editor_shell/InputDialog.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"
#include "platform/ui/Button.h"
#include "ui_controls/Dialog.h"
#include "ui_controls/VirtualizingTreeView.h"

namespace VornEngine {
class Sprite;
}

namespace Arbelt::DaRevadi {

class ProjectsDialog : public QvCommon::RuntimeWindow, private ProjectsDialogLogic::Form {
 public:
  using InfoPtr = ProjectsDialogLogic::InfoPtr;

  // ---- Set when the scene is built ----
  VornEngine::Ref<InputDialog> m_inputDialogPrefab;
  VornEngine::Ref<UIControls::VirtualizingTreeView> m_treeView;
  VornEngine::Ref<VornEngine::Sprite> ProjectIcon;
  VornEngine::Ref<VornEngine::UI::Button> m_btnNew;
  VornEngine::Ref<VornEngine::UI::Button> m_btnDelete;

  // The tree view's selected project; null without one.
  InfoPtr SelectedProject() const override;
  // The dialog's shared steps, from the first frame to destruction; null otherwise.
  ProjectsDialogLogic* Logic() const { return m_logic.get(); }

 protected:
  void AwakeOverride() override;
  void OnFirstFrame() override;
  void OnDestroyOverride() override;

 private:
  VornEngine::Task<> LoadAsync();
  void OnCreateProjectClick();
  void OnDestroyProjectClick();
  void OnItemDataBinding(UIControls::VirtualizingTreeViewItemDataBindingArgs& args) const;
  void ListenToButtons(bool listen);

  // ---- ProjectsDialogLogic::Form ----
  void ShowProjects() override;
  void ShowAdded(int index) override;
  void ShowRemoved(const InfoPtr& project) override;
  void SelectProject(const InfoPtr& project, bool scrollIntoView) override;
  void SetInteractable(bool value) override;
  VornEngine::Transform* CreatePrompt() override;
  std::string PromptText(VornEngine::Transform& prompt) const override;

  VornEngine::Ref<UIControls::Dialog> m_parentDialog;
  std::shared_ptr<ProjectsDialogLogic> m_logic;
  VornEngine::Connection m_ok;
  VornEngine::Connection m_itemDataBinding;
  VornEngine::Connection m_itemDoubleClick;
  bool m_listening = false;
};

}  // namespace Arbelt::DaRevadi
