/*
 * Lets the user pick an asset library from one of two lists, built-in or external, with a toggle
 * choosing which is visible. The lists, the toggle and the frame pass their events to the logic,
 * which holds the names, the selection and the toggle's state. Rebind goes the other way and
 * redraws the current list from that state. The first frame wires everything before the load
 * starts, and destruction undoes the wiring before detaching the logic.
 */
#include "dialogs/AssetLibrarySelectDialog.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/RuntimeWindowType.h"
#include "dialogs/FrameButtons.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Vesk_Text.h"

namespace Arbelt::DaRevadi {

AssetLibrarySelectDialog::AssetLibrarySelectDialog()
    : m_logic(std::make_shared<AssetLibrarySelectLogic>(static_cast<AssetLibrarySelectLogic::Form&>(*this))) {}

// Takes over the references set when the scene is built, but not m_logic, which points back at its
// own form.
AssetLibrarySelectDialog& AssetLibrarySelectDialog::operator=(const AssetLibrarySelectDialog& other) {
  RuntimeWindow::operator=(other);
  m_builtInTreeView = other.m_builtInTreeView;
  m_externalTreeView = other.m_externalTreeView;
  m_builtInToggle = other.m_builtInToggle;
  AssetLibraryIcon = other.AssetLibraryIcon;
  return *this;
}

void AssetLibrarySelectDialog::AwakeOverride() {
  SetWindowType(QvCommon::RuntimeWindowType::SelectAssetLibrary);
  RuntimeWindow::AwakeOverride();
}

void AssetLibrarySelectDialog::OnFirstFrame() {
  m_parentDialog = SceneObject()->GetComponentInParent<UIControls::Dialog>(true);
  if (UIControls::Dialog* frame = m_parentDialog.Get())
    m_ok = FrameButtons::TakeOk(*frame, m_logic->Text("ID_DaRevadi_AssetLibSelectDialog_Select", "Select"),
                                m_logic->Text("ID_DaRevadi_AssetLibSelectDialog_Cancel", "Cancel"),
                                [this] { m_logic->OnOk(); });
  // Both lists are required: if either is missing, the error is logged and the method returns
  // before any list event is connected or the load starts.
  if (!m_builtInTreeView) {
    VornEngine::Debug::LogError("m_builtInTreeView == null");
    return;
  }
  if (!m_externalTreeView) {
    VornEngine::Debug::LogError("m_externalTreeView == null");
    return;
  }
  // Both lists are wired once here, so switching between them later needs no new subscriptions.
  for (UIControls::VirtualizingTreeView* tree : {m_builtInTreeView.Get(), m_externalTreeView.Get()}) {
    tree->CanDrag = false;
    tree->CanEdit = false;
    tree->CanUnselectAll = false;
    m_treeEvents.push_back(tree->ItemDataBinding.Subscribe(
        [this](VornEngine::Object*, UIControls::VirtualizingTreeViewItemDataBindingArgs& args) {
          OnItemDataBinding(args);
        }));
    m_treeEvents.push_back(
        tree->SelectionChanged.Subscribe([this, tree](VornEngine::Object*, UIControls::SelectionChangedArgs& args) {
          // Compared when the event arrives, not when subscribing: a change in the list that is
          // not current must not replace the selection held by the logic.
          if (tree != CurrentTree()) return;
          const bool any = args.NewItems && !args.NewItems->empty();
          // Only the first new item counts, and an empty change clears the selection. The string
          // is dereferenced unchecked because Rebind fills these lists with strings only.
          m_logic->Select(any ? std::optional<std::string>(*args.NewItems->front().As<std::string>()) : std::nullopt);
        }));
    // A double click closes the frame with the result true, while CloseWithoutResult passes no
    // value.
    m_treeEvents.push_back(tree->ItemDoubleClick.Subscribe([this](VornEngine::Object*, UIControls::ItemArgs&) {
      if (UIControls::Dialog* frame = m_parentDialog.Get()) frame->Close(std::optional<bool>(true));
    }));
  }
  if (VornEngine::UI::Toggle* toggle = m_builtInToggle.Get()) {
    // The toggle's present state is copied before listening starts, so the first Rebind shows the
    // list that matches it.
    m_logic->SetShowBuiltInLibraries(toggle->IsOn());
    toggle->OnValueChanged().AddListener(
        VornEngine::Delegate<void(bool)>::Bind(this, &AssetLibrarySelectDialog::OnToggle));
    // Remembers that the listener was added, because the early returns above can leave it out and
    // OnDestroyOverride removes only what was added.
    m_toggleHeard = true;
  }
  // Shows the right list and hides the other before the load begins.
  Rebind();
  m_logic->Load();
}

void AssetLibrarySelectDialog::OnDestroyOverride() {
  RuntimeWindow::OnDestroyOverride();
  m_ok.Disconnect();
  for (VornEngine::Connection& connection : m_treeEvents) connection.Disconnect();
  // The listener is removed with a delegate built from the same object and method as the one that
  // was added, so no copy of it has to be kept.
  if (VornEngine::UI::Toggle* toggle = m_builtInToggle.Get(); toggle && m_toggleHeard)
    toggle->OnValueChanged().RemoveListener(
        VornEngine::Delegate<void(bool)>::Bind(this, &AssetLibrarySelectDialog::OnToggle));
  m_logic->Detach();
}

UIControls::VirtualizingTreeView* AssetLibrarySelectDialog::CurrentTree() const {
  return (m_logic->ShowBuiltInLibraries() ? m_builtInTreeView : m_externalTreeView).Get();
}

void AssetLibrarySelectDialog::OnToggle(bool isOn) { m_logic->SetShowBuiltInLibraries(isOn); }

// Can be repeated at any time: it activates the current list, hides the other and replaces all
// rows from the logic's names.
void AssetLibrarySelectDialog::Rebind() {
  UIControls::VirtualizingTreeView* current = CurrentTree();
  for (UIControls::VirtualizingTreeView* tree : {m_builtInTreeView.Get(), m_externalTreeView.Get()})
    if (tree) tree->SceneObject()->SetActive(tree == current);
  if (!current) return;
  UIControls::ItemList rows;
  int selected = -1;
  for (const std::string& name : m_logic->Libraries()) {
    // The index is taken before the row is added, so it equals the row's position: with A, B, C
    // and B selected, rows holds one entry when B is reached, giving 1. For duplicate names the
    // first match stays.
    if (selected < 0 && m_logic->Selection() == name) selected = static_cast<int>(rows.size());
    rows.emplace_back(name);
  }
  current->SetItems(std::move(rows));
  // With no selection, or one that is not among the names, the index remains -1 and nothing is
  // selected here.
  if (selected >= 0) current->SetSelectedIndex(selected);
}

void AssetLibrarySelectDialog::OnItemDataBinding(UIControls::VirtualizingTreeViewItemDataBindingArgs& args) const {
  // Set ahead of the early return, so even a row without a presenter or string is marked as having
  // no children.
  args.HasChildren = false;
  if (!args.ItemPresenter || !args.Item.Is<std::string>()) return;
  if (auto* label = args.ItemPresenter->GetComponentInChildren<VornEngine::UI::Vesk_Text>(true))
    label->SetText(*args.Item.As<std::string>());
  if (auto* icon = args.ItemPresenter->GetComponentInChildren<VornEngine::UI::Image>(true)) {
    icon->SetSprite(AssetLibraryIcon.Get());
    // Activated explicitly, so the icon shows even if its object was inactive in the row.
    icon->SceneObject()->SetActive(true);
  }
}

void AssetLibrarySelectDialog::SetOkInteractable(bool value) {
  // Does nothing without a surrounding dialog frame, as does CloseWithoutResult.
  if (UIControls::Dialog* frame = m_parentDialog.Get()) frame->SetIsOkInteractable(value);
}

void AssetLibrarySelectDialog::CloseWithoutResult() {
  if (UIControls::Dialog* frame = m_parentDialog.Get()) frame->Close(std::nullopt);
}

}  // namespace Arbelt::DaRevadi
