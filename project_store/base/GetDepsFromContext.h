#pragma once
// What collecting a live object's dependencies gathers: the engine objects it refers to, in the order met, and the
// live objects already visited, by identity. Boxed value structures have no identity: they are never marked
// visited and are walked every time they are met.

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/reflection/Value.h"
#include "project_store/base/InsertionOrderedSet.h"

namespace Arbelt::QvSL {

class GetDepsFromContext {
 public:
  InsertionOrderedSet<VornEngine::Ref<VornEngine::Object>> Dependencies;
  InsertionOrderedSet<Reflection::Value> VisitedObjects;

  void Clear() {
    Dependencies.Clear();
    VisitedObjects.Clear();
  }
};

}  // namespace Arbelt::QvSL
