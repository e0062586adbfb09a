/*
 * Keeps a preview in step with one texture property and writes picked or dropped textures back to
 * it. Init stores the binding; after that, polling, Reload, SetTexture and a finished drop all end
 * in Show, which redraws and raises TextureChanged when the texture differs. Each access to the
 * property checks HasBinding first, so a picker that was never bound, or whose object is gone,
 * reads none and writes nothing.
 */
#include "inspector/TexturePicker.h"

#include "core/IDragDrop.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeUndo.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/graphics/Texture2D.h"
#include "platform/reflection/Registry.h"

namespace Arbelt::DaRevadi {

namespace {

VornEngine::Texture2D* AsTexture2D(VornEngine::Object* value) { return dynamic_cast<VornEngine::Texture2D*>(value); }

}  // namespace

void TexturePicker::Init(const Reflection::Value& target, const Reflection::DataMemberInfo* property,
                         bool enableUndo) {
  m_target = target;
  m_property = property;
  m_enableUndo = enableUndo;
  // Remembered at binding time, because a destroyed object would later look the same as a target
  // that never was an engine object.
  m_targetIsObject = target.EngineObject() != nullptr;
  m_texture = AsTexture2D(Read());
  UpdatePreview();
  m_isPolling = true;
  m_nextUpdate = VornEngine::Time::SinceStart() + kPollInterval;
  if (ObjectEditor* editor = m_objectEditor.Get())
    editor->Init(target, target, property, {}, std::string(), {}, {}, {}, enableUndo);
  if (TexturePickerDropArea* dropArea = m_dropArea.Get())
    m_dropConnection = dropArea->Drop.Subscribe([this](TexturePickerDropArea*) { static_cast<void>(Drop()); });
}

// The binding, the polling state and the drop subscription stay out of the copy: the
// subscription's handler captures the picker that made it.
TexturePicker& TexturePicker::operator=(const TexturePicker& other) {
  ScriptBehaviour::operator=(other);
  m_objectEditor = other.m_objectEditor;
  m_dropArea = other.m_dropArea;
  m_texturePreview = other.m_texturePreview;
  return *this;
}

// The handler holds a bare this, so the subscription must not outlive the picker.
void TexturePicker::OnDestroy() { m_dropConnection = {}; }

bool TexturePicker::HasBinding() const {
  return m_property && !m_target.IsEmpty() && (!m_targetIsObject || m_target.EngineObject());
}

VornEngine::Object* TexturePicker::Read() const {
  return HasBinding() ? m_property->GetValue(m_target).EngineObject() : nullptr;
}

void TexturePicker::OnUpdate() {
  if (!m_isPolling) return;
  if (!HasBinding()) {
    // Polling stops until Init is called again; a lost binding is not looked for each frame.
    m_isPolling = false;
    return;
  }
  const float now = VornEngine::Time::SinceStart();
  if (now < m_nextUpdate) return;
  // Counted from now, not from the missed time, so a long frame causes one read and no catching
  // up: due at 10.2 but reached at 10.5, the next read is due at 10.7.
  m_nextUpdate = now + kPollInterval;
  ReloadTexture();
}

void TexturePicker::Reload() {
  if (ObjectEditor* editor = m_objectEditor.Get(); editor && !editor->IsEditing()) editor->Reload();
  ReloadTexture();
}

void TexturePicker::ReloadTexture() { Show(Read()); }

void TexturePicker::SetTexture(VornEngine::Texture* value) {
  // Without a binding the value is still shown, only not written.
  if (HasBinding()) {
    Reflection::Value target = m_target;
    m_property->SetValue(target, Reflection::Value(value));
  }
  Show(value);
}

void TexturePicker::Show(VornEngine::Object* value) {
  VornEngine::Texture2D* texture = AsTexture2D(value);
  // The comparison is made after the cast, so a texture of another kind counts as none here.
  if (m_texture.Get() == texture) return;
  m_texture = texture;
  UpdatePreview();
  // Raised last, so a listener that calls Texture() gets the new texture and the preview already
  // matches it.
  TextureChanged.Raise(this);
}

void TexturePicker::UpdatePreview() {
  VornEngine::UI::RawImage* preview = m_texturePreview.Get();
  if (!preview) return;
  // With no texture the preview's whole object is switched off, not left as a blank image.
  preview->SceneObject()->SetActive(m_texture.Get() != nullptr);
  preview->SetTexture(m_texture.Get());
}

VornEngine::Task<> TexturePicker::Drop() {
  QvCommon::IQvE* editor = QvCommon::IOC::Resolve<QvCommon::IQvE>();
  QvCommon::IDragDrop* dragDrop = editor ? editor->DragDrop() : nullptr;
  IObjectEditorLoader* loader = QvCommon::IOC::Resolve<IObjectEditorLoader>();
  // The count is checked before At(0) below; with nothing to load the caller still gets a
  // completed task.
  if (!dragDrop || !loader || !dragDrop->DragObjects() || dragDrop->DragObjects()->Count() == 0)
    return VornEngine::Task<>::CompletedTask();
  // The load may end after the picker is gone (a project item loads over frames): it then touches nothing.
  return loader->Load(dragDrop->DragObjects()->At(0), &Reflection::TypeOf<VornEngine::Texture2D>(),
               [self = VornEngine::Ref<TexturePicker>(this)](VornEngine::Object* loaded) {
                 TexturePicker* live = self.Get();
                 // Only a texture (or none) goes into a texture property.
                 if (!live || (loaded && !dynamic_cast<VornEngine::Texture*>(loaded))) return;
                 if (live->HasBinding()) {
                   // Looked up again when the load ends, since the editor found at the start may
                   // be gone by then.
                   QvCommon::IQvE* current = QvCommon::IOC::Resolve<QvCommon::IQvE>();
                   QvCommon::IRuntimeUndo* undo = live->m_enableUndo && current ? current->Undo() : nullptr;
                   // Begin and end must enclose the write for it to become one undo step; both
                   // test the same pointer, so neither runs without the other.
                   if (undo) undo->BeginRecordValue(live->m_target, live->m_property);
                   Reflection::Value target = live->m_target;
                   live->m_property->SetValue(target, Reflection::Value(loaded));
                   if (undo) undo->EndRecordValue(live->m_target, live->m_property);
                 }
                 live->Show(loaded);
               });
}

}  // namespace Arbelt::DaRevadi
