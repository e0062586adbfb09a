/*
 * Creates and removes the rows of a composite editor's panel by cloning a template, binding the
 * clone and later detaching it.
 */
#include "inspector/ChildEditors.h"

namespace Arbelt::DaRevadi {

PropertyEditor* ChildEditors::Create(const VornEngine::SceneObject& prefab, VornEngine::Transform& panel,
                                     const ObjectValues& accessors, const Reflection::MemberInfo* member,
                                     const std::optional<std::string>& label, PropertyEditorCallback beginRecord,
                                     PropertyEditorCallback endRecord) {
  VornEngine::SceneObject* row = VornEngine::Object::Instantiate(&prefab);
  auto* editor = row->GetComponent<PropertyEditor>();
  if (!editor) {
    // The copy was made only to look for the editor, so it is removed at once and never reaches
    // the panel.
    VornEngine::Object::DestroyImmediate(row);
    return nullptr;
  }
  row->Transform()->SetParent(&panel, false);
  editor->Init(accessors, accessors, member, {}, label, {}, {}, {}, false, {}, std::move(beginRecord),
               std::move(endRecord));
  return editor;
}

void ChildEditors::DestroyAll(VornEngine::Transform& panel) {
  while (panel.ChildCount() > 0) {
    VornEngine::SceneObject* row = panel.GetChild(panel.ChildCount() - 1)->SceneObject();
    // Detaching is what lowers ChildCount and ends the loop; Destroy alone is deferred and would
    // leave the count unchanged.
    row->Transform()->SetParent(nullptr, false);
    row->SetActive(false);
    VornEngine::Object::Destroy(row);
  }
}

}  // namespace Arbelt::DaRevadi
