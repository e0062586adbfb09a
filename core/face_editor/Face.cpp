/*
 * Stores a triangle's corners and derives its texture frame by solving the edge vectors against
 * the UV differences.
 */
#include "core/face_editor/Face.h"

namespace MeshTools {

using VornEngine::Vector2;
using VornEngine::Vector3;

Face::Face(int index, const Vector3& v0, const Vector3& v1, const Vector3& v2, const Vector2& uv0, const Vector2& uv1,
           const Vector2& uv2)
    : Index(index), V0(v0), V1(v1), V2(v2), Position((v0 + v1 + v2) / 3.0f), UV0(uv0), UV1(uv1), UV2(uv2) {}

TBNBasis Face::GetFaceTBNBasis() const {
  const Vector3 e1 = V1 - V0;
  const Vector3 e2 = V2 - V0;
  const float du1 = UV1.x - UV0.x;
  const float dv1 = UV1.y - UV0.y;
  const float du2 = UV2.x - UV0.x;
  const float dv2 = UV2.y - UV0.y;
  const float det = du1 * dv2 - dv1 * du2;
  const float r = det == 0 ? 1.0f : 1.0f / det;
  TBNBasis basis;
  // Tangent follows growing V and Binormal growing U: corners (0,0,0), (1,0,0), (0,1,0) with UVs
  // (0,0), (1,0), (0,1) give (0,1,0) and (1,0,0), so Normal is (0,0,-1). None is normalized.
  basis.Tangent = (e2 * du1 - e1 * du2) * r;
  basis.Binormal = (e1 * dv2 - e2 * dv1) * r;
  basis.Normal = Vector3::Cross(basis.Tangent, basis.Binormal);
  return basis;
}

}  // namespace MeshTools
