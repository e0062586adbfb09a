#pragma once
// What collecting a record's dependencies gathers: the identifiers it refers to, in the order met, and the records
// already visited (by address), so a record graph with a cycle comes to an end.

#include "project_store/base/InsertionOrderedSet.h"
#include "project_store/base/StoreID.h"

namespace Arbelt::QvSL {

template <StoreID TID>
class GetDepsContext {
 public:
  InsertionOrderedSet<TID> Dependencies;
  // Records by address: a record is visited once, whatever its class.
  InsertionOrderedSet<const void*> VisitedObjects;

  void Clear() {
    Dependencies.Clear();
    VisitedObjects.Clear();
  }
};

}  // namespace Arbelt::QvSL
