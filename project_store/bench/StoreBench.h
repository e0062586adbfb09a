// What the store's benchmarks share: the types the store's type map names, and waiting for a store task.
#pragma once

#include <chrono>
#include <stdexcept>

#include "mesh/RegisterMeshTypes.h"
#include "platform/engine/Task.h"
#include "project_store/RegisterProjectStoreTypes.h"
#include "serializer/RegisterSerializerTypes.h"

namespace Arbelt::QvSL::Bench {

// The type map's full table names the editable mesh's and the palette's types, so the mesh's registration comes too.
inline void RegisterStoreTypes() {
  RegisterProjectStoreTypes();
  RegisterSerializerTypes();
  Arbelt::PlykitIntegration::RegisterMeshTypes();
}

template <class T>
T Wait(VornEngine::Task<T> task) {
  if (!task.Wait(std::chrono::minutes(5))) throw std::runtime_error("the store's task did not end");
  return task.Result();
}

}  // namespace Arbelt::QvSL::Bench
