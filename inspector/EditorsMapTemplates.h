#pragma once
// The editors map's built-in templates, made in code on the standard controls: one row template per value editor
// slot this program fills, registered as the resource "Arbelt_EditorsMapTemplate". Slots without an editor yet
// hold no template, so lookups that reach them give none.

namespace VornEngine {
class SceneObject;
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
  using MaterialEditorBuilder = VornEngine::SceneObject* (*)(VornEngine::SceneObject& rangeRow);
  static void SetMaterialEditorBuilder(MaterialEditorBuilder builder);
};

}  // namespace Arbelt::DaRevadi
