// The workspace's single windows: creating a content within its type's limit, placing it docked, floating, as a
// popup, a drop-down or a free dialog, activating it, the queries over the open windows, their headers and
// placement, and the bookkeeping when a content is destroyed.

#include <algorithm>

#include <fmt/format.h>

#include "core/IOC.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/IQvEAppearance.h"
#include "editor_shell/Workspace.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Find.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/formats/CultureText.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransformUtility.h"
#include "scene_view/base/RenderTextureCamera.h"

namespace Arbelt::DaRevadi {

using QvCommon::RuntimeWindow;
using QvCommon::WindowDescriptor;
using UIControls::Region;
using UIControls::Tab;
using VornEngine::Ref;
using VornEngine::Vector2;
using VornEngine::UI::RectTransform;

namespace {

// The window tables are keyed by this lower-case form, so "Scene" and "scene" name the same type.
// The invariant rules keep the key the same under each user's language settings.
std::string Key(const std::string& windowTypeName) { return Formats::CultureText::ToLowerInvariant(windowTypeName); }

// Finds the window even while its object is inactive, as it is behind another tab or before
// ActivateContent has run.
RuntimeWindow* WindowIn(VornEngine::Transform* content) {
  return content ? content->SceneObject()->GetComponentInChildren<RuntimeWindow>(true) : nullptr;
}

Region* RegionOf(VornEngine::Transform* content) { return content ? Region::FindRegion(content) : nullptr; }

// The content rectangle's size per axis, but at least the minimum; the minimum for content without a rectangle.
Vector2 SizeAtLeast(VornEngine::Transform* content, float minWidth, float minHeight) {
  // Each axis is chosen by itself: a 300 by 200 rectangle with a minimum of 400 by 150 gives 400
  // by 200.
  auto* rect = dynamic_cast<RectTransform*>(content);
  if (!rect) return {minWidth, minHeight};
  return {std::max(rect->Rect().width, minWidth), std::max(rect->Rect().height, minHeight)};
}

}  // namespace

// ---- Creating ----

VornEngine::Transform* Workspace::CreateWindow(const std::string& windowTypeName, Descriptor& wd, VornEngine::SceneObject*& content,
                                   bool& isDialog) {
  // Creates and registers the content but neither places nor activates it. The caller puts it into
  // a region or dialog, then calls ActivateContent and raises WindowCreated. The outputs are reset
  // first, so a null result never leaves values from an earlier call in them.
  wd = nullptr;
  content = nullptr;
  isDialog = false;
  if (!m_dockPanel) VornEngine::Debug::LogError("Unable to create window. m_dockPanel == null. Set m_dockPanel field");
  const std::string key = Key(windowTypeName);
  wd = m_windowManager ? m_windowManager->GetWindowDescriptor(key, isDialog) : nullptr;
  if (!wd) {
    VornEngine::Debug::LogWarning(fmt::format("{0} window was not found", key));
    return nullptr;
  }
  // A limit of zero or less means no limit. With MaxWindows 1 and one window open, the request
  // returns null without a message; OnContentDestroyed gives the place back.
  if (wd->MaxWindows > 0 && wd->Created >= wd->MaxWindows) return nullptr;
  ++wd->Created;
  // Fills in the descriptor itself, so that whoever reads its tab prefab afterwards finds the
  // panel's default.
  if (!wd->TabPrefab && m_dockPanel && m_dockPanel->TabPrefab()) wd->TabPrefab = m_dockPanel->TabPrefab();

  std::vector<Ref<VornEngine::Transform>> extras;
  if (VornEngine::SceneObject* prefab = wd->ContentPrefab.Get()) {
    // The copy starts inactive, so none of its components starts before the window is placed.
    prefab->SetActive(false);
    content = VornEngine::Object::Instantiate(prefab);
    content->SetName(key);
    std::vector<VornEngine::Transform*> children;
    // The children are listed first, because SetParent below takes some of them out of the list
    // being walked.
    for (int i = 0; i < content->Transform()->ChildCount(); ++i) children.push_back(content->Transform()->GetChild(i));
    for (VornEngine::Transform* child : children) {
      // UI children stay inside the content. Children without a rectangle, which cannot be laid
      // out in a region, move to the components root and are remembered as the window's extra
      // objects.
      if (dynamic_cast<RectTransform*>(child)) continue;
      child->SceneObject()->SetActive(false);
      child->SetParent(ComponentsRoot(), false);
      extras.emplace_back(child);
    }
  } else {
    // A type without a prefab still gets a content with a rectangle, so it can be placed like the
    // others.
    content = VornEngine::SceneObject::Create("Empty Content");
    content->AddComponent<RectTransform>();
  }

  const Ref<VornEngine::Transform> contentRef(content->Transform());
  // The window is entered in several tables at once: its extra objects, the contents of its type,
  // the order of types and the way back from content to type. OnContentDestroyed undoes them
  // together; an entry missing in one would break the queries or the clean-up.
  m_extraComponents[contentRef] = std::move(extras);
  auto& ofType = m_windows[key];
  // An empty list means this is the first open window of its type, so the type enters the order
  // exactly once.
  if (ofType.empty()) m_typeOrder.push_back(key);
  ofType.push_back(contentRef);
  m_windowToType[contentRef] = key;
  return content->Transform();
}

// Call this after the content has been placed. The extra objects come on first and the content
// last, so the content finds them active when it wakes. The prefab is switched back on because
// CreateWindow turned it off before copying it.
void Workspace::ActivateContent(const WindowDescriptor& descriptor, VornEngine::SceneObject* content) {
  if (auto found = m_extraComponents.find(Ref<VornEngine::Transform>(content->Transform())); found != m_extraComponents.end())
    for (const auto& extra : found->second)
      if (extra) extra->SceneObject()->SetActive(true);
  if (VornEngine::SceneObject* prefab = descriptor.ContentPrefab.Get()) prefab->SetActive(true);
  content->SetActive(true);
}

Tab* Workspace::CreateTab(const WindowDescriptor& descriptor) {
  // The type's own tab prefab wins over the panel's. With neither the result is null, and the
  // region is given no tab.
  Tab* tabTemplate = descriptor.TabPrefab ? descriptor.TabPrefab.Get() : (m_dockPanel ? m_dockPanel->TabPrefab() : nullptr);
  if (!tabTemplate) return nullptr;
  Tab* tab = VornEngine::Object::Instantiate(tabTemplate);
  tab->SceneObject()->SetName("Tab " + descriptor.Header);
  tab->SetText(descriptor.Header);
  tab->SetIcon(descriptor.Icon.Get());
  return tab;
}

// For callers that have no use for the dialog; the content comes back the same way.
VornEngine::Transform* Workspace::CreateWindow(const std::string& windowTypeName, bool isFree,
                                   UIControls::RegionSplitType splitType, float flexibleSize, VornEngine::Transform* parentWindow) {
  UIControls::Dialog* dialog = nullptr;
  return CreateWindow(windowTypeName, isFree, splitType, flexibleSize, parentWindow, dialog);
}

VornEngine::Transform* Workspace::CreateWindow(const std::string& windowTypeName, bool isFree,
                                   UIControls::RegionSplitType splitType, float flexibleSize, VornEngine::Transform* parentWindow,
                                   UIControls::Dialog*& dialog) {
  dialog = nullptr;
  Descriptor wd;
  VornEngine::SceneObject* contentObject = nullptr;
  bool isDialog = false;
  VornEngine::Transform* content = CreateWindow(windowTypeName, wd, contentObject, isDialog);
  if (!content) return nullptr;
  // A type registered as a dialog becomes one just when it is also asked for as free. Otherwise it
  // goes into a region like any other window.
  if (isFree && isDialog) {
    if (RequireDialogManager("CreateWindow")) {
      UIControls::DialogManager::Request request;
      request.icon = wd->Icon.Get();
      request.header = wd->Header;
      request.okText = "OK";
      request.cancelText = "Cancel";
      auto* rect = dynamic_cast<RectTransform*>(content);
      // The size follows the content's own rectangle, with 700 by 400 for content that has none.
      UIControls::DialogManager::Size size{100.0f, 100.0f, rect ? rect->Rect().width : 700.0f,
                                           rect ? rect->Rect().height : 400.0f, true};
      dialog = m_dialogManager->ShowComplexDialog(request, content, size);
      // The content brings its own buttons.
      dialog->SetIsOkVisible(false);
      dialog->SetIsCancelVisible(false);
    }
  } else if (m_dockPanel && m_dockPanel->RootRegion()) {
    // The new window goes beside or into the region of parentWindow; without a parent, or with one
    // that lies in no region, the root region takes it.
    Region* target = RegionOf(parentWindow);
    if (!target) target = m_dockPanel->RootRegion();
    // Without a split side the content becomes a tab, and tabs live in regions that have no
    // children, so the search goes down the first halves to such a region. With a split side the
    // target itself is divided, children or not.
    if (splitType == UIControls::RegionSplitType::None)
      while (target->HasChildren()) target = target->GetChild(0);
    target->Add(CreateTab(*wd), content, isFree, splitType, flexibleSize);
    // A floating region leaves the docked tree as it was, so the docked layout needs no update for
    // it.
    if (!isFree) ForceLayoutUpdate();
    if (auto* window = content->SceneObject()->GetComponentInParent<RuntimeWindow>(true)) window->HandleResize();
    // The depth event reaches OnRegionDepthChanged, which gives the new window its depth. It works
    // although the content is still inactive, since that search includes inactive windows.
    if (Region* placed = RegionOf(content)) placed->RaiseDepthChanged();
  }
  ActivateContent(*wd, contentObject);
  // Raised after placing and activating, so that handlers meet a window that is already in use.
  WindowCreated.Raise(content);
  return content;
}

// Position and size form the region's rectangle, where the size is the content's own but at least
// the given minimum. A null result means an unknown type or one at its window limit.
VornEngine::Transform* Workspace::CreatePopup(const std::string& windowTypeName, Vector2 position, bool canResize,
                                  float minWidth, float minHeight) {
  Descriptor wd;
  VornEngine::SceneObject* contentObject = nullptr;
  bool isDialog = false;
  VornEngine::Transform* content = CreateWindow(windowTypeName, wd, contentObject, isDialog);
  if (!content) return nullptr;
  if (m_dockPanel) {
    const Vector2 size = SizeAtLeast(content, minWidth, minHeight);
    Region* region = m_dockPanel->AddPopupRegion(CreateTab(*wd), content,
                                                 VornEngine::Rect{position.x, position.y, size.x, size.y},
                                                 Vector2{0, 1}, canResize);
    if (region) {
      if (auto* rect = region->SceneObject()->GetComponent<RectTransform>()) {
        // Both anchors sit at the parent's upper left corner, so a change in the parent's size
        // neither stretches the popup nor moves it away from that corner.
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({0, 1});
      }
      region->Fit(false);
    }
  }
  ActivateContent(*wd, contentObject);
  WindowCreated.Raise(content);
  return content;
}

// Works like CreatePopup, except that the caller gives no position: the dock panel gets the anchor
// rectangle and the wanted size and places the region by them.
VornEngine::Transform* Workspace::CreateDropdown(const std::string& windowTypeName, RectTransform* anchor, bool canResize,
                                     float minWidth, float minHeight) {
  Descriptor wd;
  VornEngine::SceneObject* contentObject = nullptr;
  bool isDialog = false;
  VornEngine::Transform* content = CreateWindow(windowTypeName, wd, contentObject, isDialog);
  if (!content) return nullptr;
  if (m_dockPanel)
    m_dockPanel->AddDropdownRegion(CreateTab(*wd), content, anchor, SizeAtLeast(content, minWidth, minHeight),
                                   canResize);
  ActivateContent(*wd, contentObject);
  WindowCreated.Raise(content);
  return content;
}

// ---- Activating ----

bool Workspace::PointerInside(RectTransform* rect) const {
  // Answers false when there is no rectangle or no input to ask. The pointer is tested against the
  // rectangle alone, so something drawn on top does not change the answer.
  QvCommon::IInput* input = Input();
  if (!rect || !input) return false;
  const VornEngine::Vector3 pointer = input->GetPointerXY(0);
  QvCommon::IUIRaycaster* raycaster = Raycaster();
  return VornEngine::UI::RectTransformUtility::RectangleContainsScreenPoint(
      *rect, Vector2{pointer.x, pointer.y}, raycaster ? raycaster->eventCamera() : nullptr);
}

bool Workspace::ActivateWindow(VornEngine::Transform* content) {
  // Nothing can be activated during a tab drag, nor can content that has no tab. False tells the
  // caller that nothing was changed.
  if (!content || m_isTabDragInProgress) return false;
  Tab* tab = Region::FindTab(content);
  if (!tab) return false;
  if (Region* region = RegionOf(content)) {
    region->MoveRegionToForeground();
    if (m_editor) {
      // Remembered because the raycast change depends on it: with the pointer over the window, the
      // windows outside it lose their rays, and with the pointer elsewhere they keep them.
      m_isPointerOverActiveWindow = PointerInside(region->SceneObject()->GetComponent<RectTransform>());
      // The windows inside the content keep their rays: the press that activates it (a tap on a row of its folder
      // tree) is handled after this in the same frame, and must still reach them.
      if (m_isPointerOverActiveWindow) {
        const QvCommon::RuntimeWindowArray windows = m_editor->Windows();
        for (const auto& window : windows)
          if (window && !window->Transform()->IsChildOf(content)) window->DisableRaycasts();
      }
    } else {
      m_isPointerOverActiveWindow = false;
    }
  }
  // Must be read before SetIsOn, after which the tab would count as on in either case.
  const bool wasOn = tab->IsOn();
  tab->SetIsOn(true);
  // A tab that is on already raises no toggle, and so no tab activation: its window becomes the active one here, or
  // a layout's first window (on from the start) never did. (The editor's own activation comes back through here.)
  if (wasOn && m_editor) {
    auto* window = content->SceneObject()->GetComponentInChildren<QvCommon::RuntimeWindow>();
    // The comparison also ends the recursion: when the editor's activation calls back into this
    // method, the window is already the active one and is not activated again.
    if (window && m_editor->ActiveWindow() != window) m_editor->ActivateWindow(window);
  }
  return true;
}

bool Workspace::ActivateWindow(const std::string& windowTypeName) {
  // Picks the oldest open window of the type, and gives false when none is open.
  VornEngine::Transform* content = GetWindow(windowTypeName);
  return content && ActivateWindow(content);
}

// ---- Queries ----

bool Workspace::IsActive(VornEngine::Transform* content) const {
  // Active means that the content's tab is on, so several windows in different regions can be
  // active together. Content without a tab counts as inactive.
  Tab* tab = content ? Region::FindTab(content) : nullptr;
  return tab && tab->IsOn();
}

bool Workspace::IsActive(const std::string& windowTypeName) const {
  for (VornEngine::Transform* content : GetWindows(windowTypeName))
    if (IsActive(content)) return true;
  return false;
}

VornEngine::Transform* Workspace::GetWindow(const std::string& windowTypeName) const {
  // Contents are appended as they are created, so the front one is the oldest that still exists.
  std::vector<VornEngine::Transform*> windows = GetWindows(windowTypeName);
  return windows.empty() ? nullptr : windows.front();
}

// Returns a list of its own, which callers may walk while they destroy the windows in it. An empty
// or unknown type name gives an empty list.
std::vector<VornEngine::Transform*> Workspace::GetWindows(const std::string& windowTypeName) const {
  std::vector<VornEngine::Transform*> result;
  if (windowTypeName.empty()) return result;
  auto found = m_windows.find(Key(windowTypeName));
  if (found == m_windows.end()) return result;
  // A reference whose object is already gone stays in the table until OnContentDestroyed runs, so
  // it is skipped here.
  for (const auto& content : found->second)
    if (content) result.push_back(content.Get());
  return result;
}

std::vector<VornEngine::Transform*> Workspace::GetWindows() const {
  std::vector<VornEngine::Transform*> result;
  // Types come in the order in which they were first opened, and windows within a type by age.
  // Opening scene, console and scene again lists both scenes before the console.
  for (const std::string& type : m_typeOrder)
    for (VornEngine::Transform* content : GetWindows(type)) result.push_back(content);
  return result;
}

// The name comes back in the lower-case form used as the key, not as the caller once wrote it;
// unregistered content gives an empty string.
std::string Workspace::GetWindowTypeName(VornEngine::Transform* content) const {
  if (!content) return {};
  auto found = m_windowToType.find(Ref<VornEngine::Transform>(content));
  return found == m_windowToType.end() ? std::string() : found->second;
}

// Lists the extra objects that CreateWindow moved out of the content, leaving out those destroyed
// since.
std::vector<VornEngine::Transform*> Workspace::GetComponents(VornEngine::Transform* content) const {
  std::vector<VornEngine::Transform*> result;
  if (!content) return result;
  if (auto found = m_extraComponents.find(Ref<VornEngine::Transform>(content)); found != m_extraComponents.end())
    for (const auto& extra : found->second)
      if (extra) result.push_back(extra.Get());
  return result;
}

bool Workspace::IsPointerOver(RuntimeWindow* window) const {
  return window && PointerInside(window->SceneObject()->GetComponent<RectTransform>());
}

VornEngine::Transform* Workspace::FindPointerOverWindow(RuntimeWindow* exceptWindow) const {
  // Returns the first match in GetWindows order. The tab test is needed because windows stacked as
  // tabs share the same area: without it, one hidden behind another could be returned.
  for (VornEngine::Transform* content : GetWindows()) {
    RuntimeWindow* window = WindowIn(content);
    if (window && window != exceptWindow && IsPointerOver(window) && IsActive(content)) return content;
  }
  return nullptr;
}

// ---- Window properties ----

void Workspace::SetWindowArgs(VornEngine::Transform* content, const std::string& args) {
  // The stored arguments are what FillLeaf later copies into a captured layout, so they travel
  // with a saved one.
  if (RuntimeWindow* window = WindowIn(content)) window->Args = args;
}

std::string Workspace::GetHeaderText(VornEngine::Transform* content) const {
  // Header text and icon live on the tab, not on the content. For content without a tab, reading
  // gives an empty value and writing does nothing.
  Tab* tab = content ? Region::FindTab(content) : nullptr;
  return tab ? tab->Text() : std::string();
}

void Workspace::SetHeaderText(VornEngine::Transform* content, const std::string& headerText) {
  if (Tab* tab = content ? Region::FindTab(content) : nullptr) tab->SetText(headerText);
}

VornEngine::Sprite* Workspace::GetHeaderIcon(VornEngine::Transform* content) const {
  Tab* tab = content ? Region::FindTab(content) : nullptr;
  return tab ? tab->Icon() : nullptr;
}

void Workspace::SetHeaderIcon(VornEngine::Transform* content, VornEngine::Sprite* icon) {
  if (Tab* tab = content ? Region::FindTab(content) : nullptr) tab->SetIcon(icon);
}

void Workspace::CopyTransform(VornEngine::Transform* targetContent, VornEngine::Transform* sourceContent) {
  Region* target = RegionOf(targetContent);
  Region* source = RegionOf(sourceContent);
  // Both contents must lie in a region; if either does not, the target keeps its place.
  if (m_dockPanel && target && source) m_dockPanel->CopyTransform(*target, *source);
}

void Workspace::SetTransform(VornEngine::Transform* content, Vector2 anchoredPosition, Vector2 anchorMin, Vector2 anchorMax,
                             Vector2 sizeDelta) {
  if (Region* region = RegionOf(content); m_dockPanel && region)
    m_dockPanel->SetTransform(*region, anchoredPosition, anchorMin, anchorMax, sizeDelta);
}

VornEngine::UI::Canvas* Workspace::ForegroundCanvas() const {
  // Goes from the appearance service to its foreground scaler and on to the canvas beside it. A
  // gap at any step gives null, which the caller below turns into a null camera.
  auto* appearance = QvCommon::IOC::Resolve<QvCommon::IQvEAppearance>();
  VornEngine::UI::CanvasScaler* scaler = appearance ? appearance->UIForegroundScaler() : nullptr;
  return scaler ? scaler->SceneObject()->GetComponent<VornEngine::UI::Canvas>() : nullptr;
}

bool Workspace::ScreenPointToLocalPointInRectangle(RectTransform* rectTransform, Vector2 screenPoint,
                                                   Vector2& position) const {
  // Without a rectangle position is left as the caller set it, so test the result before using it.
  if (!rectTransform) return false;
  VornEngine::UI::Canvas* canvas = ForegroundCanvas();
  return VornEngine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(
      *rectTransform, screenPoint, canvas ? canvas->WorldCamera() : nullptr, position);
}

// ---- Destroying ----

void Workspace::DestroyWindow(VornEngine::Transform* content) {
  // Content without a tab would never cause that event, so it calls the bookkeeping directly.
  if (!content) return;
  // Closing the tab reports TabClosed, which does the bookkeeping.
  if (Region::FindTab(content) && m_dockPanel)
    m_dockPanel->RemoveRegion(content);
  else
    OnContentDestroyed(content);
}

void Workspace::DestroyWindowsOfType(const std::string& windowTypeName) {
  // Each destroyed window is erased from the type's list in m_windows. The loop runs over the
  // separate list from GetWindows and is not disturbed by that.
  for (VornEngine::Transform* content : GetWindows(windowTypeName)) DestroyWindow(content);
}

void Workspace::OnContentDestroyed(VornEngine::Transform* content) {
  if (content) {
    const Ref<VornEngine::Transform> key(content);
    // The entry in m_windowToType decides whether the content still counts as open. It is erased
    // on the first call, so a second call for the same content neither lowers the count again nor
    // raises WindowDestroyed twice.
    if (auto found = m_windowToType.find(key); found != m_windowToType.end()) {
      // Copied before the erase, which would destroy the string inside the map entry.
      const std::string type = found->second;
      m_windowToType.erase(found);
      auto& ofType = m_windows[type];
      std::erase(ofType, key);
      // An empty type leaves both tables. When it is opened again CreateWindow sees an empty list
      // and adds it to the end of the order, without a duplicate.
      if (ofType.empty()) {
        m_windows.erase(type);
        std::erase(m_typeOrder, type);
      }
      // The extra objects hang under the components root and so do not go with the content; they
      // are destroyed here.
      if (auto extras = m_extraComponents.find(key); extras != m_extraComponents.end()) {
        for (const auto& extra : extras->second)
          if (extra) VornEngine::Object::Destroy(extra->SceneObject());
        m_extraComponents.erase(extras);
      }
      bool isDialog = false;
      if (Descriptor wd = m_windowManager ? m_windowManager->GetWindowDescriptor(type, isDialog) : nullptr) {
        // Matches the increment in CreateWindow: a type limited to one window can be opened again
        // from here on.
        --wd->Created;
        WindowDestroyed.Raise(content);
      }
    }
  }
  // From here on the steps also run for null or unregistered content, since the space may have
  // changed anyway.
  for (auto* camera : VornEngine::FindAll<QvCommon::RenderTextureCamera>()) camera->TryResizeRenderTexture(true);
  // One update runs now and another at the end of the frame, when the destroyed objects have
  // really gone. Both are skipped while SetLayout holds the lock.
  ForceLayoutUpdate();
  StartDeferredLayoutUpdate();
}

}  // namespace Arbelt::DaRevadi
