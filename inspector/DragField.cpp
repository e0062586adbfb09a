#include "inspector/DragField.h"

#include <cmath>
#include <optional>

#include "core/CursorHelper.h"
#include "core/IOC.h"
#include "inspector/FloatEditor.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/reflection/TextConversion.h"
#include "platform/ui/PointerEventData.h"

namespace Arbelt::DaRevadi {

void DragField::OnCreate() {
  m_editor = QvCommon::InterfaceRef<QvCommon::IQvE>(QvCommon::IOC::Resolve<QvCommon::IQvE>());
}

void DragField::OnFirstFrame() {
  if (!Field) VornEngine::Debug::Log("Set Field " + SceneObject()->Name());
}

// Empty text starts at 0; other text that does not parse, or a step whose result is not a finite float, changes
// nothing, so a drag never writes infinity into the document.
void DragField::Step(float pixels) {
  if (!Field) return;
  const std::string text = Field->Text();
  std::optional<float> number = text.empty() ? std::optional<float>(0.0f) : FloatEditor::Parse(text);
  if (!number) return;
  const float result = *number + IncrementFactor * pixels;
  if (!std::isfinite(result)) return;
  Field->SetText(Reflection::FormatFloat(result));
}

void DragField::OnBeginDrag(VornEngine::UI::PointerEventData&) {
  m_isDragging = true;
  if (ShowCursorOnDrag) ShowCursor(true);
  m_beginDrag.Raise();
}

void DragField::OnDrag(VornEngine::UI::PointerEventData& eventData) { Step(eventData.Delta().x); }

void DragField::OnEndDrag(VornEngine::UI::PointerEventData&) { Finish(); }

void DragField::OnDrop(VornEngine::UI::PointerEventData&) { Finish(); }

void DragField::Finish() {
  const bool wasDragging = m_isDragging;
  m_isDragging = false;
  if (ShowCursorOnDrag && wasDragging) ShowCursor(false);
  m_endDrag.Raise();
}

// One cursor rule per setting: hovering shows it without ShowCursorOnDrag, a drag shows it with it.
void DragField::OnPointerEnter(VornEngine::UI::PointerEventData&) {
  if (!ShowCursorOnDrag) ShowCursor(true);
}

void DragField::OnPointerExit(VornEngine::UI::PointerEventData&) {
  if (!ShowCursorOnDrag) ShowCursor(false);
}

void DragField::ShowCursor(bool show) {
  QvCommon::IQvE* editor = m_editor.Get();
  QvCommon::CursorHelper* cursors = editor ? editor->CursorHelper() : nullptr;
  if (!cursors) return;
  if (show)
    cursors->SetCursor(this, DragCursor.Get(), VornEngine::Vector2(0.5f, 0.5f), VornEngine::CursorMode::Auto);
  else
    cursors->ResetCursor(this);
}

}  // namespace Arbelt::DaRevadi
