/*
 * Keeps one object editor in step with the selected objects. A new selection either builds its
 * editor directly or, when an editor exists and there are unsaved changes, saves the old objects
 * first and builds afterwards. Enabling and theme changes build directly. Every build starts by
 * destroying the previous editor, and OnUpdate removes the editor once the first selected object
 * is gone.
 */
#include "view_models/InspectorViewModel.h"

#include <utility>

#include "core/IOC.h"
#include "editor_shell/BusyScope.h"
#include "editor_shell/IQvStudio.h"
#include "editor_shell/ISettingsComponent.h"
#include "inspector/IEditorsMap.h"
#include "inspector/InspectorRules.h"
#include "project_store/base/QvSLSettings.h"

namespace Arbelt::DaRevadi::ViewModels {

void InspectorViewModel::SetSelectedObjects(QvCommon::ObjectArray value) {
  // Setting an equal array neither saves nor rebuilds the editor.
  if (value == m_selectedObjects) return;
  // The new selection is stored before the handler runs, so an editor built after a slow save
  // reads the latest selection; the old array serves only for saving.
  QvCommon::ObjectArray unselected = std::exchange(m_selectedObjects, std::move(value));
  OnSelectedObjectsChanged(unselected, m_selectedObjects);
}

VornEngine::Object* InspectorViewModel::SelectedObject() const {
  return m_selectedObjects.empty() ? nullptr : m_selectedObjects.front().Get();
}

VornEngine::SceneObject* InspectorViewModel::SelectedSceneObject() const {
  return dynamic_cast<VornEngine::SceneObject*>(SelectedObject());
}

bool InspectorViewModel::HasUnsavedChanges() const { return Editor() && Editor()->IsDirty(); }

// ---- Saving ----

void InspectorViewModel::OnSelectedObjectsChanged(const QvCommon::ObjectArray& unselected,
                                                  const QvCommon::ObjectArray&) {
  // The previous editor stays in place while the save runs, since only CreateObjectEditor replaces
  // it.
  if (!unselected.empty() && m_objectEditor && HasUnsavedChanges()) {
    (void)SaveThenCreate(VornEngine::Ref<InspectorViewModel>(this), unselected);
    return;
  }
  CreateObjectEditor();
}

void InspectorViewModel::OnDeactivated() { OnSave(); }

void InspectorViewModel::OnSave() {
  if (HasUnsavedChanges() && !m_selectedObjects.empty()) (void)SaveBusy(m_selectedObjects);
}

// Both parameters are held by value across the await: the caller's array is a local that ends
// earlier, and the view model may be gone by then, in which case no editor is built.
VornEngine::Task<> InspectorViewModel::SaveThenCreate(VornEngine::Ref<InspectorViewModel> self,
                                                      QvCommon::ObjectArray objects) {
  co_await InspectorRules::SaveEditedAssets(std::move(objects));
  if (InspectorViewModel* live = self.Get()) live->CreateObjectEditor();
}

VornEngine::Task<> InspectorViewModel::SaveBusy(QvCommon::ObjectArray objects) {
  BusyScope busy(QvCommon::IOC::Resolve<QvCommon::IQvStudio>());
  co_await InspectorRules::SaveEditedAssets(std::move(objects));
}

// ---- The object editor ----

void InspectorViewModel::CreateObjectEditor() {
  // Runs before the checks, so each early return below leaves the inspector empty rather than
  // showing a stale editor.
  DestroyObjectEditor();
  if (!IsActiveAndEnabled() || !SelectedObject()) return;
  // Objects that are gone are dropped: a selection of A, a destroyed object and B gives A and B.
  // The check above guarantees at least one entry.
  QvCommon::ObjectArray live;
  for (const auto& object : m_selectedObjects)
    if (object) live.push_back(object);
  // Null when the first object is not a scene object, which skips the template check.
  VornEngine::SceneObject* first = SelectedSceneObject();
  // Stored templates of an asset library are edited only where the store may write them back.
  if (first && first->IsTemplate() && !QvSL::QvSLSettings::SerializeAssetLibraryPrefabs) return;
  VornEngine::SceneObject* editorTemplate = InspectorRules::ObjectEditorTemplateFor(m_editorsMap.Get(), live, first);
  if (!editorTemplate) return;
  m_objectEditor = InspectorRules::PlaceObjectEditor(editorTemplate, m_objectEditorParent.Get());
}

void InspectorViewModel::DestroyObjectEditor() {
  if (VornEngine::SceneObject* editor = m_objectEditor.Get()) VornEngine::Object::DestroyImmediate(editor);
  m_objectEditor = nullptr;
}

// ---- Engine steps ----

void InspectorViewModel::OnEnable() {
  ViewModel::OnEnable();
  // Resolved before CreateObjectEditor, which looks up the template through this map.
  m_editorsMap = QvCommon::InterfaceRef<IEditorsMap>(QvCommon::IOC::Resolve<IEditorsMap>());
  m_settingsComponent =
      QvCommon::InterfaceRef<QvCommon::ISettingsComponent>(QvCommon::IOC::Resolve<QvCommon::ISettingsComponent>());
  if (QvCommon::ISettingsComponent* settings = m_settingsComponent.Get()) {
    m_themeChanged = settings->SelectedThemeChanged().Subscribe(
        [this](QvCommon::ISettingsComponent*, ThemeAsset*, ThemeAsset*) { CreateObjectEditor(); });
  }
  CreateObjectEditor();
}

void InspectorViewModel::OnDisable() {
  // A save still running may call CreateObjectEditor after this; its IsActiveAndEnabled check
  // returns before the cleared map is used.
  DestroyObjectEditor();
  m_themeChanged = {};
  m_editorsMap = {};
  m_settingsComponent = {};
}

void InspectorViewModel::OnUpdate() {
  if (!SelectedObject()) DestroyObjectEditor();
}

}  // namespace Arbelt::DaRevadi::ViewModels
