/*
 * Connects the window's tree view, buttons and dialog frame to a shared logic object, which
 * decides what happens. On the first frame it creates that logic, subscribes to the frame and the
 * tree, and starts the load; the buttons are hooked up only once the load has succeeded. User
 * input goes from the handlers into the logic, and the logic answers through the form methods at
 * the end, which change the tree. The project list itself belongs to the logic, and the tree shows
 * the same projects in the same order. On destruction the logic is detached before it is let go.
 */
#include "dialogs/ProjectsDialog.h"

#include "core/RuntimeWindowType.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Vesk_Text.h"

namespace Arbelt::DaRevadi {

using InfoPtr = ProjectsDialog::InfoPtr;
using VornEngine::Delegate;

void ProjectsDialog::AwakeOverride() {
  SetWindowType(QvCommon::RuntimeWindowType::OpenProject);
  RuntimeWindow::AwakeOverride();
}

void ProjectsDialog::OnFirstFrame() {
  ProjectsDialogLogic::Options options;
  // With both preferred sizes set, CreateProject passes a preferred size to the window manager;
  // the minimum height keeps its default of 100.
  options.promptMinWidth = 120;
  options.promptPreferredWidth = 350;
  options.promptPreferredHeight = 100;
  options.showLoadFailure = true;
  // The Form base is private, so the conversion has to be made here, inside the class; make_shared
  // could not do it itself.
  m_logic = std::make_shared<ProjectsDialogLogic>(static_cast<ProjectsDialogLogic::Form&>(*this), options);
  m_parentDialog = SceneObject()->GetComponentInParent<UIControls::Dialog>(true);
  if (UIControls::Dialog* frame = m_parentDialog.Get()) {
    frame->SetIsOkVisible(true);
    frame->SetIsCancelVisible(true);
    frame->SetOkText(m_logic->Text("ID_DaRevadi_ProjectsDialog_Btn_Open", "Open"));
    frame->SetCancelText(m_logic->Text("ID_DaRevadi_ProjectsDialog_Btn_Cancel", "Cancel"));
    // With nothing selected Ok returns false, so Cancel becomes true and the dialog stays open.
    m_ok = frame->Ok.Subscribe(
        [this](UIControls::Dialog*, UIControls::DialogCancelArgs& args) { args.Cancel = !m_logic->Ok(); });
  }
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  if (!tree) {
    VornEngine::Debug::LogError("m_builtInTreeView == null");
    return;
  }
  // Subscribed before the load starts, because the rows the load brings get their name and icon
  // from this handler.
  m_itemDataBinding = tree->ItemDataBinding.Subscribe(
      [this](VornEngine::Object*, UIControls::VirtualizingTreeViewItemDataBindingArgs& args) { OnItemDataBinding(args); });
  // The OK path: OK's handler may keep the dialog open.
  m_itemDoubleClick = tree->ItemDoubleClick.Subscribe([this](VornEngine::Object*, UIControls::ItemArgs&) {
    if (UIControls::Dialog* frame = m_parentDialog.Get()) frame->Close(std::optional<bool>(true));
  });
  tree->CanDrag = false;
  tree->CanEdit = false;
  tree->CanRemove = false;
  tree->CanUnselectAll = false;
  LoadAsync().Forget();
}

VornEngine::Task<> ProjectsDialog::LoadAsync() {
  // The window may be destroyed while the load is awaited. The reference tells that afterwards,
  // and the local copy of the logic stays valid although OnDestroyOverride resets m_logic.
  VornEngine::Ref<ProjectsDialog> self(this);
  const std::shared_ptr<ProjectsDialogLogic> logic = m_logic;
  const bool loaded = co_await logic->LoadAsync();
  if (self && loaded) ListenToButtons(true);
}

void ProjectsDialog::OnDestroyOverride() {
  RuntimeWindow::OnDestroyOverride();
  // These handlers capture a bare this, so they must be gone before the window is.
  for (VornEngine::Connection* connection : {&m_ok, &m_itemDataBinding, &m_itemDoubleClick}) connection->Disconnect();
  ListenToButtons(false);
  // A running step holds its own shared pointer and can outlive the reset below, so its way back
  // to this form is cut first.
  if (m_logic) m_logic->Detach();
  m_logic.reset();
}

void ProjectsDialog::ListenToButtons(bool listen) {
  // Keeps add and remove paired: a second call with the same value adds nothing twice, and
  // destruction before a successful load removes nothing.
  if (m_listening == listen) return;
  m_listening = listen;
  // Bound to the same object and methods for adding and removing, so no delegate has to be stored
  // in between.
  const auto onNew = Delegate<void()>::Bind(this, &ProjectsDialog::OnCreateProjectClick);
  const auto onDelete = Delegate<void()>::Bind(this, &ProjectsDialog::OnDestroyProjectClick);
  for (auto [button, handler] : {std::pair{m_btnNew.Get(), onNew}, std::pair{m_btnDelete.Get(), onDelete}}) {
    if (!button) continue;
    if (listen) {
      button->OnClick().AddListener(handler);
    } else {
      button->OnClick().RemoveListener(handler);
    }
  }
}

void ProjectsDialog::OnCreateProjectClick() {
  if (m_logic) m_logic->CreateProject();
}

void ProjectsDialog::OnDestroyProjectClick() {
  if (m_logic) m_logic->DeleteProject();
}

void ProjectsDialog::OnItemDataBinding(UIControls::VirtualizingTreeViewItemDataBindingArgs& args) const {
  const InfoPtr project = args.Item.SharedAs<QvSL::ProjectInfo>();
  // An item that is no project leaves its row as it is.
  if (!project || !args.ItemPresenter) return;
  args.HasChildren = false;
  if (auto* label = args.ItemPresenter->GetComponentInChildren<VornEngine::UI::Vesk_Text>(true))
    label->SetText(project->Name.value_or(""));
  if (auto* image = args.ItemPresenter->GetComponentInChildren<VornEngine::UI::Image>(true)) {
    image->SetSprite(ProjectIcon.Get());
    // Switched on explicitly, so the icon shows even if its object started out inactive.
    image->SceneObject()->SetActive(true);
  }
}

// ---- What the logic shows ----

InfoPtr ProjectsDialog::SelectedProject() const {
  const UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  return tree ? tree->SelectedItem().SharedAs<QvSL::ProjectInfo>() : nullptr;
}

void ProjectsDialog::ShowProjects() {
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  if (!tree) return;
  UIControls::ItemList items;
  // m_logic needs no null test here: the logic calls in only through its form pointer, which is
  // cleared before m_logic is reset.
  for (const InfoPtr& project : m_logic->Projects()) items.emplace_back(project);
  tree->SetItems(items);
}

// The project is read back by index, so the logic must have inserted it into its list before
// calling this.
void ProjectsDialog::ShowAdded(int index) {
  if (UIControls::VirtualizingTreeView* tree = m_treeView.Get())
    tree->Insert(index, Reflection::Value(m_logic->Projects()[static_cast<std::size_t>(index)]));
}

void ProjectsDialog::ShowRemoved(const InfoPtr& project) {
  if (UIControls::VirtualizingTreeView* tree = m_treeView.Get()) tree->RemoveChild(Reflection::Value(), Reflection::Value(project));
}

void ProjectsDialog::SelectProject(const InfoPtr& project, bool scrollIntoView) {
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  if (!tree) return;
  // Null ends here, so the scrolling below is never asked to find an empty item.
  if (!project) {
    tree->SetSelectedItems(std::nullopt);
    return;
  }
  tree->SetSelectedItem(Reflection::Value(project));
  if (scrollIntoView) tree->ScrollIntoView(Reflection::Value(project));
}

void ProjectsDialog::SetInteractable(bool value) {
  if (UIControls::Dialog* frame = m_parentDialog.Get()) frame->SetIsInteractable(value);
}

VornEngine::Transform* ProjectsDialog::CreatePrompt() {
  // Without a prefab there is no prompt, and CreateProject then gives up quietly.
  if (!m_inputDialogPrefab) return nullptr;
  VornEngine::Transform* prompt = VornEngine::Object::Instantiate(m_inputDialogPrefab->Transform());
  prompt->SetLocalPosition({0, 0, 0});
  return prompt;
}

std::string ProjectsDialog::PromptText(VornEngine::Transform& prompt) const {
  const auto* input = prompt.SceneObject()->GetComponent<InputDialog>();
  // A prompt without the input component yields an empty name, which AcceptNewName refuses,
  // leaving the prompt open.
  return input ? input->Text() : std::string();
}

}  // namespace Arbelt::DaRevadi
