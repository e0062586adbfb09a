#pragma once
// A selection as an undo record keeps it: the objects (empty for nothing selected) and the active object.

#include "core/IRuntimeSelection.h"

namespace Arbelt::QvCommon {

class SelectionState {
 public:
  SelectionState(ObjectArray objects, VornEngine::Object* activeObject);
  explicit SelectionState(const IRuntimeSelection& selection);

  // ---- Comparison ----
  // Different when the active objects differ or any position holds another object; a destroyed object equals none.
  bool Differs(const ObjectArray& objects, const VornEngine::Object* activeObject) const;
  bool Differs(const SelectionState& other) const { return other.Differs(Objects, ActiveObject.Get()); }

  // ---- Erase ----
  // Every mention of the old reference becomes the new one; entries that end up null or destroyed are removed.
  void Replace(const VornEngine::Object* oldReference, VornEngine::Object* newReference);

  VornEngine::Ref<VornEngine::Object> ActiveObject;
  ObjectArray Objects;
};

}  // namespace Arbelt::QvCommon
