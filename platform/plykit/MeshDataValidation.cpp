/*
 * Collects every problem it meets into one list rather than stopping at the first, so a caller can
 * report them together and then ask HasErrors whether to refuse the data. The small Check helpers
 * append to that list and are shared by the full validation and the index-only one, which keeps
 * their messages and order alike. Checks that read through an index run only after that index has
 * been found in range.
 */
#include "platform/plykit/MeshDataValidation.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/engine/Vector4.h"

namespace Plykit {

using VornEngine::Vector3;

namespace {

std::string FacePrefix(int face) { return "face " + std::to_string(face) + ": "; }

// The problem belongs to no face, so face is -1 and index carries the length found instead of a
// vertex.
void CheckLength(std::vector<MeshProblem>& problems, const char* channel, size_t length, int count) {
  if (static_cast<int>(length) != count)
    problems.push_back({MeshProblemKind::ChannelLength, -1, static_cast<int>(length),
                        std::string(channel) + " has " + std::to_string(length) + " entries for " +
                            std::to_string(count) + " positions"});
}

void CheckUVCount(std::vector<MeshProblem>& problems, int uvCount, int count) {
  if (uvCount >= 0 && uvCount != count)
    problems.push_back({MeshProblemKind::UVCountMismatch, -1, uvCount,
                        std::to_string(uvCount) + " UVs for " + std::to_string(count) + " positions"});
}

void CheckIndexCount(std::vector<MeshProblem>& problems, int f, std::span<const int> indexes) {
  if (indexes.size() % 3 != 0)
    problems.push_back({MeshProblemKind::IndexCountNotMultipleOfThree, f, static_cast<int>(indexes.size()),
                        FacePrefix(f) + std::to_string(indexes.size()) + " indexes are not a multiple of 3"});
}

// False when an index lies outside the positions.
bool CheckIndexRange(std::vector<MeshProblem>& problems, int f, std::span<const int> indexes, int count) {
  bool inRange = true;
  // The loop goes on past a bad index, so a face with three of them yields three problems.
  for (int index : indexes) {
    if (index >= 0 && index < count) continue;
    inRange = false;
    problems.push_back({MeshProblemKind::IndexOutOfRange, f, index,
                        FacePrefix(f) + "index " + std::to_string(index) + " is outside the " +
                            std::to_string(count) + " positions"});
  }
  return inRange;
}

}  // namespace

std::vector<MeshProblem> FindIndexErrors(int positionCount, std::span<const std::span<const int>> faces, int uvCount) {
  std::vector<MeshProblem> problems;
  CheckUVCount(problems, uvCount, positionCount);
  // Count before range within each face, the same order as in ValidateMeshData, so both give their
  // errors in the same sequence.
  for (int f = 0; f < static_cast<int>(faces.size()); ++f) {
    CheckIndexCount(problems, f, faces[f]);
    CheckIndexRange(problems, f, faces[f], positionCount);
  }
  return problems;
}

std::vector<MeshProblem> ValidateMeshData(const std::vector<Vector3>& positions, const FaceList& faces, int uvCount,
                                          int slotCount) {
  std::vector<MeshProblem> problems;
  int count = static_cast<int>(positions.size());
  CheckUVCount(problems, uvCount, count);
  for (int v = 0; v < count; ++v) {
    const Vector3& p = positions[v];
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
      problems.push_back({MeshProblemKind::NonFinitePosition, -1, v,
                          "position " + std::to_string(v) + " is not finite"});
  }
  // Maps a vertex to the first face found using it.
  std::unordered_map<int, int> owner;
  for (int f = 0; f < static_cast<int>(faces.size()); ++f) {
    // Must come before the face is dereferenced; the remaining faces are still checked.
    if (!faces[f]) {
      problems.push_back({MeshProblemKind::NullFace, f, -1, FacePrefix(f) + "missing"});
      continue;
    }
    const Face& face = *faces[f];
    const std::vector<int>& indexes = face.Indexes();
    CheckIndexCount(problems, f, indexes);
    if (face.SubmeshIndex() < 0)
      problems.push_back({MeshProblemKind::NegativeSubmesh, f, face.SubmeshIndex(),
                          FacePrefix(f) + "submesh " + std::to_string(face.SubmeshIndex()) + " is negative"});
    else if (slotCount >= 0 && face.SubmeshIndex() >= slotCount)
      problems.push_back({MeshProblemKind::SubmeshOutOfRange, f, face.SubmeshIndex(),
                          FacePrefix(f) + "submesh " + std::to_string(face.SubmeshIndex()) + " is beyond the " +
                              std::to_string(slotCount) + " material slots"});
    // The checks below read positions by index, so a face with an index out of range stops here.
    // Its vertices are not entered in owner either, so no later face is reported as sharing with
    // it.
    if (!CheckIndexRange(problems, f, indexes, count)) continue;
    for (int index : face.DistinctIndexes()) {
      // try_emplace leaves an existing entry alone, so the first face stays the owner: if faces 0,
      // 1 and 2 all use vertex 5, faces 1 and 2 are each reported as sharing it with face 0.
      auto [it, added] = owner.try_emplace(index, f);
      if (!added && it->second != f)
        problems.push_back({MeshProblemKind::SharedVertex, f, index,
                            FacePrefix(f) + "vertex " + std::to_string(index) + " is also used by face " +
                                std::to_string(it->second)});
    }
    // Only whole triples are read. Of 7 indexes, the triangles at 0 and 3 are tested and the stray
    // last index is left to CheckIndexCount's report.
    for (size_t t = 0; t + 2 < indexes.size(); t += 3) {
      const Vector3& a = positions[indexes[t]];
      Vector3 cross = Vector3::Cross(positions[indexes[t + 1]] - a, positions[indexes[t + 2]] - a);
      // An exact test: corners that coincide or lie on a line give a zero cross product, while a
      // merely thin triangle passes. A NaN position never compares equal to 0, so it is reported
      // as not finite but not as degenerate.
      if (cross.SqrMagnitude() == 0)
        problems.push_back({MeshProblemKind::DegenerateTriangle, f, static_cast<int>(t / 3),
                            FacePrefix(f) + "triangle " + std::to_string(t / 3) + " is degenerate"});
    }
  }
  return problems;
}

// Passes the texture count as it is, so a mesh with vertices but no texture coordinates gets a UV
// count error. No slot count is given, so submesh numbers have no upper bound here.
std::vector<MeshProblem> Validate(const PolyMesh& mesh) {
  std::vector<MeshProblem> problems =
      ValidateMeshData(mesh.Positions(), mesh.Faces(), static_cast<int>(mesh.Textures().size()));
  int count = mesh.VertexCount();
  CheckLength(problems, "colors", mesh.Colors().size(), count);
  CheckLength(problems, "normals", mesh.Normals().size(), count);
  CheckLength(problems, "tangents", mesh.Tangents().size(), count);
  for (int channel = 1; channel <= 3; ++channel) {
    if (!mesh.HasUVs(channel)) continue;
    std::vector<VornEngine::Vector4> uvs;
    mesh.GetUVs(channel, uvs);
    CheckLength(problems, ("uv" + std::to_string(channel)).c_str(), uvs.size(), count);
  }
  // Groups must partition the vertices, each vertex in the group its lookup names.
  const auto& lookup = mesh.SharedLookup();
  const auto& groups = mesh.SharedVertices();
  std::vector<int> seen(count, 0);
  // A lookup of the wrong length already breaks the partition, and the loop below must not run
  // then, because it reads lookup[v] for any v below count.
  bool broken = static_cast<int>(lookup.size()) != count;
  for (int g = 0; g < static_cast<int>(groups.size()) && !broken; ++g)
    for (int v : groups[g]) {
      // The range test comes first because lookup and seen are read by v. A vertex listed in two
      // groups fails the lookup test in one of them; one listed twice in the same group fails the
      // seen count.
      if (v < 0 || v >= count || lookup[v] != g || ++seen[v] > 1) {
        broken = true;
        break;
      }
    }
  // Catches vertices that are in no group: with 3 vertices and the single group {0, 1}, seen is 1,
  // 1, 0, so only 2 of the 3 count as placed.
  broken = broken || std::count(seen.begin(), seen.end(), 1) != count;
  if (broken)
    problems.push_back({MeshProblemKind::BrokenGroups, -1, -1, "the shared-vertex groups do not partition the " +
                                                                    std::to_string(count) + " vertices"});
  return problems;
}

// Warnings alone give false, as does an empty list.
bool HasErrors(const std::vector<MeshProblem>& problems) {
  return std::any_of(problems.begin(), problems.end(), [](const MeshProblem& p) { return p.IsError(); });
}

}  // namespace Plykit
