/*
 * Keeps one depth mask image per region of a dock panel, matching the region's rectangle and
 * placed in z by its depth. OnCreate builds masks for the regions already there, then follows the
 * panel's events to create, show, hide, move and destroy them. Resizes and transform changes go
 * through CopyRect, drags shift masks by the distance moved, and all of these end in ApplyDepth,
 * which sets the z of both mask and region. The map from region to mask is the shared state.
 */
#include "ui_controls/DepthMaskingBehavior.h"

#include "platform/engine/SceneObject.h"
#include "platform/graphics/Shader.h"
#include "ui_controls/DockPanel.h"
#include "ui_controls/RectTransformExtensions.h"
#include "ui_controls/Region.h"

namespace Arbelt::UIControls {

using VornEngine::Vector3;
using VornEngine::UI::RectTransform;

namespace {

// A region docked inside another floating region has that outer object as its floating object, so
// it does not qualify.
bool IsTopLevelFloating(const Region& region) { return region.FloatingObject() == region.Transform(); }

}  // namespace

// Copies the settings only; the masks, the event connections and the drag state stay with their
// own object.
DepthMaskingBehavior& DepthMaskingBehavior::operator=(const DepthMaskingBehavior& other) {
  UIBehaviour::operator=(other);
  m_depthMaskMaterial = other.m_depthMaskMaterial;
  m_depthMaskOffset = other.m_depthMaskOffset;
  m_foregroundLayerObjects = other.m_foregroundLayerObjects;
  return *this;
}

void DepthMaskingBehavior::OnCreate() {
  m_root = SceneObject()->GetComponent<DockPanel>();
  DockPanel* root = m_root.Get();
  // Without a dock panel or its free area nothing is subscribed, and m_depthMasks stays null.
  if (!root || !root->Free()) return;
  if (!m_depthMaskMaterial) m_depthMaskMaterial = VornEngine::Material::Create(VornEngine::Shader::Find("Tavrin/DepthMask"));
  m_depthMasks = VornEngine::SceneObject::Create("DepthMasks")->AddComponent<RectTransform>();
  m_depthMasks->SetParent(root->Free()->Parent(), false);
  m_depthMasks->SetAsFirstSibling();
  RectTransformExtensions::Stretch(*m_depthMasks);
  for (Region* region : root->SceneObject()->GetComponentsInChildren<Region>(true)) {
    // The search also finds regions of dock panels nested inside this one; those belong to another
    // root and are skipped.
    if (region->Root() == root) CreateMask(*region);
  }

  auto on = [this](DockPanel::RegionEvent& event, void (DepthMaskingBehavior::*handler)(Region*)) {
    m_connections.emplace_back(event.Subscribe([this, handler](Region* region) { (this->*handler)(region); }));
  };
  m_connections.emplace_back(root->RegionCreated.Subscribe([this](Region* region) { CreateMask(*region); }));
  m_connections.emplace_back(root->RegionEnabled.Subscribe([this](Region* region) {
    // Masks are switched on and off with their region rather than rebuilt, so they keep their
    // rectangle and depth.
    if (DepthMask* mask = Find(region)) mask->Transform->SceneObject()->SetActive(true);
  }));
  m_connections.emplace_back(root->RegionDisabled.Subscribe([this](Region* region) {
    if (DepthMask* mask = Find(region)) mask->Transform->SceneObject()->SetActive(false);
  }));
  m_connections.emplace_back(root->RegionDestroyed.Subscribe([this](Region* region) {
    if (DepthMask* mask = Find(region); mask && mask->Transform) Object::Destroy(mask->Transform->SceneObject());
    // Runs even when the mask's object is already gone, so that no entry outlives its region.
    m_regionToDepthMask.erase(VornEngine::Ref<Region>(region));
  }));
  on(root->RegionBeginDrag, &DepthMaskingBehavior::OnBeginDrag);
  on(root->RegionDrag, &DepthMaskingBehavior::OnDrag);
  m_connections.emplace_back(root->RegionEndDrag.Subscribe([this](Region*) { m_dragDepthMasks.clear(); }));
  auto copy = [this](Resizer*, Region* region) {
    if (DepthMask* mask = Find(region)) CopyRect(*region, *mask);
  };
  m_connections.emplace_back(root->RegionBeginResize.Subscribe(copy));
  m_connections.emplace_back(root->RegionResize.Subscribe(copy));
  m_connections.emplace_back(root->RegionTranformChanged.Subscribe([this](Region* region) {
    if (DepthMask* mask = Find(region)) CopyRect(*region, *mask);
  }));
  m_connections.emplace_back(
      root->RegionDepthChanged.Subscribe([this](Region* region, int depth) { OnDepthChanged(region, depth); }));
  for (const auto& object : m_foregroundLayerObjects) {
    // Sets the whole local position, so x and y become 0 as well.
    if (object) object->SetLocalPosition({0.0f, 0.0f, -1.0f});
  }
}

void DepthMaskingBehavior::OnDestroy() {
  // The handlers capture this object, so they are disconnected before the masks and the map go.
  m_connections.clear();
  if (m_depthMasks) Object::Destroy(m_depthMasks->SceneObject());
  m_regionToDepthMask.clear();
}

const DepthMaskingBehavior::DepthMask* DepthMaskingBehavior::MaskOf(const Region& region) const {
  // The cast only builds the lookup key; the region is not changed. Unlike Find, this also returns
  // an entry whose transform has been destroyed.
  auto found = m_regionToDepthMask.find(VornEngine::Ref<Region>(const_cast<Region*>(&region)));
  return found == m_regionToDepthMask.end() ? nullptr : &found->second;
}

DepthMaskingBehavior::DepthMask* DepthMaskingBehavior::Find(Region* region) {
  auto found = m_regionToDepthMask.find(VornEngine::Ref<Region>(region));
  return found == m_regionToDepthMask.end() || !found->second.Transform ? nullptr : &found->second;
}

void DepthMaskingBehavior::CreateMask(Region& region) {
  // Makes a second call for the same region harmless, so one region never gets two masks.
  if (!m_depthMasks || MaskOf(region)) return;
  DepthMask mask;
  mask.Transform = VornEngine::SceneObject::Create("DepthMask")->AddComponent<RectTransform>();
  mask.Transform->SetParent(m_depthMasks.Get(), false);
  mask.Graphic = mask.Transform->SceneObject()->AddComponent<VornEngine::UI::Image>();
  mask.Graphic->SetMaterial(m_depthMaskMaterial.Get());
  // The mask must not take pointer input meant for the regions.
  mask.Graphic->SetRaycastTarget(false);
  mask.Graphic->SetEnabled(IsTopLevelFloating(region));
  CopyRect(region, mask);
  mask.Transform->SetLocalScale({1.0f, 1.0f, 1.0f});
  // The map holds a copy, so the depth is applied through the stored entry; applying it to the
  // local mask would leave the map with an outdated Depth.
  DepthMask& stored = m_regionToDepthMask[VornEngine::Ref<Region>(&region)] = mask;
  ApplyDepth(region, stored, region.Depth());
}

void DepthMaskingBehavior::CopyRect(Region& region, DepthMask& mask) {
  RectTransform* from = region.GetDragRegion();
  RectTransform* to = mask.Transform.Get();
  to->SetPivot(from->Pivot());
  to->SetAnchorMin(from->AnchorMin());
  to->SetAnchorMax(from->AnchorMax());
  to->SetOffsetMin(from->OffsetMin());
  to->SetOffsetMax(from->OffsetMax());
  // Set after the anchors and offsets, which also move the rectangle. It copies the region's z
  // too, so ApplyDepth has to follow and restore the mask's own z.
  to->SetPosition(from->Position());
  ApplyDepth(region, mask, mask.Depth);
}

// The masks step back by depth; a region without a parent region sits just in front of its mask.
void DepthMaskingBehavior::ApplyDepth(Region& region, DepthMask& mask, int depth) {
  mask.Depth = depth;
  const float d = static_cast<float>(depth);
  Vector3 local = mask.Transform->LocalPosition();
  // With an offset of 10 and depth 2, the mask gets z -1 and a region without a parent region gets
  // -(0.25 + 1) = -1.25. The mask of depth 3 is at -1.5, so each region lies halfway between its
  // own mask and the next.
  local.z = m_depthMaskOffset * (-d * 0.05f);
  mask.Transform->SetLocalPosition(local);
  VornEngine::Transform* parent = region.Transform()->Parent();
  const Region* parentRegion = parent ? parent->SceneObject()->GetComponentInParent<Region>(true) : nullptr;
  // A parent region counts only within the same dock panel. A nested region then stays at z 0
  // relative to its parent and takes its depth from it.
  const bool hasParentRegion = parentRegion && parentRegion->Root() == region.Root();
  Vector3 own = region.Transform()->LocalPosition();
  own.z = hasParentRegion ? 0.0f : -(m_depthMaskOffset * 0.025f + m_depthMaskOffset * d * 0.05f);
  region.Transform()->SetLocalPosition(own);
  if (RectTransform* content = region.ContentPanel()) {
    for (int i = 0; i < content->ChildCount(); ++i) {
      VornEngine::Transform* child = content->GetChild(i);
      Vector3 position = child->LocalPosition();
      // Content stays in the plane of its region, so that only the region's own z decides the
      // depth.
      position.z = 0.0f;
      child->SetLocalPosition(position);
    }
  }
}

void DepthMaskingBehavior::OnDepthChanged(Region* region, int depth) {
  DepthMask* mask = Find(region);
  if (!mask) return;
  // Depth 0 turns the image off, as does being docked inside another region; the mask object stays
  // and keeps its depth up to date.
  mask->Graphic->SetEnabled(depth != 0 && IsTopLevelFloating(*region));
  ApplyDepth(*region, *mask, depth);
}

void DepthMaskingBehavior::OnBeginDrag(Region* region) {
  m_dragDepthMasks.clear();
  VornEngine::Transform* floating = region->FloatingObject();
  if (!floating) {
    m_dragDepthMasks.emplace_back(region);
  } else {
    // Dragging a floating object carries every region docked in it, so all their masks have to
    // move along.
    for (Region* inside : floating->SceneObject()->GetComponentsInChildren<Region>(true)) {
      if (inside->Root() == region->Root()) m_dragDepthMasks.emplace_back(inside);
    }
  }
  // The starting point for the first difference computed in OnDrag.
  m_previousDragPosition = region->Transform()->Position();
}

void DepthMaskingBehavior::OnDrag(Region* region) {
  const Vector3 position = region->Transform()->Position();
  // Each event moves the masks by the latest step only: positions 100, 104, 110 give steps of 4
  // and 6. This keeps the masks' distances from one another.
  const Vector3 delta = position - m_previousDragPosition;
  m_previousDragPosition = position;
  for (const VornEngine::Ref<Region>& moved : m_dragDepthMasks) {
    DepthMask* mask = Find(moved.Get());
    // A region destroyed during the drag no longer has an entry and is passed over.
    if (!mask) continue;
    mask->Transform->SetPosition(mask->Transform->Position() + delta);
    // The step may include z, so the depth is applied again after the move.
    ApplyDepth(*moved, *mask, mask->Depth);
  }
}

}  // namespace Arbelt::UIControls
