/*
 * Turns pointer drags on a handle into new flexible sizes for two docked regions or new offsets
 * for a floating one. ReadState decides beforehand which of the two applies, and whether the
 * handle works at all; the pointer handlers check that through CanResize. A drag runs from
 * OnBeginDrag, which sets m_isDragging, through OnDrag steps to OnEndDrag, and the later two do
 * nothing without that flag. The class-wide events are raised at each stage with the handle and
 * its region.
 */
#include "ui_controls/Resizer.h"

#include <algorithm>
#include <string>

#include "core/KnownCursor.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/YieldInstructions.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui_controls/DockPanel.h"
#include "ui_controls/Region.h"

namespace Arbelt::UIControls {

using VornEngine::Vector2;
using VornEngine::UI::LayoutElement;
using VornEngine::UI::PointerEventData;
using VornEngine::UI::RectTransform;
using VornEngine::UI::RectTransformUtility;

Resizer::ResizerEvent Resizer::BeginResize;
Resizer::ResizerEvent Resizer::Resize;
Resizer::ResizerEvent Resizer::EndResize;

namespace {

// Lower bound for a flexible size, so that neither region's share ever reaches zero or turns
// negative.
constexpr float kFloor = 1e-8f;

// The share of the free room up to the pointer, above the region's minimum; all of it when there is no room.
float Share(float pointer, float minimum, float room) {
  return room == 0.0f ? 1.0f : std::max((pointer - minimum) / room, kFloor);
}

}  // namespace

void Resizer::ResetClassEvents() {
  BeginResize.Clear();
  Resize.Clear();
  EndResize.Clear();
}

// Copies the settings only. The region, the layout references and any drag in progress stay those
// of the assigned-to handle, since they depend on where it sits.
Resizer& Resizer::operator=(const Resizer& other) {
  UIBehaviour::operator=(other);
  m_cursor = other.m_cursor;
  m_dx = other.m_dx;
  m_dy = other.m_dy;
  m_forceRebuildLayoutImmediate = other.m_forceRebuildLayoutImmediate;
  return *this;
}

void Resizer::OnCreate() {
  m_region = SceneObject()->GetComponentInParent<Region>(true);
  if (m_region) m_layout = m_region->LayoutElement();
}

void Resizer::OnFirstFrame() {
  // A root region gets no handle: the component removes itself and returns before a state read is
  // scheduled.
  if (m_region && m_region->IsRootRegion()) {
    VornEngine::Object::Destroy(this);
    return;
  }
  UpdateState();
}

void Resizer::UpdateState() {
  if (IsActive()) StartRoutine(UpdateStateAtEndOfFrame());
}

VornEngine::Routine Resizer::UpdateStateAtEndOfFrame() {
  // Waiting lets moves of regions made during this frame finish first; until then the handle keeps
  // its previous state.
  co_yield VornEngine::WaitForEndOfFrame{};
  ReadState();
}

void Resizer::ReadState() {
  // Everything is reset up front, so each early return below leaves the handle disabled and
  // without a stale sibling.
  m_isEnabled = false;
  m_isFree = false;
  m_siblingLayout = nullptr;
  m_parentRect = nullptr;
  Region* region = m_region.Get();
  if (!region) return;
  if (region->IsFreeOrModal()) {
    m_isFree = true;
    m_isEnabled = true;
    return;
  }
  VornEngine::Transform* parent = region->Transform()->Parent();
  // A docked split is shared by exactly two children; with one or with three there is no single
  // neighbour to trade size with.
  if (!parent || parent->ChildCount() != 2) return;
  const int index = region->Transform()->GetSiblingIndex();
  bool pointsAtSibling = false;
  if (parent->SceneObject()->GetComponent<VornEngine::UI::HorizontalLayoutGroup>()) {
    // Child 0 is the left one, so its handle must be on the right edge (m_dx above 0), and child 1
    // needs the left edge. A corner handle fails here because m_dy is not 0.
    pointsAtSibling = m_dy == 0.0f && (index == 0 ? m_dx > 0.0f : m_dx < 0.0f);
  } else if (parent->SceneObject()->GetComponent<VornEngine::UI::VerticalLayoutGroup>()) {
    // Child 0 is the upper one here and y grows upwards, so its handle must point down (m_dy below
    // 0).
    pointsAtSibling = m_dx == 0.0f && (index == 0 ? m_dy < 0.0f : m_dy > 0.0f);
  }
  if (!pointsAtSibling) return;
  // With two children, (index + 1) % 2 is the other one: 0 gives 1 and 1 gives 0.
  Region* sibling = parent->GetChild((index + 1) % 2)->SceneObject()->GetComponent<Region>();
  if (!sibling) return;
  m_isEnabled = true;
  m_siblingLayout = sibling->LayoutElement();
  m_parentRect = dynamic_cast<RectTransform*>(parent);
}

bool Resizer::CanResize() const { return m_region && m_region->CanResize() && m_isEnabled; }

void Resizer::TakeCursor() {
  DockPanel* root = m_region->Root();
  if (!root) return;
  if (m_cursor) {
    root->CursorHelper().SetCursor(this, m_cursor.Get());
  } else {
    // Any handle with a horizontal direction, corners included, takes the horizontal cursor unless
    // a custom one is set.
    root->CursorHelper().SetCursor(this, m_dx != 0.0f ? QvCommon::KnownCursor::HResize : QvCommon::KnownCursor::VResize);
  }
}

void Resizer::OnInitializePotentialDrag(PointerEventData& eventData) {
  if (!CanResize()) return;
  // Without the threshold the drag need not cover a minimum distance before it starts, so small
  // corrections work.
  eventData.SetUseDragThreshold(false);
  TakeCursor();
}

void Resizer::OnPointerEnter(PointerEventData&) {
  if (CanResize() && !m_isDragging) TakeCursor();
}

void Resizer::OnPointerExit(PointerEventData&) {
  // During a drag the pointer may leave the handle; the cursor is then kept until OnEndDrag.
  if (!m_isDragging && m_region && m_region->Root()) m_region->Root()->CursorHelper().ResetCursor(this);
}

void Resizer::OnBeginDrag(PointerEventData& eventData) {
  if (!CanResize() || eventData.Button() != PointerEventData::InputButton::Left) return;
  if (m_isFree) {
    // Remembers where inside the handle it was grabbed. FreeStep subtracts this, so the edge does
    // not jump to the pointer at the first step.
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*dynamic_cast<RectTransform*>(Transform()),
                                                             eventData.Position(), eventData.PressEventCamera(),
                                                             m_adjustment);
  }
  if (m_forceRebuildLayoutImmediate && m_region->Root()) {
    // The groups are gathered once per drag, inactive regions included, rather than searched for
    // at every step. RebuildGroups relies on this list.
    m_layoutGroups.emplace();
    for (Region* region : m_region->Root()->SceneObject()->GetComponentsInChildren<Region>(true)) {
      for (RectTransform* part : {region->ChildrenPanel(), region->ContentPanel()}) {
        if (!part) continue;
        if (auto* group = part->SceneObject()->GetComponent<VornEngine::UI::HorizontalOrVerticalLayoutGroup>()) {
          m_layoutGroups->emplace_back(group);
        }
      }
    }
  }
  m_isDragging = true;
  BeginResize.Raise(this, m_region.Get());
}

void Resizer::OnDrag(PointerEventData& eventData) {
  if (!m_isDragging) return;
  if (m_isFree) {
    FreeStep(eventData);
  } else {
    DockedStep(eventData);
  }
  // The rebuild comes before the event, so listeners see the layout of this step. Resize is raised
  // even when the step returned early and changed nothing.
  if (m_forceRebuildLayoutImmediate) RebuildGroups();
  Resize.Raise(this, m_region.Get());
}

void Resizer::DockedStep(PointerEventData& eventData) {
  RectTransform* parent = m_parentRect.Get();
  LayoutElement* own = m_layout.Get();
  LayoutElement* sibling = m_siblingLayout.Get();
  if (!parent || !own || !sibling) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, eventData.Position(),
                                                                eventData.PressEventCamera(), local)) {
    return;
  }
  const VornEngine::Rect rect = parent->Rect();
  // Position from the parent's left and bottom edges, whatever its pivot.
  const Vector2 p{local.x - rect.x, local.y - rect.y};
  if (m_dx != 0.0f) {
    const float room = rect.width - own->MinWidth() - sibling->MinWidth();
    // The measured region is the left one (below, the lower one), because the pointer's distance
    // from that edge is its size. With width 1000, minimums 100 and 200 and the pointer at 450,
    // room is 700 and the share (450 - 100) / 700 = 0.5, leaving 0.5 for the other.
    LayoutElement& measured = m_dx > 0.0f ? *own : *sibling;
    LayoutElement& other = m_dx > 0.0f ? *sibling : *own;
    measured.SetFlexibleWidth(Share(p.x, measured.MinWidth(), room));
    other.SetFlexibleWidth(std::max(1.0f - measured.FlexibleWidth(), kFloor));
  }
  if (m_dy != 0.0f) {
    const float room = rect.height - own->MinHeight() - sibling->MinHeight();
    LayoutElement& measured = m_dy > 0.0f ? *own : *sibling;
    LayoutElement& other = m_dy > 0.0f ? *sibling : *own;
    measured.SetFlexibleHeight(Share(p.y, measured.MinHeight(), room));
    other.SetFlexibleHeight(std::max(1.0f - measured.FlexibleHeight(), kFloor));
  }
}

void Resizer::FreeStep(PointerEventData& eventData) {
  DockPanel* root = m_region->Root();
  RectTransform* layer = root ? root->Free() : nullptr;
  // While the pointer is outside the floating layer the region keeps its last size.
  if (!layer || !RectTransformUtility::RectangleContainsScreenPoint(*layer, eventData.Position(),
                                                                   eventData.PressEventCamera())) {
    return;
  }
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*layer, eventData.Position(),
                                                                eventData.PressEventCamera(), local)) {
    return;
  }
  const VornEngine::Rect bounds = layer->Rect();
  // Position from the layer's top-left corner, so y is zero or negative inside the layer.
  const Vector2 p{local.x - bounds.x, local.y - (bounds.y + bounds.height)};
  const VornEngine::Rect own = dynamic_cast<RectTransform*>(Transform())->Rect();
  const float thickness = std::min(own.width, own.height);
  RectTransform* region = m_region->GetDragRegion();
  // Without a layout element the minimum is the handle's thickness alone.
  const float minWidth = (m_layout ? m_layout->MinWidth() : 0.0f) + thickness;
  const float minHeight = (m_layout ? m_layout->MinHeight() : 0.0f) + thickness;
  Vector2 offsetMin = region->OffsetMin();
  Vector2 offsetMax = region->OffsetMax();
  // Only the dragged edge moves, and it is clamped against the opposite one. With the right edge
  // at 500, a minimum width of 110 and a grab offset of 4, a pointer at 300 puts the left edge at
  // 296, while one at 450 is held at 390.
  if (m_dx < 0.0f) offsetMin.x = std::min(p.x - m_adjustment.x, offsetMax.x - minWidth);
  if (m_dx > 0.0f) offsetMax.x = std::max(p.x - m_adjustment.x, offsetMin.x + minWidth);
  if (m_dy < 0.0f) offsetMin.y = std::min(p.y - m_adjustment.y, offsetMax.y - minHeight);
  if (m_dy > 0.0f) offsetMax.y = std::max(p.y - m_adjustment.y, offsetMin.y + minHeight);
  region->SetOffsetMin(offsetMin);
  region->SetOffsetMax(offsetMax);
}

void Resizer::RebuildGroups() {
  const std::string panel = m_region->Root() ? m_region->Root()->SceneObject()->Name() : std::string();
  // The list is absent if the rebuild setting was switched on after the drag began.
  if (!m_layoutGroups) {
    VornEngine::Debug::LogError("m_layoutGroups is null " + panel);
    return;
  }
  for (std::size_t i = 0; i < m_layoutGroups->size(); ++i) {
    VornEngine::UI::LayoutGroup* group = (*m_layoutGroups)[i].Get();
    // A group may vanish during the drag; it is logged and skipped so the others are still
    // rebuilt.
    if (!group) {
      VornEngine::Debug::LogError("layoutGroup " + std::to_string(i) + " is null " + panel);
      continue;
    }
    VornEngine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(
        *group->SceneObject()->GetComponent<RectTransform>());
  }
}

void Resizer::OnEndDrag(PointerEventData&) {
  // Keeps EndResize paired with BeginResize: a drag that was refused at its start ends silently.
  if (!m_isDragging) return;
  m_layoutGroups.reset();
  // Cleared before the event, so listeners already read IsDragging as false.
  m_isDragging = false;
  if (CanResize() && m_region->Root()) m_region->Root()->CursorHelper().ResetCursor(this);
  EndResize.Raise(this, m_region.Get());
}

}  // namespace Arbelt::UIControls
