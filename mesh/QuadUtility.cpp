#include "mesh/QuadUtility.h"

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/FrameWorkBudget.h"
#include "platform/plykit/PairMerger.h"
#include "platform/plykit/QuadOperations.h"
#include "platform/plykit/WingedEdge.h"
#include "platform/plykit/WingedEdgeBuilder.h"

namespace Arbelt::PlykitIntegration {

namespace {

constexpr const char* kTitle = "Convert to Quads";
constexpr float kNormalThreshold = 0.9f;
// The budget's clock is read every few dozen asks: a few faces or pairs per ask keep a frame's overrun to about a
// millisecond.
constexpr std::size_t kFacesPerWingStep = 16;
constexpr std::size_t kPairsPerStep = 16;

}  // namespace

VornEngine::Routine QuadUtility::ToQuadsInSteps(Plykit::PolyMeshComponent* meshComponent, Plykit::FaceList faces,
                                                bool smoothing, Progress ToastShowLongRunningTask,
                                                ValueCallback valueCallback) {
  const VornEngine::Ref<Plykit::PolyMeshComponent> mesh = meshComponent;
  std::unordered_set<const Plykit::Face*> processed;
  co_yield nullptr;
  if (!mesh || !ToastShowLongRunningTask(kTitle, "Getting winged edges", 0)) co_return;
  // Work goes on until the frame's budget is spent, so the frames add little to the conversion's time.
  QvCommon::FrameWorkBudget budget;
  // Its table of edges is freed as soon as the wings are taken, in a frame of its own: freed with everything else at
  // the end it was a long pause of the last frame.
  std::optional<Plykit::WingedEdgeBuilder> building(std::in_place, mesh->Mesh(), faces, true);
  Plykit::WingedEdgeBuilder& builder = *building;
  while (!builder.Add(kFacesPerWingStep)) {
    if (budget.Spent()) {
      co_yield nullptr;
      const float share = static_cast<float>(builder.FacesAdded()) / static_cast<float>(faces.size());
      if (!mesh || !ToastShowLongRunningTask(kTitle, "Getting winged edges", share)) co_return;
    }
  }
  Plykit::WingedEdgeList wings = builder.Take();
  building.reset();
  co_yield nullptr;
  if (!mesh) co_return;
  const float count = static_cast<float>(wings.size());
  // Reserved up front: growing a table of millions of entries is a pause of its own, far longer than a frame.
  Plykit::QuadScores scores;
  std::size_t edges = 0;
  for (const Plykit::WingedEdge* wing : wings) edges += wing->face->Edges().size();
  scores.reserve(edges);
  processed.reserve(wings.size());

  for (size_t i = 0; i < wings.size(); ++i) {
    for (Plykit::WingedEdge* edge : Plykit::FaceRing(wings[i]))
      if (edge->opposite && !scores.count(edge->edge))
        scores.emplace(edge->edge, Plykit::QuadScore(mesh->Mesh(), *edge, *edge->opposite, kNormalThreshold));
    if (budget.Spent()) {
      co_yield nullptr;
      if (!mesh || !ToastShowLongRunningTask(kTitle, "Calculate quad scores (" + std::to_string(i) + ")", i / count))
        co_return;
    }
  }

  std::vector<std::pair<Plykit::Face*, Plykit::Face*>> pairs;
  size_t visited = 0;
  for (Plykit::WingedEdge* wing : wings) {
    if (!processed.insert(wing->face).second) continue;
    float best = 0;
    Plykit::Face* partner = nullptr;
    for (Plykit::WingedEdge* edge : Plykit::FaceRing(wing)) {
      if (!edge->opposite || processed.count(edge->opposite->face)) continue;
      auto score = scores.find(edge->edge);
      // A later edge of an equal score keeps the first partner.
      if (score != scores.end() && score->second > best &&
          Plykit::BestPartner(*edge->opposite, scores) == wing->face) {
        best = score->second;
        partner = edge->opposite->face;
      }
    }
    if (partner) {
      processed.insert(partner);
      pairs.emplace_back(wing->face, partner);
    }
    ++visited;
    if (budget.Spent()) {
      co_yield nullptr;
      if (!mesh || !ToastShowLongRunningTask(kTitle, "Get best quad scores", visited / count)) co_return;
    }
  }
  // Merging is long on a large mesh: the lookup tables are freed in a frame of their own, the pairs are merged and
  // then the faces read for the vertices they use until the frame's work is spent, each from a frame of their own,
  // and removing the absorbed faces and then the unused vertices each take a frame of their own. The faces given
  // stay held to the end, so the absorbed ones are freed in the frame after the last step.
  co_yield nullptr;
  wings = {};
  scores = {};
  processed = {};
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
  while (mesh && !merger.FindUnused(kFacesPerWingStep)) {
    if (!budget.Spent()) continue;
    co_yield nullptr;
  }
  co_yield nullptr;
  if (!mesh) co_return;
  valueCallback(merger.Finish());
  co_yield nullptr;
}

}  // namespace Arbelt::PlykitIntegration
