/*
 * Holds a snapshot of a selection that is compared by object identity and patched when an object
 * is replaced. Comparison depends on order, so [A, B] differs from [B, A].
 */
#include "core/SelectionState.h"

#include <algorithm>

namespace Arbelt::QvCommon {

SelectionState::SelectionState(ObjectArray objects, VornEngine::Object* activeObject)
    : ActiveObject(activeObject), Objects(std::move(objects)) {}

SelectionState::SelectionState(const IRuntimeSelection& selection)
    : ActiveObject(selection.ActiveObject()), Objects(selection.Objects()) {}

bool SelectionState::Differs(const ObjectArray& objects, const VornEngine::Object* activeObject) const {
  if (ActiveObject.Get() != activeObject) return true;
  if (Objects.size() != objects.size()) return true;
  for (std::size_t i = 0; i < objects.size(); ++i)
    if (Objects[i].Get() != objects[i].Get()) return true;
  return false;
}

void SelectionState::Replace(const VornEngine::Object* oldReference, VornEngine::Object* newReference) {
  // A null old reference would match every destroyed entry.
  if (!oldReference) return;
  // Handled apart from the list, so the active object is updated even when Objects does not hold
  // it.
  if (ActiveObject.Get() == oldReference) ActiveObject = VornEngine::Ref<VornEngine::Object>(newReference);
  bool emptied = false;
  for (VornEngine::Ref<VornEngine::Object>& entry : Objects) {
    if (entry.Get() != oldReference) continue;
    entry = VornEngine::Ref<VornEngine::Object>(newReference);
    emptied = emptied || !entry;
  }
  // Replacing B with null turns [A, B, C] into [A, null, C], then [A, C]. Erasing after the loop
  // keeps its iterators valid.
  if (emptied) std::erase_if(Objects, [](const VornEngine::Ref<VornEngine::Object>& entry) { return !entry; });
}

}  // namespace Arbelt::QvCommon
