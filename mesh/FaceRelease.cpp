#include "mesh/FaceRelease.h"

#include <algorithm>
#include <cstddef>

#include "core/FrameWorkBudget.h"
#include "platform/engine/FreedBlocks.h"

namespace Arbelt::PlykitIntegration {

namespace {

// The budget's clock is read every few dozen asks: a few faces per ask keep a frame's overrun small.
constexpr std::size_t kFacesPerStep = 16;

}  // namespace

VornEngine::Routine ReleaseFacesInSteps(Plykit::FaceList faces) {
  QvCommon::FrameWorkBudget budget;
  for (std::size_t k = 0; k < faces.size();) {
    const std::size_t end = k + std::min(kFacesPerStep, faces.size() - k);
    for (; k < end; ++k) faces[k] = nullptr;
    VornEngine::GatherFreedBlocks();
    if (!budget.Spent()) continue;
    co_yield nullptr;
  }
}

}  // namespace Arbelt::PlykitIntegration
