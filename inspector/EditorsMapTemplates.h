#pragma once
// The editors map's built-in templates, made in code on the standard controls: one row template per value editor
// slot this program fills, registered as the resource "Arbelt_EditorsMapTemplate". Slots without an editor yet
// hold no template, so lookups that reach them give none.

#include "platform/engine/SceneObject.h"

namespace VornEngine {
class Transform;
}

namespace Arbelt::DaRevadi {

class EditorsMapStorage;

class EditorsMapTemplates {
 public:
  // A new storage holding freshly built templates (they live outside the scene until copied).
  static EditorsMapStorage* Build();
  // Makes Build the factory of "Arbelt_EditorsMapTemplate".
  static void Register();

  // Builds the default material editor's template over the slider row its range rows copy. The material editor
  // sits in the descriptors' library above this one, which installs the builder when it registers its types;
  // without one the storage has no material editor.
  // The slots of the rows that windows built in code copy.
  enum Slot { kBoolSlot = 3, kEnumSlot = 4, kFloatSlot = 9, kRangeSlot = 10, kVector2Slot = 11, kColorSlot = 15,
              kOptionsSlot = 18, kHeaderSlot = 19 };
  // A copy of the registered storage's row for the slot under the parent, named; null when the slot has no row.
  static VornEngine::SceneObject* CopyRow(int slot, VornEngine::Transform& parent, const char* name);
  // The copy's editor, or null.
  template <class Editor>
  static Editor* CopyEditorRow(int slot, VornEngine::Transform& parent, const char* name) {
    VornEngine::SceneObject* row = CopyRow(slot, parent, name);
    return row ? row->GetComponent<Editor>() : nullptr;
  }

  using MaterialEditorBuilder = VornEngine::SceneObject* (*)(VornEngine::SceneObject& rangeRow);
  static void SetMaterialEditorBuilder(MaterialEditorBuilder builder);
};

}  // namespace Arbelt::DaRevadi
