/*
 * Answers window requests by forwarding them to the active Workspace, and itself keeps the
 * registry that turns a type name into a descriptor. Built-in types live in descriptor members
 * reached through the Slot tables, custom types in a map keyed by lower-case name. OnCreate makes
 * sure a workspace exists, and OnFirstFrame fills the registry from the configuration before it
 * builds the default layout and the tools window. Without a workspace, forwarded queries answer
 * null, false or an empty value and forwarded commands do nothing, except that
 * OverrideDefaultLayout and SetLayout first try to create one.
 */
#include "editor_shell/WindowManager.h"

#include <utility>

#include "core/IOC.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/Workspace.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/formats/CultureText.h"

namespace Arbelt::DaRevadi {

using QvCommon::CustomWindowDescriptor;
using VornEngine::Vector2;
using VornEngine::UI::RectTransform;

namespace {

// Names are lowered the same way when stored and when looked up, so "Scene" and "scene" are one
// type whatever the system's language. The built-in names are compared with the lowered key as
// they are, so they have to be lower case themselves.
std::string Key(const std::string& windowTypeName) { return Formats::CultureText::ToLowerInvariant(windowTypeName); }

// Ties a built-in name to the descriptor member that holds it. The member pointer lets one table
// serve the constructor, assignment, lookup and override on any manager.
struct Slot {
  // A reference, not a copy: the string has to outlive the table.
  const std::string& name;
  WindowManager::Descriptor WindowManager::*field;
  bool isDialog;
};

// The built-in names in the order a lookup compares them.
const std::vector<Slot>& LookupOrder() {
  using N = BuiltInWindowNames;
  using W = WindowManager;
  // Static because the slots below refer to these strings for as long as the table lives; plain
  // locals would leave them dangling.
  static const std::string empty = "empty", emptyDialog = "emptydialog";
  // The last two entries must stay last and in this order, since OverrideOrder picks them by
  // position. A new built-in type goes above them and also into the name list there.
  static const std::vector<Slot> order{
      {N::Scene, &W::m_sceneWindow, false},
      {N::Game, &W::m_gameWindow, false},
      {N::Hierarchy, &W::m_hierarchyWindow, false},
      {N::Inspector, &W::m_inspectorWindow, false},
      {N::Project, &W::m_projectWindow, false},
      {N::Console, &W::m_consoleWindow, false},
      {N::Animation, &W::m_animationWindow, false},
      {N::ToolsPanel, &W::m_toolsWindow, false},
      {N::SaveScene, &W::m_saveSceneDialog, true},
      {N::SaveAsset, &W::m_saveAssetDialog, true},
      {N::OpenProject, &W::m_openProjectDialog, true},
      {N::SelectAssetLibrary, &W::m_selectAssetLibraryDialog, true},
      {N::ImportAssets, &W::m_importAssetsDialog, true},
      {N::About, &W::m_aboutDialog, true},
      {N::SelectObject, &W::m_selectObjectDialog, true},
      {N::SelectColor, &W::m_selectColorDialog, true},
      {N::SelectAnimationProperties, &W::m_selectAnimationPropertiesDialog, true},
      {N::SaveFile, &W::m_saveFileDialog, true},
      {N::OpenFile, &W::m_openFileDialog, true},
      {emptyDialog, &W::m_emptyDialog, true},
      {empty, &W::m_empty, false},
  };
  return order;
}

// The order an override compares them in, which is its own.
const std::vector<Slot>& OverrideOrder() {
  // Built once, on first use, from the lookup table, so each name keeps the same member and dialog
  // flag in both orders. As both searches stop at the first match, the order matters only if two
  // names are equal.
  static const std::vector<Slot> order = [] {
    std::vector<Slot> lookup = LookupOrder();
    // Returns a copy of the slot; the copy still refers to the same name string and the same
    // member.
    auto at = [&](const std::string& name) {
      for (const Slot& slot : lookup)
        if (slot.name == name) return slot;
      // A name listed below but absent from the lookup table fails loudly here instead of being
      // left out of overrides.
      throw VornEngine::InvalidOperationException("No built-in slot " + name);
    };
    using N = BuiltInWindowNames;
    std::vector<Slot> result;
    for (const std::string* name :
         {&N::Scene, &N::Game, &N::Hierarchy, &N::Inspector, &N::Project, &N::Console, &N::Animation, &N::SaveScene,
          &N::SaveAsset, &N::OpenProject, &N::ToolsPanel, &N::SelectAssetLibrary, &N::ImportAssets, &N::About,
          &N::SelectObject, &N::SelectColor, &N::SelectAnimationProperties, &N::SaveFile, &N::OpenFile})
      result.push_back(at(*name));
    result.push_back(lookup.back());             // "empty"
    result.push_back(lookup[lookup.size() - 2]);  // "emptydialog"
    return result;
  }();
  return order;
}

}  // namespace

WindowManager::WindowManager() {
  // Each slot gets a descriptor of its own with the default values, so a built-in type resolves to
  // a descriptor even before it is configured.
  for (const Slot& slot : LookupOrder()) this->*slot.field = std::make_shared<QvCommon::WindowDescriptor>();
}

// Copies the configuration only. The active workspace, its connections and the types registered at
// run time stay as they are, because the connections call back into the manager that made them.
WindowManager& WindowManager::operator=(const WindowManager& other) {
  ScriptBehaviour::operator=(other);
  m_useLegacyBuiltInWindows = other.m_useLegacyBuiltInWindows;
  m_dialogManager = other.m_dialogManager;
  // The pointers are copied, not the descriptors, so both managers then share each descriptor and
  // its count of open windows.
  for (const Slot& slot : LookupOrder()) this->*slot.field = other.*slot.field;
  m_customWindows = other.m_customWindows;
  m_dockPanels = other.m_dockPanels;
  m_componentsRoot = other.m_componentsRoot;
  m_toolsRoot = other.m_toolsRoot;
  m_topBar = other.m_topBar;
  m_bottomBar = other.m_bottomBar;
  m_leftBar = other.m_leftBar;
  m_rightBar = other.m_rightBar;
  m_inputDialog = other.m_inputDialog;
  return *this;
}

// ---- Roots and workspace ----

bool WindowManager::IsDialogOpened() const { return m_dialogManager && m_dialogManager->IsDialogOpened(); }

// Popups are placed under the dock panel's Free root; the answer is null until there is a
// workspace with a dock panel.
RectTransform* WindowManager::PopupRoot() const {
  Workspace* ws = m_activeWorkspace.Get();
  return ws && ws->DockPanel() ? ws->DockPanel()->Free() : nullptr;
}

VornEngine::Transform* WindowManager::ComponentsRoot() const {
  Workspace* ws = m_activeWorkspace.Get();
  // Falls back to the configured root until a workspace is active, after which the workspace's own
  // root counts.
  return ws ? ws->ComponentsRoot() : m_componentsRoot.Get();
}

void WindowManager::SetActiveWorkspace(Workspace* workspace) {
  // The old connections go first, so that only the new workspace's events reach this manager.
  // Passing null simply detaches.
  m_workspaceConnections.clear();
  m_activeWorkspace = workspace;
  if (!workspace) return;
  // Subscribers to the manager need not know which workspace is active: its events are raised
  // again as the manager's own, here with the manager in place of the workspace as the argument.
  m_workspaceConnections.emplace_back(workspace->AfterLayout.Subscribe([this](Workspace*) { m_afterLayout.Raise(this); }));
  m_workspaceConnections.emplace_back(
      workspace->WindowCreated.Subscribe([this](VornEngine::Transform* content) { m_windowCreated.Raise(content); }));
  m_workspaceConnections.emplace_back(
      workspace->WindowDestroyed.Subscribe([this](VornEngine::Transform* content) { m_windowDestroyed.Raise(content); }));
  // Not passed on; it only raises a flag in the manager.
  m_workspaceConnections.emplace_back(workspace->DeferUpdate.Subscribe([this]() { m_skipUpdate = true; }));
}

Workspace* WindowManager::EnsureWorkspace() {
  // An existing workspace is returned untouched, so calling this repeatedly never adds a second
  // component.
  if (m_activeWorkspace) return m_activeWorkspace.Get();
  // The dock panel is the one part that cannot be done without; when it is missing nothing is
  // created and the caller gets null.
  if (!m_dockPanels) return nullptr;
  // If no dialog manager was configured, the first one found is adopted and kept in the field,
  // where IsDialogOpened reads it too.
  if (!m_dialogManager) m_dialogManager = VornEngine::FindFirst<UIControls::DialogManager>();
  auto* workspace = SceneObject()->AddComponent<Workspace>();
  // Everything configured is handed over before Init, so Init runs with the roots, bars, panel and
  // dialogs in place.
  workspace->SetComponentsRoot(m_componentsRoot.Get());
  workspace->SetToolsRoot(m_toolsRoot.Get());
  workspace->SetTopBar(m_topBar.Get());
  workspace->SetBottomBar(m_bottomBar.Get());
  workspace->SetLeftBar(m_leftBar.Get());
  workspace->SetRightBar(m_rightBar.Get());
  workspace->SetDockPanel(m_dockPanels.Get());
  workspace->SetDialogManager(m_dialogManager.Get());
  workspace->SetInputDialog(m_inputDialog.Get());
  workspace->Init();
  // Made active only after Init, so events raised during Init are not relayed and calls that come
  // back to the manager meanwhile find no active workspace.
  SetActiveWorkspace(workspace);
  return workspace;
}

// ---- Layouts ----

QvCommon::IWindowManager::Layout WindowManager::CreateLayoutInfo(const std::string& windowTypeName) {
  return CreateLayoutInfo(windowTypeName, std::string());
}

QvCommon::IWindowManager::Layout WindowManager::CreateLayoutInfo(const std::string& windowTypeName,
                                                                 const std::string& args) {
  bool isDialog = false;
  // An unknown type is a caller's mistake and throws, while a window that could not be created
  // only gives a null layout.
  if (!GetWindowDescriptor(windowTypeName, isDialog))
    throw VornEngine::ArgumentException(windowTypeName + " is not registered", "windowTypeName");
  Descriptor wd;
  VornEngine::Transform* content = CreateWindow(windowTypeName, wd);
  if (!content) return nullptr;
  // Empty arguments are treated as none, which is how the overload without arguments skips this
  // call.
  if (!args.empty()) SetWindowArgs(content, args);
  return CreateLayoutInfo(content, *wd);
}

QvCommon::IWindowManager::Layout WindowManager::CreateLayoutInfo(VornEngine::Transform* content,
                                                                 const QvCommon::WindowDescriptor& descriptor) {
  Workspace* ws = m_activeWorkspace.Get();
  // The tab template, arguments, header and icon all come from the descriptor, so the caller
  // supplies only the content.
  return ws ? ws->CreateLayoutInfo(content, descriptor.TabPrefab.Get(), descriptor.Args, descriptor.Header,
                                   descriptor.Icon.Get())
            : nullptr;
}

QvCommon::IWindowManager::Layout WindowManager::CreateLayoutInfo(VornEngine::Transform* content, const std::string& header,
                                                                 Sprite* icon) {
  Workspace* ws = m_activeWorkspace.Get();
  return ws ? ws->CreateLayoutInfo(content, header, icon) : nullptr;
}

bool WindowManager::ValidateLayout(const Layout& layout) {
  Workspace* ws = m_activeWorkspace.Get();
  return ws && ws->ValidateLayout(layout);
}

void WindowManager::OverrideDefaultLayout(LayoutBuilder buildLayoutCallback, const std::string& activateWindowOfType) {
  // Creates the workspace if need be, so a default layout can be chosen before OnCreate has run.
  // SetDefaultLayout below works only on a workspace that is already active.
  if (Workspace* ws = EnsureWorkspace()) ws->OverrideDefaultLayout(std::move(buildLayoutCallback), activateWindowOfType);
}

void WindowManager::SetDefaultLayout() {
  if (Workspace* ws = m_activeWorkspace.Get()) ws->SetDefaultLayout();
}

void WindowManager::SetLayout(PlainLayoutBuilder buildLayoutCallback, const std::string& activateWindowOfType) {
  // Wraps a builder that takes no manager into one that ignores it. An empty builder is caught
  // inside the wrapper and yields a null layout, since calling an empty function object would
  // throw.
  SetLayout(LayoutBuilder([build = std::move(buildLayoutCallback)](IWindowManager*) { return build ? build() : nullptr; }),
            activateWindowOfType);
}

void WindowManager::SetLayout(LayoutBuilder buildLayoutCallback, const std::string& activateWindowOfType) {
  if (Workspace* ws = EnsureWorkspace()) ws->SetLayout(std::move(buildLayoutCallback), activateWindowOfType);
}

QvCommon::IWindowManager::Layout WindowManager::GetLayout() {
  Workspace* ws = m_activeWorkspace.Get();
  return ws ? ws->GetLayout() : nullptr;
}

// ---- Registry ----

const CustomWindowDescriptor* WindowManager::FindRegistration(const std::string& key) const {
  // Expects a key that is already lower case; the name is not converted here.
  auto found = m_typeToCustomWindow.find(key);
  return found == m_typeToCustomWindow.end() ? nullptr : &found->second;
}

// Custom registrations win over built-in types unless m_useLegacyBuiltInWindows is set, which
// reverses this. With a custom "scene" registered, the name gives the custom descriptor while the
// flag is off and m_sceneWindow while it is on. A custom name that matches no built-in type is
// found either way.
WindowManager::Descriptor WindowManager::GetWindowDescriptor(const std::string& windowTypeName, bool& isDialog) {
  // Reset first, so an empty or unknown name never leaves the caller's old value behind.
  isDialog = false;
  if (windowTypeName.empty()) return nullptr;
  const std::string key = Key(windowTypeName);
  const CustomWindowDescriptor* registered = FindRegistration(key);
  if (registered && !m_useLegacyBuiltInWindows) {
    isDialog = registered->IsDialog;
    return registered->Descriptor;
  }
  for (const Slot& slot : LookupOrder()) {
    if (slot.name != key) continue;
    isDialog = slot.isDialog;
    return this->*slot.field;
  }
  // A registration reaches this point only in legacy mode, when no built-in type has its name.
  if (!registered) return nullptr;
  isDialog = registered->IsDialog;
  return registered->Descriptor;
}

bool WindowManager::IsWindowRegistered(const std::string& windowTypeName) {
  bool isDialog = false;
  // A built-in name counts as registered only while its slot holds a descriptor, so overriding it
  // with null makes this false.
  return GetWindowDescriptor(windowTypeName, isDialog) != nullptr;
}

bool WindowManager::RegisterWindow(const CustomWindowDescriptor& descriptor) {
  if (!descriptor.Descriptor) throw VornEngine::ArgumentNullException("The window type has no descriptor.", "desc");
  if (descriptor.TypeName.empty())
    throw VornEngine::ArgumentNullException("The window type has no name.", "desc.TypeName");
  // An existing entry is never replaced: registering "MyTool" and then "mytool" keeps the first
  // and answers false. OverrideWindow is the way to change a type that is already registered.
  return m_typeToCustomWindow.emplace(Key(descriptor.TypeName), descriptor).second;
}

void WindowManager::OverrideWindow(const std::string& windowTypeName, Descriptor descriptor) {
  if (windowTypeName.empty()) return;
  const std::string key = Key(windowTypeName);
  auto registered = m_typeToCustomWindow.find(key);
  if (registered != m_typeToCustomWindow.end() && !m_useLegacyBuiltInWindows) {
    // Only the descriptor is exchanged; the entry keeps its type name and dialog flag.
    registered->second.Descriptor = std::move(descriptor);
    return;
  }
  // A name that matches no slot changes nothing and raises no error.
  for (const Slot& slot : OverrideOrder()) {
    if (slot.name != key) continue;
    this->*slot.field = std::move(descriptor);
    return;
  }
}

// Replaces the whole descriptor, not just the template: header, icon, tab template and arguments
// fall back to their defaults and the window count starts again at zero.
void WindowManager::OverrideWindow(const std::string& windowTypeName, VornEngine::SceneObject* contentPrefab) {
  auto descriptor = std::make_shared<QvCommon::WindowDescriptor>();
  descriptor->MaxWindows = 1;
  descriptor->ContentPrefab = VornEngine::Ref<VornEngine::SceneObject>(contentPrefab);
  OverrideWindow(windowTypeName, std::move(descriptor));
}

void WindowManager::OverrideTools(VornEngine::Transform* toolsPrefab) {
  const CustomWindowDescriptor* registered = FindRegistration(BuiltInWindowNames::ToolsPanel);
  // Makes the same choice between custom and built-in as GetWindowDescriptor.
  const Descriptor& tools = registered && !m_useLegacyBuiltInWindows ? registered->Descriptor : m_toolsWindow;
  // Edits the descriptor in place, so unlike OverrideWindow it keeps the header, icon and limits.
  // Null clears the template. OnFirstFrame creates the tools window, so a later change here does
  // not alter a strip already shown.
  if (tools)
    tools->ContentPrefab = VornEngine::Ref<VornEngine::SceneObject>(toolsPrefab ? toolsPrefab->SceneObject() : nullptr);
}


// ---- Bars ----

void WindowManager::SetTools(VornEngine::Transform* tools) {
  if (Workspace* ws = m_activeWorkspace.Get()) ws->SetTools(tools);
}
// The bar goes to the workspace alone. The m_leftBar field, which EnsureWorkspace hands over at
// the start, is not updated, and the same holds for the other three bars below.
void WindowManager::SetLeftBar(VornEngine::Transform* bar) {
  if (Workspace* ws = m_activeWorkspace.Get()) ws->SetLeftBar(bar);
}
void WindowManager::SetRightBar(VornEngine::Transform* bar) {
  if (Workspace* ws = m_activeWorkspace.Get()) ws->SetRightBar(bar);
}
void WindowManager::SetTopBar(VornEngine::Transform* bar) {
  if (Workspace* ws = m_activeWorkspace.Get()) ws->SetTopBar(bar);
}
void WindowManager::SetBottomBar(VornEngine::Transform* bar) {
  if (Workspace* ws = m_activeWorkspace.Get()) ws->SetBottomBar(bar);
}

// ---- Open windows ----

std::string WindowManager::GetWindowTypeName(VornEngine::Transform* content) {
  Workspace* ws = m_activeWorkspace.Get();
  // An empty name stands for no workspace here, so callers should test for it before looking the
  // type up.
  return ws ? ws->GetWindowTypeName(content) : std::string();
}

VornEngine::Transform* WindowManager::GetWindow(const std::string& windowTypeName) {
  Workspace* ws = m_activeWorkspace.Get();
  return ws ? ws->GetWindow(windowTypeName) : nullptr;
}

std::vector<VornEngine::Transform*> WindowManager::GetWindows() {
  Workspace* ws = m_activeWorkspace.Get();
  return ws ? ws->GetWindows() : std::vector<VornEngine::Transform*>{};
}

std::vector<VornEngine::Transform*> WindowManager::GetWindows(const std::string& windowTypeName) {
  Workspace* ws = m_activeWorkspace.Get();
  return ws ? ws->GetWindows(windowTypeName) : std::vector<VornEngine::Transform*>{};
}

std::vector<VornEngine::Transform*> WindowManager::GetComponents(VornEngine::Transform* content) {
  Workspace* ws = m_activeWorkspace.Get();
  return ws ? ws->GetComponents(content) : std::vector<VornEngine::Transform*>{};
}

bool WindowManager::IsActive(const std::string& windowTypeName) {
  Workspace* ws = m_activeWorkspace.Get();
  return ws && ws->IsActive(windowTypeName);
}

bool WindowManager::IsActive(VornEngine::Transform* content) {
  Workspace* ws = m_activeWorkspace.Get();
  return ws && ws->IsActive(content);
}

VornEngine::Transform* WindowManager::FindPointerOverWindow(QvCommon::RuntimeWindow* exceptWindow) {
  Workspace* ws = m_activeWorkspace.Get();
  return ws ? ws->FindPointerOverWindow(exceptWindow) : nullptr;
}

bool WindowManager::ActivateWindow(const std::string& windowTypeName) {
  Workspace* ws = m_activeWorkspace.Get();
  // False covers both a missing workspace and a window that the workspace did not activate.
  return ws && ws->ActivateWindow(windowTypeName);
}

bool WindowManager::ActivateWindow(VornEngine::Transform* content) {
  Workspace* ws = m_activeWorkspace.Get();
  return ws && ws->ActivateWindow(content);
}

// ---- Creating and destroying ----

VornEngine::Transform* WindowManager::CreateWindow(const std::string& windowTypeName, Descriptor& wd) {
  // The shorter overloads drop the outputs their callers do not need; they all end in the one that
  // also reports the content object.
  bool isDialog = false;
  return CreateWindow(windowTypeName, wd, isDialog);
}

VornEngine::Transform* WindowManager::CreateWindow(const std::string& windowTypeName, Descriptor& wd, bool& isDialog) {
  VornEngine::SceneObject* content = nullptr;
  return CreateWindow(windowTypeName, wd, content, isDialog);
}

VornEngine::Transform* WindowManager::CreateWindow(const std::string& windowTypeName, Descriptor& wd,
                                       VornEngine::SceneObject*& content, bool& isDialog) {
  // The outputs are cleared before anything else, so without a workspace the caller gets null,
  // null and false instead of leftovers from an earlier call.
  wd = nullptr;
  content = nullptr;
  isDialog = false;
  Workspace* ws = m_activeWorkspace.Get();
  return ws ? ws->CreateWindow(windowTypeName, wd, content, isDialog) : nullptr;
}

VornEngine::Transform* WindowManager::CreateWindow(const std::string& windowTypeName, bool isFree,
                                       UIControls::RegionSplitType splitType, float flexibleSize,
                                       VornEngine::Transform* parentWindow) {
  // This form takes a placement and reports no descriptor; use the overloads above when the
  // descriptor is needed.
  Workspace* ws = m_activeWorkspace.Get();
  return ws ? ws->CreateWindow(windowTypeName, isFree, splitType, flexibleSize, parentWindow) : nullptr;
}

VornEngine::Transform* WindowManager::CreatePopup(const std::string& windowTypeName, bool canResize, float minWidth,
                                      float minHeight) {
  Workspace* ws = m_activeWorkspace.Get();
  return ws ? ws->CreatePopup(windowTypeName, canResize, minWidth, minHeight) : nullptr;
}

bool WindowManager::ScreenPointToLocalPointInRectangle(RectTransform* rectTransform, Vector2 screenPoint,
                                                       Vector2& position) {
  Workspace* ws = m_activeWorkspace.Get();
  // Without a workspace the answer is false and position is left as the caller passed it, so it
  // may be read only after true.
  return ws && ws->ScreenPointToLocalPointInRectangle(rectTransform, screenPoint, position);
}

VornEngine::Transform* WindowManager::CreatePopup(const std::string& windowTypeName, Vector2 position, bool canResize,
                                      float minWidth, float minHeight) {
  Workspace* ws = m_activeWorkspace.Get();
  return ws ? ws->CreatePopup(windowTypeName, position, canResize, minWidth, minHeight) : nullptr;
}

VornEngine::Transform* WindowManager::CreateDropdown(const std::string& windowTypeName, RectTransform* anchor, bool canResize,
                                         float minWidth, float minHeight) {
  Workspace* ws = m_activeWorkspace.Get();
  return ws ? ws->CreateDropdown(windowTypeName, anchor, canResize, minWidth, minHeight) : nullptr;
}

void WindowManager::SetWindowArgs(VornEngine::Transform* content, const std::string& args) {
  if (Workspace* ws = m_activeWorkspace.Get()) ws->SetWindowArgs(content, args);
}

void WindowManager::DestroyWindow(VornEngine::Transform* content) {
  if (Workspace* ws = m_activeWorkspace.Get()) ws->DestroyWindow(content);
}

void WindowManager::DestroyWindowsOfType(const std::string& windowTypeName) {
  if (Workspace* ws = m_activeWorkspace.Get()) ws->DestroyWindowsOfType(windowTypeName);
}

// ---- Dialogs ----

VornEngine::Transform* WindowManager::CreateDialogWindow(const std::string& windowTypeName, const std::string& header,
                                             DialogAction okAction, DialogAction cancelAction, bool canResize,
                                             float minWidth, float minHeight) {
  // Passes -1 for both preferred sizes, which this overload does not offer. Mind the order:
  // canResize comes before the sizes here and after them in the full overload.
  return CreateDialogWindow(windowTypeName, header, std::move(okAction), std::move(cancelAction), minWidth, minHeight,
                            -1.0f, -1.0f, canResize);
}

VornEngine::Transform* WindowManager::CreateDialogWindow(const std::string& windowTypeName, const std::string& header,
                                             DialogAction okAction, DialogAction cancelAction, float minWidth,
                                             float minHeight, float preferredWidth, float preferredHeight,
                                             bool canResize) {
  Workspace* ws = m_activeWorkspace.Get();
  // The callbacks are moved on only when there is a workspace; without one no dialog appears and
  // neither of them is called.
  return ws ? ws->CreateDialogWindow(windowTypeName, header, std::move(okAction), std::move(cancelAction), minWidth,
                                     minHeight, preferredWidth, preferredHeight, canResize)
            : nullptr;
}

void WindowManager::DestroyDialogWindow() {
  if (Workspace* ws = m_activeWorkspace.Get()) ws->DestroyDialogWindow();
}

void WindowManager::MessageBox(const std::string& header, const std::string& text, DialogAction ok) {
  // The forms without an icon pass null and share the path of those with one; the confirmations,
  // prompts and dialogs below do the same.
  MessageBox(nullptr, header, text, std::move(ok));
}

void WindowManager::MessageBox(Sprite* icon, const std::string& header, const std::string& text, DialogAction ok) {
  // Without a workspace no message is shown and ok is not called, so a step that must happen in
  // any case should not depend on it.
  if (Workspace* ws = m_activeWorkspace.Get()) ws->MessageBox(icon, header, text, std::move(ok));
}

void WindowManager::Confirmation(const std::string& header, const std::string& text, DialogAction ok,
                                 DialogAction cancel, const std::string& okText, const std::string& cancelText) {
  Confirmation(nullptr, header, text, std::move(ok), std::move(cancel), okText, cancelText);
}

void WindowManager::Confirmation(Sprite* icon, const std::string& header, const std::string& text, DialogAction ok,
                                 DialogAction cancel, const std::string& okText, const std::string& cancelText) {
  if (Workspace* ws = m_activeWorkspace.Get())
    ws->Confirmation(icon, header, text, std::move(ok), std::move(cancel), okText, cancelText);
}

void WindowManager::Confirmation(const std::string& header, const std::string& text, DialogAction ok,
                                 DialogAction cancel, DialogAction alt, const std::string& okText,
                                 const std::string& cancelText, const std::string& altText) {
  // This form adds a third choice with its own callback and button text, and stays separate down
  // to the workspace.
  Confirmation(nullptr, header, text, std::move(ok), std::move(cancel), std::move(alt), okText, cancelText, altText);
}

void WindowManager::Confirmation(Sprite* icon, const std::string& header, const std::string& text, DialogAction ok,
                                 DialogAction cancel, DialogAction alt, const std::string& okText,
                                 const std::string& cancelText, const std::string& altText) {
  if (Workspace* ws = m_activeWorkspace.Get())
    ws->Confirmation(icon, header, text, std::move(ok), std::move(cancel), std::move(alt), okText, cancelText,
                     altText);
}

void WindowManager::Prompt(const std::string& header, const std::string& text, PromptAction ok, PromptAction cancel,
                           const std::string& okText, const std::string& cancelText) {
  Prompt(nullptr, header, text, std::move(ok), std::move(cancel), okText, cancelText);
}

void WindowManager::Prompt(Sprite* icon, const std::string& header, const std::string& text, PromptAction ok,
                           PromptAction cancel, const std::string& okText, const std::string& cancelText) {
  if (Workspace* ws = m_activeWorkspace.Get())
    ws->Prompt(icon, header, text, std::move(ok), std::move(cancel), okText, cancelText);
}

void WindowManager::Dialog(const std::string& header, VornEngine::Transform* content, DialogAction ok, const std::string& okText,
                           DialogAction cancel, const std::string& cancelText, bool canResize, float minWidth,
                           float minHeight) {
  // The shorter Dialog overloads hand over step by step: this one adds a null icon, the next adds
  // the preferred sizes, and only the last one talks to the workspace.
  Dialog(nullptr, header, content, std::move(ok), okText, std::move(cancel), cancelText, canResize, minWidth,
         minHeight);
}

void WindowManager::Dialog(Sprite* icon, const std::string& header, VornEngine::Transform* content, DialogAction ok,
                           const std::string& okText, DialogAction cancel, const std::string& cancelText,
                           bool canResize, float minWidth, float minHeight) {
  // As with CreateDialogWindow, -1 is passed for both preferred sizes and canResize moves to the
  // end of the list.
  Dialog(icon, header, content, std::move(ok), okText, std::move(cancel), cancelText, minWidth, minHeight, -1.0f,
         -1.0f, canResize);
}

void WindowManager::Dialog(const std::string& header, VornEngine::Transform* content, DialogAction ok, const std::string& okText,
                           DialogAction cancel, const std::string& cancelText, float minWidth, float minHeight,
                           float preferredWidth, float preferredHeight, bool canResize) {
  Dialog(nullptr, header, content, std::move(ok), okText, std::move(cancel), cancelText, minWidth, minHeight,
         preferredWidth, preferredHeight, canResize);
}

void WindowManager::Dialog(Sprite* icon, const std::string& header, VornEngine::Transform* content, DialogAction ok,
                           const std::string& okText, DialogAction cancel, const std::string& cancelText,
                           float minWidth, float minHeight, float preferredWidth, float preferredHeight,
                           bool canResize) {
  if (Workspace* ws = m_activeWorkspace.Get())
    ws->Dialog(icon, header, content, std::move(ok), okText, std::move(cancel), cancelText, minWidth, minHeight,
               preferredWidth, preferredHeight, canResize);
}

// ---- Window placement and headers ----

void WindowManager::CopyTransform(VornEngine::Transform* targetContent, VornEngine::Transform* sourceContent) {
  // The target comes first and the source second.
  if (Workspace* ws = m_activeWorkspace.Get()) ws->CopyTransform(targetContent, sourceContent);
}

void WindowManager::SetTransform(VornEngine::Transform* content, Vector2 anchoredPosition, Vector2 anchorMin, Vector2 anchorMax,
                                 Vector2 sizeDelta) {
  if (Workspace* ws = m_activeWorkspace.Get()) ws->SetTransform(content, anchoredPosition, anchorMin, anchorMax, sizeDelta);
}

std::string WindowManager::GetHeaderText(VornEngine::Transform* content) {
  Workspace* ws = m_activeWorkspace.Get();
  return ws ? ws->GetHeaderText(content) : std::string();
}

void WindowManager::SetHeaderText(VornEngine::Transform* content, const std::string& headerText) {
  if (Workspace* ws = m_activeWorkspace.Get()) ws->SetHeaderText(content, headerText);
}

VornEngine::Sprite* WindowManager::GetHeaderIcon(VornEngine::Transform* content) {
  Workspace* ws = m_activeWorkspace.Get();
  return ws ? ws->GetHeaderIcon(content) : nullptr;
}

void WindowManager::SetHeaderIcon(VornEngine::Transform* content, Sprite* icon) {
  if (Workspace* ws = m_activeWorkspace.Get()) ws->SetHeaderIcon(content, icon);
}

void WindowManager::ForceLayoutUpdate() {
  if (Workspace* ws = m_activeWorkspace.Get()) ws->ForceLayoutUpdate();
}

// ---- Named layouts ----

bool WindowManager::LayoutExist(const std::string& name) {
  Workspace* ws = m_activeWorkspace.Get();
  // False can also mean that no workspace is active yet, not only that the name is unknown.
  return ws && ws->LayoutExist(name);
}

void WindowManager::SaveLayout(const std::string& name) {
  if (Workspace* ws = m_activeWorkspace.Get()) ws->SaveLayout(name);
}

QvCommon::IWindowManager::Layout WindowManager::GetLayout(const std::string& name, UIControls::Tab* tabPrefab) {
  Workspace* ws = m_activeWorkspace.Get();
  // Hands back the stored layout without applying it; LoadLayout is the call that goes on to the
  // workspace to load it.
  return ws ? ws->GetLayout(name, tabPrefab) : nullptr;
}

void WindowManager::LoadLayout(const std::string& name, UIControls::Tab* tabPrefab) {
  if (Workspace* ws = m_activeWorkspace.Get()) ws->LoadLayout(name, tabPrefab);
}

void WindowManager::DeleteLayout(const std::string& name) {
  if (Workspace* ws = m_activeWorkspace.Get()) ws->DeleteLayout(name);
}

// ---- Engine steps ----

void WindowManager::OnCreate() {
  m_editor = QvCommon::InterfaceRef<QvCommon::IQvE>(QvCommon::IOC::Resolve<QvCommon::IQvE>());
  // Has to come before EnsureWorkspace, which hands this root to the new workspace; this object's
  // own transform serves when none is configured.
  if (!m_componentsRoot) m_componentsRoot = Transform();
  // A workspace may already be active, through SetActiveWorkspace or an early call that set a
  // layout, and is then kept.
  if (m_activeWorkspace) return;
  // EnsureWorkspace gives null only when no dock panel is configured, so that is the thing to
  // check when this message appears.
  if (!EnsureWorkspace()) VornEngine::Debug::LogError("m_activeWorkspace is null");
}

void WindowManager::OnFirstFrame() {
  m_inputModule = QvCommon::InterfaceRef<QvCommon::IQvEInputModule>(QvCommon::IOC::Resolve<QvCommon::IQvEInputModule>());
  // With an input module the pointer pass runs on the module's updates; OnUpdate then leaves it
  // alone, so it does not run twice.
  if (QvCommon::IQvEInputModule* module = m_inputModule.Get())
    m_inputModuleUpdate = module->Update().Subscribe([this]() { RoutePointer(); });
  for (const CustomWindowDescriptor& entry : m_customWindows) {
    // Incomplete entries are skipped here, whereas RegisterWindow throws for them. As emplace
    // keeps what is there, a type registered from code before the first frame wins over a
    // configured one with the same name.
    if (entry.Descriptor && !entry.TypeName.empty()) m_typeToCustomWindow.emplace(Key(entry.TypeName), entry);
  }
  // The number of scene windows is limited by the graphics layers the camera settings allow. It is
  // set before the default layout is built, so the limit already holds for it.
  if (m_editor && m_sceneWindow) m_sceneWindow->MaxWindows = m_editor->CameraLayerSettings().MaxGraphicsLayers;
  Workspace* ws = m_activeWorkspace.Get();
  if (!ws) return;
  // Runs after the registrations above, because the layout may contain custom window types.
  ws->SetDefaultLayout();
  Descriptor wd;
  // The strip is created like any other window type, so a custom or overridden descriptor applies
  // to it too; if no window comes back, the tools area is left as it is.
  if (VornEngine::Transform* tools = CreateWindow(BuiltInWindowNames::ToolsPanel, wd)) ws->SetTools(tools);
}

void WindowManager::OnUpdate() {
  // Without an input module the pass runs once per frame.
  if (!m_inputModule) RoutePointer();
}

void WindowManager::OnDestroy() {
  // Both sets of handlers capture this manager, so they are dropped here to keep the workspace and
  // the input module from calling into a destroyed object.
  m_workspaceConnections.clear();
  m_inputModuleUpdate = {};
}

}  // namespace Arbelt::DaRevadi
