/*
 * Drives a dock panel from buttons and keys, and stores its layout as XML text. The buttons are
 * wired through one table of member pointers, which copying, connecting and disconnecting all
 * walk. Actions that add windows get their parts from NewContent and NewTab, and take header
 * numbers from the shared m_counter. Saving turns the root region into a record and then XML;
 * loading goes the other way through GetLayout, and the root region is rebuilt only when that
 * gives a layout.
 */
#include "samples/ui_controls/TestCommands.h"

#include <exception>
#include <vector>

#include "core/Tapwell.h"
#include "core/XmlUtility.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SettingsStore.h"
#include "samples/ui_controls/DockLayoutRecords.h"
#include "samples/ui_controls/TestTabDelegate.h"

namespace Arbelt::UIControls::DockPanels {

namespace {

using VornEngine::Debug;
using VornEngine::KeyCode;
using VornEngine::Object;
using VornEngine::SettingsStore;
using Listener = VornEngine::UI::Button::ButtonClickedEvent::Listener;

// The name follows the prefix without a separator: "Default" is kept under
// "Arbelt.DockPanel.LayoutDefault".
std::string LayoutKey(const std::string& name) { return TestCommands::kLayoutKey + name; }

}  // namespace

// Pairs each button field with its handler. A new button needs a row here and a larger array size,
// here and in the class; the loops that copy, connect and disconnect then take it in.
const TestCommands::ButtonAction TestCommands::kButtonActions[6] = {
    {&TestCommands::m_defaultLayout, &TestCommands::OnDefaultLayout},
    {&TestCommands::m_addButton, &TestCommands::OnAddTab},
    {&TestCommands::m_deleteButton, &TestCommands::OnDeleteTab},
    {&TestCommands::m_showPopup, &TestCommands::OnShowPopup},
    {&TestCommands::m_showDialog, &TestCommands::OnShowDialog},
    {&TestCommands::m_showMsgBox, &TestCommands::OnShowMsgBox},
};

// The button references are copied through the table; the other settings are listed by hand, so a
// new one must be added here or copies will lack it.
TestCommands& TestCommands::operator=(const TestCommands& other) {
  m_dialog = other.m_dialog;
  for (const ButtonAction& entry : kButtonActions) this->*entry.button = other.*entry.button;
  m_dockPanels = other.m_dockPanels;
  m_sprite = other.m_sprite;
  m_headerText = other.m_headerText;
  m_contentPrefab = other.m_contentPrefab;
  m_splitType = other.m_splitType;
  return *this;
}

void TestCommands::OnCreate() {
  for (const ButtonAction& entry : kButtonActions) {
    if (VornEngine::UI::Button* button = (this->*entry.button).Get()) {
      button->OnClick().AddListener(Listener::Bind(this, entry.action));
    }
  }
}

void TestCommands::OnDestroy() {
  for (const ButtonAction& entry : kButtonActions) {
    if (VornEngine::UI::Button* button = (this->*entry.button).Get()) {
      // Bound from the same table row as in OnCreate, so that it names the listener added there.
      // The button is tested again because it may have been destroyed before this object.
      button->OnClick().RemoveListener(Listener::Bind(this, entry.action));
    }
  }
}

// At most one command runs per frame; when several keys go down together, the first in the order
// S, L, X, C wins.
void TestCommands::OnUpdate() {
  using QvCommon::Tapwell;
  if (Tapwell::GetKeyDown(KeyCode::S)) {
    SaveLayout("Default");
  } else if (Tapwell::GetKeyDown(KeyCode::L)) {
    LoadLayout("Default");
  } else if (Tapwell::GetKeyDown(KeyCode::X)) {
    if (m_dockPanels && m_dockPanels->RootRegion()) m_dockPanels->RootRegion()->CloseAllTabs();
  } else if (Tapwell::GetKeyDown(KeyCode::C)) {
    DestroySelectedRegion();
  }
}

VornEngine::UI::RectTransform* TestCommands::NewContent() const { return Object::Instantiate(m_contentPrefab.Get()); }

// Uses m_dockPanels without a test, so it must be set before this is called.
Tab* TestCommands::NewTab(const std::string& text, VornEngine::Sprite* icon) const {
  Tab* tab = Object::Instantiate(m_dockPanels->TabPrefab());
  tab->SceneObject()->SetName("Tab " + text);
  tab->SetIcon(icon);
  tab->SetText(text);
  return tab;
}

std::shared_ptr<LayoutInfo> TestCommands::NewWindow(const std::string& header) {
  return std::make_shared<LayoutInfo>(NewContent(), NewTab(header, m_sprite.Get()), true, true, true);
}

void TestCommands::OnDefaultLayout() {
  Region* root = m_dockPanels ? m_dockPanels->RootRegion() : nullptr;
  if (!root) return;
  root->CloseAllTabs();
  // The regions are gathered first and destroyed afterwards, so that the walk over the children by
  // index does not depend on what destroying one does to the list. Children without a Region are
  // passed over.
  std::vector<Region*> floating;
  for (int i = 0; i < m_dockPanels->Free()->ChildCount(); ++i) {
    if (auto* region = m_dockPanels->Free()->GetChild(i)->GetComponent<Region>()) floating.push_back(region);
  }
  for (Region* region : floating) region->Destroy();

  std::vector<std::shared_ptr<LayoutInfo>> windows;
  // The number is taken before the counter goes up: from 0, the headers end in 0, 1 and 2 and
  // m_counter is left at 3.
  for (int i = 0; i < 3; ++i) windows.push_back(NewWindow(m_headerText + " " + std::to_string(m_counter++)));
  // The first window is paired horizontally with a vertical pair of the second and third.
  root->Build(LayoutInfo::Horizontal(windows[0], LayoutInfo::Vertical(windows[1], windows[2], 0.5f), 0.75f));
}

// The fallback changes the panel's state: the leaf it finds becomes the selected region, so the
// next call starts from it. The test on Root() leaves out regions that belong to another dock
// panel nested inside this one.
Region* TestCommands::SelectTargetRegion() {
  if (!m_dockPanels) return nullptr;
  Region* selected = m_dockPanels->SelectedRegion();
  if (selected && selected->CanAdd(false)) return selected;
  for (Region* region : m_dockPanels->SceneObject()->GetComponentsInChildren<Region>()) {
    if (region->Root() == m_dockPanels.Get() && !region->HasChildren()) {
      region->SetIsSelected(true);
      return region;
    }
  }
  return nullptr;
}

void TestCommands::OnAddTab() {
  // Looked up before anything is made, so that without a target no stray content or tab is left in
  // the scene and no number is used up.
  Region* target = SelectTargetRegion();
  if (!target) return;
  const std::string header = NextHeader();
  VornEngine::UI::RectTransform* content = NewContent();
  Tab* tab = NewTab(header, m_sprite.Get());
  // Attached before the tab enters the region, so its close question is in place from the start.
  TestTabDelegate::Attach(*tab, m_dialog.Get());
  target->Add(tab, content, false, m_splitType, 0.3f);
}

// Shares OnAddTab's choice of target, so with no suitable selection it works on the first leaf
// region and leaves that one selected.
void TestCommands::OnDeleteTab() {
  if (Region* target = SelectTargetRegion()) target->RemoveAt(target->ActiveTabIndex());
}

void TestCommands::OnShowPopup() {
  if (!m_dockPanels) return;
  const std::string header = NextHeader();
  VornEngine::UI::RectTransform* content = NewContent();
  m_dockPanels->AddPopupRegion(NewTab(header, m_sprite.Get()), content, {0.0f, 0.0f, 200.0f, 200.0f}, {0.5f, 0.5f},
                               false);
  // The new region is reached through its content, which is why the content is held in a variable
  // of its own.
  if (Region* region = Region::FindRegion(content)) region->Fit(false);
}

void TestCommands::OnShowDialog() {
  if (!m_dialog) return;
  DialogManager::Request request;
  request.icon = m_sprite.Get();
  // Draws on the same counter as the tab headers, so opening a dialog also moves the next tab's
  // number on.
  request.header = "Modal Dialog " + std::to_string(++m_counter);
  request.okText = "Yes";
  request.okAction = [](Dialog*, DialogCancelArgs&) { Debug::Log("YES"); };
  request.cancelText = "No";
  request.cancelAction = [](Dialog*, DialogCancelArgs&) { Debug::Log("NO"); };
  m_dialog->ShowComplexDialog(request, NewContent(), {100.0f, 100.0f, 700.0f, 400.0f, true});
}

void TestCommands::OnShowMsgBox() {
  if (!m_dialog) return;
  DialogManager::Request request;
  request.icon = m_sprite.Get();
  request.header = "Msg Test";
  request.okText = "Yes";
  // Each "Yes" stacks one more box over this one, which stays open.
  request.okAction = [owner = VornEngine::Ref<TestCommands>(this)](Dialog*, DialogCancelArgs& args) {
    Debug::Log("YES");
    if (owner) owner->OnShowMsgBox();
    args.Cancel = true;
  };
  request.cancelText = "No";
  request.cancelAction = [](Dialog*, DialogCancelArgs&) { Debug::Log("NO"); };
  m_dialog->ShowComplexDialog(request, "Your message", {100.0f, 115.0f, 350.0f, 115.0f, false});
}

void TestCommands::DestroySelectedRegion() const {
  Region* selected = m_dockPanels ? m_dockPanels->SelectedRegion() : nullptr;
  if (!selected) return;
  // The panel lays every docked tab out in its root region; without it the panel is gone for good.
  if (selected == m_dockPanels->RootRegion()) {
    Debug::LogWarning("The root region cannot be destroyed");
    return;
  }
  selected->Destroy();
}

// ---- Stored layouts ----

bool TestCommands::LayoutExist(const std::string& name) { return SettingsStore::HasKey(LayoutKey(name)); }

void TestCommands::SaveLayout(const std::string& name) {
  Region* root = m_dockPanels ? m_dockPanels->RootRegion() : nullptr;
  if (!root) return;
  // An earlier layout under the same name is replaced. Only the root region is passed on, not the
  // floating ones under Free().
  SettingsStore::SetString(LayoutKey(name), QvCommon::XmlUtility::ToXml(SaveRegion(*root), false));
  SettingsStore::Save();
}

// The record passes three tests before anything is instantiated: the key exists, the XML parses,
// and IsLoadable accepts the result. A bad entry therefore leaves no half-made windows in the
// scene.
std::shared_ptr<LayoutInfo> TestCommands::GetLayout(const std::string& name) {
  if (!LayoutExist(name)) {
    Debug::LogWarningFormat("Layout {0} does not exist ", name);
    return nullptr;
  }
  const std::string key = LayoutKey(name);
  std::shared_ptr<PersistentLayoutInfo> record;
  try {
    record = QvCommon::XmlUtility::FromXml<std::shared_ptr<PersistentLayoutInfo>>(SettingsStore::GetString(key));
  } catch (const std::exception& error) {
    Debug::LogWarningFormat("The layout stored under {0} cannot be read: {1}", key, error.what());
    return nullptr;
  }
  if (!record || !IsLoadable(*record)) {
    Debug::LogWarningFormat("The layout stored under {0} cannot be built", key);
    return nullptr;
  }
  // The callback gives a window fresh content and a tab without an icon, in place of the objects
  // that were there when the layout was saved.
  return LoadRecord(*record, [this](LayoutInfo& window) {
    window.Content = NewContent();
    window.Tab = NewTab(kWindowType, nullptr);
  });
}

void TestCommands::LoadLayout(const std::string& name) {
  Region* root = m_dockPanels ? m_dockPanels->RootRegion() : nullptr;
  if (!root) return;
  // When GetLayout gives null, the layout on screen stays as it is.
  if (std::shared_ptr<LayoutInfo> layout = GetLayout(name)) root->Build(layout);
}

}  // namespace Arbelt::UIControls::DockPanels
