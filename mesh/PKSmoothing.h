#pragma once
// Smoothing groups on the selected faces of a mesh.

#include <memory>

#include "mesh/model/PKMesh.h"
#include "mesh_editors/base/MeshSelection.h"

namespace Arbelt::PlykitIntegration::PKSmoothing {

// The mesh's selected faces join the group (0: none); the mesh is committed.
void SetGroup(PKMesh& mesh, const MeshSelection& selection, int group);
void ClearGroup(PKMesh& mesh, const MeshSelection& selection);
// A face selection grown to every face sharing a group (0 included) with a selected face.
std::shared_ptr<MeshSelection> ExpandSelection(const MeshSelection& selection);
// The package's automatic groups by angle over the mesh's selected faces; not committed.
void ApplySmoothingGroup(PKMesh& mesh, const MeshSelection& selection, float angleThreshold);

}  // namespace Arbelt::PlykitIntegration::PKSmoothing
