/*
 * Keeps a tab strip aligned with its viewport and scrolls it while one of two buttons is held.
 * Measure sums the tabs' widths, and the edge methods derive from that sum where the content
 * starts and ends. Child changes measure again, while size changes and the end of a drag only set
 * a flag that OnUpdate turns into one button update. Scrolling and snapping both move the strip
 * through MoveContentBy.
 */
#include "ui_controls/TabPanelScroller.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/YieldInstructions.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/PointerEventData.h"
#include "ui_controls/DockPanel.h"
#include "ui_controls/Region.h"
#include "ui_controls/TransformChildrenChangeListener.h"

namespace Arbelt::UIControls {

using VornEngine::UI::RectTransform;

// The subscriptions are not copied: their handlers capture the scroller that made them.
TabPanelScroller& TabPanelScroller::operator=(const TabPanelScroller& other) {
  UIBehaviour::operator=(other);
  m_parts = other.m_parts;
  m_sensitivity = other.m_sensitivity;
  return *this;
}

void TabPanelScroller::OnCreate() {
  m_region = SceneObject()->GetComponentInParent<Region>(true);
  if (DockPanel* root = m_region ? m_region->Root() : nullptr) {
    m_tabBeginDrag = root->TabBeginDrag.Subscribe([this](Region*) {
      m_isDraggingRegion = true;
      Show(m_parts.left.Get(), false);
      Show(m_parts.right.Get(), false);
    });
    // The buttons are not shown here; the flag leaves that to the next OnUpdate, which decides
    // from the strip's position then.
    m_tabEndDrag = root->TabEndDrag.Subscribe([this](Region*) {
      m_isDraggingRegion = false;
      m_updateButtonsState = true;
    });
  }
  Measure();
  if (m_parts.content) {
    VornEngine::SceneObject* strip = m_parts.content->SceneObject();
    auto* listener = strip->GetComponent<TransformChildrenChangeListener>();
    if (!listener) listener = strip->AddComponent<TransformChildrenChangeListener>();
    m_childrenChanged = listener->TransformChildrenChanged.Subscribe([this] {
      Measure();
      if (m_isStarted) UpdateButtonsState();
    });
  }
}

void TabPanelScroller::OnFirstFrame() { StartRoutine(StartNextFrame()); }

VornEngine::Routine TabPanelScroller::StartNextFrame() {
  // The first button update waits for the routine to resume. Until m_isStarted is set, child
  // changes only measure and size changes are ignored.
  co_yield nullptr;
  m_isStarted = true;
  Measure();
  UpdateButtonsState();
}

void TabPanelScroller::OnRectTransformDimensionsChange() {
  if (m_isStarted) m_updateButtonsState = true;
}

// The strip grows to hold its tabs at their minimum widths, and never gets narrower than the viewport.
void TabPanelScroller::Measure() {
  if (!m_parts.content) return;
  auto* strip = dynamic_cast<RectTransform*>(m_parts.content->Transform());
  m_contentSize = 0.0f;
  for (int i = 0; i < strip->ChildCount(); ++i) {
    if (auto* child = dynamic_cast<RectTransform*>(strip->GetChild(i))) {
      m_contentSize += VornEngine::UI::LayoutUtility::GetMinWidth(*child);
    }
  }
  if (m_parts.viewport) {
    // m_contentSize keeps the bare sum even when the strip is wider. Three tabs of 80 in a
    // viewport of 300 give a strip of 300 but a content size of 240, and ContentRight() uses the
    // 240.
    strip->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                     std::max(m_contentSize, m_parts.viewport->Rect().width));
  }
}

float TabPanelScroller::ViewportLeft() const { return m_parts.viewport->Rect().x; }

float TabPanelScroller::ViewportRight() const { return ViewportLeft() + m_parts.viewport->Rect().width; }

// Measured in the space of the strip's parent, so comparing it with ViewportLeft() relies on the
// viewport being that parent.
float TabPanelScroller::ContentLeft() const {
  auto* strip = dynamic_cast<RectTransform*>(m_parts.content->Transform());
  return strip->LocalPosition().x + strip->Rect().x;
}

void TabPanelScroller::MoveContentBy(float dx) {
  auto* strip = dynamic_cast<RectTransform*>(m_parts.content->Transform());
  VornEngine::Vector2 position = strip->AnchoredPosition();
  position.x += dx;
  strip->SetAnchoredPosition(position);
}

void TabPanelScroller::Show(RepeatButton* button, bool visible) {
  if (!button) return;
  // A held button is released before it is hidden, so that it does not stay pressed and keep
  // OnUpdate scrolling.
  if (!visible && button->IsPressed()) {
    VornEngine::UI::PointerEventData release(nullptr);
    button->OnPointerUp(release);
  }
  button->SceneObject()->SetActive(visible);
}

void TabPanelScroller::UpdateButtonsState() {
  m_updateButtonsState = false;
  if (!m_parts.content || !m_parts.viewport) return;
  // Closes a gap on the right. In a viewport from 0 to 300, content 400 wide at -150 ends at 250
  // and moves by 50. Content 200 wide at -50 first moves to 100, and the second step brings it
  // back to 0.
  if (ContentRight() < ViewportRight() && ContentLeft() < ViewportLeft()) {
    MoveContentBy(ViewportRight() - ContentRight());
    if (ContentLeft() > ViewportLeft()) MoveContentBy(ViewportLeft() - ContentLeft());
  }
  if (m_parts.viewport->Rect().width >= m_contentSize || m_isDraggingRegion) {
    Show(m_parts.left.Get(), false);
    Show(m_parts.right.Get(), false);
    return;
  }
  Show(m_parts.left.Get(), ContentLeft() < ViewportLeft());
  Show(m_parts.right.Get(), ContentRight() > ViewportRight());
}

void TabPanelScroller::OnUpdate() {
  if (m_updateButtonsState) UpdateButtonsState();
  if (!m_parts.content || !m_parts.viewport) return;
  // Scaled by the frame's duration, so the speed does not depend on the frame rate: 500 units per
  // second over 0.02 seconds moves 10.
  const float step = VornEngine::Time::FrameDuration() * m_sensitivity;
  if (m_parts.right && m_parts.right->IsPressed()) {
    MoveContentBy(-step);
    Show(m_parts.left.Get(), true);
    // A step may overshoot, so the content is set back flush with the edge; hiding the button also
    // ends the press. If both buttons are held, the right one wins.
    if (ContentRight() <= ViewportRight()) {
      MoveContentBy(ViewportRight() - ContentRight());
      Show(m_parts.right.Get(), false);
    }
  } else if (m_parts.left && m_parts.left->IsPressed()) {
    MoveContentBy(step);
    Show(m_parts.right.Get(), true);
    if (ContentLeft() >= ViewportLeft()) {
      MoveContentBy(ViewportLeft() - ContentLeft());
      Show(m_parts.left.Get(), false);
    }
  }
}

void TabPanelScroller::ScrollToLeft() {
  if (!m_parts.content || !m_parts.viewport) return;
  MoveContentBy(ViewportLeft() - ContentLeft());
  Show(m_parts.left.Get(), false);
  UpdateButtonsState();
}

void TabPanelScroller::ScrollToRight() {
  // Content that fits must not move: it would end up against the right edge, and
  // UpdateButtonsState closes gaps only on the right.
  if (!m_parts.content || !m_parts.viewport || m_contentSize <= m_parts.viewport->Rect().width) return;
  MoveContentBy(ViewportRight() - ContentRight());
  Show(m_parts.right.Get(), false);
  UpdateButtonsState();
}

}  // namespace Arbelt::UIControls
