/*
 * Turns pairs of triangles into quads. QuadScore rates two triangles across a shared edge, with 0
 * meaning they must not merge, and BestPartner picks a face's highest-scored neighbour from a
 * table of such scores. ToQuads collects pairs first and hands them to MergePairs, which alone
 * drives the merge.
 */
#include "platform/plykit/QuadOperations.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/PairMerger.h"
#include "platform/plykit/QuadPairFinder.h"

namespace Plykit {

using VornEngine::Vector3;

namespace {

// The corner of a triangle not on the edge's two groups, -1 when there is none.
int ThirdCorner(const PolyMesh& mesh, const Face& face, const Edge& common) {
  for (int index : face.Indexes())
    if (!common.Contains(mesh.SharedLookup()[index])) return index;
  return -1;
}

}  // namespace

float QuadScore(const PolyMesh& mesh, const WingedEdge& a, const WingedEdge& b, float normalThreshold) {
  const Face& fa = *a.face;
  const Face& fb = *b.face;
  if (&fa == &fb || fa.Indexes().size() != 3 || fb.Indexes().size() != 3) return 0;
  if (fa.SubmeshIndex() != fb.SubmeshIndex()) return 0;
  Vector3 na = FaceNormal(mesh, fa);
  Vector3 nb = FaceNormal(mesh, fb);
  float dot = Vector3::Dot(na, nb);
  // A zero normal gives a dot of 0, which a threshold of 0 or less would let through, so it is
  // tested by itself.
  if (na == Vector3::zero || nb == Vector3::zero || dot < normalThreshold) return 0;
  int xa = ThirdCorner(mesh, fa, a.edge.common);
  // Edge a serves both faces because its common ends are group numbers, while local indexes may
  // differ between the faces.
  int xb = ThirdCorner(mesh, fb, a.edge.common);
  if (xa < 0 || xb < 0) return 0;
  // Face a runs s -> t; the quad outline is s, xb, t, xa.
  int s = a.edge.local.a;
  int t = a.edge.local.b;
  if (fa.ManualUV() || fb.ManualUV()) {
    const auto& uv = mesh.Textures();
    // Both ends of the shared edge must have equal UVs in the two faces, or the merge would have
    // to drop one.
    for (int corner : {s, t}) {
      int group = mesh.SharedLookup()[corner];
      for (int other : fb.Indexes())
        if (mesh.SharedLookup()[other] == group && !(uv[other] == uv[corner])) return 0;
    }
  }
  const auto& p = mesh.Positions();
  Vector3 quad[4] = {p[s], p[xb], p[t], p[xa]};
  Vector3 normal = (na + nb).Normalized();
  float worst = 0;
  for (int k = 0; k < 4; ++k) {
    Vector3 in = quad[k] - quad[(k + 3) % 4];
    Vector3 out = quad[(k + 1) % 4] - quad[k];
    if (in.SqrMagnitude() < 1e-12f || out.SqrMagnitude() < 1e-12f) return 0;
    // A convex quad turns the same way as its triangles at every corner.
    if (Vector3::Dot(Vector3::Cross(in, out), normal) <= 0) return 0;
    // Negating `in` makes both vectors leave the corner, so this is the interior angle.
    float angle = Vector3::Angle(-in, out);
    worst = std::max(worst, std::fabs(angle - 90.0f));
  }
  // A flat rectangle scores 1 + 1 = 2; a flat rhombus with 60 and 120 degree corners has worst 30
  // and scores about 1.67.
  return dot + (1.0f - worst / 90.0f);
}

Face* BestPartner(const WingedEdge& wing, const QuadScores& scores) {
  Face* best = nullptr;
  float bestScore = 0;
  for (WingedEdge* edge : FaceRing(const_cast<WingedEdge*>(&wing))) {
    if (!edge->opposite) continue;
    const float* score = scores.Find(edge->edge.common);
    // Strictly greater: a zero score never wins, and the first edge in the ring keeps a tie.
    if (score && *score > bestScore) {
      bestScore = *score;
      best = edge->opposite->face;
    }
  }
  return best;
}

FaceList MergePairs(PolyMesh& mesh, const std::vector<std::pair<Face*, Face*>>& pairs, bool smoothing) {
  PairMerger merger(mesh, pairs, smoothing);
  while (!merger.Merge(std::numeric_limits<std::size_t>::max())) {
  }
  merger.RemoveAbsorbed();
  merger.FindUnused(mesh.Faces().size());
  return merger.Finish();
}

FaceList ToQuads(PolyMesh& mesh, const FaceList& faces, bool smoothing) {
  std::vector<std::pair<Face*, Face*>> pairs;
  {
    QuadPairFinder finder(mesh, faces);
    while (!finder.Step(std::numeric_limits<std::size_t>::max())) {
    }
    // The pairs are moved out to outlive the finder, which is gone before the mesh changes.
    pairs = finder.TakePairs();
  }
  return MergePairs(mesh, pairs, smoothing);
}

}  // namespace Plykit
