#pragma once
// What the manage-projects dialog does, shared by its view-model form (ManageProjectsViewModel) and its window form
// (ProjectsDialog) so that their checks and messages cannot drift apart: the store's projects sorted by name,
// loading them, opening the selected one, creating one through a name prompt and deleting one after a
// confirmation. Every store call goes through the store's one-at-a-time interface and holds the editor busy. A typed
// name reaches the store only after ProjectItem::CheckUserName and a duplicate check ignoring case (a case-blind
// file system would take "abc" and "ABC" for one project). While one of the dialog's own loads, creations or
// deletions runs, Create and Delete do nothing: the list they would act on is about to change.
//
// Owned through a shared pointer by its form; a running step keeps it alive, and a form that goes away detaches
// first, so a step that ends later changes nothing on screen (an open's failure is still reported).

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ILocalization.h"
#include "core/IQvE.h"
#include "core/InterfaceRef.h"
#include "editor_shell/IWindowManager.h"
#include "platform/engine/Task.h"
#include "project_store/IProjectAsync.h"
#include "project_store/ProjectInfo.h"

namespace VornEngine {
class Transform;
}

namespace Arbelt::DaRevadi {

class ProjectsDialogLogic : public std::enable_shared_from_this<ProjectsDialogLogic> {
 public:
  using InfoPtr = std::shared_ptr<QvSL::ProjectInfo>;

  // How a form shows what the logic did to the list.
  class Form {
   public:
    // The whole list again (after a load).
    virtual void ShowProjects() = 0;
    // Projects()[index] is new; the logic selects it afterwards.
    virtual void ShowAdded(int index) = 0;
    // The project left Projects().
    virtual void ShowRemoved(const InfoPtr& project) = 0;
    // Null clears the selection.
    virtual void SelectProject(const InfoPtr& project, bool scrollIntoView) = 0;
    virtual InfoPtr SelectedProject() const = 0;
    virtual void SetInteractable(bool value) = 0;
    // A new copy of the name prompt's content for each prompt, and the text typed into one.
    virtual VornEngine::Transform* CreatePrompt() = 0;
    virtual std::string PromptText(VornEngine::Transform& prompt) const = 0;

   protected:
    ~Form() = default;
  };

  struct Options {
    // The prompt's least size and, when set, its preferred size (else the content's).
    float promptMinWidth = 150;
    float promptMinHeight = 100;
    std::optional<float> promptPreferredWidth;
    std::optional<float> promptPreferredHeight;
    // A failed load is always logged; the window form also tells the user.
    bool showLoadFailure = false;
  };

  // The store, the window manager, the localization and the editor are resolved from IOC here.
  ProjectsDialogLogic(Form& form, Options options);
  // The form is going: nothing is shown through it any more.
  void Detach() { m_form = nullptr; }

  const std::vector<InfoPtr>& Projects() const { return m_projects; }
  // One of the dialog's own loads, creations or deletions is running.
  bool IsRunning() const { return m_running > 0; }
  std::string Text(const char* id, const char* fallback) const;

  // Lists the store's projects and selects the open one (same name, ordinal), else the first. False after a
  // failure, the list as it was. The form takes no input meanwhile.
  VornEngine::Task<bool> LoadAsync();
  // The dialog's OK: false (keep the dialog open) with nothing selected; otherwise the selected project starts to
  // open and the dialog may close.
  bool Ok();
  // Asks for a name (the form's prompt) and creates the project under it.
  void CreateProject();
  // Asks before deleting the selected project.
  void DeleteProject();

  // Why a typed project name is refused, none when the store may have it (the empty name is the caller's case).
  std::optional<std::string> CheckNewName(const std::string& name) const;

 private:
  class Running;

  // The prompt's OK: false keeps the prompt open.
  bool AcceptNewName(const std::string& name);
  VornEngine::Task<> OpenAsync(InfoPtr project);
  VornEngine::Task<> CreateAsync(std::string name);
  VornEngine::Task<> DeleteAsync(InfoPtr project);
  void Place(const InfoPtr& created);
  void Take(const InfoPtr& deleted, std::size_t index);
  void Report(const std::string& header, std::exception_ptr failure) const;

  Form* m_form;
  Options m_options;
  QvCommon::InterfaceRef<QvSL::IProjectAsync> m_project;
  QvCommon::InterfaceRef<QvCommon::IWindowManager> m_windowManager;
  QvCommon::InterfaceRef<QvCommon::ILocalization> m_localization;
  QvCommon::InterfaceRef<QvCommon::IQvE> m_editor;
  std::vector<InfoPtr> m_projects;
  int m_running = 0;
};

}  // namespace Arbelt::DaRevadi
