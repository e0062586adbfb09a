/*
 * Watches a drop-down each frame and, when its list appears, connects the filter field and tree
 * view inside it and fills the tree with component types. Items travel as full type names, which
 * are turned back into types for the row labels and for the final pick. Typing leads through a
 * restarted delay to a new item list; a click or Return leads through an end-of-frame wait to
 * closing and raising the event. What opening connects, closing or destruction disconnects, so the
 * filter and tree references are set only in between.
 */
#include "inspector/AddComponentControl.h"

#include <algorithm>

#include "core/IInput.h"
#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "inspector/ComponentDescriptorUtils.h"
#include "inspector/EditableComponentTypes.h"
#include "inspector/IEditorsMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeOf.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Vesk_Text.h"

namespace Arbelt::DaRevadi {

namespace {

constexpr float kFilterDelay = 0.3f;
// Open, the drop-down's object has its list as a third child.
constexpr int kOpenChildCount = 3;

// Changes only the letters A to Z. Other bytes, such as those of accented UTF-8 letters, pass
// through as they are.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
  return text;
}

}  // namespace

// Copies the base and the template field only. Subscribers, connections, the open state and
// running routines stay this object's own, so a new template field has to be added here by hand.
AddComponentControl& AddComponentControl::operator=(const AddComponentControl& other) {
  VornEngine::ScriptBehaviour::operator=(other);
  m_dropDown = other.m_dropDown;
  return *this;
}

std::string AddComponentControl::DisplayName(const Reflection::TypeInfo& type) const {
  return ComponentDescriptorUtils::Label(m_localization, type.Name(), type.Name());
}

// Null for an item that holds no string, such as an empty selection, and for a name the registry
// does not find. Callers have to check.
const Reflection::TypeInfo* AddComponentControl::TypeOfItem(const Reflection::Value& item) {
  const auto* fullName = item.As<std::string>();
  return fullName ? Reflection::Registry::FindTypeByFullName(*fullName) : nullptr;
}

void AddComponentControl::OnFirstFrame() {
  m_editor = QvCommon::InterfaceRef<QvCommon::IQvE>(QvCommon::IOC::Resolve<QvCommon::IQvE>());
  m_localization = QvCommon::IOC::Resolve<QvCommon::ILocalization>();
}

void AddComponentControl::OnUpdate() {
  // The count is compared exactly, so a child added to the drop-down's template needs
  // kOpenChildCount changed with it. A missing drop-down counts as closed.
  const bool opened = m_dropDown && m_dropDown->Transform()->ChildCount() == kOpenChildCount;
  if (opened != m_isOpened) {
    m_isOpened = opened;
    if (opened) {
      OnOpened();
    } else {
      OnClosed();
    }
  }
  if (!m_isOpened || !m_treeView) return;
  QvCommon::IQvE* editor = m_editor.Get();
  QvCommon::IInput* input = editor ? editor->Input() : nullptr;
  if (!input) return;
  // Moves the keyboard from the filter field to the list.
  if (input->GetKeyDown(VornEngine::KeyCode::DownArrow)) {
    if (auto* events = VornEngine::UI::EventSystem::Current()) events->SetSelectedObject(m_treeView->SceneObject());
    m_treeView->SetIsFocused(true);
  } else if (input->GetKeyDown(VornEngine::KeyCode::Return) && !m_treeView->SelectedItem().IsEmpty()) {
    // After the event system's step: closing selects the drop-down, and the same key's submit would open it again.
    StartRoutine(CoHideAtEndOfFrame());
  }
}

// The tree handlers capture this object, so they must be gone before it is. This also works when
// the list was never opened: the filter is null and there are no connections.
void AddComponentControl::OnDestroy() { OnClosed(); }

void AddComponentControl::OnOpened() {
  m_cache.clear();
  if (auto* map = QvCommon::IOC::Resolve<IEditorsMap>()) m_cache = EditableComponentTypes(*map);

  VornEngine::SceneObject* host = m_dropDown->SceneObject();
  m_filter = host->GetComponentInChildren<VornEngine::UI::InputField>(true);
  if (m_filter) {
    m_filter->OnValueChanged().AddListener(FilterHandler());
    // Set without notifying, because the listener is already attached and would start the delayed
    // filter. The last line of this method applies the text at once instead.
    m_filter->SetTextWithoutNotify(m_filterText);
    // No on-screen keyboard pops up by itself on a touch device.
    if (!VornEngine::Input::TouchSupported()) m_filter->ActivateInputField();
  }
  m_treeView = host->GetComponentInChildren<UIControls::VirtualizingTreeView>(true);
  if (m_treeView) {
    m_treeView->CanDrag = false;
    m_treeView->CanReorder = false;
    m_treeView->CanReparent = false;
    m_treeView->CanSelectAll = false;
    m_treeView->CanMultiSelect = false;
    // Subscribed before the items are set below, so that no row is bound while its label handler
    // is still missing.
    m_treeConnections.emplace_back(m_treeView->ItemDataBinding.Subscribe(
        [this](VornEngine::Object*, UIControls::VirtualizingTreeViewItemDataBindingArgs& args) {
          VornEngine::SceneObject* row = args.ItemPresenter.Get();
          const Reflection::TypeInfo* type = TypeOfItem(args.Item);
          if (!row || !type) return;
          // One line per row: a long type name wrapped onto the row below.
          if (auto* text = row->GetComponentInChildren<VornEngine::UI::Vesk_Text>(true)) {
            text->SetEnableWordWrapping(false);
            text->SetOverflowMode(VornEngine::UI::TextOverflowModes::Ellipsis);
            text->SetText(DisplayName(*type));
          } else if (auto* plain = row->GetComponentInChildren<VornEngine::UI::Text>(true)) {
            plain->SetHorizontalOverflow(VornEngine::UI::Text::HorizontalWrapMode::Overflow);
            plain->SetText(DisplayName(*type));
          }
        }));
    m_treeConnections.emplace_back(m_treeView->ItemClick.Subscribe(
        [this](VornEngine::Object*, UIControls::ItemArgs&) { StartRoutine(CoHideAtEndOfFrame()); }));
  }
  InstantApply(m_filterText);
}

// The filter text is kept, so the next opening starts with it.
void AddComponentControl::OnClosed() {
  if (m_filter) m_filter->OnValueChanged().RemoveListener(FilterHandler());
  m_treeConnections.clear();
  m_filter = nullptr;
  m_treeView = nullptr;
}

// Built anew for adding and for removing, so removal relies on two delegates bound to the same
// object and method being equal.
VornEngine::Delegate<void(std::string)> AddComponentControl::FilterHandler() {
  return VornEngine::Delegate<void(std::string)>::Bind(this, &AddComponentControl::OnFilterChanged);
}

void AddComponentControl::OnFilterChanged(std::string text) {
  // Stored before the delay, so closing within 0.3 s does not lose what was typed.
  m_filterText = text;
  ApplyFilter(m_filterText);
}

void AddComponentControl::ApplyFilter(const std::string& filterText) {
  // Changes at 0, 0.1 and 0.2 s therefore filter once, at about 0.5 s.
  if (m_coApplyFilter.IsRunning()) StopRoutine(m_coApplyFilter);
  m_coApplyFilter = StartRoutine(CoApplyFilter(filterText));
}

// Takes the text by value: the routine outlives the call that started it, and a reference could
// dangle after the wait.
VornEngine::Routine AddComponentControl::CoApplyFilter(std::string text) {
  co_yield VornEngine::WaitForSeconds{kFilterDelay};
  m_coApplyFilter = {};
  InstantApply(text);
}

VornEngine::Routine AddComponentControl::CoHideAtEndOfFrame() {
  co_yield VornEngine::WaitForEndOfFrame{};
  // Checked again because the list may have closed or lost its selection during the wait.
  if (m_treeView && !m_treeView->SelectedItem().IsEmpty()) Hide();
}

void AddComponentControl::InstantApply(const std::string& filterText) {
  // A delayed filter may still fire after closing, when there is no tree.
  if (!m_treeView) return;
  UIControls::ItemList items;
  const std::string needle = Lower(filterText);
  for (const Reflection::TypeInfo* type : m_cache) {
    // A type matches by its short name or its displayed one, so the code name still finds it under
    // a localized label.
    if (needle.empty() || Lower(type->Name()).find(needle) != std::string::npos ||
        Lower(DisplayName(*type)).find(needle) != std::string::npos)
      items.emplace_back(type->FullName());
  }
  m_treeView->SetItems(items);
}

void AddComponentControl::Hide() {
  // Read before hiding, since the selection lives in the list that closing takes away. With
  // nothing selected, subscribers receive null.
  const Reflection::TypeInfo* selected = m_treeView ? TypeOfItem(m_treeView->SelectedItem()) : nullptr;
  if (m_dropDown) m_dropDown->Hide();
  if (ComponentSelected.HasSubscribers()) ComponentSelected.Raise(selected);
}

}  // namespace Arbelt::DaRevadi
