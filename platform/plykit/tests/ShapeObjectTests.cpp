/*
 * Creates shapes as scene objects and checks that the editable mesh, the engine mesh and the scene
 * agree. CreateShape is run for each kind number, then the mesh is welded and committed again
 * through ToMesh and Refresh, in that order, to show that its faces survive. The fixture starts
 * the engine and registers the package's types before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/plykit/Log.h"
#include "platform/plykit/RegisterPlykitTypes.h"
#include "platform/plykit/ShapeGenerator.h"
#include "platform/plykit/ShapeObjects.h"
#include "platform/plykit/ShapeType.h"
#include "platform/plykit/VertexOperations.h"
#include "testing/EngineTest.h"

namespace Plykit {
namespace {

using VornEngine::MeshFilter;
using VornEngine::MeshRenderer;
using VornEngine::Vector3;

class ShapeObjectTests : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterPlykitTypes();
  }
  // Clears the sink while the engine is still up. StartLibraries routes the package's log to the
  // engine, so a message sent after the base class has finished would have nowhere to go.
  void TearDown() override {
    Log::SetSink({});
    EngineTest::TearDown();
  }
};

TEST_F(ShapeObjectTests, EveryKindIsANamedCommittedObjectWithTheDefaultMaterial) {
  struct Case {
    int kind;
    std::string name;
    int faces;
  };
  // Face counts of the defaults; Sprite and kinds outside the enumeration are the plain box, the pipe of no
  // thickness its cylinder.
  const std::vector<Case> cases = {{0, "Cube", 6},    {1, "Stair", 16},       {2, "CurvedStair", 41},
                                   {3, "Prism", 5},   {4, "Cylinder", 26},    {5, "Plane", 1},
                                   {6, "Door", 22},   {7, "Pipe", 26},        {8, "Cone", 9},
                                   {9, "Sprite", 6},  {10, "Arch", 38},       {11, "Sphere", 320},
                                   {12, "Torus", 192}, {13, "13", 6},         {-1, "-1", 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PolyMeshComponent* component = CreateShape(c.kind);
    ASSERT_NE(component, nullptr);
    VornEngine::SceneObject* object = component->SceneObject();
    EXPECT_EQ(object->Name(), c.name);
    EXPECT_EQ(object->Transform()->Parent(), nullptr);
    // A reference to the component's own mesh, so the checks after the weld see the changed mesh.
    const PolyMesh& mesh = component->Mesh();
    EXPECT_EQ(mesh.FaceCount(), c.faces);
    std::vector<VornEngine::Material*> materials = object->GetComponent<MeshRenderer>()->SharedMaterials();
    EXPECT_EQ(materials, std::vector<VornEngine::Material*>{PolyMeshComponent::DefaultMaterial()});
    VornEngine::Mesh* engineMesh = object->GetComponent<MeshFilter>()->SharedMesh();
    ASSERT_NE(engineMesh, nullptr);
    EXPECT_EQ(engineMesh, component->EngineMesh());
    EXPECT_EQ(engineMesh->Vertices(), mesh.Positions());
    EXPECT_EQ(engineMesh->Normals(), mesh.Normals());

    // The shape path welds every index at 0.0001 and commits: faces keep their number, order and triangles.
    std::vector<const Face*> before;
    std::vector<size_t> triangles;
    std::vector<int> all;
    for (const auto& face : mesh.Faces()) {
      before.push_back(face.get());
      triangles.push_back(face->Indexes().size());
      // Indexes repeat the corners that a face's triangles share, so the weld is given duplicates:
      // a cube lists 36 entries for its 24 vertices.
      all.insert(all.end(), face->Indexes().begin(), face->Indexes().end());
    }
    WeldVertices(component->Mesh(), all, 0.0001f);
    component->ToMesh(Topology::Triangles);
    component->Refresh(RefreshMask::All);
    ASSERT_EQ(mesh.FaceCount(), c.faces);
    for (int k = 0; k < mesh.FaceCount(); ++k) {
      // Compares addresses: welding and committing must keep the same Face objects in the same
      // order, not replace them with equal ones.
      EXPECT_EQ(mesh.Faces()[k].get(), before[k]);
      EXPECT_EQ(mesh.Faces()[k]->Indexes().size(), triangles[k]);
    }
  }
}

TEST_F(ShapeObjectTests, ShapesTakeThePivotAndMeshObjectsTheGivenMesh) {
  PolyMeshComponent* cube = CreateShape(static_cast<int>(ShapeType::Cube), PivotLocation::FirstCorner);
  EXPECT_EQ(cube->EngineMesh()->Bounds().Min(), (Vector3{0, 0, 0}));
  EXPECT_EQ(cube->Mesh().Positions(), ShapeGenerator::Cube(PivotLocation::FirstCorner).Positions());

  PolyMeshComponent* plane = CreateMeshObject(ShapeGenerator::Plane(PivotLocation::Center, 2, 3, 1, 2), "Floor");
  EXPECT_EQ(plane->SceneObject()->Name(), "Floor");
  EXPECT_EQ(plane->Mesh().FaceCount(), 6);
  // Six faces with four corners each; neighbouring faces keep separate vertices where they meet.
  EXPECT_EQ(plane->EngineMesh()->VertexCount(), 24);
  // Both ways of creating an object must hand out the same material instance, not copies.
  EXPECT_EQ(plane->Renderer()->SharedMaterial(), cube->Renderer()->SharedMaterial());
}

}  // namespace
}  // namespace Plykit
