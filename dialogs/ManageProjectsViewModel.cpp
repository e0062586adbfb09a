#include "dialogs/ManageProjectsViewModel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/binding/Sequence.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace Arbelt::DaRevadi::ViewModels {

using InfoPtr = ManageProjectsViewModel::InfoPtr;

namespace {
const std::vector<InfoPtr> kNoProjects;
}  // namespace

const std::shared_ptr<DialogViewModel>& ManageProjectsViewModel::ParentDialog() const {
  if (!m_parentDialog) m_parentDialog = std::make_shared<DialogViewModel>();
  return m_parentDialog;
}

const std::vector<InfoPtr>& ManageProjectsViewModel::ProjectInfo() const {
  return m_logic ? m_logic->Projects() : kNoProjects;
}

void ManageProjectsViewModel::OnFirstFrame() {
  m_logic = std::make_shared<ProjectsDialogLogic>(static_cast<ProjectsDialogLogic::Form&>(*this), ProjectsDialogLogic::Options{});
  auto settings = std::make_shared<DialogViewModel::Settings>();
  settings->OkText = m_logic->Text("ID_DaRevadi_ProjectsDialog_Btn_Open", "Open");
  settings->CancelText = m_logic->Text("ID_DaRevadi_ProjectsDialog_Btn_Cancel", "Cancel");
  ParentDialog()->SetDialogSettings(std::move(settings));
  m_ok = ParentDialog()->Ok.Subscribe(
      [this](DialogViewModel*, DialogViewModel::CancelEventArgs& args) { args.Cancel = !m_logic->Ok(); });
  m_logic->LoadAsync().Forget();
}

void ManageProjectsViewModel::OnDestroy() {
  m_ok.Disconnect();
  m_parentDialog.reset();
  if (m_logic) m_logic->Detach();
  m_logic.reset();
  Base::OnDestroy();
}

// ---- Data source ----

int ManageProjectsViewModel::IndexOf(const InfoPtr&, const InfoPtr& item) {
  const std::vector<InfoPtr>& projects = ProjectInfo();
  const auto found = std::find(projects.begin(), projects.end(), item);
  return found == projects.end() ? -1 : static_cast<int>(found - projects.begin());
}

// ---- Commands ----

void ManageProjectsViewModel::OnCreateProject() {
  if (m_logic) m_logic->CreateProject();
}

void ManageProjectsViewModel::OnDestroyProject() {
  if (m_logic) m_logic->DeleteProject();
}

// ---- What the logic shows ----

void ManageProjectsViewModel::ShowAdded(int index) {
  const std::vector<InfoPtr>& projects = ProjectInfo();
  const InfoPtr& added = projects[static_cast<std::size_t>(index)];
  RaiseHierarchicalDataChanged(Args::ItemAdded(Reflection::Value(), Reflection::Value(added)));
  if (index > 0) {
    RaiseHierarchicalDataChanged(Args::NextSiblingsChanged(Reflection::Value(added),
                                                           Reflection::Value(projects[static_cast<std::size_t>(index - 1)])));
  } else if (projects.size() > 1) {
    RaiseHierarchicalDataChanged(Args::PrevSiblingsChanged(Reflection::Value(added), Reflection::Value(projects[1])));
  }
}

void ManageProjectsViewModel::ShowRemoved(const InfoPtr& project) {
  RaiseHierarchicalDataChanged(Args::ItemRemoved(Reflection::Value(), Reflection::Value(project)));
}

void ManageProjectsViewModel::SelectProject(const InfoPtr& project, bool scrollIntoView) {
  SetScrollIntoView(scrollIntoView);
  SetSelectedItem(project);
  SetScrollIntoView(false);
}

VornEngine::Transform* ManageProjectsViewModel::CreatePrompt() {
  if (!m_inputDialog) return nullptr;
  return VornEngine::Object::Instantiate(m_inputDialog->Transform());
}

std::string ManageProjectsViewModel::PromptText(VornEngine::Transform& prompt) const {
  const auto* input = prompt.SceneObject()->GetComponent<InputViewModel>();
  return input ? input->Text() : std::string();
}

}  // namespace Arbelt::DaRevadi::ViewModels

namespace Arbelt::DaRevadi::Views {

void ManageProjectsView::OnCreate() {
  HierarchicalDataView::OnCreate();
  if (m_createProjectButton)
    m_createProjectButton->OnClick().AddListener(VornEngine::Delegate<void()>::Bind(this, &ManageProjectsView::OnCreateClick));
  if (m_destroyProjectButton)
    m_destroyProjectButton->OnClick().AddListener(
        VornEngine::Delegate<void()>::Bind(this, &ManageProjectsView::OnDestroyClick));
}

void ManageProjectsView::OnDestroy() {
  HierarchicalDataView::OnDestroy();
  if (m_createProjectButton)
    m_createProjectButton->OnClick().RemoveListener(
        VornEngine::Delegate<void()>::Bind(this, &ManageProjectsView::OnCreateClick));
  if (m_destroyProjectButton)
    m_destroyProjectButton->OnClick().RemoveListener(
        VornEngine::Delegate<void()>::Bind(this, &ManageProjectsView::OnDestroyClick));
}

}  // namespace Arbelt::DaRevadi::Views

namespace Arbelt::DaRevadi::Binding::Adapters {

Reflection::Value IEnumerableToIEnumerableOfProjectInfoAdapter::Convert(const Reflection::Value& value,
                                                                        const ::Binding::AdapterOptions*) const {
  if (value.IsEmpty()) return {};
  const std::shared_ptr<const ::Binding::Sequence> source = ::Binding::Sequence::FromValue(value);
  if (!source) throw VornEngine::InvalidCastException("The value is not a sequence");
  std::vector<std::shared_ptr<QvSL::ProjectInfo>> projects;
  projects.reserve(static_cast<std::size_t>(source->Count()));
  for (int i = 0; i < source->Count(); ++i) {
    const Reflection::Value item = source->At(i);
    std::shared_ptr<QvSL::ProjectInfo> project = item.SharedAs<QvSL::ProjectInfo>();
    if (!item.IsEmpty() && !project)
      throw VornEngine::InvalidCastException("The item at " + std::to_string(i) + " is not a ProjectInfo");
    projects.push_back(std::move(project));
  }
  return Reflection::Value(std::shared_ptr<const ::Binding::Sequence>(::Binding::Sequence::Of(projects)));
}

}  // namespace Arbelt::DaRevadi::Binding::Adapters
