#pragma once
// The base of the texture drag tools: while a transform handle drags the modelling tool's pivot in UV editing mode,
// the selected faces' texture coordinates follow it. BeginDrag records every used vertex's start coordinate, its
// face's UV centre and UV transform; each Drag rewrites the coordinates from those start values, so a drag is
// always measured from where it began; EndDrag gives automatic faces back their automatic flag, aligned to the
// dragged placement. The faces are manual meanwhile so that the package's UV refresh leaves the drag alone.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "mesh/PKAutoUVConversion.h"
#include "mesh_editors/base/MeshSelection.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/plykit/PolyMeshComponent.h"

namespace Arbelt::PlykitIntegration {

class PKTextureTool {
 public:
  virtual ~PKTextureTool() = default;

  virtual void BeginDrag(const MeshSelection& selection, VornEngine::Vector3 initialPosition,
                         VornEngine::Quaternion initialRotation);
  // The pivot's world position, world rotation and local scale, passed to the other form.
  virtual void Drag(VornEngine::Transform& pivot);
  // Does nothing here; each tool computes its coordinates.
  virtual void Drag(VornEngine::Vector3 position, VornEngine::Quaternion rotation, VornEngine::Vector3 scale);
  // refreshMeshes rebuilds each mesh as triangles and refreshes it fully afterwards.
  virtual void EndDrag(bool refreshMeshes);

  // ---- The drag (set by BeginDrag, cleared by EndDrag) ----
  std::shared_ptr<MeshSelection> Selection;
  VornEngine::Vector3 InitialPosition;
  VornEngine::Quaternion InitialRotation;
  // The pivot's starting frame (position and rotation, unit scale) to world space, and back.
  VornEngine::Matrix4x4 Matrix;
  VornEngine::Matrix4x4 MatrixInv;
  // Per mesh, in the selection's order; absent while idle.
  std::optional<std::vector<VornEngine::Ref<Plykit::PolyMeshComponent>>> Meshes;
  // Per mesh: the distinct vertices of the selected faces in order of first use, and per such vertex its start
  // coordinate, the UV centre and the UV transform of the face that used it first (x scale negated for an
  // automatic face).
  std::vector<std::vector<int>> Indexes;
  std::vector<std::vector<VornEngine::Vector2>> Origins;
  std::vector<std::vector<VornEngine::Vector2>> FaceCenters;
  std::vector<std::vector<PKAutoUVConversion::UVTransform>> UVTransforms;
  // Per mesh, each selected face's manual flag before the drag, in selection order.
  std::vector<std::vector<bool>> IsManualUv;

 protected:
  // (mesh position, position j in the mesh's arrays) -> the vertex's new coordinate.
  using NewUV = std::function<VornEngine::Vector2(size_t mesh, size_t j)>;
  // Writes the new coordinates of every recorded vertex into each mesh and refreshes its selected faces' UVs;
  // nothing while idle.
  void WriteUVs(const NewUV& newUV);
  // The handedness (tangent w) at the vertex of mesh i.
  float Handedness(size_t mesh, int vertex) const;

 private:
  void ClearArrays();

  std::vector<Plykit::FaceList> m_faces;
};

}  // namespace Arbelt::PlykitIntegration
