#include "mesh/QuadUtility.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/FrameWorkBudget.h"
#include "platform/engine/FreedBlocks.h"
#include "platform/plykit/PairMerger.h"
#include "platform/plykit/QuadPairFinder.h"

namespace Arbelt::PlykitIntegration {

namespace {

constexpr const char* kTitle = "Convert to Quads";
// The budget's clock is read every few dozen asks: a few faces or pairs per ask keep a frame's overrun to about a
// millisecond.
constexpr std::size_t kFacesPerStep = 16;
constexpr std::size_t kPairsPerStep = 16;
// Copying a vertex's channels costs far less than reading a face.
constexpr std::size_t kVerticesPerStep = 256;

// What the panel says of the search's stage.
std::string Detail(const Plykit::QuadPairFinder& finder) {
  switch (finder.CurrentStage()) {
    case Plykit::QuadPairFinder::Stage::Wings: return "Getting winged edges";
    case Plykit::QuadPairFinder::Stage::Scores: return "Calculate quad scores (" + std::to_string(finder.Done()) + ")";
    default: return "Get best quad scores";
  }
}

}  // namespace

VornEngine::Routine QuadUtility::ToQuadsInSteps(Plykit::PolyMeshComponent* meshComponent, Plykit::FaceList faces,
                                                bool smoothing, Progress ToastShowLongRunningTask,
                                                ValueCallback valueCallback) {
  const VornEngine::Ref<Plykit::PolyMeshComponent> mesh = meshComponent;
  co_yield nullptr;
  if (!mesh || !ToastShowLongRunningTask(kTitle, "Getting winged edges", 0)) co_return;
  // Work goes on until the frame's budget is spent, so the frames add little to the conversion's time. The winged
  // edges' table is freed as soon as the wings are taken, and that stage's last frame ends there: freed with
  // everything else at the end it was a long pause of the last frame.
  QvCommon::FrameWorkBudget budget;
  std::optional<Plykit::QuadPairFinder> finding(std::in_place, mesh->Mesh(), faces);
  Plykit::QuadPairFinder& finder = *finding;
  for (bool found = false; !found;) {
    const Plykit::QuadPairFinder::Stage stage = finder.CurrentStage();
    found = finder.Step(kFacesPerStep);
    if (!budget.Spent() && finder.CurrentStage() == stage) continue;
    co_yield nullptr;
    if (!mesh) co_return;
    const float share = static_cast<float>(finder.Done()) / static_cast<float>(std::max<std::size_t>(faces.size(), 1));
    if (!found && !ToastShowLongRunningTask(kTitle, Detail(finder), share)) co_return;
  }
  std::vector<std::pair<Plykit::Face*, Plykit::Face*>> pairs = finder.TakePairs();
  // Merging is long on a large mesh: the lookup tables are freed in a frame of their own, the pairs are merged,
  // then the faces read for the vertices they use and the vertices kept compacted, until the frame's work is spent,
  // each from a frame of their own, and removing the absorbed faces and then the unused vertices each take a frame
  // of their own. The faces given
  // stay held to the end, so the absorbed ones are freed after the last step.
  finding.reset();
  co_yield nullptr;
  if (!valueCallback || !mesh) co_return;
  Plykit::PairMerger merger(mesh->Mesh(), std::move(pairs), smoothing);
  while (!merger.Merge(kPairsPerStep)) {
    if (!budget.Spent()) continue;
    co_yield nullptr;
    if (!mesh) co_return;
  }
  co_yield nullptr;
  if (!mesh) co_return;
  merger.RemoveAbsorbed();
  co_yield nullptr;
  while (mesh && !merger.FindUnused(kFacesPerStep)) {
    if (!budget.Spent()) continue;
    co_yield nullptr;
  }
  while (mesh && !merger.CompactUnused(kVerticesPerStep)) {
    if (!budget.Spent()) continue;
    co_yield nullptr;
  }
  co_yield nullptr;
  if (!mesh) co_return;
  valueCallback(merger.Finish());
  // The faces given hold the absorbed ones, which are freed as the list lets go of them, a batch at a time while
  // the frame's work lasts: freed all at once they were a long pause of the frame after the last step.
  co_yield nullptr;
  for (std::size_t k = 0; k < faces.size();) {
    const std::size_t end = k + std::min(kFacesPerStep, faces.size() - k);
    for (; k < end; ++k) faces[k] = nullptr;
    VornEngine::GatherFreedBlocks();
    if (!budget.Spent()) continue;
    co_yield nullptr;
  }
}

}  // namespace Arbelt::PlykitIntegration
