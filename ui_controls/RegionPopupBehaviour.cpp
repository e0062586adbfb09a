/*
 * Hides the region's header, places a background beside the region as its sibling and takes both
 * down together. Close is reached from the background's own event, or from the class-wide
 * Unselected event once it is filtered down to this region and no modal layer is active.
 */
#include "ui_controls/RegionPopupBehaviour.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "ui_controls/DockPanel.h"
#include "ui_controls/Region.h"

namespace Arbelt::UIControls {

void RegionPopupBehaviour::OnCreate() {
  m_region = SceneObject()->GetComponent<Region>();
  if (m_region) m_region->SetIsHeaderVisible(false);
  m_unselected = Region::Unselected.Subscribe([this](Region* region) {
    if (region != m_region.Get()) return;
    DockPanel* root = region->Root();
    if (!root || !root->Modal() || !root->Modal()->SceneObject()->ActiveSelf()) Close();
  });
}

void RegionPopupBehaviour::OnFirstFrame() {
  auto* background = VornEngine::SceneObject::Create("Background")->AddComponent<VornEngine::UI::RectTransform>();
  background->SetParent(Transform()->Parent(), false);
  // Taking the region's own index moves the region up by one: a region at 2 ends at 3 with the
  // background at 2, directly behind it.
  background->SetSiblingIndex(Transform()->GetSiblingIndex());
  m_regionPopupBackground = background->SceneObject()->AddComponent<RegionPopupBackground>();
  m_close = m_regionPopupBackground->Close.Subscribe([this](RegionPopupBackground*) { Close(); });
}

void RegionPopupBehaviour::OnUpdate() {
  if (!m_regionPopupBackground) return;
  VornEngine::Transform* background = m_regionPopupBackground->Transform();
  VornEngine::Vector3 local = background->LocalPosition();
  local.z = Transform()->LocalPosition().z;
  background->SetLocalPosition(local);
}

void RegionPopupBehaviour::Close() {
  if (m_regionPopupBackground) VornEngine::Object::Destroy(m_regionPopupBackground->SceneObject());
  m_regionPopupBackground = nullptr;
  m_unselected = {};
  // A region already queued for destruction is left alone, so a repeated call does not destroy it
  // twice.
  if (m_region && !m_region->SceneObject()->IsDestroyQueued()) m_region->Destroy();
}

// The background is a sibling, not a child, so it would outlive a region destroyed without going
// through Close.
void RegionPopupBehaviour::OnDestroy() {
  if (m_regionPopupBackground) VornEngine::Object::Destroy(m_regionPopupBackground->SceneObject());
}

}  // namespace Arbelt::UIControls
