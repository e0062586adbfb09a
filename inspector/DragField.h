#pragma once
// A handle beside a numeric text field that changes the number by dragging: each step adds IncrementFactor times
// the pointer's horizontal movement in pixels to the field's number and writes the text back, which the field's
// own handler then writes as the value. The drag cursor shows while the pointer is over the handle, or, with
// ShowCursorOnDrag, from the begin of a drag to its end or drop.

#include "core/IQvE.h"
#include "core/InterfaceRef.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/InputField.h"

namespace Arbelt::DaRevadi {

class DragField : public VornEngine::ScriptBehaviour,
                  public VornEngine::UI::IBeginDragHandler,
                  public VornEngine::UI::IDragHandler,
                  public VornEngine::UI::IEndDragHandler,
                  public VornEngine::UI::IDropHandler,
                  public VornEngine::UI::IPointerEnterHandler,
                  public VornEngine::UI::IPointerExitHandler {
 public:
  // ---- Scene data ----
  VornEngine::Ref<VornEngine::UI::InputField> Field;
  float IncrementFactor = 0.1f;
  VornEngine::Ref<VornEngine::Texture2D> DragCursor;
  bool ShowCursorOnDrag = false;

  // ---- Events ----
  VornEngine::Event<>& BeginDrag() { return m_beginDrag; }
  VornEngine::Event<>& EndDrag() { return m_endDrag; }

  // ---- Pointer ----
  void OnBeginDrag(VornEngine::UI::PointerEventData& eventData) override;
  void OnDrag(VornEngine::UI::PointerEventData& eventData) override;
  void OnEndDrag(VornEngine::UI::PointerEventData& eventData) override;
  void OnDrop(VornEngine::UI::PointerEventData& eventData) override;
  void OnPointerEnter(VornEngine::UI::PointerEventData& eventData) override;
  void OnPointerExit(VornEngine::UI::PointerEventData& eventData) override;

  // One step of pixels to the right (negative: to the left).
  void Step(float pixels);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void ShowCursor(bool show);
  void Finish();

  VornEngine::Event<> m_beginDrag;
  VornEngine::Event<> m_endDrag;
  QvCommon::InterfaceRef<QvCommon::IQvE> m_editor;
  bool m_isDragging = false;
};

}  // namespace Arbelt::DaRevadi
