#pragma once
// The rules every shape generator keeps, in one place: each face gets vertices of its own, windings face outward,
// fresh face fields (submesh 0, element group 0, texture group -1, the Tile() record), groups by position, the
// pivot placed, and the mesh refreshed. Also the argument rules: sizes must be positive and finite, counts below a
// valid solid are raised with an Info log.

#include <optional>
#include <span>
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/plykit/Axis.h"
#include "platform/plykit/PivotLocation.h"
#include "platform/plykit/PolyMesh.h"

namespace Plykit {

class ShapeBuilder {
 public:
  // ---- Faces ----
  // One face over the outline. It is turned to face `outward` when the outline has area and a hint is given (the
  // first corner stays first); quads become triangles (0, 1, 2), (0, 2, 3), longer outlines are ear-clipped.
  // `uvs`, when given, are manual UVs per corner and make the face manual.
  Face& AddPolygon(std::span<const VornEngine::Vector3> outline, const VornEngine::Vector3& outward,
                   int smoothingGroup = 0, std::span<const VornEngine::Vector2> uvs = {});
  // An axis-aligned rectangle between two corners, facing `facing`, corners lower-left, upper-left, upper-right,
  // lower-right as seen from outside.
  Face& AddRect(Axis facing, const VornEngine::Vector3& min, const VornEngine::Vector3& max, int smoothingGroup = 0);
  void Reserve(int faces, int vertices);

  // ---- Result ----
  // The refreshed mesh, moved so the pivot sits at the origin. Without `weld` every corner keeps a group of its own.
  PolyMesh Build(PivotLocation pivot, bool weld = true);
  // Replaces the mesh's contents with the faces where they stand (its selectable flag and placement kept).
  void BuildInto(PolyMesh& mesh);

 private:
  void Commit(PolyMesh& mesh, std::optional<PivotLocation> pivot, bool weld);

  std::vector<VornEngine::Vector3> m_positions;
  std::vector<VornEngine::Vector2> m_uvs;
  FaceList m_faces;
};

// ---- Argument rules ----
// ArgumentOutOfRangeException naming the parameter unless the value is positive and finite.
void CheckSize(float value, const char* parameter);
// ArgumentOutOfRangeException naming the parameter unless the value is finite.
void CheckFinite(float value, const char* parameter);
// The value, or `minimum` with an Info log when it is below.
int RaiseCount(int value, int minimum, const char* parameter);
// The value brought into [minimum, maximum], with an Info log when it moved.
float ClampValue(float value, float minimum, float maximum, const char* parameter);

}  // namespace Plykit
