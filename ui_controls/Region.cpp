/*
 * Runs a docking tree whose nodes are leaves, with a strip of tabs and a panel of contents, or
 * splits, with child regions in a layout group. Tab i belongs to content i; a header being dragged
 * may sit in another strip and is sent home before such indexes are relied on. Windows enter a
 * region through Insert and Adopt and leave through RemoveAt or Move, and a child that is
 * destroyed makes its parent absorb the remaining sibling. Minimum sizes, resizers and visual
 * state are refreshed after changes, and static events tell subscribers of them.
 */
#include "ui_controls/Region.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/YieldInstructions.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui_controls/DockPanel.h"
#include "ui_controls/RebuildLayoutGroups.h"
#include "ui_controls/RectTransformExtensions.h"
#include "ui_controls/Resizer.h"
#include "ui_controls/TabDropZone.h"
#include "ui_controls/TabPanelScroller.h"
#include "ui_controls/Tab.h"

namespace Arbelt::UIControls {

using VornEngine::Delegate;
using VornEngine::Object;
using VornEngine::UI::HorizontalLayoutGroup;
using VornEngine::UI::PointerEventData;
using VornEngine::UI::RectTransform;
using VornEngine::UI::RectTransformUtility;
using VornEngine::UI::VerticalLayoutGroup;

// The events are static and so shared by the regions of all panels: the first argument tells which
// region is meant. They outlive any single region, and ResetClassEvents empties them together.
Region::RegionEvent Region::Created;
Region::RegionEvent Region::Destroyed;
Region::RegionEvent Region::Selected;
Region::RegionEvent Region::Unselected;
Region::CancelEvent Region::BeforeBeginDrag;
Region::RegionEvent Region::BeginDrag;
Region::RegionEvent Region::Enabled;
Region::RegionEvent Region::Disabled;
Region::RegionEvent Region::Drag;
Region::RegionEvent Region::EndDrag;
Region::RegionEvent Region::TransformChanged;
Region::ContentEvent Region::TabActivated;
Region::ContentEvent Region::TabDeactivated;
Region::ContentEvent Region::TabClosed;
Region::RegionEvent Region::TabBeginDrag;
Region::RegionEvent Region::TabEndDrag;
Region::CancelEvent Region::BeforeDepthChanged;
VornEngine::Event<Region*, int> Region::DepthChanged;
VornEngine::Event<Region*, bool> Region::Maximized;

namespace {

constexpr const char* kAddError = "Unable to Add content. Region has children and is not a \"leaf\" region.";
constexpr const char* kRemoveError = "Unable to Remove content. Region has children and is not a \"leaf\" region.";

// Destruction is queued, so an object on its way out can still stand in its parent's child list.
// Counts and lookups use this to pass over it.
bool IsGoing(const Object& object) { return object.IsDestroyQueued() || !object.IsAlive(); }

int ChildCountIgnoringQueued(const VornEngine::Transform& parent) {
  int count = 0;
  for (int i = 0; i < parent.ChildCount(); ++i) count += IsGoing(*parent.GetChild(i)->SceneObject()) ? 0 : 1;
  return count;
}

// Null for a child without the component, which UpdateResizers tests for when it walks the
// floating layers.
Region* RegionOf(VornEngine::Transform& child) { return child.SceneObject()->GetComponent<Region>(); }

// The reference cast throws on a transform that is not a rectangle; CheckContent refuses such
// contents before they get here.
void Stretch(VornEngine::Transform& content) { RectTransformExtensions::Stretch(dynamic_cast<RectTransform&>(content)); }

}  // namespace

// Events are grouped by type so that each list can be cleared in a loop. A static event added to
// the class needs an entry here too, or its subscribers survive the reset.
void Region::ResetClassEvents() {
  for (RegionEvent* e : {&Created, &Destroyed, &Selected, &Unselected, &BeginDrag, &Enabled, &Disabled, &Drag,
                         &EndDrag, &TransformChanged, &TabBeginDrag, &TabEndDrag}) {
    e->Clear();
  }
  for (ContentEvent* e : {&TabActivated, &TabDeactivated, &TabClosed}) e->Clear();
  for (CancelEvent* e : {&BeforeBeginDrag, &BeforeDepthChanged}) e->Clear();
  DepthChanged.Clear();
  Maximized.Clear();
}

// Copies the settings. The drag state, the selection, the active tab and the button copies made at
// run time stay as they are in the target.
Region& Region::operator=(const Region& other) {
  UIBehaviour::operator=(other);
  m_parts = other.m_parts;
  m_root = other.m_root;
  m_canResize = other.m_canResize;
  m_canMaximize = other.m_canMaximize;
  m_minWidth = other.m_minWidth;
  m_minHeight = other.m_minHeight;
  m_forceRebuildLayoutImmediate = other.m_forceRebuildLayoutImmediate;
  return *this;
}

// ---- Lifecycle ----

void Region::OnCreate() {
  // A root assigned beforehand is kept; otherwise the panel above is looked up, inactive objects
  // included.
  if (!m_root) m_root = SceneObject()->GetComponentInParent<DockPanel>(true);
  // Written back through the setters so that the layout element receives the stored values.
  SetMinWidth(m_minWidth);
  SetMinHeight(m_minHeight);
  Created.Raise(this);
  OnCreateOverride();
}

void Region::OnFirstFrameOverride() {
  // Set to its own value for the side effect: this is where a region whose flag was true from the
  // start gets its maximize toggle. A toggle already made by an earlier Insert is kept.
  SetCanMaximize(m_canMaximize);
  m_closeButton = m_parts.closeButton;
  VornEngine::UI::Button* close = m_parts.closeButton.Get();
  if (close && close->SceneObject()->IsTemplate() && m_parts.commandsPanel) {
    VornEngine::UI::Button* copy = Object::Instantiate(close, m_parts.commandsPanel.Get());
    copy->SceneObject()->SetName("CloseButton");
    copy->OnClick().AddListener(Delegate<void()>::FromLambda([] {}));
    m_closeButton = copy;
  }
  UpdateVisualState(0);
}

void Region::OnEnable() {
  Enabled.Raise(this);
  OnEnableOverride();
}

void Region::OnDisable() {
  Disabled.Raise(this);
  OnDisableOverride();
}

void Region::OnDestroy() {
  Collapse();
  OnDestroyOverride();
}

// Takes the region out of the tree while it is being destroyed. If the parent region belongs to
// the same panel and is staying, it absorbs the other child and takes on this region's resizing
// flag and header visibility. A region marked m_promoted was detached deliberately, so its former
// parent is not asked to fold again.
void Region::Collapse() {
  // Set before anything else, because child regions that collapse later and the sibling test in
  // DestroyChildRegion read it.
  m_isDestroyed = true;
  m_prevTab = nullptr;
  VornEngine::Transform* parent = Transform()->Parent();
  Region* parentRegion = parent ? parent->SceneObject()->GetComponentInParent<Region>(true) : nullptr;
  if (!m_promoted && parentRegion && parentRegion->Root() == Root() && !parentRegion->m_isDestroyed) {
    parentRegion->DestroyChildRegion(Transform()->GetSiblingIndex());
    // One child is expected rather than none: the sibling has been detached by now, but this
    // region still hangs under the parent's panel until its destruction is complete. If the
    // sibling was itself a split, its regions have moved in, the count is higher and the header
    // image stays off.
    parentRegion->UpdateVisualState(1);
    parentRegion->m_canResize = m_canResize;
    parentRegion->SetIsHeaderVisible(IsHeaderVisible());
    parentRegion->RaiseDepthChanged();
    parentRegion->UpdateResizers();
  }
  if (DockPanel* root = Root()) root->CursorHelper().ResetCursor(this);
  SetIsSelected(false);
  Destroyed.Raise(this);
  // Destroys the copies made for this region and leaves a part alone that is itself a template.
  // Listeners are removed first, since the objects outlast this call.
  for (VornEngine::Behaviour* part : {static_cast<VornEngine::Behaviour*>(m_maximizeToggle.Get()),
                                      static_cast<VornEngine::Behaviour*>(m_closeButton.Get())}) {
    if (!part || part->SceneObject()->IsTemplate()) continue;
    if (auto* toggle = dynamic_cast<VornEngine::UI::Toggle*>(part)) toggle->OnValueChanged().RemoveAllListeners();
    if (auto* button = dynamic_cast<VornEngine::UI::Button*>(part)) button->OnClick().RemoveAllListeners();
    Object::Destroy(part->SceneObject());
  }
}

// ---- Settings ----

void Region::SetRoot(DockPanel* root) { m_root = root; }

void Region::SetMinWidth(float value) {
  m_minWidth = value;
  if (m_parts.layoutElement) m_parts.layoutElement->SetMinWidth(value);
}

void Region::SetMinHeight(float value) {
  m_minHeight = value;
  if (m_parts.layoutElement) m_parts.layoutElement->SetMinHeight(value);
}

void Region::SetIsSelected(bool value) {
  // An unchanged value raises nothing, so Selected and Unselected alternate for a region.
  if (m_isSelected == value) return;
  m_isSelected = value;
  (value ? Selected : Unselected).Raise(this);
}

bool Region::IsHeaderVisible() const {
  return m_parts.headerImage && m_parts.headerImage->SceneObject()->ActiveSelf();
}

void Region::SetIsHeaderVisible(bool value) {
  if (m_parts.headerImage) m_parts.headerImage->SceneObject()->SetActive(value);
}

bool Region::IsRootRegion() const { return Root() && Root()->RootRegion() == this; }

RectTransform* Region::GetDragRegion() const { return dynamic_cast<RectTransform*>(Transform()); }

// Asks for both floating layers as well: in a panel that lacks either one this is false, and
// Maximize then does nothing.
bool Region::IsDocked() const {
  DockPanel* root = Root();
  return root && root->Free() && root->Modal() && !IsFreeOrModal();
}

VornEngine::Transform* Region::FloatingObject() const {
  DockPanel* root = Root();
  if (!root) return nullptr;
  // Climbs until the parent is one of the two layers. A region deep inside a floating split
  // therefore answers with the outermost floating object, and a docked one with null.
  for (VornEngine::Transform* t = Transform(); t && t->Parent(); t = t->Parent()) {
    if (t->Parent() == root->Free() || t->Parent() == root->Modal()) return t;
  }
  return nullptr;
}

int Region::Depth() const {
  VornEngine::Transform* floating = FloatingObject();
  // Docked gives 0, the lowest object of a layer 1, the next one 2. The two layers are counted
  // separately.
  return floating ? floating->GetSiblingIndex() + 1 : 0;
}

bool Region::IsModal() const {
  VornEngine::Transform* floating = FloatingObject();
  return floating && floating->Parent() == Root()->Modal();
}

// ---- Queries ----

int Region::ChildRegionCount() const { return ChildrenPanel() ? ChildCountIgnoringQueued(*ChildrenPanel()) : 0; }

// Children being destroyed are not counted, which keeps the index in line with ChildRegionCount.
// With the first of two children going, index 0 is the second one.
Region* Region::GetChild(int index) const {
  const VornEngine::Transform* panel = ChildrenPanel();
  if (!panel) return nullptr;
  for (int i = 0; i < panel->ChildCount(); ++i) {
    VornEngine::Transform* child = panel->GetChild(i);
    if (IsGoing(*child->SceneObject())) continue;
    if (index-- == 0) return RegionOf(*child);
  }
  return nullptr;
}

// Counts the headers in the strip, a visiting dragged one included, so during a tab drag it can
// differ from the number of contents.
int Region::TabCount() const { return m_parts.tabPanel ? m_parts.tabPanel->Transform()->ChildCount() : 0; }

Tab* Region::TabAt(int index) const {
  return m_parts.tabPanel->Transform()->GetChild(index)->SceneObject()->GetComponent<Tab>();
}

int Region::ActiveTabIndex() const {
  for (int i = 0; i < TabCount(); ++i) {
    if (TabAt(i)->IsOn()) return i;
  }
  return -1;
}

VornEngine::Transform* Region::ActiveContent() const {
  const int index = ActiveTabIndex();
  // The upper bound matters during a tab drag, when the strip can hold a header more than there
  // are contents.
  return index < 0 || index >= ContentPanel()->ChildCount() ? nullptr : ContentPanel()->GetChild(index);
}

Region* Region::FindRegion(VornEngine::Transform* content) {
  if (!content) throw VornEngine::ArgumentNullException("Value cannot be null.", "content");
  return content->SceneObject()->GetComponentInParent<Region>(true);
}

Tab* Region::FindTab(VornEngine::Transform* content) {
  Region* region = FindRegion(content);
  if (!region || !region->ContentPanel() || region->TabCount() == 0) return nullptr;
  // The caller may pass an object deep inside a window. The direct child of the content panel is
  // the one whose sibling index relates to a tab, so climb to it.
  VornEngine::Transform* direct = content;
  while (direct && direct->Parent() != region->ContentPanel()) direct = direct->Parent();
  if (!direct) return nullptr;
  int index = direct->GetSiblingIndex();
  if (region->ContentPanel()->ChildCount() != region->TabCount() && index > 0) --index;
  return index < region->TabCount() ? region->TabAt(index) : nullptr;
}

// Looks into tab groups and into splits that have both children. A null entry makes its group
// invalid, whereas a null argument throws. A node that is neither of the two, such as a plain
// content or one with a single child, passes as it is.
bool Region::Validate(const std::shared_ptr<LayoutInfo>& layoutInfo) const {
  if (!layoutInfo) throw VornEngine::ArgumentNullException("Value cannot be null.", "layoutInfo");
  const LayoutInfo& node = *layoutInfo;
  if (!node.Content && !node.Child0 && !node.Child1 && node.IsTabGroup()) {
    for (const auto& entry : node.TabGroup) {
      if (!entry || !Validate(entry)) return false;
    }
    return true;
  }
  if (node.Child0 && node.Child1) return Validate(node.Child0) && Validate(node.Child1);
  return true;
}

// ---- Building ----

void Region::Build(const std::shared_ptr<LayoutInfo>& layout) {
  if (!layout) throw VornEngine::ArgumentNullException("Value cannot be null.", "layout");
  // The old tree goes first, because BuildNode adds to the region as it finds it and AddEntry
  // refuses one that still has children.
  CloseAllTabs();
  BuildNode(*layout);
  RaiseDepthChanged();
  if (IsActive()) {
    // Waiting for the end of the frame gives the new headers time to be laid out before the strip
    // is scrolled. An inactive region scrolls at once instead of starting a routine.
    StartRoutine(ScrollTabHeaderToLeftAtEndOfFrame());
  } else {
    ScrollTabHeaderToLeft();
  }
}

VornEngine::Routine Region::ScrollTabHeaderToLeftAtEndOfFrame() {
  co_yield VornEngine::WaitForEndOfFrame{};
  ScrollTabHeaderToLeft();
}

void Region::ScrollTabHeaderToLeft() {
  if (m_parts.tabScroller) m_parts.tabScroller->ScrollToLeft();
}

void Region::ScrollTabHeaderToRight() {
  if (m_parts.tabScroller) m_parts.tabScroller->ScrollToRight();
}

void Region::BuildNode(const LayoutInfo& node) {
  // The record's kinds are tried in the order tab group, split, single content, so a record that
  // fits several is built as the first that applies.
  SetIsHeaderVisible(node.IsHeaderVisible);
  if (node.IsTabGroup()) {
    for (const auto& entry : node.TabGroup) AddEntry(*entry);
    // The first entry that is on is shown; when none is (tabs made off by a window's own template), the first is,
    // not whichever was added last.
    const auto on = std::ranges::find_if(node.TabGroup, [](const auto& entry) { return entry->IsOn() && entry->Tab; });
    const auto& shown = on != node.TabGroup.end() ? *on : node.TabGroup.front();
    if (shown->Tab) shown->Tab->SetIsOn(true);
  } else if (node.IsSplit()) {
    const Axis axis = node.IsVertical ? Axis::Vertical : Axis::Horizontal;
    // A ratio of 0.3 gives flexible shares of 0.3 and 0.7. Creation order is display order: the
    // first child is the left or upper one.
    Region* first = CreateChildRegion(axis, node.Ratio);
    Region* second = CreateChildRegion(axis, 1.0f - node.Ratio);
    SetLayoutGroup(axis);
    first->BuildNode(*node.Child0);
    second->BuildNode(*node.Child1);
  } else if (node.Content) {
    // A leaf holds one entry; the record is the caller's, so its tab is stored back into it.
    AddEntry(const_cast<LayoutInfo&>(node));
    if (node.IsOn() && node.Tab) node.Tab->SetIsOn(true);
  }
  UpdateVisualState(0);
}

void Region::AddEntry(LayoutInfo& entry) {
  // A tab the entry brings along is used as it is. A new one is stored in the record, where
  // BuildNode finds it to switch it on.
  if (!entry.Tab) {
    entry.Tab = CreateTab(entry.Icon.Get(), entry.Header, entry.CanDrag(), entry.CanClose(), entry.CanMaximize());
  }
  // The size of 0.3 has no effect here, as it is read for splits.
  Add(entry.Tab.Get(), entry.Content.Get(), false, RegionSplitType::None, 0.3f);
}

Tab* Region::CreateTab(VornEngine::Sprite* icon, const std::string& header, bool canDrag, bool canClose,
                       bool canMaximize) {
  // The new tab has no strip and no subscriber yet; Adopt supplies both.
  Tab* tab = Object::Instantiate(Root()->TabPrefab());
  tab->SetCanDrag(canDrag);
  tab->SetCanClose(canClose);
  tab->SetCanMaximize(canMaximize);
  tab->SceneObject()->SetName("Tab " + header);
  tab->SetIcon(icon);
  tab->SetText(header);
  return tab;
}

Region* Region::CreateChildRegion(Axis axis, float share) {
  const float flexible = VornEngine::Mathf::Clamp01(share);
  // A horizontal share of 0.3 becomes a flexible width of 0.3 and a height of -1, the negative
  // value meaning that this direction is not set.
  return NewChildRegion(axis == Axis::Horizontal ? flexible : -1.0f, axis == Axis::Vertical ? flexible : -1.0f);
}

Region* Region::NewChildRegion(float flexibleWidth, float flexibleHeight) {
  Region* child = Object::Instantiate(Root()->RegionPrefab(), ChildrenPanel());
  child->SceneObject()->SetName("Region " + std::to_string(Root()->TakeRegionId()));
  VornEngine::UI::LayoutElement* element = child->LayoutElement();
  element->SetPreferredWidth(-1.0f);
  element->SetPreferredHeight(-1.0f);
  element->SetFlexibleWidth(flexibleWidth);
  element->SetFlexibleHeight(flexibleHeight);
  return child;
}

void Region::SetLayoutGroup(Axis axis) {
  VornEngine::SceneObject* panel = ChildrenPanel()->SceneObject();
  const bool vertical = axis == Axis::Vertical;
  if (auto* other = vertical ? static_cast<VornEngine::Component*>(panel->GetComponent<HorizontalLayoutGroup>())
                             : static_cast<VornEngine::Component*>(panel->GetComponent<VerticalLayoutGroup>())) {
    // Removed immediately: a queued group would stay on the panel beside the new one and still be
    // found by HasVerticalLayoutGroup.
    Object::DestroyImmediate(other);
  }
  VornEngine::UI::HorizontalOrVerticalLayoutGroup* group =
      vertical ? static_cast<VornEngine::UI::HorizontalOrVerticalLayoutGroup*>(panel->GetComponent<VerticalLayoutGroup>())
               : panel->GetComponent<HorizontalLayoutGroup>();
  if (!group) {
    group = vertical ? static_cast<VornEngine::UI::HorizontalOrVerticalLayoutGroup*>(
                           panel->AddComponent<VerticalLayoutGroup>())
                     : panel->AddComponent<HorizontalLayoutGroup>();
  }
  group->SetChildControlWidth(true);
  group->SetChildControlHeight(true);
  // Across the axis the children are stretched to the full panel. Along it they divide the space
  // by their flexible sizes, which is where the split ratio takes effect.
  group->SetChildForceExpandWidth(vertical);
  group->SetChildForceExpandHeight(!vertical);
  group->SetSpacing(-1.0f);
}

void Region::DestroyLayoutGroup() {
  VornEngine::SceneObject* panel = ChildrenPanel()->SceneObject();
  if (auto* group = panel->GetComponent<VerticalLayoutGroup>()) Object::DestroyImmediate(group);
  if (auto* group = panel->GetComponent<HorizontalLayoutGroup>()) Object::DestroyImmediate(group);
}

bool Region::HasVerticalLayoutGroup() const {
  return ChildrenPanel()->SceneObject()->GetComponent<VerticalLayoutGroup>() != nullptr;
}

// ---- Adding ----

void Region::CheckWindow(Tab* tab, VornEngine::Transform* content) {
  if (!tab) throw VornEngine::ArgumentNullException("Value cannot be null.", "tab");
  CheckContent(content);
}

void Region::CheckContent(VornEngine::Transform* content) {
  if (!content) throw VornEngine::ArgumentNullException("Value cannot be null.", "content");
  if (!dynamic_cast<RectTransform*>(content)) {
    throw VornEngine::ArgumentException("The content must be a rectangle object.", "content");
  }
}

void Region::CheckCanAddTab() const {
  if (HasChildren()) throw VornEngine::InvalidOperationException(kAddError);
}

void Region::Add(Tab* tab, VornEngine::Transform* content, bool isFree, RegionSplitType splitType, float flexibleSize) {
  // The checks precede any change, so a refused window leaves the tree as it was. A floating or
  // splitting add is allowed on a region with children; a plain one is not.
  CheckWindow(tab, content);
  if (splitType == RegionSplitType::None && !isFree) CheckCanAddTab();
  if (isFree) {
    DockPanel* root = Root();
    RectTransform* layer = root->Free();
    Region* region = Object::Instantiate(root->RegionPrefab(), layer);
    region->SceneObject()->SetName("Region " + std::to_string(root->TakeRegionId()));
    auto* rect = region->GetDragRegion();
    rect->SetAnchorMin({0.0f, 1.0f});
    rect->SetAnchorMax({0.0f, 1.0f});
    rect->SetPivot({0.5f, 0.5f});
    // A layer of 800 by 600 gives a region of 400 by 300. Since both anchors lie on one point, the
    // size delta is the size itself. Fit below enlarges the region if its minimum asks for more.
    rect->SetSizeDelta(layer->Rect().Size() * 0.5f);
    rect->SetPosition(layer->Position());
    region->Insert(0, tab, content);
    Stretch(*content);
    region->Fit(true);
    region->RaiseDepthChanged();
    RebuildLayoutGroups(*region->SceneObject());
    region->Decorate(region->HeaderImage() ? HeaderImage() : nullptr);
  } else {
    // An empty root region has nothing to put beside the new window, so a requested split becomes
    // a plain insert.
    if (IsRootRegion() && TabCount() == 0 && !HasChildren()) splitType = RegionSplitType::None;
    Insert(TabCount(), tab, content, splitType, flexibleSize);
    Stretch(*content);
    if (IsRootRegion()) m_canResize = true;
  }
  UpdateResizers();
  UpdateVisualState(0);
}

void Region::Add(VornEngine::Sprite* icon, const std::string& header, VornEngine::Transform* content, bool isFree,
                 RegionSplitType splitType, float flexibleSize, bool canDrag, bool canClose, bool canMaximize) {
  CheckContent(content);
  // Tested here although the other Add tests it too: by then the tab would exist, and a refusal
  // would leave it behind without a strip.
  if (splitType == RegionSplitType::None && !isFree) CheckCanAddTab();
  Add(CreateTab(icon, header, canDrag, canClose, canMaximize), content, isFree, splitType, flexibleSize);
}

// The index counts for a plain insert. With a side given it is ignored, because Split puts the
// window alone into a new region.
void Region::Insert(int index, Tab* tab, VornEngine::Transform* content, RegionSplitType splitType, float flexibleSize) {
  switch (splitType) {
    case RegionSplitType::None:
      CheckCanAddTab();
      Insert(index, tab, content);
      break;
    case RegionSplitType::Left:
    case RegionSplitType::Top:
    case RegionSplitType::Right:
    case RegionSplitType::Bottom:
      Split(splitType, tab, content, flexibleSize);
      break;
  }
}

void Region::Insert(int index, Tab* tab, VornEngine::Transform* content) {
  CheckWindow(tab, content);
  Adopt(index, *tab, *content);
  // Switched on after Adopt has subscribed this region, so that OnTabToggle shows the content and
  // records the tab.
  tab->SetIsOn(true);
  SetIsSelected(true);
  UpdateCanMaximize();
}

void Region::Adopt(int index, Tab& tab, VornEngine::Transform& content) {
  // A visiting header would shift the tab's place against the content's, so strays go home first.
  // Tab and content then get the same sibling index, the rule by which TabAt(i) and child i of the
  // content panel are a pair.
  PairTabsWithContents();
  content.SetParent(ContentPanel(), false);
  content.SetSiblingIndex(index);
  tab.Transform()->SetParent(m_parts.tabPanel->Transform(), false);
  tab.Transform()->SetSiblingIndex(index);
  tab.SetToggleGroup(m_parts.tabPanel.Get());
  Subscribe(tab);
  // A tab that arrives already on is recorded here, since setting it on again need not raise a
  // toggle.
  if (tab.IsOn()) {
    m_prevTab = m_activeTab;
    m_activeTab = &tab;
  }
}

// Subscribe and Unsubscribe both walk this table, so the two cannot drift apart. Another pointer
// event takes one more entry and a larger array size.
std::array<std::pair<Tab::PointerEvent Tab::*, Region::PointerHandler>, 5> Region::PointerHandlers() {
  return {{{&Tab::PointerDown, &Region::OnTabPointerDown},
           {&Tab::InitializePotentialDrag, &Region::OnTabInitializePotentialDrag},
           {&Tab::BeginDrag, &Region::OnTabBeginDrag},
           {&Tab::Drag, &Region::OnTabDrag},
           {&Tab::EndDrag, &Region::OnTabEndDrag}}};
}

void Region::Subscribe(Tab& tab) {
  tab.Toggle.Subscribe(Delegate<void(Tab*, bool)>::Bind(this, &Region::OnTabToggle));
  tab.Closed.Subscribe(Delegate<void(Tab*)>::Bind(this, &Region::OnTabClosed));
  for (auto [event, handler] : PointerHandlers()) {
    (tab.*event).Subscribe(Delegate<void(Tab*, PointerEventData&)>::Bind(this, handler));
  }
}

// The delegates are bound afresh, so removal rests on two bindings of the same object and method
// counting as equal. Each subscription made in Subscribe needs its counterpart here, or a moved
// tab would go on calling its former region.
void Region::Unsubscribe(Tab& tab) {
  tab.Toggle.Unsubscribe(Delegate<void(Tab*, bool)>::Bind(this, &Region::OnTabToggle));
  tab.Closed.Unsubscribe(Delegate<void(Tab*)>::Bind(this, &Region::OnTabClosed));
  for (auto [event, handler] : PointerHandlers()) {
    (tab.*event).Unsubscribe(Delegate<void(Tab*, PointerEventData&)>::Bind(this, handler));
  }
}

// One tab that cannot be maximized takes the toggle away from the whole region. An empty strip
// counts as able.
void Region::UpdateCanMaximize() {
  bool all = true;
  for (int i = 0; i < TabCount(); ++i) all = all && TabAt(i)->CanMaximize();
  SetCanMaximize(all);
}

void Region::SetCanMaximize(bool value) {
  m_canMaximize = value;
  if (value) {
    VornEngine::UI::Toggle* prefab = m_parts.maximizeToggle.Get();
    // An existing toggle is kept, so repeated calls make no second one. Without a prefab or a
    // commands panel the flag is all that changes.
    if (m_maximizeToggle || !prefab || !m_parts.commandsPanel) return;
    VornEngine::UI::Toggle* copy = Object::Instantiate(prefab, m_parts.commandsPanel.Get());
    copy->SceneObject()->SetName("MaximizeToggle");
    copy->OnValueChanged().AddListener(Delegate<void(bool)>::Bind(this, &Region::OnMaximizeToggle));
    m_maximizeToggle = copy;
  } else if (VornEngine::UI::Toggle* toggle = m_maximizeToggle.Get()) {
    // The listener goes before the object, whose destruction is queued and which could still
    // report a change until then.
    toggle->OnValueChanged().RemoveListener(Delegate<void(bool)>::Bind(this, &Region::OnMaximizeToggle));
    if (!toggle->SceneObject()->IsTemplate()) Object::Destroy(toggle->SceneObject());
    m_maximizeToggle = nullptr;
  }
}

// ---- Splitting ----

void Region::SplitLeft(Tab* tab, VornEngine::Transform* content, float flexibleSize) {
  Split(RegionSplitType::Left, tab, content, flexibleSize);
}
void Region::SplitTop(Tab* tab, VornEngine::Transform* content, float flexibleSize) {
  Split(RegionSplitType::Top, tab, content, flexibleSize);
}
void Region::SplitRight(Tab* tab, VornEngine::Transform* content, float flexibleSize) {
  Split(RegionSplitType::Right, tab, content, flexibleSize);
}
void Region::SplitBottom(Tab* tab, VornEngine::Transform* content, float flexibleSize) {
  Split(RegionSplitType::Bottom, tab, content, flexibleSize);
}

// Turns this region into a split: what it held moves into one new child and the window into
// another. The region object keeps its place under its own parent, so whoever holds a pointer to
// it now holds the split, not the leaf with the old tabs.
void Region::Split(RegionSplitType side, Tab* tab, VornEngine::Transform* content, float flexibleSize) {
  CheckWindow(tab, content);
  // Parked outside the region first. The window may come from this very strip, and
  // MoveContentsToChildRegion would otherwise carry it into the child along with the remaining
  // tabs.
  tab->Transform()->SetParent(Root()->Transform(), false);
  content->SetParent(Root()->Transform(), false);
  MoveContentsToChildRegion();
  const bool horizontal = side == RegionSplitType::Left || side == RegionSplitType::Right;
  const Axis axis = horizontal ? Axis::Horizontal : Axis::Vertical;
  SetLayoutGroup(axis);
  Region* region = CreateChildRegion(axis, flexibleSize);
  region->Insert(0, tab, content);
  // The child with the old contents was made first and stands at index 0. Left and top put the new
  // region in front of it; right and bottom leave it second.
  region->Transform()->SetSiblingIndex(side == RegionSplitType::Left || side == RegionSplitType::Top ? 0 : 1);
  Stretch(*content);
}

void Region::MoveContentsToChildRegion() {
  // Given in both directions because the axis of the split is not known here. Beside a new region
  // of 0.3 it yields flexible shares of 70 and 30 percent.
  Region* child = NewChildRegion(0.7f, 0.7f);
  if (TabCount() > 0) {
    MoveTabsTo(*child);
    child->SetIsHeaderVisible(IsHeaderVisible());
    child->m_canResize = m_canResize;
    child->UpdateCanMaximize();
    // The tab that was on may be the one Split has just parked, so the child may have received
    // none that is on.
    child->SwitchOnLatestTab();
    m_activeTab = nullptr;
    m_prevTab = nullptr;
  } else {
    // Gathered before moving, because SetParent changes the child list that is being walked.
    std::vector<VornEngine::Transform*> regions;
    for (int i = 0; i < ChildrenPanel()->ChildCount(); ++i) {
      VornEngine::Transform* c = ChildrenPanel()->GetChild(i);
      if (c != child->Transform()) regions.push_back(c);
    }
    if (!regions.empty()) {
      // The regions keep the direction they had. It is read off this region's layout group, so
      // this has to happen before Split sets the new axis.
      child->SetLayoutGroup(HasVerticalLayoutGroup() ? Axis::Vertical : Axis::Horizontal);
      for (VornEngine::Transform* region : regions) region->SetParent(child->ChildrenPanel(), false);
    }
  }
}

void Region::MoveTabsTo(Region& target) {
  // Takes pair 0 until the strip is empty, as the next pair moves up each time. Order is kept by
  // appending at the target. Unsubscribing comes first so that this region does not react to a tab
  // that has left it.
  while (TabCount() > 0) {
    Tab* tab = TabAt(0);
    VornEngine::Transform* content = ContentPanel()->GetChild(0);
    Unsubscribe(*tab);
    target.Adopt(target.TabCount(), *tab, *content);
  }
}

// ---- Removing ----

void Region::RemoveAt(int index, bool destroyRegionIfPossible) {
  // Headers out on a drag come home first, so that the tab and the content at this index belong
  // together. An index out of range is ignored without an error.
  PairTabsWithContents();
  const int count = TabCount();
  if (index < 0 || index >= count) return;
  Tab* tab = TabAt(index);
  if (count >= 2 && tab->IsOn()) {
    // The successor is the previously active tab if it is still in this strip, otherwise the
    // neighbour to the right, and at the end of the strip the one to the left. Closing the last of
    // A, B, C without a usable previous tab turns to B.
    Tab* next = m_prevTab && m_prevTab.Get() != tab && m_prevTab->Transform()->Parent() == m_parts.tabPanel->Transform()
                    ? m_prevTab.Get()
                    : TabAt(index + 1 < count ? index + 1 : index - 1);
    // Done while the closing tab is still in the strip and subscribed, so that the change runs
    // through OnTabToggle as any other.
    next->SetIsOn(true);
  }
  tab->OnClosing();
  Unsubscribe(*tab);
  VornEngine::Transform* content = ContentPanel()->GetChild(index);
  // The last tab takes its region with it, except for the root region, which stays and is empty.
  // Destruction is queued, so the rest of this method still runs on a live object.
  if (destroyRegionIfPossible && count == 1 && !IsRootRegion()) Object::Destroy(SceneObject());
  // Out of the strip and the content panel at once, so that both keep corresponding until they go.
  tab->SetToggleGroup(nullptr);
  for (VornEngine::Transform* going : {tab->Transform(), content}) {
    going->SceneObject()->SetActive(false);
    going->SetParent(Root()->Transform(), false);
    Object::Destroy(going->SceneObject());
  }
  if (m_activeTab == tab) m_activeTab = nullptr;
  if (m_prevTab == tab) m_prevTab = nullptr;
  // Subscribers still receive a content object: it is inactive, hangs under the panel's root
  // object and has its destruction queued.
  TabClosed.Raise(this, content);
  UpdateResizers();
  UpdateVisualState(0);
  Root()->CursorHelper().ResetCursor(this);
}

// Folds a split after one child goes: the index names the child that is going, and the other one's
// tabs or regions move up into this region. For index 0 the sibling is (0 + 1) % 2 = 1. With any
// count but two there is no pair to fold.
void Region::DestroyChildRegion(int index) {
  VornEngine::Transform* panel = ChildrenPanel();
  if (panel->ChildCount() != 2) return;
  VornEngine::Transform* siblingTransform = panel->GetChild((index + 1) % 2);
  Region* sibling = RegionOf(*siblingTransform);
  // A sibling that is going as well keeps its tabs and regions, which perish with it; the layout
  // group is adjusted in either case.
  const bool siblingGoing = IsGoing(*siblingTransform->SceneObject()) || sibling->m_isDestroyed;
  if (sibling->TabCount() > 0) {
    if (!siblingGoing) sibling->MoveTabsTo(*this);
    DestroyLayoutGroup();
  } else {
    const bool vertical = sibling->HasVerticalLayoutGroup();
    if (!siblingGoing) {
      std::vector<VornEngine::Transform*> regions;
      for (int i = 0; i < sibling->ChildrenPanel()->ChildCount(); ++i) regions.push_back(sibling->ChildrenPanel()->GetChild(i));
      for (VornEngine::Transform* region : regions) region->SetParent(panel, false);
    }
    // The regions moved up were laid out in the sibling's direction, which may differ from this
    // region's.
    SetLayoutGroup(vertical ? Axis::Vertical : Axis::Horizontal);
  }
  // Marked before it is detached, so that the sibling's own Collapse does not ask a parent to fold
  // once more.
  sibling->m_promoted = true;
  sibling->DetachAndDestroy();
}

void Region::DetachAndDestroy() {
  // Leaves the children panel at once. Destruction comes later, and until then the region would
  // still count in ChildCount, on which UpdateVisualState and DestroyChildRegion depend.
  Transform()->SetParent(Root()->Transform(), false);
  Object::Destroy(SceneObject());
}

void Region::CloseAllTabs() {
  // Only this panel's regions and tabs: a panel nested in a content goes with its content.
  std::vector<Region*> below;
  for (Region* region : SceneObject()->GetComponentsInChildren<Region>(true)) {
    if (region->Root() == Root()) below.push_back(region);
  }
  // A header dragged out of this subtree or into it goes back before the walk, so that each tab is
  // found under the region that is subscribed to it.
  ReturnDraggedTabsBelow();
  // While this is set, OnTabClosed does not let the last tab destroy its region. Otherwise regions
  // would be queued for destruction one by one while the loop is still closing tabs.
  for (Region* region : below) region->m_closing = true;
  for (Tab* tab : SceneObject()->GetComponentsInChildren<Tab>(true)) {
    Region* owner = tab->SceneObject()->GetComponentInParent<Region>(true);
    if (owner && owner->Root() == Root()) tab->Close();
  }
  std::vector<VornEngine::Transform*> children;
  for (int i = 0; i < ChildrenPanel()->ChildCount(); ++i) children.push_back(ChildrenPanel()->GetChild(i));
  for (VornEngine::Transform* child : children) {
    // The tabs are gone but the child regions remain, so they are detached here and marked so that
    // none of them has this region fold.
    Region* region = RegionOf(*child);
    region->m_promoted = true;
    region->DetachAndDestroy();
  }
  DestroyLayoutGroup();
  for (Region* region : below) region->m_closing = false;
}

void Region::Destroy() {
  CloseAllTabs();
  Object::Destroy(SceneObject());
}

// ---- Moving ----

void Region::Move(Tab* tab, VornEngine::Transform* content, int targetIndex, Region* targetRegion,
                  RegionSplitType targetSplitType) {
  if (HasChildren()) throw VornEngine::InvalidOperationException(kRemoveError);
  CheckWindow(tab, content);
  if (!targetRegion) throw VornEngine::ArgumentNullException("Value cannot be null.", "targetRegion");
  if (targetSplitType == RegionSplitType::None) targetRegion->CheckCanAddTab();
  // Adopt subscribes the target. Without this step a move inside one region would leave it
  // subscribed twice, and a move elsewhere would leave two regions handling the tab.
  Unsubscribe(*tab);
  // Worked out before Insert takes the tab away and changes the count. A region that receives its
  // own tab stays, and so does the root region.
  const bool destroySelf = TabCount() == 1 && targetRegion != this && !IsRootRegion();
  targetRegion->Insert(targetIndex, tab, content, targetSplitType, 0.3f);
  RaiseDepthChanged();
  targetRegion->RaiseDepthChanged();
  // Comes last because the destruction ends in Collapse, which reshapes the parent; by then the
  // window is already in its new place.
  if (destroySelf) Object::Destroy(SceneObject());
}

void Region::Move(int index, int targetIndex, Region* targetRegion, RegionSplitType targetSplitType) {
  if (HasChildren()) throw VornEngine::InvalidOperationException(kRemoveError);
  if (index < 0 || index >= TabCount()) {
    throw VornEngine::ArgumentOutOfRangeException("Index was out of range.", "index");
  }
  Move(TabAt(index), ContentPanel()->GetChild(index), targetIndex, targetRegion, targetSplitType);
  UpdateResizers();
  UpdateVisualState(0);
}

// ---- Maximizing ----

bool Region::IsMaximized() const { return m_maximizeToggle && m_maximizeToggle->IsOn(); }

void Region::OnMaximizeToggle(bool value) { Maximize(value); }

void Region::Maximize(bool maximize) {
  DockPanel* root = Root();
  // The flag stays up until Maximized has been raised, so a handler that calls back in here starts
  // no second pass. Floating regions are turned away by IsDocked.
  if (m_maxmimizing || !root || !root->RootRegion() || !IsDocked()) return;
  m_maxmimizing = true;
  VornEngine::UI::LayoutElement* element = LayoutElement();
  if (element->FlexibleWidth() < 0.0f) element->SetFlexibleWidth(0.0f);
  if (element->FlexibleHeight() < 0.0f) element->SetFlexibleHeight(0.0f);
  for (Region* region : root->RootRegion()->SceneObject()->GetComponentsInChildren<Region>(true)) {
    VornEngine::UI::Toggle* toggle = region->m_maximizeToggle.Get();
    const bool hasToggle = toggle != nullptr;
    if (!maximize) {
      region->SceneObject()->SetActive(true);
      // Set without notice, since a notice would lead through OnMaximizeToggle back into Maximize
      // for each region.
      if (hasToggle) toggle->SetIsOnWithoutNotify(false);
      continue;
    }
    // The path from the root region down to this one stays shown, what lies beside it is hidden,
    // and regions inside this one are left as they are. In a root split into A and B, maximizing B
    // hides A.
    if (Transform()->IsChildOf(region->Transform())) {
      region->SceneObject()->SetActive(true);
      if (hasToggle) toggle->SetIsOnWithoutNotify(true);
      VornEngine::UI::LayoutElement* own = region->LayoutElement();
      // A flexible size of 0 claims no spare space. The tiny value lets the region spread once its
      // siblings are hidden, yet weighs next to nothing against ordinary shares when they return.
      if (VornEngine::Mathf::Approximately(own->FlexibleWidth(), 0.0f)) own->SetFlexibleWidth(0.001f);
      if (VornEngine::Mathf::Approximately(own->FlexibleHeight(), 0.0f)) own->SetFlexibleHeight(0.001f);
    } else if (!region->Transform()->IsChildOf(Transform())) {
      region->SceneObject()->SetActive(false);
      if (hasToggle) toggle->SetIsOnWithoutNotify(false);
    }
  }
  root->ForceUpdateLayout();
  UpdateResizers();
  Maximized.Raise(this, maximize);
  m_maxmimizing = false;
}

// ---- Visual state and sizes ----

void Region::UpdateVisualState(int expectedChildrenCount) {
  const int children = ChildrenPanel() ? ChildrenPanel()->ChildCount() : 0;
  // Counts children queued for destruction too, unlike ChildRegionCount, which is why the caller
  // states how many it expects: 0 for a leaf, 1 while a fold is under way.
  if (m_parts.headerImage) m_parts.headerImage->SetEnabled(children == expectedChildrenCount);
  if (VornEngine::UI::Toggle* toggle = m_maximizeToggle.Get()) {
    toggle->SceneObject()->SetActive(m_canMaximize && IsDocked() && children == expectedChildrenCount &&
                                     !IsRootRegion());
  }
  if (VornEngine::UI::Button* close = m_closeButton.Get()) close->SceneObject()->SetActive(TabCount() > 1);
}

void Region::UpdateMinSize() {
  Region* first = GetChild(0);
  Region* second = GetChild(1);
  if (first && second) {
    // Children first, because the sums below read their results. Minimum widths of 100 and 150
    // give 250 side by side, but 150 when stacked, where the heights add up instead.
    first->UpdateMinSize();
    second->UpdateMinSize();
    if (HasVerticalLayoutGroup()) {
      SetMinHeight(first->MinHeight() + second->MinHeight());
      SetMinWidth(std::max(first->MinWidth(), second->MinWidth()));
    } else {
      SetMinWidth(first->MinWidth() + second->MinWidth());
      SetMinHeight(std::max(first->MinHeight(), second->MinHeight()));
    }
  } else if (DockPanel* nested = ContentPanel()->SceneObject()->GetComponentInChildren<DockPanel>(true)) {
    // A panel nested in a content needs its own minimum, so the region takes that over.
    SetMinWidth(nested->MinWidth());
    SetMinHeight(nested->MinHeight());
  } else {
    SetMinWidth(m_minWidth);
    SetMinHeight(m_minHeight);
  }
}

// Refreshes the whole panel and not just this region, since a change here can alter the minimum
// size of the regions above it and the state of handles elsewhere.
void Region::UpdateResizers() {
  DockPanel* root = Root();
  if (!root || !root->RootRegion()) return;
  auto updateHandles = [root](Region& region) {
    for (Resizer* resizer : region.SceneObject()->GetComponentsInChildren<Resizer>()) {
      // The search also finds the handles of panels nested in a content; those have another root
      // and are passed over.
      if (resizer->OwnerRegion() && resizer->OwnerRegion()->Root() == root) resizer->UpdateState();
    }
  };
  for (VornEngine::UI::RectTransform* layer : {root->Free(), root->Modal()}) {
    if (!layer) continue;
    for (int i = 0; i < layer->ChildCount(); ++i) {
      if (Region* floating = RegionOf(*layer->GetChild(i))) {
        // In this order because Fit grows the region to the minimum just computed, and the handles
        // are updated once the size stands.
        floating->UpdateMinSize();
        floating->Fit(true);
        updateHandles(*floating);
      }
    }
  }
  root->RootRegion()->UpdateMinSize();
  updateHandles(*root->RootRegion());
}

// A docked region reports itself with depth 0. For a floating one the whole layer is reported,
// because bringing one object to the front shifts the others; the numbers match Depth, sibling
// index plus one.
void Region::RaiseDepthChanged() {
  VornEngine::Transform* floating = FloatingObject();
  if (!floating) {
    DepthChanged.Raise(this, 0);
    return;
  }
  VornEngine::Transform* layer = floating->Parent();
  for (int i = 0; i < layer->ChildCount(); ++i) {
    for (Region* region : layer->GetChild(i)->SceneObject()->GetComponentsInChildren<Region>(true)) {
      DepthChanged.Raise(region, i + 1);
    }
  }
}

// ---- Floating ----

void Region::Fit(bool grow) {
  DockPanel* root = Root();
  VornEngine::Transform* floating = FloatingObject();
  if (!root || !root->Free() || !root->Modal() || !floating) return;
  auto* layer = dynamic_cast<RectTransform*>(floating->Parent());
  RectTransform* rect = GetDragRegion();
  float thickness = 0.0f;
  for (Resizer* resizer : SceneObject()->GetComponentsInChildren<Resizer>(true)) {
    const VornEngine::Rect r = dynamic_cast<RectTransform*>(resizer->Transform())->Rect();
    // The thinner side is the handle's thickness: 10 by 300 counts as 10. The largest one found is
    // added to the minimum size below.
    thickness = std::max(thickness, std::min(r.width, r.height));
  }
  const VornEngine::Rect current = rect->Rect();
  // Without grow the present size serves as the minimum, so a region that sticks out is moved
  // inside at its full size. With grow it may be cut down as far as the layout's minimum.
  VornEngine::Vector2 minimum = current.Size();
  if (grow) {
    minimum = {VornEngine::UI::LayoutUtility::GetMinWidth(*rect) + thickness,
               VornEngine::UI::LayoutUtility::GetMinHeight(*rect) + thickness};
  }
  if (current.width < minimum.x) rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, minimum.x);
  if (current.height < minimum.y) rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, minimum.y);

  std::array<VornEngine::Vector3, 4> world;  // bottom-left, top-left, top-right, bottom-right
  rect->GetWorldCorners(world);
  const VornEngine::Rect bounds = layer->Rect();
  const float left = bounds.x;
  const float right = bounds.x + bounds.width;
  const float bottom = bounds.y;
  const float top = bounds.y + bounds.height;
  std::array<VornEngine::Vector2, 4> corners;
  // The bottom-left corner comes first on purpose, since the others are kept at least a minimum
  // away from it.
  for (int i = 0; i < 4; ++i) {
    const VornEngine::Vector3 local = layer->InverseTransformPoint(world[i]);
    float x = local.x;
    float y = local.y;
    // In a layer from 0 to 800, take a region from 600 to 900. With a minimum of 100 the left side
    // stays at 600 and the right is cut to 800. With a minimum of 300 the left side moves to 500
    // and the width is kept.
    const bool leftCorner = i < 2;
    const bool bottomCorner = i == 0 || i == 3;
    if (x < left) x = left;
    if (leftCorner && x > right - minimum.x) x = right - minimum.x;
    if (x > right) x = right;
    // Held a minimum away from the clamped left (bottom) side rather than from the layer's edge: in a layer smaller
    // than the minimum the region then keeps its minimum size instead of growing past it.
    if (!leftCorner && x < corners[0].x + minimum.x) x = corners[0].x + minimum.x;
    if (y < bottom) y = bottom;
    if (bottomCorner && y > top - minimum.y) y = top - minimum.y;
    if (y > top) y = top;
    if (!bottomCorner && y < corners[0].y + minimum.y) y = corners[0].y + minimum.y;
    corners[i] = {x, y};
  }
  // From the clamped corners in the layer to the region's own parent: size and middle, pivot centred.
  const VornEngine::Vector2 size = corners[2] - corners[0];
  const VornEngine::Vector2 middle = (corners[0] + corners[2]) * 0.5f;
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
  rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
  rect->SetPosition(layer->TransformPoint({middle.x, middle.y, 0.0f}));
  TransformChanged.Raise(this);
}

void Region::Decorate(const VornEngine::UI::Graphic* frameColour) {
  if (VornEngine::Behaviour* decoration = m_parts.decoration.Get()) decoration->SetEnabled(true);
  // Without a colour or a frame image the decoration is still enabled, and the frame stays as it
  // was.
  if (!frameColour || !FrameImage()) return;
  FrameImage()->SetEnabled(true);
  FrameImage()->SetColor(frameColour->Color());
}

void Region::MoveRegionToForeground() {
  if (BeforeDepthChanged.HasSubscribers()) {
    CancelArgs args;
    // A subscriber that sets Cancel keeps the order as it is, and then no DepthChanged follows
    // either.
    BeforeDepthChanged.Raise(this, args);
    if (args.Cancel) return;
  }
  DockPanel* root = Root();
  VornEngine::Transform* floating = FloatingObject();
  if (!root || (!root->Free() && !root->Modal()) || !floating) return;
  // Already in front: nothing moves and no event is raised.
  if (floating->GetSiblingIndex() == floating->Parent()->ChildCount() - 1) return;
  floating->SetAsLastSibling();
  RaiseDepthChanged();
}

void Region::OnPointerDown(PointerEventData&) {
  MoveRegionToForeground();
  SetIsSelected(true);
}

void Region::OnInitializePotentialDrag(PointerEventData& eventData) {
  // A floating region starts to move with the first pointer movement instead of after a minimum
  // distance.
  if (IsFreeOrModal()) eventData.SetUseDragThreshold(false);
}

void Region::OnBeginDrag(PointerEventData& eventData) {
  CancelArgs args;
  BeforeBeginDrag.Raise(this, args);
  if (args.Cancel) return;
  DockPanel* root = Root();
  if (root) root->CursorHelper().SetCursor(this, nullptr);
  VornEngine::Transform* floating = FloatingObject();
  m_dragRegion = floating;
  if (!floating) return;
  // The root cannot be null here, as FloatingObject returns null without one.
  RectTransform* modal = root->Modal();
  // While a modal object is open, objects of the other layer cannot be dragged. Modal objects
  // already being destroyed do not count.
  if (modal && ChildCountIgnoringQueued(*modal) > 0 && floating->Parent() != modal) {
    m_dragRegion = nullptr;
    return;
  }
  // From the press, so that the region follows the pointer from where it went down, the first move included.
  VornEngine::Vector3 point;
  if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(*dynamic_cast<RectTransform*>(floating),
                                                                eventData.PressPosition(),
                                                                eventData.PressEventCamera(), point)) {
    return;
  }
  m_prevPoint = point;
  m_isDragging = true;
  MoveRegionToForeground();
  BeginDrag.Raise(this);
}

void Region::OnDrag(PointerEventData& eventData) {
  VornEngine::Transform* floating = m_dragRegion.Get();
  if (!m_isDragging || !floating) return;
  VornEngine::Vector3 point;
  if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(*dynamic_cast<RectTransform*>(floating),
                                                                eventData.Position(), eventData.PressEventCamera(),
                                                                point)) {
    return;
  }
  // Moves by the pointer's step instead of to the pointer, so the spot that was grabbed stays
  // under it: a pointer going from 100 to 130 moves the region by 30.
  floating->SetPosition(floating->Position() + (point - m_prevPoint));
  m_prevPoint = point;
  Drag.Raise(this);
}

void Region::OnEndDrag(PointerEventData&) {
  DockPanel* root = Root();
  if (root) root->CursorHelper().ResetCursor(this);
  if (VornEngine::Transform* floating = m_dragRegion.Get()) {
    if (Region* first = floating->SceneObject()->GetComponentInChildren<Region>(true); first && root &&
                                                                                      !root->AllowDragOutside()) {
      // Unless the panel allows dragging outside, the object is brought back within its layer once
      // released.
      first->Fit(true);
    }
  }
  m_dragRegion = nullptr;
  if (m_isDragging) {
    m_isDragging = false;
    EndDrag.Raise(this);
  }
}

// ---- Tab events ----

void Region::OnTabToggle(Tab* tab, bool isOn) {
  const int index = tab->Index();
  // A dragged header waiting in another strip has no sibling index here.
  VornEngine::Transform* content = tab == m_dragTab.Get()                ? m_dragContent.Get()
                                   : index < ContentPanel()->ChildCount() ? ContentPanel()->GetChild(index)
                                                                          : nullptr;
  // The content can be null while headers and contents do not match; the event is raised all the
  // same, with null.
  if (content) content->SceneObject()->SetActive(isOn);
  m_prevTab = m_activeTab;
  m_activeTab = tab;
  (isOn ? TabActivated : TabDeactivated).Raise(this, content);
}

void Region::OnTabPointerDown(Tab*, PointerEventData&) { SetIsSelected(true); }

// ---- Tab drag and drop ----

void Region::OnTabInitializePotentialDrag(Tab*, PointerEventData&) {
  DockPanel* root = Root();
  RectTransform* modal = root ? root->Modal() : nullptr;
  const bool modalFree = !modal || ChildCountIgnoringQueued(*modal) == 0 || Transform()->Parent() == modal;
  // Decided before the drag begins, and the later handlers go by this flag. No tab can be dragged
  // out of a maximized region, nor from beneath an open modal object.
  m_isDraggingTab = root && modalFree && !IsMaximized() && m_parts.tabPanel;
}

void Region::OnTabBeginDrag(Tab* tab, PointerEventData&) {
  if (!m_isDraggingTab) return;
  Root()->CursorHelper().SetCursor(this, nullptr);
  m_pointerOverTab = nullptr;
  m_isFree = false;
  m_splitType = RegionSplitType::None;
  m_isDraggingOutside = false;
  m_pointerOverRegion = tab->ParentRegion();
  // This region directs the drag to its end: its subscriptions stay on the header even while that
  // sits in another region's strip.
  m_beginDragRegion = m_pointerOverRegion;
  m_dragTab = tab;
  const int index = tab->Index();
  // Looked up while header and content still share an index, and remembered because the header is
  // about to change places.
  m_dragContent = index < ContentPanel()->ChildCount() ? ContentPanel()->GetChild(index) : nullptr;
  // Lets the raycast in FindDropTarget hit the frames; ClearTabDrag switches it off again.
  SetFrameImagesRaycastTarget(true);
  TabBeginDrag.Raise(this);
}

bool Region::TabDragStillValid() {
  // A window or region can go away in the middle of a drag, and the handlers dereference all four
  // of these without further tests.
  if (m_dragTab && m_dragContent && m_beginDragRegion && m_pointerOverRegion &&
      !IsGoing(*m_dragTab->SceneObject()) && !IsGoing(*m_dragContent->SceneObject()) &&
      !IsGoing(*m_beginDragRegion->SceneObject()) && !IsGoing(*m_pointerOverRegion->SceneObject())) {
    return true;
  }
  if (DockPanel* root = Root()) root->CursorHelper().ResetCursor(this);
  // Goes before ClearTabDrag, which drops the references that are needed to bring the header home.
  ReturnDraggedTab();
  ClearTabDrag();
  return false;
}

bool Region::TakesDraggedTab() const {
  // A split region keeps its tabs in its children, so its own strip takes none.
  return m_parts.tabPanel && m_parts.tabPanel->SceneObject()->ActiveInHierarchy() && !HasChildren();
}

void Region::MoveDraggedTabInto(Region& target) {
  VornEngine::Transform* strip = target.m_parts.tabPanel->Transform();
  if (target.TakesDraggedTab() && m_dragTab->Transform()->Parent() != strip) {
    // The header alone changes its parent. The content stays with the region it came from, which
    // is what allows ReturnDraggedTab to undo the visit.
    m_dragTab->Transform()->SetParent(strip, false);
    m_pointerOverTab = nullptr;  // a header under the pointer now is entered anew
  }
}

void Region::ReturnDraggedTab() {
  if (!m_dragTab) return;
  VornEngine::Transform* header = m_dragTab->Transform();
  VornEngine::Transform* strip = m_parts.tabPanel->Transform();
  if (header->Parent() != strip) header->SetParent(strip, false);
  const bool contentHere = m_dragContent && m_dragContent->Parent() == ContentPanel();
  // The content has not moved, so its index is the header's old place. Without it the header goes
  // to the end, at TabCount() - 1 because it is already back in the strip.
  header->SetSiblingIndex(contentHere ? m_dragContent->GetSiblingIndex() : TabCount() - 1);
}

void Region::PairTabsWithContents() const {
  // Unequal counts show that a header is away or visiting; with equal ones the search through the
  // panel is spared.
  if (m_parts.tabPanel && TabCount() != ContentPanel()->ChildCount()) ReturnDraggedTabsBelow();
}

void Region::ReturnDraggedTabsBelow() const {
  DockPanel* root = Root();
  if (!root) return;
  // Searches the whole panel because a stray can go either way: a region outside may have its
  // header in a strip below here, and a region below here may have its header outside.
  for (Region* region : root->SceneObject()->GetComponentsInChildren<Region>(true)) {
    if (region->m_isDraggingTab && region->m_dragTab &&
        (region->m_dragTab->Transform()->IsChildOf(Transform()) || region->Transform()->IsChildOf(Transform()))) {
      region->ReturnDraggedTab();
    }
  }
}

void Region::ClearTabDrag() {
  SetFrameImagesRaycastTarget(false);
  m_isDraggingTab = false;
  m_isDraggingOutside = false;
  m_dragTab = nullptr;
  m_dragContent = nullptr;
  m_beginDragRegion = nullptr;
  m_pointerOverRegion = nullptr;
  m_pointerOverTab = nullptr;
  m_isFree = false;
  m_splitType = RegionSplitType::None;
}

Region* Region::FindDropTarget(PointerEventData& eventData) const {
  auto* system = VornEngine::UI::EventSystem::Current();
  if (!system) return Root()->RootRegion();
  std::vector<VornEngine::UI::RaycastResult> hits;
  system->RaycastAll(eventData, hits);
  Region* fallback = nullptr;
  for (const VornEngine::UI::RaycastResult& hit : hits) {
    if (!hit.sceneObject) continue;
    Region* region = hit.sceneObject->GetComponentInParent<Region>();
    if (!region || !region->m_parts.tabPanel) continue;
    // The first hit in this panel with a visible header wins. Other regions that have a strip
    // serve as a fallback, the last one found being used, and after that the root region.
    if (region->Root() == Root() && region->IsHeaderVisible()) return region;
    fallback = region;
  }
  return fallback ? fallback : Root()->RootRegion();
}

void Region::OnTabDrag(Tab*, PointerEventData& eventData) {
  if (!m_isDraggingTab || !TabDragStillValid()) return;
  Region* target = FindDropTarget(eventData);
  const bool targetChanged = target != m_pointerOverRegion.Get();
  m_pointerOverRegion = target;
  // Before UpdateDropKind, which reorders the header when it shares a strip with the one under the
  // pointer.
  MoveDraggedTabInto(*target);
  // Kept so that the preview is sized and placed anew when the zone changes, not with each
  // movement.
  const TabDropZone previous{m_isFree, m_splitType};
  UpdateDropKind(*target, eventData);
  ShowDropPreview(*target, eventData, targetChanged || previous != TabDropZone{m_isFree, m_splitType});
}

// Over a strip the header copy rides along it under the pointer; over a content the copy's rectangle shows the
// zone, placed again only when the zone or the target changed; a floating copy follows the pointer.
void Region::ShowDropPreview(Region& target, PointerEventData& eventData, bool zoneChanged) {
  Tab& tab = *m_dragTab;
  const TabDropZone zone{m_isFree, m_splitType};
  if (!m_isDraggingOutside || zone == TabDropZone{}) {
    tab.SetPreviewContentSize(tab.RectSize());
    tab.SetIsPreviewContentActive(false);
  }
  if (!m_isDraggingOutside) {
    auto* strip = dynamic_cast<RectTransform*>(target.m_parts.tabPanel->Transform());
    VornEngine::Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*strip, eventData.Position(),
                                                                  eventData.PressEventCamera(), local)) {
      return;
    }
    const VornEngine::Rect rect = strip->Rect();
    // Half a header's width left of the pointer, with its top on the strip's: a pointer at 200 and
    // a header 120 wide give a left edge of 140.
    tab.SetPreviewCorner(strip->TransformPoint({local.x - tab.RectSize().x * 0.5f, rect.y + rect.height, 0.0f}));
    return;
  }
  RectTransform* content = target.ContentPanel();
  const VornEngine::Vector2 size = content->Rect().Size();
  if (zoneChanged && zone != TabDropZone{}) {
    tab.SetPreviewContentSize(zone.PreviewSize(size));
    tab.SetIsPreviewContentActive(true);
    if (!zone.isFree) {
      const VornEngine::Rect rect = content->Rect();
      const VornEngine::Vector2 corner = zone.PreviewCorner(size);
      // The zone's corner is an offset from the content's top-left corner with y pointing up, so a
      // y of -50 lies 50 below the top edge.
      tab.SetPreviewCorner(content->TransformPoint({rect.x + corner.x, rect.y + rect.height + corner.y, 0.0f}));
    }
  }
  if (!zone.isFree && zone != TabDropZone{}) return;
  RectTransform* layer = Root()->Preview();
  if (!layer) return;
  VornEngine::Vector3 point;
  if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(*layer, eventData.Position(),
                                                                eventData.PressEventCamera(), point)) {
    m_isFree = false;
    m_splitType = RegionSplitType::None;
    return;
  }
  tab.SetPreviewPosition(point);
}

void Region::UpdateDropKind(Region& target, PointerEventData& eventData) {
  auto* strip = dynamic_cast<RectTransform*>(target.m_parts.tabPanel->Transform());
  // An empty root region has nothing to split, so the tab counts as being over its strip wherever
  // the pointer is.
  const bool emptyRoot = target.IsRootRegion() && target.TabCount() == 0 && !target.HasChildren();
  const bool overStrip =
      RectTransformUtility::RectangleContainsScreenPoint(*strip, eventData.Position(), eventData.PressEventCamera());
  if (overStrip || emptyRoot) {
    m_isDraggingOutside = false;
    // The dragged header itself is passed over: until the strip is laid out again it may still sit where its
    // previous strip had put it.
    Tab* under = nullptr;
    for (int i = 0; i < target.TabCount(); ++i) {
      Tab* tab = target.TabAt(i);
      if (tab != m_dragTab.Get() &&
          RectTransformUtility::RectangleContainsScreenPoint(*dynamic_cast<RectTransform*>(tab->Transform()),
                                                             eventData.Position(), eventData.PressEventCamera())) {
        under = tab;
      }
    }
    // Entering another header, the dragged one takes its place and the strip reflows around it.
    if (under != m_pointerOverTab.Get()) {
      // Remembered so that the headers change places once per header entered. Otherwise the two
      // would keep swapping while the pointer rests on one of them.
      m_pointerOverTab = under;
      // The dragged header may have been refused by this strip, and an index from here would mean
      // nothing in another one.
      if (under && m_dragTab->Transform()->Parent() == under->Transform()->Parent()) {
        m_dragTab->SetIndex(under->Index());
      }
    }
    m_isFree = false;
    m_splitType = RegionSplitType::None;
    return;
  }
  // On leaving the strip the header goes to its end, once, so the others close up.
  if (!m_isDraggingOutside) m_dragTab->Transform()->SetAsLastSibling();
  m_isDraggingOutside = true;
  m_pointerOverTab = nullptr;
  RectTransform* content = target.ContentPanel();
  VornEngine::Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*content, eventData.Position(),
                                                                eventData.PressEventCamera(), local)) {
    return;
  }
  const VornEngine::Rect rect = content->Rect();
  // The zone is found from a point measured from the top-left corner with y pointing down: a local
  // y of 80 under a top edge at 100 gives 20.
  TabDropZone zone = TabDropZone::At({local.x - rect.x, (rect.y + rect.height) - local.y}, rect.Size());
  // Splitting a region with its own and only tab would leave nothing on the other side, so the tab
  // floats instead.
  if (zone.splitType != RegionSplitType::None && &target == m_beginDragRegion.Get() && TabCount() == 1) {
    zone = {true, RegionSplitType::None};
  }
  m_isFree = zone.isFree;
  m_splitType = zone.splitType;
}

void Region::OnTabEndDrag(Tab*, PointerEventData& eventData) {
  if (DockPanel* root = Root()) root->CursorHelper().ResetCursor(this);
  if (!m_isDraggingTab || !TabDragStillValid()) return;
  // Target and zone are worked out again for the place of release, which need not be that of the
  // last drag event.
  Region* target = FindDropTarget(eventData);
  MoveDraggedTabInto(*target);
  UpdateDropKind(*target, eventData);
  Tab& tab = *m_dragTab;
  VornEngine::Transform& content = *m_dragContent;
  const bool inTargetStrip = tab.Transform()->Parent() == target->m_parts.tabPanel->Transform();
  // Read before the header goes home, which would change it. A header that is not in the target's
  // strip is appended.
  const int index = inTargetStrip ? tab.Index() : target->TabCount();
  // Home first, so that the moves below see this region's strip and contents corresponding.
  ReturnDraggedTab();
  if (m_isFree) {
    DropFree(tab, content, eventData);
  } else if (m_splitType == RegionSplitType::None && target->HasChildren()) {
    // A split region's strip is empty and takes no tabs: the tab stays where it was.
  } else {
    Move(&tab, &content, index, target, m_splitType);
    target->UpdateVisualState(0);
    content.SetLocalPosition({0.0f, 0.0f, 0.0f});
    Stretch(content);
  }
  if (TabCount() > 0) {
    // The tab that was on may have just left, and without it the remaining ones may allow
    // maximizing again. A region left empty needs neither step.
    SwitchOnLatestTab();
    UpdateCanMaximize();
  }
  EndTabDrag();
}

void Region::DropFree(Tab& tab, VornEngine::Transform& content, PointerEventData& eventData) {
  DockPanel* root = Root();
  RectTransform* layer = root->Free();
  RectTransform* source = GetDragRegion();
  // Source and header are measured before the move, which changes the strip they are taken from.
  const VornEngine::Vector2 sourceSize = source->Rect().Size();
  const VornEngine::Vector2 header = tab.RectSize();
  Region* region = Object::Instantiate(root->RegionPrefab(), layer);
  region->SceneObject()->SetName("Region " + std::to_string(root->TakeRegionId()));
  RectTransform* rect = region->GetDragRegion();
  rect->SetAnchorMin({0.0f, 1.0f});
  rect->SetAnchorMax({0.0f, 1.0f});
  // A source without area would divide by zero: the pointer then holds the middle of the top edge.
  const bool sized = sourceSize.x > 0.0f && sourceSize.y > 0.0f;
  // Puts the pivot where the middle of the header will be, so the pointer holds the region there.
  // A header of 100 by 30 in a source of 400 by 300 gives 0.125 and 0.95.
  rect->SetPivot(sized ? VornEngine::Vector2{header.x * 0.5f / sourceSize.x, 1.0f - header.y * 0.5f / sourceSize.y}
                       : VornEngine::Vector2{0.5f, 1.0f});
  rect->SetSizeDelta(sourceSize);
  VornEngine::Vector3 point;
  if (RectTransformUtility::ScreenPointToWorldPointInRectangle(*layer, eventData.Position(),
                                                               eventData.PressEventCamera(), point)) {
    rect->SetPosition(point);
  }
  Move(&tab, &content, 0, region, RegionSplitType::None);
  Stretch(content);
  // Follows the positioning because Fit works from the corners the region has now, and it resets
  // the pivot to the middle.
  region->Fit(true);
  region->RaiseDepthChanged();
  region->Decorate(HeaderImage());
}

void Region::SwitchOnLatestTab() {
  if (ActiveTabIndex() >= 0 || TabCount() == 0) return;
  Tab* latest = TabAt(0);
  for (int i = 1; i < TabCount(); ++i) {
    // The highest action number counts as the latest. On a tie the tab further to the front of the
    // strip stays chosen.
    if (TabAt(i)->LastActionID() > latest->LastActionID()) latest = TabAt(i);
  }
  latest->SetIsOn(true);
}

void Region::EndTabDrag() {
  UpdateResizers();
  UpdateVisualState(0);
  // Cleared before the event below, so that handlers find the region free of any drag.
  ClearTabDrag();
  if (DockPanel* root = Root()) root->ForceUpdateLayout();
  TabEndDrag.Raise(this);
}

void Region::SetFrameImagesRaycastTarget(bool value) const {
  DockPanel* root = Root();
  if (!root) return;
  for (Region* region : root->SceneObject()->GetComponentsInChildren<Region>(true)) {
    // Regions of a panel nested in a content have another root and keep their own setting.
    if (region->Root() == root && region->FrameImage()) region->FrameImage()->SetRaycastTarget(value);
  }
}

void Region::OnTabClosed(Tab* tab) {
  // Restored first: closing may destroy this region, and the regions hidden by maximizing would
  // then stay hidden.
  if (IsMaximized()) Maximize(false);
  // Has to precede the call to Index, since a header waiting in another strip would give its index
  // there and the wrong content would be removed.
  PairTabsWithContents();
  RemoveAt(tab->Index(), !m_closing);
}

}  // namespace Arbelt::UIControls
