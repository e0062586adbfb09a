#pragma once
// One node of a dock panel's layout: a leaf showing windows as tabs (a strip in its header, one content object per
// tab in its content panel, in the same order, only the selected tab's content active) or an inner node laying out
// exactly two child regions side by side or one above the other. The class-wide events are raised for the regions
// of every panel: listeners filter by Root.

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UIBehaviour.h"
#include "ui_controls/CancelArgs.h"
#include "ui_controls/LayoutInfo.h"
#include "ui_controls/RegionSplitType.h"
#include "ui_controls/Tab.h"
#include "ui_controls/TabPanelScroller.h"

namespace Arbelt::UIControls {

class DockPanel;

class Region : public VornEngine::UI::UIBehaviour,
               public VornEngine::UI::IPointerDownHandler,
               public VornEngine::UI::IInitializePotentialDragHandler,
               public VornEngine::UI::IBeginDragHandler,
               public VornEngine::UI::IDragHandler,
               public VornEngine::UI::IEndDragHandler {
 public:
  using RegionEvent = VornEngine::Event<Region*>;
  using ContentEvent = VornEngine::Event<Region*, VornEngine::Transform*>;
  using CancelEvent = VornEngine::Event<Region*, CancelArgs&>;

  // The parts a template wires. The maximize toggle is a template copied under the commands panel while the region
  // may maximize; a close button that is a template is copied there too.
  struct Parts {
    VornEngine::Ref<VornEngine::UI::RectTransform> commandsPanel;
    VornEngine::Ref<VornEngine::UI::Button> closeButton;
    VornEngine::Ref<VornEngine::UI::Toggle> maximizeToggle;
    VornEngine::Ref<VornEngine::UI::LayoutElement> layoutElement;
    VornEngine::Ref<VornEngine::UI::ToggleGroup> tabPanel;
    VornEngine::Ref<TabPanelScroller> tabScroller;
    VornEngine::Ref<VornEngine::UI::RectTransform> contentRoot;
    VornEngine::Ref<VornEngine::UI::RectTransform> content;
    VornEngine::Ref<VornEngine::UI::RectTransform> contentPanel;
    VornEngine::Ref<VornEngine::UI::RectTransform> childrenPanel;
    VornEngine::Ref<VornEngine::UI::Image> headerImage;
    VornEngine::Ref<VornEngine::UI::Image> frameImage;
    // Off on docked regions, switched on for floating and modal ones.
    VornEngine::Ref<VornEngine::Behaviour> decoration;
  };

  // ---- Class-wide events ----
  static RegionEvent Created;
  static RegionEvent Destroyed;
  static RegionEvent Selected;
  static RegionEvent Unselected;
  static CancelEvent BeforeBeginDrag;
  static RegionEvent BeginDrag;
  static RegionEvent Enabled;
  static RegionEvent Disabled;
  static RegionEvent Drag;
  static RegionEvent EndDrag;
  static RegionEvent TransformChanged;
  static ContentEvent TabActivated;
  static ContentEvent TabDeactivated;
  static ContentEvent TabClosed;
  static RegionEvent TabBeginDrag;
  static RegionEvent TabEndDrag;
  static CancelEvent BeforeDepthChanged;
  static VornEngine::Event<Region*, int> DepthChanged;
  static VornEngine::Event<Region*, bool> Maximized;
  // Drops every class-wide subscriber; the test fixture calls it for each engine.
  static void ResetClassEvents();

  Region& operator=(const Region& other);

  // ---- Settings ----
  void SetParts(const Parts& parts) { m_parts = parts; }
  bool CanResize() const { return m_canResize; }
  void SetCanResize(bool value) { m_canResize = value; }
  bool CanMaximize() const { return m_canMaximize; }
  void SetCanMaximize(bool value);
  float MinWidth() const { return m_minWidth; }
  void SetMinWidth(float value);
  float MinHeight() const { return m_minHeight; }
  void SetMinHeight(float value);
  // True: layout rebuilds the region asks for are done at once on every layout group below the object.
  bool ForceRebuildLayoutImmediate() const { return m_forceRebuildLayoutImmediate; }
  void SetForceRebuildLayoutImmediate(bool value) { m_forceRebuildLayoutImmediate = value; }

  // ---- Parts and state ----
  DockPanel* Root() const { return m_root.Get(); }
  void SetRoot(DockPanel* root);
  VornEngine::UI::RectTransform* ContentPanel() const { return m_parts.contentPanel.Get(); }
  VornEngine::UI::RectTransform* ChildrenPanel() const { return m_parts.childrenPanel.Get(); }
  VornEngine::UI::Image* HeaderImage() const { return m_parts.headerImage.Get(); }
  VornEngine::UI::Image* FrameImage() const { return m_parts.frameImage.Get(); }
  VornEngine::UI::LayoutElement* LayoutElement() const { return m_parts.layoutElement.Get(); }
  bool IsSelected() const { return m_isSelected; }
  // Raises Selected or Unselected on a change only.
  void SetIsSelected(bool value);
  bool IsHeaderVisible() const;
  void SetIsHeaderVisible(bool value);
  bool IsRootRegion() const;
  // The region's own rectangle, where tabs are dragged from.
  VornEngine::UI::RectTransform* GetDragRegion() const;

  // ---- Layout ----
  // Closes all tabs and builds the tree into this region.
  void Build(const std::shared_ptr<LayoutInfo>& layout);
  // False when a tab group (of a node without content and halves) holds a null or failing entry, or a half of a
  // split fails. A null argument throws ArgumentNullException.
  bool Validate(const std::shared_ptr<LayoutInfo>& layoutInfo) const;

  // ---- Adding ----
  bool CanAdd(bool isFree) const { return isFree || !HasChildren(); }
  void Add(Tab* tab, VornEngine::Transform* content, bool isFree = false,
           RegionSplitType splitType = RegionSplitType::None, float flexibleSize = 0.3f);
  void Add(VornEngine::Sprite* icon, const std::string& header, VornEngine::Transform* content, bool isFree = false,
           RegionSplitType splitType = RegionSplitType::None, float flexibleSize = 0.3f, bool canDrag = true,
           bool canClose = true, bool canMaximize = true);
  void Insert(int index, Tab* tab, VornEngine::Transform* content, RegionSplitType splitType, float flexibleSize);
  void Insert(int index, Tab* tab, VornEngine::Transform* content);
  void SplitLeft(Tab* tab, VornEngine::Transform* content, float flexibleSize = 0.3f);
  void SplitTop(Tab* tab, VornEngine::Transform* content, float flexibleSize = 0.3f);
  void SplitRight(Tab* tab, VornEngine::Transform* content, float flexibleSize = 0.3f);
  void SplitBottom(Tab* tab, VornEngine::Transform* content, float flexibleSize = 0.3f);
  Tab* CreateTab(VornEngine::Sprite* icon, const std::string& header, bool canDrag = true, bool canClose = true,
                 bool canMaximize = true);

  // ---- Removing and moving ----
  void RemoveAt(int index) { RemoveAt(index, true); }
  void RemoveAt(int index, bool destroyRegionIfPossible);
  void Move(int index, int targetIndex, Region* targetRegion, RegionSplitType targetSplitType = RegionSplitType::None);
  void Move(Tab* tab, VornEngine::Transform* content, int targetIndex, Region* targetRegion,
            RegionSplitType targetSplitType = RegionSplitType::None);
  // Closes every tab below this region and destroys its child regions; the region itself stays, empty.
  void CloseAllTabs();
  // Closes all tabs, then destroys the region object.
  void Destroy();
  // Docked regions only, not re-entrant: shows this region's branch over the whole panel, or restores every region.
  void Maximize(bool maximize);
  bool IsMaximized() const;

  // ---- Queries ----
  // The tab of a content object, walking up to the object directly in the nearest region's content panel.
  static Tab* FindTab(VornEngine::Transform* content);
  // The nearest region above the object; null throws ArgumentNullException.
  static Region* FindRegion(VornEngine::Transform* content);
  // Child regions, queued ones not counted.
  bool HasChildren() const { return ChildRegionCount() > 0; }
  int ChildRegionCount() const;
  Region* GetChild(int index) const;
  int TabCount() const;
  Tab* TabAt(int index) const;
  int ActiveTabIndex() const;
  VornEngine::Transform* ActiveContent() const;

  // ---- Tab strip ----
  void ScrollTabHeaderToLeft();
  void ScrollTabHeaderToRight();

  // ---- Visual state and sizes ----
  void UpdateVisualState(int expectedChildrenCount);
  // Minimum sizes bottom-up, then the resizers.
  void UpdateResizers();
  void RaiseDepthChanged();

  // ---- Floating ----
  // The region itself or the ancestor lying directly in the free or the modal layer; null for a docked region.
  VornEngine::Transform* FloatingObject() const;
  // 0 docked, else the floating object's place in its layer + 1.
  int Depth() const;
  bool IsModal() const;
  bool IsFreeOrModal() const { return FloatingObject() != nullptr; }
  // Keeps a floating region inside its layer; `grow` lets it shrink to its minimum (layout minimum plus the resize
  // handles' thickness), else it keeps its size.
  void Fit(bool grow);
  // The floating look: the decoration on, and the frame image on in the colour of the graphic when one is given.
  void Decorate(const VornEngine::UI::Graphic* frameColour);
  // Brings the floating object to the front of its layer, unless a BeforeDepthChanged handler cancels.
  void MoveRegionToForeground();

  // ---- Event handlers ----
  // A press brings the region forward and selects it; a drag on a floating region's header or frame moves it.
  void OnPointerDown(VornEngine::UI::PointerEventData& eventData) override;
  void OnInitializePotentialDrag(VornEngine::UI::PointerEventData& eventData) override;
  void OnBeginDrag(VornEngine::UI::PointerEventData& eventData) override;
  void OnDrag(VornEngine::UI::PointerEventData& eventData) override;
  void OnEndDrag(VornEngine::UI::PointerEventData& eventData) override;

 protected:
  void OnCreate() final;
  void OnFirstFrame() final { OnFirstFrameOverride(); }
  void OnEnable() final;
  void OnDisable() final;
  void OnDestroy() final;

  virtual void OnCreateOverride() {}
  virtual void OnFirstFrameOverride();
  virtual void OnEnableOverride() {}
  virtual void OnDisableOverride() {}
  virtual void OnDestroyOverride() {}

 private:
  enum class Axis { Horizontal, Vertical };

  VornEngine::Routine ScrollTabHeaderToLeftAtEndOfFrame();
  void BuildNode(const LayoutInfo& node);
  void AddEntry(LayoutInfo& entry);
  static void CheckWindow(Tab* tab, VornEngine::Transform* content);
  static void CheckContent(VornEngine::Transform* content);
  void CheckCanAddTab() const;
  void Split(RegionSplitType side, Tab* tab, VornEngine::Transform* content, float flexibleSize);
  // A child region for a split: the share along the axis, clamped; -1 across.
  Region* CreateChildRegion(Axis axis, float share);
  Region* NewChildRegion(float flexibleWidth, float flexibleHeight);
  void SetLayoutGroup(Axis axis);
  void DestroyLayoutGroup();
  bool HasVerticalLayoutGroup() const;
  void MoveContentsToChildRegion();
  void MoveTabsTo(Region& target);
  // The tab joins the strip at the index with its content, without being switched on.
  void Adopt(int index, Tab& tab, VornEngine::Transform& content);
  using PointerHandler = void (Region::*)(Tab*, VornEngine::UI::PointerEventData&);
  // The tab's pointer events and this region's handlers for them.
  static std::array<std::pair<Tab::PointerEvent Tab::*, PointerHandler>, 5> PointerHandlers();
  void Subscribe(Tab& tab);
  void Unsubscribe(Tab& tab);
  void UpdateCanMaximize();
  void DestroyChildRegion(int index);
  void Collapse();
  void DetachAndDestroy();
  void UpdateMinSize();
  bool IsDocked() const;

  // ---- Tab drag and drop, run by the region the tab came from ----
  void OnTabInitializePotentialDrag(Tab* tab, VornEngine::UI::PointerEventData& eventData);
  void OnTabBeginDrag(Tab* tab, VornEngine::UI::PointerEventData& eventData);
  void OnTabDrag(Tab* tab, VornEngine::UI::PointerEventData& eventData);
  void OnTabEndDrag(Tab* tab, VornEngine::UI::PointerEventData& eventData);
  // False, after ending the gesture, when its tab, content or a region of it went meanwhile.
  bool TabDragStillValid();
  Region* FindDropTarget(VornEngine::UI::PointerEventData& eventData) const;
  void UpdateDropKind(Region& target, VornEngine::UI::PointerEventData& eventData);
  void ShowDropPreview(Region& target, VornEngine::UI::PointerEventData& eventData, bool zoneChanged);
  // The dragged header waits in the strip under the pointer, so that strip makes room for it; a split region's
  // strip or a hidden one takes no tabs.
  bool TakesDraggedTab() const;
  void MoveDraggedTabInto(Region& target);
  // The header back in this region's strip beside its content, so that strip and content panel correspond again.
  void ReturnDraggedTab();
  // Every dragged header of the panel waiting in a strip below this region, or dragged from below it, goes home
  // before those strips change.
  void ReturnDraggedTabsBelow() const;
  // Adding or removing by index needs this strip and its content panel paired: a waiting header goes home first.
  void PairTabsWithContents() const;
  void DropFree(Tab& tab, VornEngine::Transform& content, VornEngine::UI::PointerEventData& eventData);
  void SetFrameImagesRaycastTarget(bool value) const;
  void EndTabDrag();
  // Frame images back to no rays, every drag field cleared.
  void ClearTabDrag();
  void SwitchOnLatestTab();

  void OnTabToggle(Tab* tab, bool isOn);
  void OnTabPointerDown(Tab* tab, VornEngine::UI::PointerEventData& eventData);
  void OnTabClosed(Tab* tab);
  void OnMaximizeToggle(bool value);

  Parts m_parts;
  VornEngine::Ref<DockPanel> m_root;
  VornEngine::Ref<VornEngine::UI::Button> m_closeButton;       // the parts' button, or its copy
  VornEngine::Ref<VornEngine::UI::Toggle> m_maximizeToggle;   // the copy of the parts' template while CanMaximize
  VornEngine::Ref<Tab> m_prevTab;
  VornEngine::Ref<Tab> m_activeTab;
  bool m_canResize = true;
  bool m_canMaximize = true;
  float m_minWidth = 95.0f;
  float m_minHeight = 140.0f;
  bool m_isSelected = false;
  bool m_forceRebuildLayoutImmediate = true;
  bool m_isDestroyed = false;
  bool m_promoted = false;  // emptied into its parent: its destruction must not collapse the parent again
  bool m_closing = false;
  bool m_maxmimizing = false;
  bool m_isDraggingTab = false;
  bool m_isDraggingOutside = false;
  VornEngine::Ref<Tab> m_pointerOverTab;
  VornEngine::Ref<Region> m_pointerOverRegion;
  VornEngine::Ref<Region> m_beginDragRegion;
  VornEngine::Ref<VornEngine::Transform> m_dragContent;
  VornEngine::Ref<Tab> m_dragTab;
  bool m_isFree = false;
  RegionSplitType m_splitType = RegionSplitType::None;
  bool m_isDragging = false;
  VornEngine::Vector3 m_prevPoint;
  VornEngine::Ref<VornEngine::Transform> m_dragRegion;
};

}  // namespace Arbelt::UIControls
