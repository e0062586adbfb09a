#pragma once
// A drag handle that resizes layout elements: between two elements sharing a parent (split mode, both Parent and
// SecondaryTarget set) it moves the split of their flexible sizes; on the edge of one element it grows that
// element's preferred size. While the pointer is over it or pressed, the cursor shows CursorTexture.

#include "core/CursorHelper.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBehaviour.h"

namespace Arbelt::UIControls {

class LayoutElementResizer : public VornEngine::UI::UIBehaviour,
                             public VornEngine::UI::IPointerEnterHandler,
                             public VornEngine::UI::IPointerExitHandler,
                             public VornEngine::UI::IPointerDownHandler,
                             public VornEngine::UI::IPointerUpHandler,
                             public VornEngine::UI::IBeginDragHandler,
                             public VornEngine::UI::IDragHandler,
                             public VornEngine::UI::IDropHandler,
                             public VornEngine::UI::IEndDragHandler {
 public:
  // ---- Settings ----
  VornEngine::Ref<VornEngine::UI::LayoutElement> Target;
  VornEngine::Ref<VornEngine::UI::LayoutElement> SecondaryTarget;
  VornEngine::Ref<VornEngine::UI::RectTransform> Parent;
  VornEngine::Ref<VornEngine::Texture2D> CursorTexture;
  // The direction a drag along each axis resizes in; 0 leaves the axis alone.
  float XSign = 1.0f;
  float YSign = 0.0f;
  float MaxSize = 0.0f;
  bool HasMaxSize = false;

  LayoutElementResizer& operator=(const LayoutElementResizer& other);

  // ---- Event handlers ----
  void OnPointerEnter(VornEngine::UI::PointerEventData& eventData) override;
  void OnPointerExit(VornEngine::UI::PointerEventData& eventData) override;
  void OnPointerDown(VornEngine::UI::PointerEventData& eventData) override;
  void OnPointerUp(VornEngine::UI::PointerEventData& eventData) override;
  void OnBeginDrag(VornEngine::UI::PointerEventData& eventData) override;
  void OnDrag(VornEngine::UI::PointerEventData& eventData) override;
  void OnDrop(VornEngine::UI::PointerEventData&) override {}
  void OnEndDrag(VornEngine::UI::PointerEventData&) override {}

 private:
  bool IsSplit() const { return Parent && SecondaryTarget && Target; }
  float SplitRoom(int axis) const;
  void BeginSplit(int axis);
  void DragSplit(int axis, float delta);
  void Grow(int axis, float delta);

  bool m_pointerInside = false;
  bool m_pointerDown = false;
  float m_midX = 0.0f;
  float m_midY = 0.0f;
  QvCommon::CursorHelper m_cursorHelper;
};

}  // namespace Arbelt::UIControls
