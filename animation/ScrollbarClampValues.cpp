/*
 * Adds a drag listener to its own object and clamps the scrollbar there when a drop or drag end is
 * reported.
 */
#include "animation/ScrollbarClampValues.h"

#include "animation/ScrollbarResizer.h"
#include "platform/engine/SceneObject.h"
#include "ui_controls/DragAndDropListener.h"

namespace Arbelt::DaRevadi {

void ScrollbarClampValues::OnCreate() {
  m_scrollbar = GetComponent<VornEngine::UI::Scrollbar>();
  auto* listener = SceneObject()->AddComponent<UIControls::DragAndDropListener>();
  m_drop = listener->Drop.Subscribe([this](VornEngine::UI::PointerEventData&) { Clamp(); });
  m_endDrag = listener->EndDrag.Subscribe([this](VornEngine::UI::PointerEventData&) { Clamp(); });
}

void ScrollbarClampValues::OnDestroy() {
  // Both handlers capture this, so the subscriptions are ended with the component.
  m_drop.Reset();
  m_endDrag.Reset();
}

void ScrollbarClampValues::Clamp() {
  if (m_scrollbar) ScrollbarResizer::ClampValue(*m_scrollbar);
}

}  // namespace Arbelt::DaRevadi
