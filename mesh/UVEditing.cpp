/*
 * Unwraps faces into UV islands. SmartUnwrap runs GroupFaces as a nested routine, projects each
 * group with ProjectFaceCustom, packs the measured sizes as rectangles and moves each island into
 * its place with AdjustUVsToPosition. The long loops yield when the frame's budget is spent, and
 * the mesh is tested again after each yield because it may be gone by then.
 * ProjectFaceCustom_Lightmap skips the packing and puts its group straight into a grid cell. Both
 * projections share PrepareIsland before and FinishIsland after computing the UVs.
 */
#include "mesh/UVEditing.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <unordered_set>

#include "core/FrameWorkBudget.h"
#include "mesh/RectPacker.h"
#include "platform/plykit/FaceNeighbours.h"
#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/UvProjection.h"

namespace Arbelt::PlykitIntegration {

using VornEngine::Vector2;
using VornEngine::Vector3;

namespace {

constexpr float kSewDistance = 0.001f;

float AngleBetween(const Vector3& a, const Vector3& b) {
  const float lengths = a.Magnitude() * b.Magnitude();
  // A face without area can have a zero normal; its angle to anything counts as 0, which also
  // avoids dividing by zero.
  if (lengths < 1e-15f) return 0;
  // Rounding can push the quotient slightly past 1, where acos gives NaN, hence the clamp. The
  // factor turns radians into degrees.
  return std::acos(std::clamp(Vector3::Dot(a, b) / lengths, -1.0f, 1.0f)) * 57.29578f;
}

std::vector<Vector2> ReadUVs(const Plykit::PolyMesh& mesh, int channel) {
  if (channel == 0) return mesh.Textures();
  std::vector<VornEngine::Vector4> wide;
  mesh.GetUVs(channel, wide);
  // Sized by the vertices and not by what the channel holds, so a channel that is empty or too
  // short can still be written at each vertex index.
  std::vector<Vector2> uvs(static_cast<size_t>(mesh.VertexCount()));
  for (size_t i = 0; i < wide.size() && i < uvs.size(); ++i) uvs[i] = {wide[i].x, wide[i].y};
  return uvs;
}

// Into the channel and the engine mesh.
void WriteUVs(Plykit::PolyMeshComponent& component, int channel, std::vector<Vector2> uvs) {
  Plykit::PolyMesh& mesh = component.Mesh();
  if (channel == 0) {
    mesh.SetTextures(std::move(uvs));
    component.Refresh(Plykit::RefreshMask::UV);
    return;
  }
  // The other channels hold four components, of which z and w are written as 0 for all vertices.
  std::vector<VornEngine::Vector4> wide;
  for (const Vector2& uv : uvs) wide.push_back({uv.x, uv.y, 0, 0});
  mesh.SetUVs(channel, wide);
  component.ToMesh(Plykit::Topology::Triangles);
}

// The distinct vertices face after face, the faces marked manual with element group -1; the summed normal.
std::vector<int> PrepareIsland(const Plykit::PolyMesh& mesh, const Plykit::FaceList& faces, Vector3& normal) {
  // A vertex that two faces share appears twice here. Callers keep their projected points in step
  // with this list, so its order must not change in between.
  std::vector<int> indexes;
  normal = Vector3::zero;
  for (const auto& face : faces) {
    indexes.insert(indexes.end(), face->DistinctIndexes().begin(), face->DistinctIndexes().end());
    face->SetManualUV(true);
    face->SetElementGroup(-1);
    normal = normal + Plykit::FaceNormal(mesh, *face);
  }
  return indexes;
}

// A new element group for the island, its UVs split from other faces, written back and sewn inside the island.
void FinishIsland(Plykit::PolyMeshComponent& component, const Plykit::FaceList& faces, std::vector<Vector2> uvs,
                  int channel) {
  Plykit::PolyMesh& mesh = component.Mesh();
  // The faces stand at group -1 since PrepareIsland, so their former numbers no longer count as
  // taken by them.
  const int group = Plykit::FirstUnusedElementGroup(mesh);
  std::vector<int> distinct;
  for (const auto& face : faces) {
    face->SetElementGroup(group);
    distinct.insert(distinct.end(), face->DistinctIndexes().begin(), face->DistinctIndexes().end());
  }
  // The order matters: the split detaches the island before its UVs change, and the sewing works
  // by distance, so it needs the new UVs already in the mesh.
  Plykit::SplitUVs(mesh, distinct);
  WriteUVs(component, channel, std::move(uvs));
  Plykit::SewUVs(mesh, distinct, kSewDistance);
}

}  // namespace

VornEngine::Routine UVEditing::GroupFaces(Plykit::PolyMeshComponent* meshComponent, Plykit::FaceList faces,
                                          float angle, Progress toast, std::function<void(Groups)> updateFaceGroups) {
  // The raw pointer is wrapped at once, because only the reference can tell after a yield that the
  // mesh was destroyed.
  const VornEngine::Ref<Plykit::PolyMeshComponent> mesh = meshComponent;
  if (!mesh || !toast("Sorting faces by size", "", 0)) co_return;
  std::vector<std::pair<float, std::shared_ptr<Plykit::Face>>> bySize;
  for (const auto& face : faces) bySize.emplace_back(Plykit::PolygonArea(mesh->Mesh(), *face), face);
  // Largest first, so the front of the remaining faces is the next seed. The stable sort keeps
  // faces of equal area in their given order, which makes the grouping repeatable.
  std::stable_sort(bySize.begin(), bySize.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  Plykit::FaceList remaining;
  for (auto& entry : bySize) remaining.push_back(std::move(entry.second));
  const float total = static_cast<float>(remaining.size());

  Groups groups;
  // Work goes on until the frame's budget is spent, so the frames add little to the unwrap's time; a growth step
  // may be long, so the clock is read after each.
  QvCommon::FrameWorkBudget budget(1);
  // The neighbours are read once for the whole grouping (again only if the face list changes between frames): a
  // growth step over the whole mesh made each frame of a large unwrap far longer than a frame.
  Plykit::FaceNeighbours neighbours(mesh->Mesh());
  // Each round removes at least its seed from the remaining faces, so the loop ends.
  while (!remaining.empty()) {
    const std::shared_ptr<Plykit::Face> seed = remaining.front();
    const Vector3 seedNormal = Plykit::FaceNormal(mesh->Mesh(), *seed);
    Plykit::FaceList group{seed};
    std::unordered_set<const Plykit::Face*> inGroup{seed.get()};
    std::unordered_set<const Plykit::Face*> remainingSet;
    for (const auto& face : remaining) remainingSet.insert(face.get());
    size_t before = 0;
    while (true) {
      const std::string detail = "Face Group: " + std::to_string(groups.size()) + " (" + std::to_string(before) + ")";
      // Only finished groups count as progress: with 4 of 10 faces grouped it reports 0.4 for as
      // long as the next group grows.
      if (!toast("Grouping Faces", detail, (total - static_cast<float>(remaining.size())) / total)) co_return;
      if (budget.Spent()) {
        co_yield nullptr;
        if (!mesh) co_return;
        // The component may have changed while the routine was suspended, so the neighbours are
        // checked against the mesh before they are used again.
        if (!neighbours.Reads(mesh->Mesh())) neighbours = Plykit::FaceNeighbours(mesh->Mesh());
      }
      before = group.size();
      bool grew = false;
      for (const auto& candidate : neighbours.Grow(mesh->Mesh(), group, angle)) {
        // Faces of earlier groups are passed over, and a candidate offered twice in one step joins
        // once.
        if (!remainingSet.count(candidate.get()) || inGroup.count(candidate.get())) continue;
        // The comparison is with the seed and not with the neighbour it grew from, so a gentle
        // curve cannot creep on without end. With faces turning 10 degrees each and an angle of
        // 30, those at 0, 10 and 20 join, and the one at 30 does not.
        if (AngleBetween(Plykit::FaceNormal(mesh->Mesh(), *candidate), seedNormal) >= angle) continue;
        group.push_back(candidate);
        inGroup.insert(candidate.get());
        grew = true;
      }
      if (!grew) break;
    }
    std::erase_if(remaining, [&](const auto& face) { return inGroup.count(face.get()) != 0; });
    groups.push_back(std::move(group));
  }
  if (updateFaceGroups) updateFaceGroups(std::move(groups));
}

VornEngine::Routine UVEditing::SmartUnwrap(VornEngine::Ref<Plykit::PolyMeshComponent> mesh, Plykit::FaceList faces,
                                           float angle, float padding, Progress toast, UnwrapOutcome* outcome) {
  if (!mesh) co_return;
  UnwrapOutcome unwanted;
  UnwrapOutcome& result = outcome ? *outcome : unwanted;
  std::optional<Groups> groups;
  // Nested routines are made before the yield: this compiler mishandles temporaries inside a co_yield expression.
  VornEngine::Routine grouping =
      GroupFaces(mesh.Get(), std::move(faces), angle, toast, [&groups](Groups found) { groups = std::move(found); });
  co_yield std::move(grouping);
  // This is also the case when the mesh vanished during grouping. An empty face list is different:
  // it hands over zero groups and ends without being stopped.
  if (!groups) {
    result.stopped = true;
    co_return;
  }
  if (!mesh) co_return;

  const size_t count = groups->size();
  std::vector<std::vector<int>> indexes;
  std::vector<std::shared_ptr<RectPacker::RectPackerRect>> rects;
  QvCommon::FrameWorkBudget budget(1);
  for (size_t i = 0; i < count; ++i) {
    auto [size, ind] = ProjectFaceCustom(*mesh, (*groups)[i], 0);
    // Set before the progress is asked, so a stop at the very first island still reports that UVs
    // were changed.
    result.projected = true;
    indexes.push_back(std::move(ind));
    // The rectangles and index lists are added in group order, so entry i of each belongs to group
    // i.
    auto rect = std::make_shared<RectPacker::RectPackerRect>();
    rect->W = size.x;
    rect->H = size.y;
    rects.push_back(rect);
    const std::string detail = std::to_string(i) + "/" + std::to_string(count);
    if (!toast("Projecting UV Unwrapping Groups", detail, static_cast<float>(i) / count)) {
      result.stopped = true;
      co_return;
    }
    if (!budget.Spent()) continue;
    co_yield nullptr;
    if (!mesh) co_return;
  }

  // The packer is not used again; its work shows in the shared rectangles, whose Node holds the
  // place found.
  const RectPacker packer(rects, RectPacker::SortBy::Height);
  Vector2 layout = Vector2::zero;
  for (const auto& rect : rects)
    if (rect->Node)
      layout = {std::max(layout.x, rect->Node->X + rect->Node->W), std::max(layout.y, rect->Node->Y + rect->Node->H)};
  for (size_t i = 0; i < count; ++i) {
    const std::string detail = std::to_string(i) + "/" + std::to_string(count);
    if (!toast("Fitting UV Unwrapping Groups", detail, static_cast<float>(i) / count)) {
      result.stopped = true;
      co_return;
    }
    // Without a place the island keeps its UVs as projected.
    if (!rects[i]->Node) continue;
    AdjustUVsToPosition(*mesh, indexes[i], {rects[i]->Node->X, rects[i]->Node->Y}, {rects[i]->W, rects[i]->H}, layout,
                        padding, 0);
  }
}

std::pair<Vector2, std::vector<int>> UVEditing::ProjectFaceCustom(Plykit::PolyMeshComponent& component,
                                                                  const Plykit::FaceList& faces, int channel) {
  if (faces.empty()) return {Vector2::zero, {}};
  Plykit::PolyMesh& mesh = component.Mesh();
  Vector3 normal;
  const std::vector<int> indexes = PrepareIsland(mesh, faces, normal);
  std::vector<Vector2> uvs = ReadUVs(mesh, channel);
  std::vector<Vector2> points = Plykit::PlanarProject(mesh.Positions(), indexes, normal);
  Plykit::FitUVs(points);
  Vector2 size = Vector2::zero;
  for (size_t i = 0; i < indexes.size(); ++i) {
    uvs[indexes[i]] = points[i];
    // Measured from zero, so this is the island's extent when the fitted points start there.
    size = {std::max(size.x, points[i].x), std::max(size.y, points[i].y)};
  }
  FinishIsland(component, faces, std::move(uvs), channel);
  return {size, indexes};
}

void UVEditing::AdjustUVsToPosition(Plykit::PolyMeshComponent& component, const std::vector<int>& ind, Vector2 pos,
                                    Vector2 size, Vector2 maxSize, float padding, int channel) {
  if (ind.empty()) return;
  const float s = std::max(size.x, size.y);
  const float m = std::max(maxSize.x, maxSize.y);
  // The padding is taken off both sides: a larger side of 1 with padding 0.1 leaves 0.8. Where
  // twice the padding exceeds the side, the island is not shrunk.
  const float inner = s - 2 * padding < 0 ? s : s - 2 * padding;
  std::vector<Vector2> uvs = ReadUVs(component.Mesh(), channel);
  // With side 1, padding 0.1, position 1 and a layout of 2, a coordinate of 0 goes to (0 + 1 +
  // 0.1) / 2 = 0.55 and one of 1 to (0.8 + 1 + 0.1) / 2 = 0.95.
  for (int k : ind) uvs[k] = ((uvs[k] / s) * inner + pos + Vector2(padding, padding)) / m;
  WriteUVs(component, channel, std::move(uvs));
  Plykit::SewUVs(component.Mesh(), ind, kSewDistance);
}

void UVEditing::ProjectFaceCustom_Lightmap(Plykit::PolyMeshComponent& component, const Plykit::FaceList& faces,
                                           int totalFaceCount, int faceGroupIndex, int channel) {
  if (faces.empty()) return;
  Plykit::PolyMesh& mesh = component.Mesh();
  Vector3 normal;
  const std::vector<int> indexes = PrepareIsland(mesh, faces, normal);
  // The smallest square grid with enough cells: 5 faces give the root 2.24, so 3 by 3 cells with a
  // side of one third.
  const int n = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(totalFaceCount))));
  const float cell = 1.0f / static_cast<float>(n);
  // Cells fill row by row: in a grid of 3, group 5 stands in column 2, row 1.
  const Vector2 corner{static_cast<float>(faceGroupIndex % n) * cell, static_cast<float>(faceGroupIndex / n) * cell};
  std::vector<Vector2> uvs = ReadUVs(mesh, channel);
  std::vector<Vector2> points = Plykit::PlanarProject(mesh.Positions(), indexes, normal);
  // Fitted as for an island, but always to a larger extent of 1.
  Plykit::FitUVs(points);
  Vector2 extent = Vector2::zero;
  for (const Vector2& p : points) extent = {std::max(extent.x, p.x), std::max(extent.y, p.y)};
  // The lower bound avoids a division by zero when the points all coincide.
  const float larger = std::max({extent.x, extent.y, 0.0001f});
  // Using 95 percent of the cell leaves a gap to the next one, so neighbouring groups do not
  // touch.
  for (size_t i = 0; i < indexes.size(); ++i) uvs[indexes[i]] = points[i] / larger * (cell * 0.95f) + corner;
  FinishIsland(component, faces, std::move(uvs), channel);
}

}  // namespace Arbelt::PlykitIntegration
