/*
 * Puts stored geometry and a stored transform back into a live mesh in one of two ways. Both
 * Rebuild forms go through RebuildAndPlace, which replaces positions, faces and UVs and then sets
 * the transform. RestorePositions is the cheaper way: it compares the live mesh with the snapshot
 * and moves the vertices if nothing else would change. When it returns false the mesh is
 * untouched, so a caller can still do a full rebuild.
 */
#include "mesh/model/PlykitMeshOperationsExt.h"

#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

#include "mesh/model/MeshState.h"
#include "platform/engine/Transform.h"
#include "platform/plykit/MeshQueries.h"

namespace Arbelt::PlykitIntegration {

using VornEngine::Vector3;

namespace {

// Stricter than comparing floats: 0.0 and -0.0 count as different, while a not-a-number equals
// another with the same bits. A needless mismatch merely makes RestorePositions refuse. T must
// have no padding, since padding bytes would be compared too.
template <class T>
bool SameValueBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Field by field and bit for bit: the record's own comparison allows a small distance.
bool SameRecord(const Plykit::AutoUnwrapRecord& a, const Plykit::AutoUnwrapRecord& b) {
  return a.useWorldSpace == b.useWorldSpace && a.flipU == b.flipU && a.flipV == b.flipV && a.swapUV == b.swapUV &&
         a.fill == b.fill && SameValueBits(a.scale, b.scale) && SameValueBits(a.offset, b.offset) &&
         SameValueBits(a.rotation, b.rotation) && a.anchor == b.anchor;
}

// Whether the live face is what the record's ToFace would make.
bool SameFace(const PKFace& record, const Plykit::Face& face) {
  // Without unwrap settings the recorded texture group is ignored: a record holding group 3 but no
  // settings is compared as group 0 with the zero unwrap record.
  const int textureGroup = record.UnwrapSettings ? record.TextureGroup : 0;
  const Plykit::AutoUnwrapRecord uv =
      record.UnwrapSettings ? record.UnwrapSettings->ToRecord() : Plykit::AutoUnwrapRecord::Zero();
  return record.Indexes == face.Indexes() && record.SubmeshIndex == face.SubmeshIndex() &&
         record.ElementGroup == face.ElementGroup() && record.SmoothingGroup == face.SmoothingGroup() &&
         record.IsManualUV == face.ManualUV() && textureGroup == face.TextureGroup() && SameRecord(uv, face.Uv());
}

// The magnitude is not-a-number as soon as one component is, so (1, NaN, 2) becomes the origin.
// Replacing the position instead of dropping it keeps the count and order that the face indexes
// refer to.
std::vector<Vector3> Cleaned(const std::vector<Vector3>& positions) {
  std::vector<Vector3> cleaned;
  cleaned.reserve(positions.size());
  for (const Vector3& position : positions)
    cleaned.push_back(std::isnan(position.Magnitude()) ? Vector3::zero : position);
  return cleaned;
}

void Place(Plykit::PolyMeshComponent& mesh, Vector3 meshPosition, Vector3 meshRotation, Vector3 meshScale) {
  VornEngine::Transform* transform = mesh.Transform();
  transform->SetPosition(meshPosition);
  transform->SetEulerAngles(meshRotation);
  transform->SetLocalScale(meshScale);
}

// Without groups the package numbers them from the positions itself, straight into its lookup.
void RebuildAndPlace(Plykit::PolyMeshComponent& mesh, std::vector<Vector3> positions, Plykit::FaceList faces,
                     const std::vector<VornEngine::Vector2>& textures,
                     const std::optional<std::vector<std::vector<int>>>& sharedVertices, Vector3 meshPosition,
                     Vector3 meshRotation, Vector3 meshScale) {
  // A record without UVs (none stored) lets the refresh compute them rather than failing on the count.
  std::optional<std::vector<VornEngine::Vector2>> uvs;
  // Four positions with no UVs pass no list at all; an empty mesh passes an empty list, whose
  // count of zero does match.
  if (!textures.empty() || positions.empty()) uvs = textures;
  mesh.Rebuild(std::move(positions), std::move(faces), uvs, sharedVertices);
  Place(mesh, meshPosition, meshRotation, meshScale);
}

}  // namespace

void PlykitMeshOperationsExt::Rebuild(Plykit::PolyMeshComponent& mesh, const std::vector<Vector3>& positions,
                                      Plykit::FaceList faces, const std::vector<VornEngine::Vector2>& textures,
                                      Vector3 meshPosition, Vector3 meshRotation, Vector3 meshScale) {
  RebuildAndPlace(mesh, Cleaned(positions), std::move(faces), textures, std::nullopt, meshPosition, meshRotation,
                  meshScale);
}

void PlykitMeshOperationsExt::Rebuild(Plykit::PolyMeshComponent& mesh, std::vector<Vector3> positions,
                                      Plykit::FaceList faces, const std::vector<VornEngine::Vector2>& textures,
                                      std::vector<std::vector<int>> sharedVertices, Vector3 meshPosition,
                                      Vector3 meshRotation, Vector3 meshScale) {
  // The positions go in as given; the cleaning belongs to the form that derives the groups from
  // them.
  RebuildAndPlace(mesh, std::move(positions), std::move(faces), textures, std::move(sharedVertices), meshPosition,
                  meshRotation, meshScale);
}

// Every check comes before the first write, which is what lets false mean that nothing changed.
bool PlykitMeshOperationsExt::RestorePositions(Plykit::PolyMeshComponent& mesh, const MeshState& state) {
  Plykit::PolyMesh& live = mesh.Mesh();
  const size_t count = state.Positions.size();
  // The equal counts also make the indexing by face and by vertex further down valid. An empty
  // snapshot is refused.
  if (count == 0 || static_cast<int>(count) != live.VertexCount() || state.Textures.size() != count ||
      static_cast<int>(state.Faces.size()) != live.FaceCount())
    return false;
  for (int k = 1; k <= 3; ++k)
    if (live.HasUVs(k)) return false;
  for (const VornEngine::Color& colour : live.Colors())
    if (!SameValueBits(colour, VornEngine::Color::white)) return false;
  for (int share : live.SharedTextureLookup())
    if (share != -1) return false;
  // Marks each vertex used by at least one automatic face, whose UV may differ because it is
  // computed again. A vertex used by manual faces alone, or by no face, stays 0 and must match the
  // snapshot.
  std::vector<char> automatic(count, 0);
  for (size_t f = 0; f < state.Faces.size(); ++f) {
    const Plykit::Face& face = *live.Faces()[f];
    if (!SameFace(state.Faces[f], face)) return false;
    if (!face.ManualUV())
      for (int v : face.DistinctIndexes()) automatic[static_cast<size_t>(v)] = 1;
  }
  // The refresh projects the automatic faces again; every other UV must already be the snapshot's.
  for (size_t v = 0; v < count; ++v)
    if (!automatic[v] && !SameValueBits(live.Textures()[v], state.Textures[v])) return false;
  // Cleaned before the group test, so the test sees exactly the positions that will be set.
  std::vector<Vector3> positions = Cleaned(state.Positions);
  // If two vertices share a group but the snapshot has them at (0, 0, 0) and (1, 0, 0), moving
  // them is not enough: the groups would have to be numbered again.
  if (!Plykit::IsGroupedByPosition(live.SharedLookup(), positions)) return false;
  live.ClearSelection();  // as a rebuild leaves it
  // The positions must be in place before ToMesh and Refresh, which build the engine mesh and the
  // derived data from them.
  live.SetPositions(std::move(positions));
  mesh.ToMesh(Plykit::Topology::Triangles);
  mesh.Refresh(Plykit::RefreshMask::All);
  Place(mesh, state.MeshPosition, state.MeshRotation, state.MeshScale);
  return true;
}

}  // namespace Arbelt::PlykitIntegration
