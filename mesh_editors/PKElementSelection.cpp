/*
 * Finds holes by walking border wings, those with no opposite. FindHoles starts a walk at an
 * unused border wing that touches the wanted corners, WalkBorder goes from corner to corner
 * through FindNextEdgeInHole, and CutLoops splits the result into closed loops. The walks of one
 * search share the used set, so a border already traced is not started again from another of its
 * wings.
 */
#include "mesh_editors/PKElementSelection.h"

#include <algorithm>
#include <utility>

namespace Arbelt::PlykitIntegration {

using Plykit::WingedEdge;

namespace {

bool Touches(const WingedEdge* wing, const std::unordered_set<int>& common) {
  return common.count(wing->edge.common.a) != 0 || common.count(wing->edge.common.b) != 0;
}

// Walks the border from `first` corner by corner until it closes, ends, or has taken the cap.
std::vector<WingedEdge*> WalkBorder(WingedEdge* first, std::unordered_set<const WingedEdge*>& used) {
  std::vector<WingedEdge*> hole;
  int k = first->edge.common.a;
  WingedEdge* current = first;
  while (current && static_cast<int>(hole.size()) < PKElementSelection::k_MaxHoleIterations) {
    used.insert(current);
    hole.push_back(current);
    // Moves k to the far end of the current wing: an edge (3, 7) entered at 3 gives 7, and if the
    // next wing is (7, 9) it gives 9.
    k = k == current->edge.common.a ? current->edge.common.b : current->edge.common.a;
    current = PKElementSelection::FindNextEdgeInHole(current, k);
    if (current == first) break;
  }
  return hole;
}

// Cuts the closed loops out of a walked border at the corners where it meets itself. A walk that never closed has
// no such corner and gives nothing.
std::vector<std::vector<WingedEdge*>> CutLoops(std::vector<WingedEdge*> hole, const std::unordered_set<int>& common) {
  // (j, i): wing j starts at the corner where wing i ends, j the latest such wing before i.
  std::vector<std::pair<int, int>> pairs;
  for (int i = 0; i < static_cast<int>(hole.size()); ++i)
    for (int j = i - 1; j >= 0; --j)
      if (hole[j]->edge.common.a == hole[i]->edge.common.b) {
        pairs.emplace_back(j, i);
        break;
      }
  std::sort(pairs.begin(), pairs.end(), [](const auto& l, const auto& r) { return l.first < r.first; });

  std::vector<std::vector<WingedEdge*>> loops;
  std::vector<int> shift(pairs.size(), 0);
  for (int n = static_cast<int>(pairs.size()) - 1; n >= 0; --n) {
    // Later starts are cut first, so x stays valid. Corners 1-2-3-4-2-5-1 make wings 0 to 5 and
    // the pairs (0, 5) and (1, 3): cutting (1, 3) takes three wings and sets shift[0] to 3, so (0,
    // 5) has length 5 - 3 - 0 + 1 = 3 and takes what is left, wings 0, 4 and 5.
    const auto [x, y] = pairs[n];
    const int length = (y - shift[n]) - x + 1;
    const auto begin = hole.begin() + x;
    std::vector<WingedEdge*> section(begin, begin + length);
    hole.erase(begin, begin + length);
    for (int m = 0; m < n; ++m)
      if (pairs[m].second > y) shift[m] += length;
    const bool touches = std::any_of(section.begin(), section.end(), [&](WingedEdge* w) { return Touches(w, common); });
    if (pairs.size() < 2 || touches) loops.push_back(std::move(section));
  }
  return loops;
}

}  // namespace

std::vector<std::vector<Plykit::Edge>> PKElementSelection::FindHoles(const Plykit::PolyMesh& mesh,
                                                                     const std::unordered_set<int>& common) {
  // This local list must outlive the loop below, which copies the edges out of its wings.
  const Plykit::WingedEdgeList wings = Plykit::GetWingedEdges(mesh, mesh.Faces());
  std::vector<std::vector<Plykit::Edge>> holes;
  for (const auto& hole : FindHoles(wings.Wings(), common)) {
    std::vector<Plykit::Edge>& edges = holes.emplace_back();
    edges.reserve(hole.size());
    for (const WingedEdge* wing : hole) edges.push_back(wing->edge.local);
  }
  return holes;
}

std::vector<std::vector<WingedEdge*>> PKElementSelection::FindHoles(const std::vector<WingedEdge*>& wings,
                                                                    const std::unordered_set<int>& common) {
  std::unordered_set<const WingedEdge*> used;
  std::vector<std::vector<WingedEdge*>> holes;
  for (WingedEdge* wing : wings) {
    if (wing->opposite || used.count(wing) || !Touches(wing, common)) continue;
    for (auto& loop : CutLoops(WalkBorder(wing, used), common)) holes.push_back(std::move(loop));
  }
  return holes;
}

WingedEdge* PKElementSelection::FindNextEdgeInHole(WingedEdge* wing, int k) {
  WingedEdge* a = Plykit::WingAtCorner(wing, k);
  if (!a || a == wing) return nullptr;
  for (int step = 0; step < k_MaxHoleIterations; ++step) {
    // A wing with an opposite is an inner edge, so the turn crosses to the neighbouring face and
    // asks for its wing at k. Arriving back at the start gives null, which ends the border walk.
    if (!a->opposite) return a;
    a = Plykit::WingAtCorner(a->opposite, k);
    if (!a || a == wing) return nullptr;
  }
  return nullptr;
}

}  // namespace Arbelt::PlykitIntegration
