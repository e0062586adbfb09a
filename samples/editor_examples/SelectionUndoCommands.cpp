/*
 * Runs each command in the same pattern: take the undo service, gather the targets from the
 * selection, then make the changes between BeginRecord and EndRecord. The targets are gathered
 * before the group opens, so changes made inside it cannot alter the list being worked on. Without
 * an undo service a command changes nothing. Renaming supplies its own undo and redo callbacks,
 * while the other commands leave that to the service's methods.
 */
#include "samples/editor_examples/SelectionUndoCommands.h"

#include <any>
#include <string>
#include <utility>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "platform/formats/Guid.h"
#include "platform/physics/BoxCollider.h"

namespace Tavrin::Samples {

using Arbelt::QvCommon::ExposeToEditor;
using Arbelt::QvCommon::ExposeToEditorArray;
using Arbelt::QvCommon::IQvE;
using Arbelt::QvCommon::IRuntimeUndo;
using Arbelt::QvCommon::Record;

namespace {

// Selected objects without an ExposeToEditor component drop out here, so the commands built on
// this list pass them over.
ExposeToEditorArray SelectedMarkers(IQvE& editor) {
  ExposeToEditorArray markers;
  for (VornEngine::SceneObject* object : SelectedSceneObjects(editor))
    if (auto* marker = object->GetComponent<ExposeToEditor>()) markers.emplace_back(marker);
  return markers;
}

// The record's target is the marker and its states the names: either callback sets the name it is given.
bool ApplyName(Record& record, const std::any& name) {
  // std::any_cast throws when the stored type differs, so the record must hold exactly a Ref to
  // the marker and std::string states. A marker that no longer exists gives false and no rename.
  auto marker = std::any_cast<VornEngine::Ref<ExposeToEditor>>(record.Target());
  if (!marker) return false;
  marker->SetName(std::any_cast<std::string>(name));
  return true;
}

}  // namespace

bool EditorHasSelection() {
  auto* editor = Arbelt::QvCommon::IOC::Resolve<IQvE>();
  return editor && editor->Selection() && editor->Selection()->Length() > 0;
}

std::vector<VornEngine::SceneObject*> SelectedSceneObjects(IQvE& editor) {
  std::vector<VornEngine::SceneObject*> objects;
  if (!editor.Selection()) return objects;
  for (const auto& object : editor.Selection()->GameObjects())
    if (object) objects.push_back(object.Get());
  return objects;
}

void DestroySelection(IQvE& editor) {
  IRuntimeUndo* undo = editor.Undo();
  if (!undo) return;
  // Must come before the selection is cleared below; read afterwards, the selection would yield no
  // markers and nothing would be destroyed.
  const ExposeToEditorArray markers = SelectedMarkers(editor);
  undo->BeginRecord();
  editor.Selection()->SetObjects({});
  undo->DestroyObjects(markers);
  undo->EndRecord();
}

void AddBoxColliders(IQvE& editor) {
  IRuntimeUndo* undo = editor.Undo();
  if (!undo) return;
  const ExposeToEditorArray markers = SelectedMarkers(editor);
  undo->BeginRecord();
  for (const auto& marker : markers) undo->AddComponentWithRequirements(marker.Get(), typeid(VornEngine::BoxCollider));
  undo->EndRecord();
}

void DestroyBoxColliders(IQvE& editor) {
  IRuntimeUndo* undo = editor.Undo();
  if (!undo) return;
  std::vector<VornEngine::BoxCollider*> colliders;
  for (VornEngine::SceneObject* object : SelectedSceneObjects(editor))
    if (auto* collider = object->GetComponent<VornEngine::BoxCollider>()) colliders.push_back(collider);
  undo->BeginRecord();
  for (VornEngine::BoxCollider* collider : colliders) undo->DestroyComponent(collider);
  undo->EndRecord();
}

void RenameSelectionToIdentifiers(IQvE& editor) {
  IRuntimeUndo* undo = editor.Undo();
  if (!undo) return;
  const ExposeToEditorArray markers = SelectedMarkers(editor);
  undo->BeginRecord();
  for (const auto& marker : markers) {
    std::string newName = Formats::Guid::NewGuid().ToString('D');
    // Recorded before the rename, because marker->Name() still has to return the old name. Redo
    // applies the new state and undo the old one.
    undo->CreateRecord(marker, newName, marker->Name(),
                       [](Record& record) { return ApplyName(record, record.NewState()); },
                       [](Record& record) { return ApplyName(record, record.OldState()); });
    // The rename itself happens here. newName is moved last, after the record has been given it.
    marker->SetName(std::move(newName));
  }
  undo->EndRecord();
}

}  // namespace Tavrin::Samples
