#pragma once
// The manage-projects dialog's content in view-model form: a flat list of the store's projects that drives its
// dialog frame through ParentDialog (OK reads "Open"), with Create and Delete commands; what they do is
// ProjectsDialogLogic's, shared with the window form.

#include <memory>
#include <optional>
#include <vector>

#include "dialogs/DialogViewModel.h"
#include "dialogs/SelectOnlyList.h"
#include "dialogs/InputViewModel.h"
#include "dialogs/ProjectsDialogLogic.h"
#include "platform/binding/IAdapter.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "project_store/ProjectInfo.h"
#include "view_models/HierarchicalDataView.h"
#include "view_models/HierarchicalDataViewModel.h"

namespace Arbelt::DaRevadi::ViewModels {

class ManageProjectsViewModel : public HierarchicalDataViewModel<std::shared_ptr<QvSL::ProjectInfo>>,
                                private ProjectsDialogLogic::Form {
 public:
  using InfoPtr = std::shared_ptr<QvSL::ProjectInfo>;
  using Base = HierarchicalDataViewModel<InfoPtr>;

  // A list row's bindable shape; the rows show a project's Name.
  struct ProjectInfoViewModel {
    std::string Name;
  };

  // The name prompt's content: copied for every prompt; set when the scene is built.
  VornEngine::Ref<InputViewModel> m_inputDialog;

  ManageProjectsViewModel() = default;
  ManageProjectsViewModel(const ManageProjectsViewModel&) = delete;
  ManageProjectsViewModel& operator=(const ManageProjectsViewModel&) = delete;

  // Made on the first read.
  const std::shared_ptr<DialogViewModel>& ParentDialog() const;
  // The listed projects in display order; empty before the first load.
  const std::vector<InfoPtr>& ProjectInfo() const;
  // The dialog's shared steps, from the first frame to destruction; null otherwise.
  ProjectsDialogLogic* Logic() const { return m_logic.get(); }

  // ---- Data source: one flat list ----
  UIControls::HierarchicalDataFlags GetFlags() override { return SelectOnlyListFlags(); }
  UIControls::HierarchicalDataItemFlags GetItemFlags(const InfoPtr&) override {
    return UIControls::HierarchicalDataItemFlags::CanSelect;
  }
  bool HasChildren(const InfoPtr& parent) override { return !parent; }
  std::optional<std::vector<InfoPtr>> GetChildren(const InfoPtr&) override { return ProjectInfo(); }
  int IndexOf(const InfoPtr& parent, const InfoPtr& item) override;

  // ---- Bindable commands ----
  void OnCreateProject();
  void OnDestroyProject();
  // The OK path: the dialog's OK handler decides.
  void OnItemDoubleClick() override { ParentDialog()->Close(true); }

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  // ---- ProjectsDialogLogic::Form ----
  void ShowProjects() override { BindData(); }
  void ShowAdded(int index) override;
  void ShowRemoved(const InfoPtr& project) override;
  void SelectProject(const InfoPtr& project, bool scrollIntoView) override;
  InfoPtr SelectedProject() const override { return SelectedItem(); }
  void SetInteractable(bool value) override { ParentDialog()->SetIsInteractable(value); }
  VornEngine::Transform* CreatePrompt() override;
  std::string PromptText(VornEngine::Transform& prompt) const override;

  mutable std::shared_ptr<DialogViewModel> m_parentDialog;
  std::shared_ptr<ProjectsDialogLogic> m_logic;
  VornEngine::Connection m_ok;
};

}  // namespace Arbelt::DaRevadi::ViewModels

namespace Arbelt::DaRevadi::Views {

// Adds the Create and Delete buttons to the view base; the view binds CreateProject to OnCreateProject and
// DestroyProject to OnDestroyProject.
class ManageProjectsView : public HierarchicalDataView {
 public:
  VornEngine::Event<> CreateProject;
  VornEngine::Event<> DestroyProject;
  VornEngine::Ref<VornEngine::UI::Button> m_createProjectButton;
  VornEngine::Ref<VornEngine::UI::Button> m_destroyProjectButton;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnCreateClick() { CreateProject.Raise(); }
  void OnDestroyClick() { DestroyProject.Raise(); }
};

}  // namespace Arbelt::DaRevadi::Views

namespace Arbelt::DaRevadi::Binding::Adapters {

// Any sequence as a sequence of project records, each item checked at once: null stays null; a value that is no
// sequence, or an item that is no ProjectInfo, throws InvalidCastException.
class IEnumerableToIEnumerableOfProjectInfoAdapter final : public ::Binding::IAdapter {
 public:
  Reflection::Value Convert(const Reflection::Value& value, const ::Binding::AdapterOptions* options) const override;
};

}  // namespace Arbelt::DaRevadi::Binding::Adapters
