#pragma once
// The shared fixture of the mesh tests: objects that carry package meshes built from the package's generators or
// from hand-placed quads.

#include <vector>

#include "mesh/model/PKMesh.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector3.h"
#include "platform/plykit/PolyMesh.h"
#include "testing/EngineTest.h"

namespace Arbelt::PlykitIntegration::Testing {

class MeshTest : public Tavrin::Testing::EngineTest {
 protected:
  // A new object holding the mesh in a package mesh component, then made editable (no import).
  static PKMesh* MakeEditable(Plykit::PolyMesh mesh, const char* name = "Mesh");
  static PKMesh* MakeCube(const char* name = "Cube");
  // Quads in outline order, each over four own vertices, grouped by position.
  static Plykit::PolyMesh Quads(const std::vector<std::vector<VornEngine::Vector3>>& outlines);
  // Two unit quads in the XY plane sharing the edge x = 1.
  static Plykit::PolyMesh TwoQuads();
  // The first outline edge of the face running between the two positions; (-1, -1) when none.
  static Plykit::Edge EdgeBetween(const Plykit::PolyMesh& mesh, int face, VornEngine::Vector3 p,
                                  VornEngine::Vector3 q);
  // Every face index lies inside the vertex list.
  static void ExpectValidIndexes(const Plykit::PolyMesh& mesh);
  // Every face's normal points away from the mesh's centre (for convex, centred meshes).
  static bool FacesPointOutward(const Plykit::PolyMesh& mesh);
};

}  // namespace Arbelt::PlykitIntegration::Testing
