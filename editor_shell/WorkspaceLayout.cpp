// The workspace's layouts: building a layout tree into the dock panel, capturing it back, named layouts through the
// layout storage, the bars and the tool strip, forced layout updates and the dock panel's events.

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "core/IOC.h"
#include "core/RuntimeCameraWindow.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/IWindowManagerExt.h"
#include "editor_shell/Workspace.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "scene_view/base/RenderPipelineInfo.h"
#include "ui_controls/DepthMaskingBehavior.h"

namespace Arbelt::DaRevadi {

using UIControls::LayoutInfo;
using UIControls::Region;
using VornEngine::UI::RectTransform;

namespace {

// Gives null when the object carries no RectTransform. FillLayout uses the result unchecked, so it
// relies on each child region having one.
VornEngine::UI::RectTransform* RectOf(const VornEngine::Component& component) {
  return component.SceneObject()->GetComponent<RectTransform>();
}

// A tree the root region can build: one with content, a tab group or both halves.
bool IsBuildable(const Workspace::Layout& layout) {
  // An empty LayoutInfo, such as GetLayout returns for a panel with no registered content, fails
  // this test and BuildLayout then leaves the root region empty. A split with one half missing
  // fails too.
  return layout && (layout->Content || layout->IsTabGroup() || (layout->Child0 && layout->Child1));
}

}  // namespace

// ---- Set-up ----

Workspace& Workspace::operator=(const Workspace& other) {
  // Takes over the references that are set from outside. The services, the window tables and the
  // event connections stay out: Init resolves the services, and the connected handlers hold the
  // this pointer of the workspace that subscribed.
  ScriptBehaviour::operator=(other);
  m_dialogManager = other.m_dialogManager;
  m_inputDialog = other.m_inputDialog;
  m_dockPanel = other.m_dockPanel;
  m_componentsRoot = other.m_componentsRoot;
  m_toolsRoot = other.m_toolsRoot;
  m_topBar = other.m_topBar;
  m_bottomBar = other.m_bottomBar;
  m_leftBar = other.m_leftBar;
  m_rightBar = other.m_rightBar;
  return *this;
}

// Points at the editor's own array, or is null before Init has found an editor. Callers must test
// it and must not keep it longer than the editor lives.
const QvCommon::RuntimeWindowArray* Workspace::Windows() const { return m_editor ? &m_editor->Windows() : nullptr; }
QvCommon::IInput* Workspace::Input() const { return m_editor ? m_editor->Input() : nullptr; }
QvCommon::IUIRaycaster* Workspace::Raycaster() const { return m_editor ? m_editor->Raycaster() : nullptr; }

// Resolves the services first and subscribes last, because the event handlers rely on the editor
// and the window manager being set.
void Workspace::Init() {
  using QvCommon::InterfaceRef;
  using QvCommon::IOC;
  // The manager that made this workspace, else the editor's.
  QvCommon::IWindowManager* windowManager = GetComponent<QvCommon::IWindowManager>();
  m_windowManager = InterfaceRef<QvCommon::IWindowManager>(windowManager ? windowManager
                                                                         : IOC::Resolve<QvCommon::IWindowManager>());
  m_editor = InterfaceRef<QvCommon::IQvE>(IOC::Resolve<QvCommon::IQvE>());
  m_localization = InterfaceRef<QvCommon::ILocalization>(IOC::Resolve<QvCommon::ILocalization>());
  m_layoutStorage = InterfaceRef<Models::ILayoutStorageModel>(IOC::Resolve<Models::ILayoutStorageModel>());
  // Old connections go before Subscribe adds new ones, so a second Init does not make each event
  // arrive twice.
  m_connections.clear();
  if (UIControls::DockPanel* panel = m_dockPanel.Get()) {
    panel->UseEditorCursorHelper(m_editor.Get());
    // With render textures forced on, the panel's depth masking component is removed if it has
    // one.
    if (QvCommon::RenderPipelineInfo::ForceUseRenderTextures) {
      if (auto* masking = panel->SceneObject()->GetComponent<UIControls::DepthMaskingBehavior>())
        VornEngine::Object::Destroy(masking);
    }
  }
  Subscribe();
}

void Workspace::OnDestroy() {
  // The handlers capture a bare this pointer, so the connections are dropped before the workspace
  // itself goes.
  m_connections.clear();
  m_layoutStorage = {};
}

// ---- Setting a layout ----

void Workspace::SetDefaultLayout() {
  // The stored builder is passed as a copy and stays in place, so each later reset to the default
  // uses the override again.
  if (m_overrideLayoutCallback) {
    SetLayout(m_overrideLayoutCallback, m_activateWindowOfType);
    return;
  }
  SetLayout([](QvCommon::IWindowManager* wm) { return IWindowManagerExt::GetBuiltInDefaultLayout(*wm); },
            BuiltInWindowNames::Scene);
}

// Stores the builder and the window type for the next SetDefaultLayout; the current layout does
// not change. An empty builder brings the built-in default back.
void Workspace::OverrideDefaultLayout(LayoutBuilder buildLayoutCallback, const std::string& activateWindowOfType) {
  m_overrideLayoutCallback = std::move(buildLayoutCallback);
  m_activateWindowOfType = activateWindowOfType;
}

// Closes the docked tabs, then the tabs of the free regions, and destroys the free regions'
// objects. The caller must have checked the dock panel and its root region. An exception is logged
// and turned into false, which tells the caller not to build on a tree that is half closed.
bool Workspace::TearDownLayout() {
  try {
    m_dockPanel->RootRegion()->CloseAllTabs();
    // The free children are gathered before the first is closed, since closing and destroying can
    // change the child list being walked.
    std::vector<VornEngine::Transform*> free;
    if (RectTransform* freeRoot = m_dockPanel->Free())
      for (int i = 0; i < freeRoot->ChildCount(); ++i) free.push_back(freeRoot->GetChild(i));
    for (VornEngine::Transform* child : free) {
      if (auto* region = child->SceneObject()->GetComponent<Region>()) region->CloseAllTabs();
      VornEngine::Object::Destroy(child->SceneObject());
    }
    return true;
  } catch (const std::exception& e) {
    VornEngine::Debug::LogException(e);
    return false;
  }
}

// Replaces the whole layout in two steps: the old tree is closed here, and the new one is built by
// the BuildLayout coroutine, possibly at the end of the frame. Callers that need the finished
// layout must wait for AfterLayout. Without a root region or an editor nothing is touched.
void Workspace::SetLayout(LayoutBuilder buildLayoutCallback, const std::string& activateWindowOfType) {
  if (!m_dockPanel) {
    VornEngine::Debug::LogError("SetLayout requires a dock panel");
    return;
  }
  Region* root = m_dockPanel->RootRegion();
  if (!root || !m_editor) return;
  m_isLayoutSet = true;
  // Each closed tab comes back through OnTabClosed and OnContentDestroyed, which ask for resizes
  // and layout updates. The lock suppresses these until the new tree stands; BuildLayout releases
  // it, or the failure branch below does.
  m_lockUpdateLayout = true;
  // Must be read before the tear-down, which removes the very regions it asks about.
  const bool hadChildRegions = root->HasChildren();
  if (!TearDownLayout()) {
    m_lockUpdateLayout = false;
    return;
  }
  // Destroyed regions go at the end of the frame; a tree built before then would meet them.
  m_editor->StartCoroutine(BuildLayout(std::move(buildLayoutCallback), activateWindowOfType, hadChildRegions));
}

// The builder and the type name are taken by value because the coroutine can outlive the caller's
// arguments: SetLayout has returned by the time a waiting build goes on.
VornEngine::Routine Workspace::BuildLayout(LayoutBuilder buildLayoutCallback, std::string activateWindowOfType,
                                           bool waitForEndOfFrame) {
  if (waitForEndOfFrame) co_yield VornEngine::WaitForEndOfFrame{};
  {
    // Releases the lock when the block ends, also when the builder or the build throws. Otherwise
    // ForceLayoutUpdate would stay blocked.
    struct Unlock {
      bool& lock;
      ~Unlock() { lock = false; }
    } unlock{m_lockUpdateLayout};
    // Taken again because another build that ended during the wait would have cleared the flag.
    m_lockUpdateLayout = true;
    Layout layout = buildLayoutCallback ? buildLayoutCallback(m_windowManager.Get()) : nullptr;
    if (IsBuildable(layout) && m_dockPanel && m_dockPanel->RootRegion()) m_dockPanel->RootRegion()->Build(layout);
    // Has to follow the build, since a window is found by its type once the builder has created
    // it. An empty type activates nothing.
    if (!activateWindowOfType.empty()) ActivateWindow(activateWindowOfType);
  }
  // Runs after the lock is released. It also gives rays back to windows that ActivateWindow cut
  // off because the pointer lay over the activated one.
  EnableRaycastsAndResize();
  AfterLayout.Raise(this);
}

// Makes up for the resizes that OnTabClosed skips while the layout is locked, with one pass over
// the editor's windows.
void Workspace::EnableRaycastsAndResize() {
  if (!m_editor) return;
  const QvCommon::RuntimeWindowArray windows = m_editor->Windows();
  for (const auto& window : windows) {
    if (!window) continue;
    window->EnableRaycasts();
    window->HandleResize();
  }
}

// ---- Capturing a layout ----

Workspace::Layout Workspace::GetLayout() {
  // The result is never null. Without a dock panel it is an empty node, which BuildLayout would
  // not build.
  auto layout = std::make_shared<LayoutInfo>();
  if (m_dockPanel && m_dockPanel->RootRegion()) FillLayout(*layout, *m_dockPanel->RootRegion());
  return layout;
}

// Walks the region tree and writes the matching LayoutInfo tree. The first child of each split is
// handled by recursion and the second by the loop, so a long chain of second children adds no call
// depth. The walk ends at a region without children, whose contents become a leaf or a tab group.
void Workspace::FillLayout(LayoutInfo& start, Region& startRegion) {
  LayoutInfo* node = &start;
  Region* region = &startRegion;
  while (region->HasChildren()) {
    Region* child0 = region->GetChild(0);
    Region* child1 = region->GetChild(1);
    RectTransform* rect0 = RectOf(*child0);
    RectTransform* rect1 = RectOf(*child1);
    const VornEngine::Vector3 p0 = rect0->LocalPosition();
    const VornEngine::Vector3 p1 = rect1->LocalPosition();
    // The split direction is read from where the halves lie. Centres at (0, 200) and (0, -200)
    // differ by 0 in x and 400 in y, so the split is vertical; equal distances count as
    // horizontal.
    node->IsVertical = std::abs(p0.x - p1.x) < std::abs(p0.y - p1.y);
    // The ratio is taken from the space beyond each child's minimum size. With heights of 300 and
    // 500 and minimums of 100, the spare space is 200 and 400, and Ratio becomes 200 / 600, about
    // 0.33.
    const float s0 = node->IsVertical ? rect0->SizeDelta().y - child0->MinHeight()
                                      : rect0->SizeDelta().x - child0->MinWidth();
    const float s1 = node->IsVertical ? rect1->SizeDelta().y - child1->MinHeight()
                                      : rect1->SizeDelta().x - child1->MinWidth();
    // The tiny lower bound keeps the division defined. When both halves are at or below their
    // minimum, each counts as 1e-9 and the ratio is 0.5 instead of 0 / 0.
    const float size0 = std::max(s0, 1e-9f);
    const float size1 = std::max(s1, 1e-9f);
    node->Ratio = size0 / (size0 + size1);
    node->Child0 = std::make_shared<LayoutInfo>();
    node->Child1 = std::make_shared<LayoutInfo>();
    FillLayout(*node->Child0, *child0);
    node = node->Child1.get();
    region = child1;
  }
  RectTransform* panel = region->ContentPanel();
  const int count = panel ? panel->ChildCount() : 0;
  // Two or more contents become a tab group with one node per tab, in child order. A single
  // content is written straight into the node, and an empty region leaves the node empty.
  if (count >= 2) {
    for (int i = 0; i < count; ++i) {
      auto tab = std::make_shared<LayoutInfo>();
      FillLeaf(*tab, panel->GetChild(i), *region);
      node->TabGroup.push_back(std::move(tab));
    }
  } else if (count == 1) {
    FillLeaf(*node, panel->GetChild(0), *region);
  }
}

void Workspace::FillLeaf(LayoutInfo& node, VornEngine::Transform* content, const Region& region) {
  // Content that CreateWindow did not register, or that has already been destroyed, is not
  // captured; its node keeps its default values.
  if (!m_windowToType.contains(VornEngine::Ref<VornEngine::Transform>(content))) return;
  node.Content = content;
  // The search includes inactive objects, because the window behind a tab that is not on must give
  // its arguments as well.
  if (auto* window = content->SceneObject()->GetComponentInChildren<QvCommon::RuntimeWindow>(true);
      window && window->Args)
    node.Args = *window->Args;
  if (UIControls::Tab* tab = Region::FindTab(content)) {
    node.SetCanDrag(tab->CanDrag());
    node.SetCanClose(tab->CanClose());
    node.SetCanMaximize(tab->CanMaximize());
    node.SetIsOn(tab->IsOn());
  }
  node.IsHeaderVisible = region.IsHeaderVisible();
}

bool Workspace::ValidateLayout(const Layout& layout) {
  return m_dockPanel && m_dockPanel->RootRegion() && m_dockPanel->RootRegion()->Validate(layout);
}

Workspace::Layout Workspace::CreateLayoutInfo(VornEngine::Transform* content, UIControls::Tab* tabPrefab,
                                              const std::string& args, const std::string& header,
                                              VornEngine::Sprite* icon) {
  // The tab comes from the given prefab, else from the dock panel's. With neither, the node
  // carries the header and icon itself and holds no tab.
  UIControls::Tab* tabTemplate = tabPrefab ? tabPrefab : (m_dockPanel ? m_dockPanel->TabPrefab() : nullptr);
  if (!tabTemplate) {
    auto layout = std::make_shared<LayoutInfo>(content, header, icon);
    layout->Args = args;
    return layout;
  }
  UIControls::Tab* tab = VornEngine::Object::Instantiate(tabTemplate);
  tab->SetText(header);
  tab->SetIcon(icon);
  return std::make_shared<LayoutInfo>(content, tab, args);
}

Workspace::Layout Workspace::CreateLayoutInfo(VornEngine::Transform* content, UIControls::Tab* tabPrefab,
                                              const std::string& header, VornEngine::Sprite* icon) {
  return CreateLayoutInfo(content, tabPrefab, std::string(), header, icon);
}

Workspace::Layout Workspace::CreateLayoutInfo(VornEngine::Transform* content, const std::string& header,
                                              VornEngine::Sprite* icon) {
  return CreateLayoutInfo(content, nullptr, std::string(), header, icon);
}

// ---- Named layouts ----

bool Workspace::LayoutExist(const std::string& name) {
  return m_layoutStorage && m_layoutStorage->LayoutExists(name);
}

// Stores the tree as GetLayout captures it at this moment. Without a layout storage nothing is
// saved and nothing is reported.
void Workspace::SaveLayout(const std::string& name) {
  if (m_layoutStorage) m_layoutStorage->SaveLayout(name, GetLayout());
}

Workspace::Layout Workspace::GetLayout(const std::string& name, UIControls::Tab*) {
  return m_layoutStorage ? m_layoutStorage->LoadLayout(name) : nullptr;
}

void Workspace::DeleteLayout(const std::string& name) {
  if (m_layoutStorage) m_layoutStorage->DeleteLayout(name);
}

void Workspace::LoadLayout(const std::string& name, UIControls::Tab* tabPrefab) {
  if (!m_dockPanel || !m_dockPanel->RootRegion()) {
    VornEngine::Debug::LogError("LoadLayout requires a dock panel");
    return;
  }
  // The current windows are closed before the named layout is read, so a name that yields no
  // layout leaves the panel empty.
  if (!TearDownLayout()) return;
  Layout layout = GetLayout(name, tabPrefab);
  if (!layout) return;
  // The lambda shares ownership of the layout and so keeps it alive until the coroutine builds it.
  // The empty type name means that no window is activated afterwards.
  SetLayout([layout](QvCommon::IWindowManager*) { return layout; }, std::string());
  EnableRaycastsAndResize();
}

// ---- Bars and tool strip ----

void Workspace::SetContent(VornEngine::Transform* root, VornEngine::Transform* content) {
  if (!root) return;
  std::vector<VornEngine::SceneObject*> children;
  for (int i = 0; i < root->ChildCount(); ++i)
    if (root->GetChild(i) != content) children.push_back(root->GetChild(i)->SceneObject());
  for (VornEngine::SceneObject* child : children) VornEngine::Object::Destroy(child);
  if (!content) return;
  content->SetParent(root, false);
  if (auto* rect = dynamic_cast<RectTransform*>(content)) {
    // Anchors at opposite corners with no extra size make the content fill its root: in an 800 by
    // 40 bar it becomes 800 by 40 and follows later resizes.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
  }
  content->SceneObject()->SetActive(true);
}

void Workspace::SetTools(VornEngine::Transform* tools) {
  // The registered tools window must leave the window tables here, since SetContent destroys
  // objects without returning the window's count to its descriptor.
  if (VornEngine::Transform* toolsWindow = GetWindow(BuiltInWindowNames::ToolsPanel)) OnContentDestroyed(toolsWindow);
  SetContent(m_toolsRoot.Get(), tools);
}

// ---- Layout updates ----

void Workspace::ForceLayoutUpdate() {
  if (m_lockUpdateLayout || !m_dockPanel) return;
  m_dockPanel->ForceUpdateLayout();
}

void Workspace::StartDeferredLayoutUpdate() {
  // Several requests in one frame share one routine: closing five tabs gives one update at the end
  // of the frame. A locked layout or an inactive workspace starts none.
  if (m_coForceUpdateLayout.IsRunning() || m_lockUpdateLayout || !SceneObject()->ActiveInHierarchy()) return;
  m_coForceUpdateLayout = StartRoutine(DeferredLayoutUpdate());
}

VornEngine::Routine Workspace::DeferredLayoutUpdate() {
  co_yield VornEngine::WaitForEndOfFrame{};
  // The handle is cleared before the update, so a window closed by the update itself can request
  // another one. ForceLayoutUpdate tests the lock again, because a SetLayout may have begun during
  // the wait.
  m_coForceUpdateLayout = {};
  ForceLayoutUpdate();
}

// ---- Dock panel events ----

void Workspace::Subscribe() {
  // Dialog manager and dock panel are each optional; a workspace without one just gets no events
  // from it.
  if (UIControls::DialogManager* dialogs = m_dialogManager.Get()) {
    m_connections.emplace_back(dialogs->DialogCreated.Subscribe([this](UIControls::Dialog* d) { OnDialogCreated(d); }));
    m_connections.emplace_back(
        dialogs->DialogDestroyed.Subscribe([this](UIControls::Dialog* d) { OnDialogDestroyed(d); }));
  }
  UIControls::DockPanel* panel = m_dockPanel.Get();
  if (!panel) return;
  m_connections.emplace_back(
      panel->TabActivated.Subscribe([this](Region* r, VornEngine::Transform* c) { OnTabActivated(r, c); }));
  m_connections.emplace_back(
      panel->TabDeactivated.Subscribe([this](Region* r, VornEngine::Transform* c) { OnTabDeactivated(r, c); }));
  m_connections.emplace_back(panel->TabClosed.Subscribe([this](Region* r, VornEngine::Transform* c) { OnTabClosed(r, c); }));
  // While this flag is set, ActivateWindow refuses and OnTabActivated does not pass the activation
  // on, so windows do not change focus in the middle of a drag.
  m_connections.emplace_back(panel->TabBeginDrag.Subscribe([this](Region*) { m_isTabDragInProgress = true; }));
  m_connections.emplace_back(panel->TabEndDrag.Subscribe([this](Region*) { m_isTabDragInProgress = false; }));
  m_connections.emplace_back(
      panel->RegionDepthChanged.Subscribe([this](Region* r, int depth) { OnRegionDepthChanged(r, depth); }));
  m_connections.emplace_back(panel->RegionEnabled.Subscribe([this](Region* r) { OnRegionEnabled(r); }));
  m_connections.emplace_back(panel->RegionDisabled.Subscribe([this](Region* r) { OnRegionDisabled(r); }));
  m_connections.emplace_back(
      panel->RegionMaximized.Subscribe([this](Region* r, bool maximized) { OnRegionMaximized(r, maximized); }));
  m_connections.emplace_back(
      panel->RegionEndResize.Subscribe([this](UIControls::Resizer*, Region*) { DeferUpdate.Raise(); }));
}

// Extra objects are children that CreateWindow moved out of the content to the components root.
// They no longer follow the content's active state, so the tab and region events switch them
// through here.
void Workspace::SetExtraObjectsActive(VornEngine::Transform* content, bool active) {
  if (!content) return;
  auto found = m_extraComponents.find(VornEngine::Ref<VornEngine::Transform>(content));
  if (found == m_extraComponents.end()) return;
  for (const auto& extra : found->second)
    if (extra) extra->SceneObject()->SetActive(active);
}

void Workspace::OnTabActivated(Region* region, VornEngine::Transform* content) {
  SetExtraObjectsActive(content, true);
  UIControls::Tab* tab = content ? Region::FindTab(content) : nullptr;
  // Action numbers must rise to count: after action 7, another report of 7 or of 5 stops here and
  // 8 goes on. The extra objects above are switched on in either case.
  if (!tab || tab->LastActionID() <= m_lastTabActionID) return;
  // A tab action may be reported more than once; it activates once.
  m_lastTabActionID = tab->LastActionID();
  if (m_isTabDragInProgress || !m_editor || !region || !region->ContentPanel()) return;
  if (auto* window = region->ContentPanel()->SceneObject()->GetComponentInChildren<QvCommon::RuntimeWindow>())
    m_editor->ActivateWindow(window);
}

void Workspace::OnTabDeactivated(Region*, VornEngine::Transform* content) { SetExtraObjectsActive(content, false); }

void Workspace::OnTabClosed(Region*, VornEngine::Transform* content) {
  OnContentDestroyed(content);
  // While a layout is being replaced, resizing after each closed tab would be wasted work;
  // BuildLayout resizes the windows once at its end.
  if (!m_lockUpdateLayout && m_editor) {
    const QvCommon::RuntimeWindowArray windows = m_editor->Windows();
    for (const auto& window : windows)
      if (window) window->HandleResize();
  }
}

void Workspace::OnRegionEnabled(Region* region) {
  // Just the content of the region's active tab is switched; the objects of the tabs behind it
  // stay off.
  if (region) SetExtraObjectsActive(region->ActiveContent(), true);
}

void Workspace::OnRegionDisabled(Region* region) {
  if (region) SetExtraObjectsActive(region->ActiveContent(), false);
}

void Workspace::OnRegionMaximized(Region*, bool maximized) {
  // Acts when a region returns from its maximized state, as the windows under the root then have
  // to fit their old places again.
  if (maximized || !m_dockPanel || !m_dockPanel->RootRegion()) return;
  for (auto* window : m_dockPanel->RootRegion()->SceneObject()->GetComponentsInChildren<QvCommon::RuntimeWindow>(true))
    window->HandleResize();
}

void Workspace::OnRegionDepthChanged(Region* region, int depth) {
  if (!region) return;
  // Modal regions are lifted by 2048 levels to lie above ordinary ones. At depth 3 an ordinary
  // region's windows get 3 * 5 = 15 and a modal one's 2051 * 5 = 10255. The camera depth below
  // uses the plain value, 3 * 5 + 10 = 25 in both cases.
  const int d = region->IsModal() ? depth + 2048 : depth;
  for (auto* window : region->SceneObject()->GetComponentsInChildren<QvCommon::RuntimeWindow>(true)) {
    if (auto* cameraWindow = dynamic_cast<QvCommon::RuntimeCameraWindow*>(window))
      cameraWindow->SetCameraDepth(depth * 5 + 10);
    // Steps of five leave room between regions for the lowering below. The count there includes
    // the window itself, so more than one means a nested window: the outer one goes from 15 to 14
    // and the inner one keeps 15.
    window->SetDepth(d * 5);
    // Windows inside this one must lie above it.
    if (window->SceneObject()->GetComponentsInChildren<QvCommon::RuntimeWindow>(true).size() > 1)
      window->SetDepth(window->Depth() - 1);
  }
}

}  // namespace Arbelt::DaRevadi
