#include "ui_controls/DockPanel.h"

#include <functional>

#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "ui_controls/RebuildLayoutGroups.h"
#include "ui_controls/RectTransformExtensions.h"
#include "ui_controls/Region.h"
#include "ui_controls/Resizer.h"
#include "ui_controls/Tab.h"

namespace Arbelt::UIControls {

using VornEngine::UI::GraphicRaycaster;

DockPanel& DockPanel::operator=(const DockPanel& other) {
  UIBehaviour::operator=(other);
  m_parts = other.m_parts;
  m_allowDragOutside = other.m_allowDragOutside;
  m_minWidth = other.m_minWidth;
  m_minHeight = other.m_minHeight;
  return *this;
}

void DockPanel::OnCreate() {
  m_raycaster = SceneObject()->GetComponentInParent<GraphicRaycaster>(true);
  if (!m_raycaster) {
    if (auto* canvas = SceneObject()->GetComponentInParent<VornEngine::UI::Canvas>(true)) {
      m_raycaster = canvas->SceneObject()->AddComponent<GraphicRaycaster>();
    }
  }
  SubscribeToRegions();
  m_rootRegion = SceneObject()->GetComponentInChildren<Region>(true);
  if (!m_rootRegion && RegionPrefab() && Docked()) {
    Region* root = VornEngine::Object::Instantiate(RegionPrefab(), Docked());
    root->SceneObject()->SetName("Root Region");
    RectTransformExtensions::Stretch(*root->GetDragRegion());
    m_rootRegion = root;
  }
}

void DockPanel::OnFirstFrame() {
  if (m_parts.mask) m_parts.mask->SetEnabled(!m_allowDragOutside);
}

void DockPanel::OnDestroy() { m_connections.clear(); }

bool DockPanel::IsOwn(const Region* region) const { return region && region->Root() == this; }

// Every class-wide event, re-raised for this panel's regions; Enabled, Disabled and Maximized for all.
void DockPanel::SubscribeToRegions() {
  auto forward = [this]<class... A>(VornEngine::Event<Region*, A...>& from, VornEngine::Event<Region*, A...>& to,
                                    bool ownOnly) {
    m_connections.emplace_back(from.Subscribe(std::function<void(Region*, A...)>(
        [this, &to, ownOnly](Region* region, A... args) {
          if (!ownOnly || IsOwn(region)) to.Raise(region, args...);
        })));
  };
  m_connections.emplace_back(Region::Selected.Subscribe([this](Region* region) {
    if (IsOwn(region)) OnRegionSelected(region);
  }));
  m_connections.emplace_back(Region::Unselected.Subscribe([this](Region* region) {
    if (IsOwn(region)) OnRegionUnselected(region);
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
    m_connections.emplace_back(from->Subscribe([this, to](Resizer* resizer, Region* region) {
      if (IsOwn(region)) to->Raise(resizer, region);
    }));
  }
}

void DockPanel::OnRegionSelected(Region* region) {
  Region* previous = m_selectedRegion.Get();
  if (previous && previous != region) previous->SetIsSelected(false);
  m_selectedRegion = region;
  RegionSelected.Raise(region);
}

void DockPanel::OnRegionUnselected(Region* region) {
  if (m_selectedRegion == region) m_selectedRegion = nullptr;
  RegionUnselected.Raise(region);
}

void DockPanel::OnTabClosed(Region* region, VornEngine::Transform* content) {
  if (m_selectedRegion == region) region->SetIsSelected(false);
  TabClosed.Raise(region, content);
}

void DockPanel::AddRegion(Tab* tab, VornEngine::Transform* content, bool isFree, RegionSplitType splitType, float flexibleSize) {
  if (Region* root = RootRegion()) root->Add(tab, content, isFree, splitType, flexibleSize);
}

void DockPanel::RemoveRegion(VornEngine::Transform* content) {
  if (Tab* tab = Region::FindTab(content)) tab->Close();
}

void DockPanel::ForceUpdateLayout() { RebuildLayoutGroups(*SceneObject()); }

}  // namespace Arbelt::UIControls
