#pragma once
// One picked triangle of an editable mesh: where its corners sit in the mesh's index list, their mesh-local
// positions and their UVs. The highlight and the face editor share the same instances, so a UV written through one
// is seen by the other.

#include <memory>
#include <vector>

#include "core/face_editor/TBNBasis.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace MeshTools {

class Face {
 public:
  // ---- Making ----
  // Position is the mean of the three corners.
  Face(int index, const VornEngine::Vector3& v0, const VornEngine::Vector3& v1, const VornEngine::Vector3& v2,
       const VornEngine::Vector2& uv0, const VornEngine::Vector2& uv1, const VornEngine::Vector2& uv2);
  Face(const Face& other) = default;
  Face& operator=(const Face& other) = default;

  // ---- Texture frame ----
  // A triangle whose UVs span no area uses a scale of 1 instead of dividing by zero.
  TBNBasis GetFaceTBNBasis() const;

  // ---- Fields ----
  // The position of the first corner in the mesh's index list; the corners are Index, Index + 1 and Index + 2.
  int Index;
  VornEngine::Vector3 V0;
  VornEngine::Vector3 V1;
  VornEngine::Vector3 V2;
  VornEngine::Vector3 Position;
  VornEngine::Vector2 UV0;
  VornEngine::Vector2 UV1;
  VornEngine::Vector2 UV2;
};

using FaceArray = std::vector<std::shared_ptr<Face>>;

}  // namespace MeshTools
