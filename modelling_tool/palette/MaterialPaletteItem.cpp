/*
 * Connects one palette row to the palette editor: button clicks and a press on the object field
 * become calls on the editor with the row's current material. OnCreate hooks up the listeners and
 * finds the label, OnFirstFrame binds the field and looks up the editor among the row's parents,
 * and OnDestroy unhooks the listeners. Without an editor the row's actions do nothing. A pick in
 * the field runs OnPicking, the write of the material and then OnPicked, which asks the editor to
 * replace the entry.
 */
#include "modelling_tool/palette/MaterialPaletteItem.h"

#include "modelling_tool/palette/MaterialPaletteEditor.h"
#include "modelling_tool/palette/ObjectEditorEventHandler.h"
#include "platform/engine/SceneObject.h"
#include "platform/reflection/Registry.h"

namespace Arbelt::DeDudaziv {

using ButtonHandler = VornEngine::Delegate<void()>;

// The material, label, relay and connection are left alone: the row receives its own through
// SetMaterial or finds them in OnCreate.
MaterialPaletteItem& MaterialPaletteItem::operator=(const MaterialPaletteItem& other) {
  ScriptBehaviour::operator=(other);
  m_applyButton = other.m_applyButton;
  m_selectButton = other.m_selectButton;
  m_unselectButton = other.m_unselectButton;
  m_removeButton = other.m_removeButton;
  m_objectEditor = other.m_objectEditor;
  return *this;
}

// The one list of button and handler pairs, used both to add and to remove the listeners, so
// OnDestroy passes a delegate bound just as the one OnCreate added. The visitor has to check for a
// missing button.
template <class F>
void MaterialPaletteItem::ForEachButton(F&& visit) {
  visit(m_applyButton.Get(), ButtonHandler::Bind(this, &MaterialPaletteItem::Apply));
  visit(m_selectButton.Get(), ButtonHandler::Bind(this, &MaterialPaletteItem::SelectFaces));
  visit(m_unselectButton.Get(), ButtonHandler::Bind(this, &MaterialPaletteItem::UnselectFaces));
  visit(m_removeButton.Get(), ButtonHandler::Bind(this, &MaterialPaletteItem::Remove));
}

void MaterialPaletteItem::OnCreate() {
  ForEachButton([](VornEngine::UI::Button* button, ButtonHandler handler) {
    if (button) button->OnClick().AddListener(std::move(handler));
  });
  if (DaRevadi::ObjectEditor* field = m_objectEditor.Get()) {
    m_objectEditorEventHandler = field->SceneObject()->GetComponentInChildren<ObjectEditorEventHandler>(true);
    if (ObjectEditorEventHandler* relay = m_objectEditorEventHandler.Get())
      m_pointerDown = relay->PointerDown.Subscribe(
          [this](ObjectEditorEventHandler*, VornEngine::UI::PointerEventData&) { OnPointerDown(); });
  }
  if (VornEngine::UI::Button* apply = m_applyButton.Get())
    m_text = apply->SceneObject()->GetComponentInChildren<VornEngine::UI::Text>(true);
}

void MaterialPaletteItem::OnFirstFrame() {
  // Before this point SetMaterial only stores its value; the bind below then shows whatever was
  // stored last.
  m_isStarted = true;
  BindObjectEditor();
  m_paletteEditor = SceneObject()->GetComponentInParent<MaterialPaletteEditor>(true);
}

void MaterialPaletteItem::OnDestroy() {
  m_pointerDown = {};
  ForEachButton([](VornEngine::UI::Button* button, const ButtonHandler& handler) {
    if (button) button->OnClick().RemoveListener(handler);
  });
}

void MaterialPaletteItem::SetMaterial(VornEngine::Material* value) {
  m_material = value;
  // Shown again without going through the field's change: only a pick replaces an entry.
  if (m_isStarted) BindObjectEditor();
}

std::string MaterialPaletteItem::Text() const {
  const VornEngine::UI::Text* text = m_text.Get();
  return text ? text->GetText() : std::string();
}

void MaterialPaletteItem::SetText(const std::string& value) {
  if (VornEngine::UI::Text* text = m_text.Get()) text->SetText(value);
}

void MaterialPaletteItem::BindObjectEditor() {
  DaRevadi::ObjectEditor* field = m_objectEditor.Get();
  if (!field) return;
  // The row is the field's target and its Material property the edited member, so the type's
  // registration must include that property. The two callbacks bracket the field's write and let
  // OnPicked compare the old material with the new.
  const Reflection::Value target(VornEngine::Ref<MaterialPaletteItem>(this));
  field->Init(target, target, &Reflection::Registry::Member(&MaterialPaletteItem::Material), {}, {},
              [this] { OnPicking(); }, [this] { OnPicked(); }, {}, false);
}

// Clears the remembered material first, so one pick is handled once. Nothing is replaced when
// either material is null or the same one was picked again.
void MaterialPaletteItem::OnPicked() {
  VornEngine::Material* old = m_picked.Get();
  m_picked = nullptr;
  MaterialPaletteEditor* editor = m_paletteEditor.Get();
  if (editor && old && m_material && m_material.Get() != old) editor->ReplaceMaterial(old, m_material.Get());
}

void MaterialPaletteItem::Apply() {
  if (MaterialPaletteEditor* editor = m_paletteEditor.Get()) editor->ApplyMaterial(m_material.Get());
}

void MaterialPaletteItem::SelectFaces() {
  if (MaterialPaletteEditor* editor = m_paletteEditor.Get()) editor->SelectFacesByMaterial(m_material.Get());
}

void MaterialPaletteItem::UnselectFaces() {
  if (MaterialPaletteEditor* editor = m_paletteEditor.Get()) editor->UnselectFacesByMaterial(m_material.Get());
}

void MaterialPaletteItem::Remove() {
  if (MaterialPaletteEditor* editor = m_paletteEditor.Get()) editor->RemoveMaterial(m_material.Get());
}

void MaterialPaletteItem::OnPointerDown() {
  if (MaterialPaletteEditor* editor = m_paletteEditor.Get()) editor->SelectMaterial(m_material.Get());
}

}  // namespace Arbelt::DeDudaziv
