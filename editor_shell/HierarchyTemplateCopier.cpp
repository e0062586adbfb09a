/*
 * Turns object templates dropped on a hierarchy into scene objects. TemplatesIn picks the
 * templates out of a drag; once they are loaded, CopyTemplates takes each one through
 * InstantiatePrefab, ExposePrefabInstance and OnActivatePrefabInstance. CopyTemplates sets
 * m_selectionComponent before the first of these steps, because InstantiatePrefab reads the pivot
 * from it.
 */
#include "editor_shell/HierarchyTemplateCopier.h"

#include "core/ExposeToEditor.h"
#include "editor_shell/IQvStudyoExt.h"
#include "platform/binding/Sequence.h"
#include "platform/engine/Object.h"
#include "platform/reflection/TypeOf.h"
#include "project_store/ProjectItem.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "scene_view/IRuntimeSelectionComponent.h"

namespace Arbelt::DaRevadi {

using QvCommon::ExposeToEditor;
using VornEngine::SceneObject;

QvSL::ProjectItems HierarchyTemplateCopier::TemplatesIn(const QvCommon::DragItems& dragObjects,
                                                        QvSL::IProjectAsync& project) {
  QvSL::ProjectItems templates;
  if (!dragObjects) return templates;
  for (const Reflection::Value& value : *dragObjects) {
    std::shared_ptr<QvSL::ProjectItem> item = value.SharedAs<QvSL::ProjectItem>();
    // The type is looked up only for asset items, since the && stops at the first false. The item
    // is moved into the list after both tests have read it.
    if (QvSL::ProjectItem::IsAssetItem(item.get()) &&
        project.Utils().ToType(item) == Reflection::FindTypeOf<VornEngine::SceneObject>()) {
      templates.push_back(std::move(item));
    }
  }
  return templates;
}

SceneObject* HierarchyTemplateCopier::InstantiatePrefab(SceneObject* prefab) {
  QvCommon::IRuntimeSelectionComponent* selection = m_selectionComponent.Get();
  const VornEngine::Vector3 position = selection ? selection->SecondaryPivot() : VornEngine::Vector3::zero;
  return VornEngine::Object::Instantiate(prefab, position, VornEngine::Quaternion::identity);
}

ExposeToEditor* HierarchyTemplateCopier::ExposePrefabInstance(SceneObject* instance) {
  // The copy is still inactive at this step, so the search has to take in inactive objects (true).
  // An object that already has the component keeps it and gets no second one.
  for (VornEngine::Transform* transform : instance->GetComponentsInChildren<VornEngine::Transform>(true)) {
    SceneObject* object = transform->SceneObject();
    if (!object->GetComponent<ExposeToEditor>()) object->AddComponent<ExposeToEditor>();
  }
  return instance->GetComponent<ExposeToEditor>();
}

void HierarchyTemplateCopier::OnActivatePrefabInstance(SceneObject* instance) { instance->SetActive(true); }

void HierarchyTemplateCopier::CopyTemplates(QvCommon::IQvE& editor, const QvSL::VornObjects& loaded,
                                            const PlaceCopy& place) {
  m_selectionComponent =
      QvCommon::InterfaceRef<QvCommon::IRuntimeSelectionComponent>(IQvStudyoExt::GetScenePivot(editor));
  QvCommon::GameObjectArray created;
  for (const VornEngine::Ref<VornEngine::Object>& object : loaded) {
    auto* prefab = dynamic_cast<SceneObject*>(object.Get());
    // The cast gives null both for an empty reference and for a loaded object of another type, and
    // either is skipped.
    if (!prefab) continue;
    const bool wasActive = prefab->ActiveSelf();
    // A copy takes over the active state of its template, so switching the template off keeps the
    // copy asleep until it is exposed, named and placed.
    prefab->SetActive(false);
    SceneObject* copy = InstantiatePrefab(prefab);
    editor.AddGameObjectToHierarchy(copy, true);
    prefab->SetActive(wasActive);
    ExposeToEditor* exposed = ExposePrefabInstance(copy);
    exposed->SetName(prefab->Name(), false);
    place(*exposed);
    OnActivatePrefabInstance(copy);
    created.push_back(copy);
  }
  // When nothing was copied, no creation step is registered.
  if (!created.empty()) {
    QvCommon::IRuntimeSelectionComponent* selection = m_selectionComponent.Get();
    editor.RegisterCreatedObjects(created, selection ? selection->CanSelect() : true);
  }
}

}  // namespace Arbelt::DaRevadi
