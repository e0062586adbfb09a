/*
 * Keeps the selected list, the active object and a hash set for lookups in step. List changes end
 * in ApplyObjects, which stores all three and then raises the event. The public setters reach it
 * through SetObjects, which obeys the enabled switch and may hand the change to the undo record;
 * Select and the raw list setter skip both checks.
 */
#include "core/RuntimeSelection.h"

#include <algorithm>

#include "core/IRuntimeUndo.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace Arbelt::QvCommon {
namespace {

ObjectArray LiveEntries(const ObjectArray& objects) {
  ObjectArray live;
  live.reserve(objects.size());
  for (const VornEngine::Ref<VornEngine::Object>& object : objects)
    if (object) live.push_back(object);
  return live;
}

}  // namespace

RuntimeSelection::RuntimeSelection(IQvE* editor) : m_editor(editor) {}

VornEngine::SceneObject* RuntimeSelection::ActiveGameObject() const {
  return dynamic_cast<VornEngine::SceneObject*>(m_activeObject.Get());
}

void RuntimeSelection::SetActiveGameObject(VornEngine::SceneObject* value) { SetActiveObject(value); }

// Null clears the selection; an object becomes its only entry, under the same switch and undo
// rules as SetObjects.
void RuntimeSelection::SetActiveObject(VornEngine::Object* value) {
  SetObjects(value ? ObjectArray{VornEngine::Ref<VornEngine::Object>(value)} : ObjectArray{});
}

void RuntimeSelection::SetObjects(const ObjectArray& value) {
  if (!m_isEnabled || !IsSelectionChanged(value)) return;
  IRuntimeUndo* undo = m_editor ? m_editor->Undo() : nullptr;
  if (undo && undo->Enabled() && m_enableUndo) {
    // The undo record makes the change (and ignores it while an undo or redo runs).
    undo->Select(this, value, nullptr);
    return;
  }
  ApplyObjects(value);
}

std::vector<VornEngine::Ref<VornEngine::SceneObject>> RuntimeSelection::GameObjects() const {
  std::vector<VornEngine::Ref<VornEngine::SceneObject>> result;
  for (const VornEngine::Ref<VornEngine::Object>& object : m_objects)
    if (auto* sceneObject = dynamic_cast<VornEngine::SceneObject*>(object.Get())) result.emplace_back(sceneObject);
  return result;
}

VornEngine::Transform* RuntimeSelection::ActiveTransform() const {
  VornEngine::SceneObject* active = ActiveGameObject();
  return active ? active->Transform() : nullptr;
}

bool RuntimeSelection::IsSelected(const VornEngine::Object* object) const {
  if (!object) return false;
  // The set is keyed by references to mutable objects, hence the cast; the lookup changes nothing.
  return m_selectionHS.contains(VornEngine::Ref<VornEngine::Object>(const_cast<VornEngine::Object*>(object)));
}

void RuntimeSelection::Select(VornEngine::Object* activeObject, const ObjectArray& objects) {
  if (!IsSelectionChanged(objects)) return;
  // Stored before ApplyObjects, which keeps the active object only if the new list holds it.
  m_activeObject = activeObject;
  ApplyObjects(objects);
}

// Position by position; a destroyed object equals none.
bool RuntimeSelection::IsSelectionChanged(const ObjectArray& value) const {
  if (&value == &m_objects) return false;
  if (value.size() != m_objects.size()) return true;
  // Order counts: [A, B] against [B, A] is a change.
  for (std::size_t i = 0; i < value.size(); ++i)
    if (value[i].Get() != m_objects[i].Get()) return true;
  return false;
}

void RuntimeSelection::ApplyObjects(const ObjectArray& value) {
  if (!IsSelectionChanged(value)) return;
  // Taken before the list is replaced, because handlers receive the old entries, without destroyed
  // ones.
  ObjectArray previous = LiveEntries(m_objects);
  m_objects = LiveEntries(value);
  const bool activeKept = m_activeObject && std::ranges::any_of(m_objects, [&](const auto& object) {
                            return object.Get() == m_activeObject.Get();
                          });
  // With A active in [A, B], the new list [C, A] keeps A, [B, C] makes B active and an empty list
  // leaves none.
  if (!activeKept)
    m_activeObject = m_objects.empty() ? VornEngine::Ref<VornEngine::Object>() : m_objects.front();
  // Rebuilt before the event, so that handlers calling IsSelected see the new selection.
  m_selectionHS = std::unordered_set<VornEngine::Ref<VornEngine::Object>>(m_objects.begin(), m_objects.end());
  m_selectionChanged.Raise(previous);
}

}  // namespace Arbelt::QvCommon
