#pragma once
// What a sculpt model shares with the brush worker and its seam search: the working and stored copies behind one
// lock. The worker holds the lock for a whole pass; the main thread holds it while it copies or replaces the
// copies; the seam search holds it only to publish its pairs. No thread holds two of these locks at once.
// Disabling or destroying the model marks the state dead under the lock, and a pass on a dead state does nothing;
// shared ownership keeps the arrays alive for whoever still holds the state.

#include <cstdint>
#include <memory>
#include <mutex>

#include "tools/sculpting/ModelData.h"

namespace Carvix {

struct SculptState {
  std::mutex mutex;
  bool live = true;
  // Moves on whenever the working copy is replaced, so that a seam search stores pairs only into the copy whose
  // vertices it searched.
  std::uint64_t generation = 0;
  std::unique_ptr<ModelData> working;
  std::unique_ptr<ModelData> stored;
};

}  // namespace Carvix
