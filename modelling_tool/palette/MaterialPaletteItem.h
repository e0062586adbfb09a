#pragma once
// One row of the palette window: the entry's material in an object field where another can be picked, buttons to
// apply it, select or unselect its faces and remove it, and the apply button's shortcut label.

#include <string>

#include "inspector/ObjectEditor.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Material.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Arbelt::DeDudaziv {

class MaterialPaletteEditor;
class ObjectEditorEventHandler;

class MaterialPaletteItem : public VornEngine::ScriptBehaviour {
 public:
  MaterialPaletteItem() = default;
  // A row made from the template takes its parts only.
  MaterialPaletteItem& operator=(const MaterialPaletteItem& other);

  // ---- Scene data (set by the row template's builder) ----
  VornEngine::Ref<VornEngine::UI::Button> m_applyButton;
  VornEngine::Ref<VornEngine::UI::Button> m_selectButton;
  VornEngine::Ref<VornEngine::UI::Button> m_unselectButton;
  VornEngine::Ref<VornEngine::UI::Button> m_removeButton;
  VornEngine::Ref<DaRevadi::ObjectEditor> m_objectEditor;

  // Setting it only shows the material: a display binding never replaces an entry.
  VornEngine::Material* Material() const { return m_material.Get(); }
  void SetMaterial(VornEngine::Material* value);
  // Empty when the label is missing.
  std::string Text() const;
  void SetText(const std::string& value);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  // Each button with its palette editor call on the row's material.
  template <class F>
  void ForEachButton(F&& visit);
  void BindObjectEditor();
  void Apply();
  void SelectFaces();
  void UnselectFaces();
  void Remove();
  void OnPointerDown();
  // The user's pick in the object field, around the write of the new material.
  void OnPicking() { m_picked = m_material; }
  void OnPicked();

  VornEngine::Ref<ObjectEditorEventHandler> m_objectEditorEventHandler;
  VornEngine::Ref<VornEngine::Material> m_material;
  VornEngine::Ref<VornEngine::UI::Text> m_text;
  VornEngine::Ref<MaterialPaletteEditor> m_paletteEditor;
  VornEngine::Ref<VornEngine::Material> m_picked;
  VornEngine::ScopedConnection m_pointerDown;
  bool m_isStarted = false;
};

}  // namespace Arbelt::DeDudaziv
