/*
 * Takes the inspector from a selection to a placed editor and, later, from edited objects to
 * storage. The template choice answers null for a refusal, so a caller tests for that before
 * placing a copy. The placing step needs a live template and puts the copy under the given parent.
 * The saving step is a coroutine that looks its services up itself and reports the outcome as a
 * bool. No state is kept here between calls.
 */
#include "inspector/InspectorRules.h"

#include <exception>
#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/ILocalization.h"
#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "editor_shell/IQvStudio.h"
#include "editor_shell/IWindowManager.h"
#include "inspector/IEditorsMap.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Material.h"
#include "platform/reflection/Registry.h"

namespace Arbelt::DaRevadi::InspectorRules {

VornEngine::SceneObject* ObjectEditorTemplateFor(IEditorsMap* map, const QvCommon::ObjectArray& objects,
                                                 const VornEngine::SceneObject* inspected) {
  if (!map || objects.empty()) return nullptr;
  const Reflection::TypeInfo& type = Reflection::Registry::TypeOfObject(*objects.front());
  // Types are compared by the address of their TypeInfo, so a single object of another type
  // refuses the whole selection.
  for (const auto& object : objects)
    if (&Reflection::Registry::TypeOfObject(*object) != &type) return nullptr;
  if (dynamic_cast<VornEngine::SceneObject*>(objects.front().Get())) {
    // Only `inspected` is asked for the marker, not each selected object; a scene object without a
    // marker passes.
    const auto* marker = inspected ? inspected->GetComponent<QvCommon::ExposeToEditor>() : nullptr;
    if (marker && !marker->CanInspect) return nullptr;
  }
  // Materials are matched by shader and return from this block, so the per-type enabled check
  // below does not apply to them.
  if (const auto* material = dynamic_cast<const VornEngine::Material*>(objects.front().Get())) {
    const VornEngine::Shader* shader = material->Shader();
    if (!shader) return nullptr;
    // The cast needs no check: the loop above has proved that each object has the first one's
    // type, which is a material.
    for (const auto& object : objects)
      if (static_cast<const VornEngine::Material*>(object.Get())->Shader() != shader) return nullptr;
    return map->GetMaterialEditor(shader, false);
  }
  if (!map->IsObjectEditorEnabled(type)) return nullptr;
  return map->GetObjectEditor(type, false);
}

VornEngine::SceneObject* PlaceObjectEditor(VornEngine::SceneObject* editorTemplate, VornEngine::Transform* parent) {
  // Read before the template is switched off, as it is the state to put back at the end.
  const bool wasActive = editorTemplate->ActiveSelf();
  editorTemplate->SetActive(false);
  VornEngine::SceneObject* editor = VornEngine::Object::Instantiate(editorTemplate, parent, false);
  editor->Transform()->SetAsFirstSibling();
  editor->SetName(editorTemplate->Name());
  editor->SetActive(true);
  editorTemplate->SetActive(wasActive);
  return editor;
}

namespace {

void ReportFailure(const std::exception& e) {
  VornEngine::Debug::LogException(e);
  // The exception is already logged at this point, so without a window manager it still leaves a
  // trace.
  if (auto* wm = QvCommon::IOC::Resolve<QvCommon::IWindowManager>()) {
    const std::string header = QvCommon::ILocalizationExt::GetString(
        QvCommon::IOC::Resolve<QvCommon::ILocalization>(), "ID_DaRevadi_Inspector_UnableToSaveAssets",
        std::string("Unable to save assets"));
    wm->MessageBox(header, e.what(), {});
  }
}

}  // namespace

VornEngine::Task<bool> SaveEditedAssets(QvCommon::ObjectArray objects) {
  auto* studio = QvCommon::IOC::Resolve<QvCommon::IQvStudio>();
  if (!studio) co_return false;
  std::vector<VornEngine::Object*> assets;
  // Null entries are dropped; a list of nulls only still goes to the studio, as an empty one.
  for (const auto& object : objects)
    if (object) assets.push_back(object.Get());
  try {
    co_await studio->SaveAssetsAsync(assets);
  } catch (const std::exception& e) {
    ReportFailure(e);
    co_return false;
  }
  // Cleared only now, so a failed save leaves the changes marked unsaved.
  if (auto* live = QvCommon::IOC::Resolve<QvCommon::IQvStudio>()) live->SetIsDirty(false);
  // Reached also when the studio is gone after the wait, since the save itself succeeded.
  co_return true;
}

}  // namespace Arbelt::DaRevadi::InspectorRules
