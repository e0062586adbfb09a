/*
 * Hosts regions on docked, free and modal layers and re-raises the class-wide region and resizer
 * events as events of this panel. Those events reach every panel, so IsOwn filters most of them by
 * the region's root. Popup and dropdown regions are made through the root region's Add and then
 * placed on the free layer, while modal regions are instantiated directly on the modal layer. That
 * layer is switched on by AddModalRegion and off again by a routine once its last region is gone.
 */
#include "ui_controls/DockPanel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/engine/YieldInstructions.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Canvas.h"
#include "ui_controls/RebuildLayoutGroups.h"
#include "ui_controls/RegionPopupBehaviour.h"
#include "ui_controls/RectTransformExtensions.h"
#include "ui_controls/Region.h"
#include "ui_controls/Resizer.h"
#include "ui_controls/Tab.h"

namespace Arbelt::UIControls {

using VornEngine::UI::GraphicRaycaster;
using VornEngine::UI::RectTransform;

// Copies parts and settings; the selection, root region and subscriptions remain the target's own.
DockPanel& DockPanel::operator=(const DockPanel& other) {
  UIBehaviour::operator=(other);
  m_parts = other.m_parts;
  m_allowDragOutside = other.m_allowDragOutside;
  m_minWidth = other.m_minWidth;
  m_minHeight = other.m_minHeight;
  return *this;
}

QvCommon::CursorHelper& DockPanel::CursorHelper() {
  // The editor's helper is preferred, so that panels under one editor share it; without an editor,
  // or when it has none, the panel's own is used.
  QvCommon::IQvE* editor = m_editor.Get();
  QvCommon::CursorHelper* shared = editor ? editor->CursorHelper() : nullptr;
  return shared ? *shared : m_cursorHelper;
}

void DockPanel::OnCreate() {
  m_raycaster = SceneObject()->GetComponentInParent<GraphicRaycaster>(true);
  if (!m_raycaster) {
    if (auto* canvas = SceneObject()->GetComponentInParent<VornEngine::UI::Canvas>(true)) {
      m_raycaster = canvas->SceneObject()->AddComponent<GraphicRaycaster>();
    }
  }
  // Subscribed before a root region is instantiated, so that the listeners are in place for
  // whatever the new region raises.
  SubscribeToRegions();
  m_rootRegion = SceneObject()->GetComponentInChildren<Region>(true);
  // A region already among the children is taken as the root. Without a prefab or a docked layer
  // the panel stays without one, which AddRegion checks for.
  if (!m_rootRegion && RegionPrefab() && Docked()) {
    Region* root = VornEngine::Object::Instantiate(RegionPrefab(), Docked());
    root->SceneObject()->SetName("Root Region");
    RectTransformExtensions::Stretch(*root->GetDragRegion());
    m_rootRegion = root;
  }
}

void DockPanel::OnFirstFrame() {
  // An enabled mask would clip regions dragged past the panel's edge, so it is on only when such
  // drags are not allowed.
  if (m_parts.mask) m_parts.mask->SetEnabled(!m_allowDragOutside);
}

// The callbacks capture this panel, while the class-wide events they are subscribed to live on
// after it.
void DockPanel::OnDestroy() { m_connections.clear(); }

bool DockPanel::IsOwn(const Region* region) const { return region && region->Root() == this; }

// Every class-wide event, re-raised for this panel's regions; Enabled, Disabled and Maximized for all.
void DockPanel::SubscribeToRegions() {
  // The target event is captured by reference, which holds because it is a member of this panel
  // and the subscriptions are cleared in OnDestroy. The argument types are deduced from the pair
  // of events, so both must have the same signature.
  auto forward = [this]<class... A>(VornEngine::Event<Region*, A...>& from, VornEngine::Event<Region*, A...>& to,
                                    bool ownOnly) {
    m_connections.emplace_back(from.Subscribe(std::function<void(Region*, A...)>(
        [this, &to, ownOnly](Region* region, A... args) {
          if (!ownOnly || IsOwn(region)) to.Raise(region, args...);
        })));
  };
  // Selected, Unselected and TabClosed are not in the forward list below: their handlers update
  // the selection and then raise the panel's event themselves. Destroyed is subscribed twice, here
  // for the modal layer and below for forwarding.
  m_connections.emplace_back(Region::Selected.Subscribe([this](Region* region) {
    if (IsOwn(region)) OnRegionSelected(region);
  }));
  m_connections.emplace_back(Region::Unselected.Subscribe([this](Region* region) {
    if (IsOwn(region)) OnRegionUnselected(region);
  }));
  m_connections.emplace_back(Region::Destroyed.Subscribe([this](Region* region) {
    if (IsOwn(region)) OnRegionDestroyed(region);
  }));
  m_connections.emplace_back(Region::TabClosed.Subscribe([this](Region* region, VornEngine::Transform* content) {
    if (IsOwn(region)) OnTabClosed(region, content);
  }));
  forward(Region::Created, RegionCreated, true);
  forward(Region::Destroyed, RegionDestroyed, true);
  forward(Region::BeginDrag, RegionBeginDrag, true);
  forward(Region::Drag, RegionDrag, true);
  forward(Region::EndDrag, RegionEndDrag, true);
  forward(Region::TransformChanged, RegionTranformChanged, true);
  forward(Region::TabBeginDrag, TabBeginDrag, true);
  forward(Region::TabEndDrag, TabEndDrag, true);
  forward(Region::TabActivated, TabActivated, true);
  forward(Region::TabDeactivated, TabDeactivated, true);
  forward(Region::BeforeBeginDrag, RegionBeforeBeginDrag, true);
  forward(Region::BeforeDepthChanged, RegionBeforeDepthChanged, true);
  forward(Region::DepthChanged, RegionDepthChanged, true);
  forward(Region::Enabled, RegionEnabled, false);
  forward(Region::Disabled, RegionDisabled, false);
  forward(Region::Maximized, RegionMaximized, false);
  for (auto [from, to] : {std::pair{&Resizer::BeginResize, &RegionBeginResize}, std::pair{&Resizer::Resize, &RegionResize},
                          std::pair{&Resizer::EndResize, &RegionEndResize}}) {
    // Captured by a copy of its own: clang before 16 does not capture a structured binding.
    m_connections.emplace_back(from->Subscribe([this, to = to](Resizer* resizer, Region* region) {
      if (IsOwn(region)) to->Raise(resizer, region);
    }));
  }
}

void DockPanel::OnRegionSelected(Region* region) {
  Region* previous = m_selectedRegion.Get();
  // At most one region is selected per panel, so the previous one is unselected before the new one
  // is stored and reported.
  if (previous && previous != region) previous->SetIsSelected(false);
  m_selectedRegion = region;
  RegionSelected.Raise(region);
}

void DockPanel::OnRegionUnselected(Region* region) {
  // Cleared only for the region that is still current, so a report about the previous region
  // cannot wipe a newer selection.
  if (m_selectedRegion == region) m_selectedRegion = nullptr;
  RegionUnselected.Raise(region);
}

void DockPanel::OnTabClosed(Region* region, VornEngine::Transform* content) {
  if (m_selectedRegion == region) region->SetIsSelected(false);
  TabClosed.Raise(region, content);
}

// The last modal region gone: the layer goes inactive at the end of the frame, unless another opened meanwhile.
void DockPanel::OnRegionDestroyed(Region* region) {
  RectTransform* modal = Modal();
  if (!modal || region->Transform()->Parent() != modal) return;
  for (int i = 0; i < modal->ChildCount(); ++i) {
    const VornEngine::SceneObject* child = modal->GetChild(i)->SceneObject();
    // The region being destroyed may still be a child at this point, so it is passed over, as are
    // those already queued. With two modal regions open, closing one stops here at the other;
    // closing the second gets through to the routine.
    if (child != region->SceneObject() && !child->IsDestroyQueued()) return;
  }
  StartRoutine(DeactivateEmptyModalLayer());
}

VornEngine::Routine DockPanel::DeactivateEmptyModalLayer() {
  co_yield VornEngine::WaitForEndOfFrame{};
  // Fetched and counted again, because the layer may have gone or a new modal region may have been
  // added since the routine was started.
  RectTransform* modal = Modal();
  if (!modal) co_return;
  for (int i = 0; i < modal->ChildCount(); ++i) {
    if (!modal->GetChild(i)->SceneObject()->IsDestroyQueued()) co_return;
  }
  modal->SceneObject()->SetActive(false);
}

void DockPanel::OnRectTransformDimensionsChange() {
  RectTransform* free = Free();
  if (!free) return;
  // A new panel size can leave floating regions out of place, so each direct child of the free
  // layer that is a region is fitted again.
  for (int i = 0; i < free->ChildCount(); ++i) {
    if (auto* region = free->GetChild(i)->SceneObject()->GetComponent<Region>()) region->Fit(true);
  }
}

Region* DockPanel::AddPopupRegion(Tab* tab, VornEngine::Transform* content) {
  // Add does not hand back the new region, so it is found again through the content it now holds.
  RootRegion()->Add(tab, content, true, RegionSplitType::None, 0.0f);
  Region* region = Region::FindRegion(content);
  region->SceneObject()->AddComponent<RegionPopupBehaviour>();
  return region;
}

Region* DockPanel::AddPopupRegion(Tab* tab, VornEngine::Transform* content, VornEngine::Rect rect) {
  return AddPopupRegion(tab, content, rect, {0.0f, 1.0f}, false);
}

Region* DockPanel::AddPopupRegion(Tab* tab, VornEngine::Transform* content, VornEngine::Rect rect,
                                  VornEngine::Vector2 pivot, bool canResize) {
  Region* region = AddPopupRegion(tab, content);
  // The minimums are only ever lowered. A region with a minimum width of 300 asked to open at 200
  // gets 200, while one with a minimum of 100 keeps it.
  region->SetMinWidth(std::min(rect.width, region->MinWidth()));
  region->SetMinHeight(std::min(rect.height, region->MinHeight()));
  region->SetCanResize(canResize);
  if (region->FrameImage()) region->FrameImage()->SetEnabled(false);
  RectTransform* regionRect = region->GetDragRegion();
  // Both anchors sit on the free layer's pivot, which makes the size delta the actual size and the
  // position an offset from that point. With that pivot at the centre and rect {10, -20, 200,
  // 100}, the default {0, 1} pivot puts the popup's top-left corner 10 right of the centre and 20
  // below it.
  regionRect->SetAnchorMin(Free()->Pivot());
  regionRect->SetAnchorMax(Free()->Pivot());
  regionRect->SetPivot(pivot);
  regionRect->SetSizeDelta(rect.Size());
  regionRect->SetAnchoredPosition({rect.x, rect.y});
  return region;
}

Region* DockPanel::AddDropdownRegion(Tab* tab, VornEngine::Transform* content, RectTransform* anchor,
                                     VornEngine::Vector2 size, bool canResize) {
  // The zero position is a placeholder; RefreshDropdownRegion moves the region to its anchor.
  Region* region = AddPopupRegion(tab, content, VornEngine::Rect{0.0f, 0.0f, size.x, size.y}, {0.0f, 1.0f}, canResize);
  RefreshDropdownRegion(content, anchor);
  return region;
}

// Below the anchor first; when the fit had to lift it off the anchor's bottom edge, above the anchor instead.
void DockPanel::RefreshDropdownRegion(VornEngine::Transform* content, RectTransform* anchor) {
  Region* region = Region::FindRegion(content);
  if (!region || !anchor) return;
  RectTransform* rect = region->GetDragRegion();
  std::array<VornEngine::Vector3, 4> anchorCorners;
  anchor->GetWorldCorners(anchorCorners);
  // Set on every call, since an earlier refresh may have left the pivot at the bottom; each
  // refresh tries the place below the anchor first again.
  rect->SetPivot({0.0f, 1.0f});
  rect->SetAnchorMin({0.0f, 1.0f});
  rect->SetAnchorMax({0.0f, 1.0f});
  rect->SetPosition(anchorCorners[0]);
  region->Fit(false);
  std::array<VornEngine::Vector3, 4> fitted;
  rect->GetWorldCorners(fitted);
  // Corner 1 is the top-left and corner 0 the bottom-left. With the anchor's bottom at 100, a
  // fitted top still at 100 stays below; a top pushed up to 140 differs by 40, so the region's
  // bottom goes to the anchor's top instead. The tolerance absorbs rounding.
  if (std::abs(fitted[1].y - anchorCorners[0].y) > 0.001f) {
    rect->SetPivot({0.0f, 0.0f});
    rect->SetPosition(anchorCorners[1]);
    region->Fit(false);
  }
  RegionTranformChanged.Raise(region);
}

Region* DockPanel::AddModalRegion(VornEngine::Transform* headerContent, VornEngine::Transform* content, float ratio,
                                  bool canResize) {
  const VornEngine::Rect layer = Modal()->Rect();
  // The share of the layer serves as both the minimum and the opening size: a ratio of 0.5 on a
  // 1000 by 800 layer gives 500 by 400.
  return AddModalRegion(headerContent, content, layer.width * ratio, layer.height * ratio, canResize, 50.0f);
}

Region* DockPanel::AddModalRegion(VornEngine::Transform* headerContent, VornEngine::Transform* content, float minWidth,
                                  float minHeight, bool canResize, float margin) {
  const VornEngine::Rect layer = Modal()->Rect();
  // Y is negative because offsets run down from the layer's top-left corner. A 400 by 200 region
  // on a 1000 by 800 layer gets x 300 and y -300.
  const VornEngine::Rect rect{std::max(layer.width - minWidth, 0.0f) * 0.5f,
                              std::max(layer.height - minHeight, 0.0f) * -0.5f, minWidth, minHeight};
  return AddModalRegion(headerContent, content, minWidth, minHeight, rect, true, canResize, margin);
}

Region* DockPanel::AddModalRegion(VornEngine::Transform* headerContent, VornEngine::Transform* content, float minWidth,
                                  float minHeight, VornEngine::Rect rect, bool center, bool canResize, float margin) {
  return AddModalRegion(headerContent, content, minWidth, minHeight, rect, {0.0f, 1.0f}, center, canResize, margin);
}

Region* DockPanel::AddModalRegion(VornEngine::Transform* headerContent, VornEngine::Transform* content, float minWidth,
                                  float minHeight, VornEngine::Rect rect, VornEngine::Vector2 pivot, bool center,
                                  bool canResize, float margin) {
  RectTransform* modal = Modal();
  // The layer may have been switched off when its last region went, so it is switched on before
  // anything is placed in it.
  modal->SceneObject()->SetActive(true);
  Region* region = VornEngine::Object::Instantiate(RegionPrefab(), modal);
  region->SceneObject()->SetName("Region " + std::to_string(TakeRegionId()));
  if (headerContent && region->HeaderImage()) {
    headerContent->SetParent(region->HeaderImage()->Transform(), false);
    // Over the whole band, as the content over its panel: kept as built, a dialog's title and close button stood
    // centred on the band's top edge, half above the frame.
    if (auto* headerRect = dynamic_cast<RectTransform*>(headerContent)) RectTransformExtensions::Stretch(*headerRect);
  }
  if (content) {
    content->SetParent(region->ContentPanel(), false);
    if (auto* contentRect = dynamic_cast<RectTransform*>(content)) RectTransformExtensions::Stretch(*contentRect);
  }
  region->SetCanResize(canResize);
  region->SetMinWidth(minWidth);
  region->SetMinHeight(minHeight);

  const VornEngine::Rect layer = modal->Rect();
  // The margin limits the preferred size, but the minimum wins over both. On a layer 1000 wide
  // with margin 50, a preferred 1200 becomes 900; on one 300 wide, a minimum of 400 stays 400.
  rect.width = std::max(std::min(rect.width, layer.width - 2.0f * margin), minWidth);
  rect.height = std::max(std::min(rect.height, layer.height - 2.0f * margin), minHeight);
  if (center) {
    // Computed from the limited size, replacing the caller's position. A region larger than the
    // layer gets offset 0 rather than a negative margin.
    rect.x = std::max(layer.width - rect.width, 0.0f) * 0.5f;
    rect.y = std::max(layer.height - rect.height, 0.0f) * -0.5f;
  }
  RectTransform* regionRect = region->GetDragRegion();
  regionRect->SetPivot(pivot);
  // Both anchors sit at the pivot's point on the layer, so the position below is the distance
  // between the two; with {0, 1} that is top-left to top-left. The anchors come before the sizes
  // because SetSizeWithCurrentAnchors computes from them.
  regionRect->SetAnchorMin(pivot);
  regionRect->SetAnchorMax(pivot);
  regionRect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, rect.width);
  regionRect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, rect.height);
  regionRect->SetAnchoredPosition({rect.x, rect.y});
  region->Fit(true);
  // Raised after sizing and fitting, so that listeners reading the region's rectangle find it in
  // place.
  region->RaiseDepthChanged();
  region->Decorate(content ? content->SceneObject()->GetComponentInChildren<VornEngine::UI::Graphic>() : nullptr);
  return region;
}

void DockPanel::CopyTransform(Region& target, Region& source) {
  // Lowers the target's minimums to the source's where they are larger, so that the copied size
  // does not fall below them; smaller ones are kept.
  if (target.MinHeight() > source.MinHeight()) target.SetMinHeight(source.MinHeight());
  if (target.MinWidth() > source.MinWidth()) target.SetMinWidth(source.MinWidth());
  RectTransform* from = source.GetDragRegion();
  SetTransform(target, from->AnchoredPosition(), from->AnchorMin(), from->AnchorMax(), from->SizeDelta());
}

void DockPanel::SetTransform(Region& region, VornEngine::Vector2 anchoredPosition, VornEngine::Vector2 anchorMin,
                             VornEngine::Vector2 anchorMax, VornEngine::Vector2 sizeDelta) {
  RectTransform* rect = region.GetDragRegion();
  rect->SetAnchorMin(anchorMin);
  rect->SetAnchorMax(anchorMax);
  rect->SetSizeDelta(sizeDelta);
  rect->SetAnchoredPosition(anchoredPosition);
  // Raised on this panel's event directly, not through the class-wide one, so other panels do not
  // hear of it. The region is not fitted here, so the values apply as given.
  RegionTranformChanged.Raise(&region);
}

void DockPanel::AddRegion(Tab* tab, VornEngine::Transform* content, bool isFree, RegionSplitType splitType, float flexibleSize) {
  if (Region* root = RootRegion()) root->Add(tab, content, isFree, splitType, flexibleSize);
}

void DockPanel::RemoveRegion(VornEngine::Transform* content) {
  // Goes through the tab's own close; content without a tab is left alone.
  if (Tab* tab = Region::FindTab(content)) tab->Close();
}

void DockPanel::ForceUpdateLayout() { RebuildLayoutGroups(*SceneObject()); }

}  // namespace Arbelt::UIControls
