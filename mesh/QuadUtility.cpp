#include "mesh/QuadUtility.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/FrameWorkBudget.h"
#include "mesh/FaceRelease.h"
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
// Counting a face's wings, or readying a table slot, costs less still.
constexpr std::size_t kSlotsPerStep = 4096;

// What the panel says of the search's stage.
std::string Detail(const Plykit::QuadPairFinder& finder) {
  switch (finder.CurrentStage()) {
    case Plykit::QuadPairFinder::Stage::Wings: return "Getting winged edges";
    case Plykit::QuadPairFinder::Stage::Scores: return "Calculate quad scores (" + std::to_string(finder.Done()) + ")";
    default: return "Get best quad scores";
  }
}

// The conversion over `mesh()`, null once the mesh is gone; `aside` for a mesh nothing else reads meanwhile.
VornEngine::Routine Convert(std::function<Plykit::PolyMesh*()> mesh, Plykit::FaceList faces, bool smoothing, bool aside,
                            QuadUtility::Progress ToastShowLongRunningTask, QuadUtility::ValueCallback valueCallback) {
  co_yield nullptr;
  if (!mesh() || !ToastShowLongRunningTask(kTitle, "Getting winged edges", 0)) co_return;
  // Work goes on until the frame's budget is spent, so the frames add little to the conversion's time. The winged
  // edges' table is freed as soon as the wings are taken, and that stage's last frame ends there: freed with
  // everything else at the end it was a long pause of the last frame.
  std::optional<Plykit::QuadPairFinder> finding(std::in_place, *mesh(), faces);
  Plykit::QuadPairFinder& finder = *finding;
  // The search's tables are made ready first, over frames: touched at once, their room was a long pause. The search
  // starts on a frame of its own after them.
  bool waited = false;
  for (QvCommon::FrameWorkBudget preparing; !finder.Prepare(kSlotsPerStep);) {
    if (!preparing.Spent()) continue;
    co_yield nullptr;
    if (!mesh()) co_return;
    waited = true;
  }
  if (waited) co_yield nullptr;
  if (!mesh()) co_return;
  QvCommon::FrameWorkBudget budget;
  for (bool found = false; !found;) {
    const Plykit::QuadPairFinder::Stage stage = finder.CurrentStage();
    found = finder.Step(kFacesPerStep);
    VornEngine::GatherFreedBlocks();  // the faces' rings are read into short lists, let go of at once
    if (!budget.Spent() && finder.CurrentStage() == stage) continue;
    co_yield nullptr;
    if (!mesh()) co_return;
    const float share = static_cast<float>(finder.Done()) / static_cast<float>(std::max<std::size_t>(faces.size(), 1));
    if (!found && !ToastShowLongRunningTask(kTitle, Detail(finder), share)) co_return;
  }
  std::vector<std::pair<Plykit::Face*, Plykit::Face*>> pairs = finder.TakePairs();
  // Merging is long on a large mesh: the lookup tables are freed a frame each, the pairs are merged,
  // the absorbed faces removed, then the faces read for the vertices they use and the vertices kept compacted, each
  // until the frame's work is spent, and the unused vertices removed, in a frame of their own or, aside, a batch
  // at a time too. The faces given stay held to the end, so the absorbed ones are freed after the last step.
  while (!finder.ReleaseTables()) {
    co_yield nullptr;
  }
  finding.reset();
  co_yield nullptr;
  if (!valueCallback || !mesh()) co_return;
  Plykit::PairMerger merger(*mesh(), std::move(pairs), smoothing);
  // Each merge lets go of the face's indexes before: the blocks are gathered a batch at a time, or the allocator
  // gathers them all at its next large request.
  while (!merger.Merge(kPairsPerStep)) {
    VornEngine::GatherFreedBlocks();
    if (!budget.Spent()) continue;
    co_yield nullptr;
    if (!mesh()) co_return;
  }
  co_yield nullptr;
  while (mesh() && !merger.RemoveAbsorbed(kFacesPerStep)) {
    if (!budget.Spent()) continue;
    co_yield nullptr;
  }
  co_yield nullptr;
  while (mesh() && !merger.FindUnused(kFacesPerStep)) {
    if (!budget.Spent()) continue;
    co_yield nullptr;
  }
  while (mesh() && !merger.CompactUnused(kVerticesPerStep)) {
    if (!budget.Spent()) continue;
    co_yield nullptr;
  }
  co_yield nullptr;
  while (aside && !merger.RemoveUnused(kFacesPerStep)) {
    if (!budget.Spent()) continue;
    co_yield nullptr;
  }
  if (aside) co_yield nullptr;
  if (!mesh()) co_return;
  valueCallback(merger.Finish());
  // The faces given hold the absorbed ones, which are freed as the list lets go of them.
  co_yield nullptr;
  co_yield ReleaseFacesInSteps(std::move(faces));
}

}  // namespace

VornEngine::Routine QuadUtility::ToQuadsInSteps(Plykit::PolyMeshComponent* meshComponent, Plykit::FaceList faces,
                                                bool smoothing, Progress ToastShowLongRunningTask,
                                                ValueCallback valueCallback) {
  const VornEngine::Ref<Plykit::PolyMeshComponent> mesh = meshComponent;
  return Convert([mesh]() { return mesh ? &mesh->Mesh() : nullptr; }, std::move(faces), smoothing, false,
                 std::move(ToastShowLongRunningTask), std::move(valueCallback));
}

VornEngine::Routine QuadUtility::ToQuadsInSteps(Plykit::PolyMesh& mesh, Plykit::FaceList faces, bool smoothing,
                                                Progress ToastShowLongRunningTask, ValueCallback valueCallback) {
  return Convert([&mesh]() { return &mesh; }, std::move(faces), smoothing, true, std::move(ToastShowLongRunningTask),
                 std::move(valueCallback));
}

}  // namespace Arbelt::PlykitIntegration
