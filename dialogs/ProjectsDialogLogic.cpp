/*
 * Runs the load, open, create and delete steps of the project list as coroutines that are started
 * and not waited for by the button and dialog handlers. Each step takes a shared pointer to the
 * logic first, calls the store inside a busy scope, carries any exception out of that scope and
 * reports it afterwards. The form pointer can become null at any await, so it is tested again
 * before the list or the screen changes. The sorted list is changed before the form is told, since
 * the form reads it back. Load, create and delete are also counted, and the count holds back new
 * creations and deletions.
 */
#include "dialogs/ProjectsDialogLogic.h"

#include <algorithm>
#include <utility>

#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "editor_shell/BusyScope.h"
#include "editor_shell/FailureText.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Dispatcher.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ScopeGuard.h"
#include "platform/engine/Transform.h"
#include "platform/formats/CultureText.h"
#include "project_store/ProjectItem.h"

namespace Arbelt::DaRevadi {

using InfoPtr = ProjectsDialogLogic::InfoPtr;

namespace {

std::string NameOf(const InfoPtr& project) { return project->Name.value_or(""); }

// The one ordering of the list: the load sorts by it and Place searches by it, so both must keep
// using the same comparison.
bool NameLess(const InfoPtr& a, const InfoPtr& b) {
  return Formats::CultureText::CompareCulture(NameOf(a), NameOf(b)) < 0;
}

// "{0}" stands for the argument; a translation is no format string, so nothing else in it is read.
std::string WithName(std::string text, const std::string& name) {
  // Only the first "{0}" is replaced: in "Delete {0} project?" it is found at 7, and the name
  // "Demo" gives "Delete Demo project?". A text without it comes back unchanged, and braces inside
  // the name are not looked at again.
  const std::size_t at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, name);
  return text;
}

}  // namespace

// Counts one of the dialog's own store steps from its start to its end, however it ends.
class ProjectsDialogLogic::Running {
 public:
  explicit Running(ProjectsDialogLogic& logic) : m_logic(logic) { ++m_logic.m_running; }
  ~Running() { --m_logic.m_running; }
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;

 private:
  // A plain reference is enough because each step declares its Running after its own shared
  // pointer to the logic; locals die in reverse order, so the count drops while the logic still
  // exists.
  ProjectsDialogLogic& m_logic;
};

ProjectsDialogLogic::ProjectsDialogLogic(Form& form, Options options)
    : m_form(&form),
      m_options(std::move(options)),
      m_project(QvCommon::IOC::Resolve<QvSL::IProjectAsync>()),
      m_windowManager(QvCommon::IOC::Resolve<QvCommon::IWindowManager>()),
      m_localization(QvCommon::IOC::Resolve<QvCommon::ILocalization>()),
      m_editor(QvCommon::IOC::Resolve<QvCommon::IQvE>()) {}

std::string ProjectsDialogLogic::Text(const char* id, const char* fallback) const {
  return QvCommon::ILocalizationExt::GetString(m_localization.Get(), id, std::string(fallback));
}

void ProjectsDialogLogic::Report(const std::string& header, std::exception_ptr failure) const {
  // Logged first, so the failure is recorded even when there is no window manager to show it.
  VornEngine::Debug::LogException(failure);
  if (QvCommon::IWindowManager* wm = m_windowManager.Get()) wm->MessageBox(header, FailureText(failure), {});
}

// ---- Loading ----

VornEngine::Task<bool> ProjectsDialogLogic::LoadAsync() {
  const std::shared_ptr<ProjectsDialogLogic> self = shared_from_this();
  Running running(*this);
  if (m_form) m_form->SetInteractable(false);
  // Runs on success and failure alike, and reads m_form only then, so a form detached during the
  // load is not touched.
  VornEngine::ScopeGuard interactable([this] {
    if (m_form) m_form->SetInteractable(true);
  });
  // Kept outside the block so that the busy scope has ended before the failure is shown.
  std::exception_ptr failure;
  {
    BusyScope busy(m_editor.Get());
    try {
      QvSL::IProjectAsync* project = m_project.Get();
      if (!project) throw VornEngine::InvalidOperationException("No project store is registered");
      std::vector<InfoPtr> listed = co_await project->Safe().GetProjectsAsync(VornEngine::CancellationToken());
      // Null entries must go before the sort, because NameOf dereferences every project it is
      // given.
      std::erase(listed, nullptr);
      std::stable_sort(listed.begin(), listed.end(), NameLess);
      // If the form went away during the await, the list stays as it was, yet the result is still
      // true; the caller checks for itself whether its window is left.
      if (m_form) {
        m_projects = std::move(listed);
        m_form->ShowProjects();
        const InfoPtr open = m_project ? m_project->State().ProjectInfo() : nullptr;
        auto selected = std::find_if(m_projects.begin(), m_projects.end(), [&](const InfoPtr& p) {
          return open && p->Name == open->Name;
        });
        // With "Alpha", "Beta" and "Gamma" listed and "Beta" open, "Beta" is selected; with no
        // open project or an unlisted one, "Alpha" is. An empty list still gives end here, which
        // becomes null below and clears the selection.
        if (selected == m_projects.end()) selected = m_projects.begin();
        m_form->SelectProject(selected == m_projects.end() ? nullptr : *selected, false);
      }
    } catch (...) {
      failure = std::current_exception();
    }
  }
  if (!failure) co_return true;
  if (m_options.showLoadFailure) {
    Report(Text("ID_DaRevadi_ProjectsDialog_UnableToGetProjects", "Unable to get projects"), failure);
  } else {
    VornEngine::Debug::LogException(failure);
  }
  co_return false;
}

// ---- Opening ----

bool ProjectsDialogLogic::Ok() {
  const InfoPtr selected = m_form ? m_form->SelectedProject() : nullptr;
  if (!selected) return false;
  // True only means that the opening has begun. A failure comes later, as a message from
  // OpenAsync.
  OpenAsync(selected).Forget();
  return true;
}

// The project is taken by value, so the coroutine's frame owns a pointer to it after Ok has
// returned. No Running is made here, so an open does not count for IsRunning.
VornEngine::Task<> ProjectsDialogLogic::OpenAsync(InfoPtr project) {
  const std::shared_ptr<ProjectsDialogLogic> self = shared_from_this();
  if (QvCommon::IQvE* editor = m_editor.Get()) editor->SetIsPlaying(false);
  std::exception_ptr failure;
  {
    BusyScope busy(m_editor.Get());
    try {
      QvSL::IProjectAsync* store = m_project.Get();
      if (!store) throw VornEngine::InvalidOperationException("No project store is registered");
      co_await store->Safe().OpenProjectAsync(NameOf(project), QvSL::OpenProjectFlags::Default,
                                              VornEngine::CancellationToken());
    } catch (...) {
      failure = std::current_exception();
    }
  }
  // The failure is handled down here rather than in the catch block because C++ allows no co_await
  // inside a handler.
  if (!failure) co_return;
  // The dialog closes once OK returns; a failure known at once would show its message inside it and go with it.
  co_await VornEngine::Dispatcher::Yield();
  Report(Text("ID_DaRevadi_ProjectsDialog_UnableToOpenProject", "Unable to open project"), failure);
}

// ---- Creating ----

std::optional<std::string> ProjectsDialogLogic::CheckNewName(const std::string& name) const {
  if (std::optional<std::string> reason = QvSL::ProjectItem::CheckUserName(name)) return reason;
  // With "Demo" in the list, "demo" is refused as well. Only the loaded list is searched; the
  // store is not asked.
  const bool listed = std::any_of(m_projects.begin(), m_projects.end(), [&](const InfoPtr& p) {
    return Formats::CultureText::EqualsIgnoreCase(NameOf(p), name);
  });
  if (listed)
    return Text("ID_DaRevadi_ProjectsDialog_ProjectWithSameNameExists", "Project with the same name already exists");
  return std::nullopt;
}

void ProjectsDialogLogic::CreateProject() {
  QvCommon::IWindowManager* wm = m_windowManager.Get();
  if (!m_form || !wm || IsRunning()) return;
  VornEngine::Transform* prompt = m_form->CreatePrompt();
  if (!prompt) return;
  prompt->SceneObject()->SetActive(true);
  const std::shared_ptr<ProjectsDialogLogic> self = shared_from_this();
  // Lets the OK handler notice that the prompt has been destroyed; the name then counts as empty
  // and is refused.
  VornEngine::Ref<VornEngine::Transform> typed(prompt);
  // The handler owns a share of the logic, so the logic stays valid for as long as the prompt
  // keeps the handler, even if the dialog behind it closes.
  auto ok = [self, typed](UIControls::Dialog*, UIControls::DialogCancelArgs& args) {
    const std::string name = typed && self->m_form ? self->m_form->PromptText(*typed.Get()) : std::string();
    args.Cancel = !self->AcceptNewName(name);
  };
  auto cancel = [](UIControls::Dialog*, UIControls::DialogCancelArgs&) {};
  const std::string header = Text("ID_DaRevadi_ProjectsDialog_CreateProject", "Create Project");
  const std::string okText = Text("ID_DaRevadi_ProjectsDialog_Btn_Create", "Create");
  const std::string cancelText = Text("ID_DaRevadi_ProjectsDialog_Btn_Cancel", "Cancel");
  // Both preferred sizes are needed; if only one is set, it is ignored and the other overload is
  // used.
  if (m_options.promptPreferredWidth && m_options.promptPreferredHeight) {
    wm->Dialog(header, prompt, ok, okText, cancel, cancelText, m_options.promptMinWidth, m_options.promptMinHeight,
               *m_options.promptPreferredWidth, *m_options.promptPreferredHeight, false);
  } else {
    wm->Dialog(header, prompt, ok, okText, cancel, cancelText, false, m_options.promptMinWidth,
               m_options.promptMinHeight);
  }
}

bool ProjectsDialogLogic::AcceptNewName(const std::string& name) {
  // Tested again because the prompt was open in the meantime: the form may have gone or another
  // step begun. An empty name keeps the prompt open without a message.
  if (!m_form || IsRunning() || name.empty()) return false;
  if (const std::optional<std::string> refusal = CheckNewName(name)) {
    if (QvCommon::IWindowManager* wm = m_windowManager.Get())
      wm->MessageBox(Text("ID_DaRevadi_ProjectsDialog_UnableToCreateProject", "Unable to create project"), *refusal,
                     {});
    return false;
  }
  // The prompt closes before the store has answered, so a failure there is reported by CreateAsync
  // in a message of its own.
  CreateAsync(name).Forget();
  return true;
}

VornEngine::Task<> ProjectsDialogLogic::CreateAsync(std::string name) {
  const std::shared_ptr<ProjectsDialogLogic> self = shared_from_this();
  Running running(*this);
  std::exception_ptr failure;
  {
    BusyScope busy(m_editor.Get());
    try {
      QvSL::IProjectAsync* store = m_project.Get();
      if (!store) throw VornEngine::InvalidOperationException("No project store is registered");
      const InfoPtr created = co_await store->Safe().CreateProjectAsync(name, VornEngine::CancellationToken());
      // With the form gone, the project exists in the store but is not entered in this list.
      if (created && m_form) Place(created);
    } catch (...) {
      failure = std::current_exception();
    }
  }
  if (failure) Report(Text("ID_DaRevadi_ProjectsDialog_UnableToCreateProject", "Unable to create project"), failure);
}

void ProjectsDialogLogic::Place(const InfoPtr& created) {
  // Finds the place after all names that compare equal, which needs the list sorted by NameLess.
  // "Beta" put into "Alpha", "Gamma" lands at index 1.
  const auto at = std::upper_bound(m_projects.begin(), m_projects.end(), created, NameLess);
  const auto placed = m_projects.insert(at, created);
  const int index = static_cast<int>(placed - m_projects.begin());
  // The old selection is cleared before the row is added, and the new project can be selected only
  // once its row exists.
  m_form->SelectProject(nullptr, false);
  m_form->ShowAdded(index);
  m_form->SelectProject(created, true);
}

// ---- Deleting ----

void ProjectsDialogLogic::DeleteProject() {
  QvCommon::IWindowManager* wm = m_windowManager.Get();
  if (!m_form || !wm || IsRunning()) return;
  const InfoPtr selected = m_form->SelectedProject();
  if (!selected) return;
  const std::shared_ptr<ProjectsDialogLogic> self = shared_from_this();
  wm->Confirmation(
      Text("ID_DaRevadi_ProjectsDialog_DeleteProject", "Delete Project"),
      WithName(Text("ID_DaRevadi_ProjectsDialog_AreYouSureDeleteProject", "Delete {0} project?"), NameOf(selected)),
      [self, selected](UIControls::Dialog*, UIControls::DialogCancelArgs&) {
        // Checked again since the confirmation may have stayed open for a while. The project
        // captured when the question was asked is deleted, whatever is selected by now.
        if (self->m_form && !self->IsRunning()) self->DeleteAsync(selected).Forget();
      },
      [](UIControls::Dialog*, UIControls::DialogCancelArgs&) {},
      Text("ID_DaRevadi_ProjectsDialog_Btn_Delete", "Delete"), Text("ID_DaRevadi_ProjectsDialog_Btn_Cancel", "Cancel"));
}

VornEngine::Task<> ProjectsDialogLogic::DeleteAsync(InfoPtr project) {
  const std::shared_ptr<ProjectsDialogLogic> self = shared_from_this();
  Running running(*this);
  // The position is noted before the store call, to choose the next selection later; creations and
  // deletions are refused meanwhile, so they cannot shift it. A project that is not listed gets
  // the list's size as its index.
  const auto noted = std::find(m_projects.begin(), m_projects.end(), project);
  const std::size_t index = static_cast<std::size_t>(noted - m_projects.begin());
  std::exception_ptr failure;
  {
    BusyScope busy(m_editor.Get());
    try {
      QvSL::IProjectAsync* store = m_project.Get();
      if (!store) throw VornEngine::InvalidOperationException("No project store is registered");
      co_await store->Safe().DeleteProjectAsync(NameOf(project), VornEngine::CancellationToken());
      if (m_form) Take(project, index);
    } catch (...) {
      failure = std::current_exception();
    }
  }
  if (failure) Report("Unable to delete project", failure);
}

void ProjectsDialogLogic::Take(const InfoPtr& deleted, std::size_t index) {
  // If the project is no longer in the list, neither the rows nor the selection change.
  if (!std::erase(m_projects, deleted)) return;
  m_form->ShowRemoved(deleted);
  InfoPtr next;
  // After the removal the old index names the following project. From "Alpha", "Beta", "Gamma",
  // deleting "Beta" (1) selects "Gamma"; deleting "Gamma" (2) leaves two entries, so the last one,
  // "Beta", is taken. Once the list is empty, next stays null and the selection is cleared.
  if (index < m_projects.size()) {
    next = m_projects[index];
  } else if (!m_projects.empty()) {
    next = m_projects.back();
  }
  m_form->SelectProject(next, false);
}

}  // namespace Arbelt::DaRevadi
