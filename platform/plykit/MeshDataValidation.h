#pragma once
// Checks of mesh data that comes from outside (documents of other apps carry unchecked indexes, UV counts and
// submesh numbers), so a reader can refuse it with a clear message before anything is rebuilt.

#include <span>
#include <string>
#include <vector>

#include "platform/engine/Vector3.h"
#include "platform/plykit/PolyMesh.h"

namespace Plykit {

enum class MeshProblemKind {
  // Errors: the data cannot be rebuilt.
  IndexOutOfRange, IndexCountNotMultipleOfThree, UVCountMismatch, NegativeSubmesh, SubmeshOutOfRange, NullFace,
  BrokenGroups, ChannelLength,
  // Warnings: the mesh builds but may look wrong.
  NonFinitePosition, SharedVertex, DegenerateTriangle
};

struct MeshProblem {
  MeshProblemKind kind;
  int face = -1;   // the face at fault, -1 when none
  int index = -1;  // the vertex (or count) at fault, -1 when none
  std::string message;

  bool IsError() const { return kind < MeshProblemKind::NonFinitePosition; }
};

// ---- Checks ----
// `uvCount` -1 skips the UV count; `slotCount` -1 skips the submesh upper bound.
std::vector<MeshProblem> ValidateMeshData(const std::vector<VornEngine::Vector3>& positions, const FaceList& faces,
                                          int uvCount, int slotCount = -1);
// The errors alone of faces given as index lists in submesh 0, for a reader that refuses data on an error and
// builds its faces afterwards: no face is made and no warning is looked for. The errors are those ValidateMeshData
// reports for the same faces, in its order.
std::vector<MeshProblem> FindIndexErrors(int positionCount, std::span<const std::span<const int>> faces, int uvCount);
// The data checks plus the mesh's own groups and channel lengths.
std::vector<MeshProblem> Validate(const PolyMesh& mesh);
bool HasErrors(const std::vector<MeshProblem>& problems);

}  // namespace Plykit
