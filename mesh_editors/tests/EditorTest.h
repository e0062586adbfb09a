#pragma once
// The editors' shared fixture: a camera at (0, 0, -5) looking down +Z on a 1280 × 720 screen, and editable mesh
// objects with mesh colliders, so that taps reach them.

#include <string>

#include "mesh/model/PKMesh.h"
#include "mesh_editors/base/tests/MeshFixtures.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Color.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/physics/MeshCollider.h"
#include "platform/plykit/ShapeObjects.h"
#include "testing/EngineTest.h"

namespace Arbelt::PlykitIntegration::Fixtures {

class EditorTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SetScreen(1280, 720, 96);
    camera = VornEngine::SceneObject::Create("Camera")->AddComponent<VornEngine::Camera>();
    camera->Transform()->SetPosition({0, 0, -5});
  }

  // A collidable editable object holding the mesh, at the position.
  static Plykit::PolyMeshComponent* Editable(Plykit::PolyMesh mesh, VornEngine::Vector3 position = {},
                                             const std::string& name = "Mesh") {
    Plykit::PolyMeshComponent* package = Plykit::CreateMeshObject(std::move(mesh), name);
    PKMesh* pkMesh = package->SceneObject()->AddComponent<PKMesh>();
    package->Transform()->SetPosition(position);
    package->SceneObject()->AddComponent<VornEngine::MeshCollider>()->SetSharedMesh(pkMesh->Mesh());
    return package;
  }

  // The strip mesh of the edge overlay on the mesh's object, or null.
  static VornEngine::Mesh* Drawn(const Plykit::PolyMeshComponent& mesh) {
    auto* overlay = mesh.Transform()->Find("Edges");
    return overlay ? overlay->SceneObject()->GetComponent<VornEngine::MeshFilter>()->SharedMesh() : nullptr;
  }
  // How many strip vertices carry the colour.
  static int Lit(const VornEngine::Mesh& mesh, VornEngine::Color color) {
    int lit = 0;
    for (const VornEngine::Color& c : mesh.Colors()) lit += c == color ? 1 : 0;
    return lit;
  }
  VornEngine::Vector3 ScreenOf(VornEngine::Vector3 world) const { return camera->WorldToScreenPoint(world); }
  static void ExpectNear(VornEngine::Vector3 actual, VornEngine::Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_LT((actual - expected).Magnitude(), tolerance)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", " << expected.y
        << ", " << expected.z << ")";
  }

  VornEngine::Camera* camera = nullptr;
};

}  // namespace Arbelt::PlykitIntegration::Fixtures
