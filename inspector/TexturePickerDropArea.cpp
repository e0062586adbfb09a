/*
 * Turns the editor's drag and drop, which reports every drop wherever it lands, into a Drop event
 * for this one area. Entering during a drag sets m_isPointerOver and the cursor, leaving clears
 * the flag, and OnEditorDrop uses the flag to tell whether the drop was meant for this area. The
 * services are found in OnCreate, before OnFirstFrame subscribes through them.
 */
#include "inspector/TexturePickerDropArea.h"

#include "core/IDragDrop.h"
#include "core/IOC.h"
#include "inspector/ObjectEditorLoader.h"
#include "platform/graphics/Texture2D.h"
#include "platform/reflection/Registry.h"

namespace Arbelt::DaRevadi {

TexturePickerDropArea& TexturePickerDropArea::operator=(const TexturePickerDropArea& other) {
  ScriptBehaviour::operator=(other);
  m_highlight = other.m_highlight;
  return *this;
}

void TexturePickerDropArea::OnCreate() {
  // The editor comes first because the loader lookup on the next line is given it.
  m_editor = QvCommon::InterfaceRef<QvCommon::IQvE>(QvCommon::IOC::Resolve<QvCommon::IQvE>());
  m_loader = QvCommon::InterfaceRef<IObjectEditorLoader>(ObjectEditorLoader::ResolveOrAdd(m_editor.Get()));
}

void TexturePickerDropArea::OnFirstFrame() {
  // Set directly, because SetIsPointerOver(false) returns early while the flag is already false
  // and would leave a highlight that was active in the template on.
  if (VornEngine::SceneObject* highlight = m_highlight.Get()) highlight->SetActive(m_isPointerOver);
  if (QvCommon::IDragDrop* dragDrop = DragDrop())
    m_dropConnection = dragDrop->Drop().Subscribe([this](VornEngine::UI::PointerEventData&) { OnEditorDrop(); });
}

void TexturePickerDropArea::OnDestroy() { m_dropConnection = {}; }

QvCommon::IDragDrop* TexturePickerDropArea::DragDrop() const {
  QvCommon::IQvE* editor = m_editor.Get();
  return editor ? editor->DragDrop() : nullptr;
}

bool TexturePickerDropArea::CanDrop() const {
  const QvCommon::IDragDrop* dragDrop = DragDrop();
  IObjectEditorLoader* loader = m_loader.Get();
  if (!dragDrop || !loader || !dragDrop->DragObjects() || dragDrop->DragObjects()->Count() == 0) return false;
  const Reflection::TypeInfo& texture2D = Reflection::TypeOf<VornEngine::Texture2D>();
  // Type descriptions are compared by address, so a type merely related to Texture2D is refused.
  return loader->GetObjectType(dragDrop->DragObjects()->At(0), &texture2D) == &texture2D;
}

void TexturePickerDropArea::SetIsPointerOver(bool value) {
  if (m_isPointerOver == value) return;
  m_isPointerOver = value;
  if (VornEngine::SceneObject* highlight = m_highlight.Get()) highlight->SetActive(value);
}

void TexturePickerDropArea::OnPointerEnter(VornEngine::UI::PointerEventData&) {
  QvCommon::IDragDrop* dragDrop = DragDrop();
  // A pointer passing over without a drag neither lights the area up nor marks it as a drop
  // target.
  if (!dragDrop || !dragDrop->InProgress()) return;
  dragDrop->SetCursor(CanDrop() ? QvCommon::KnownCursor::DropAllowed : QvCommon::KnownCursor::DropNotAllowed);
  // Lights up even for an item that cannot be dropped; the cursor alone tells the difference.
  SetIsPointerOver(true);
}

void TexturePickerDropArea::OnPointerExit(VornEngine::UI::PointerEventData&) {
  QvCommon::IDragDrop* dragDrop = DragDrop();
  if (dragDrop && dragDrop->InProgress()) dragDrop->SetCursor(QvCommon::KnownCursor::DropNotAllowed);
  // Done with or without a drag, so the flag cannot stay set when the drag ended over the area.
  SetIsPointerOver(false);
}

void TexturePickerDropArea::OnEditorDrop() {
  // CanDrop is asked again here because the answer found on entering was used for the cursor and
  // not kept.
  if (m_isPointerOver && CanDrop()) Drop.Raise(this);
}

}  // namespace Arbelt::DaRevadi
