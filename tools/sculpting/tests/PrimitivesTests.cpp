/*
 * Tests the procedural shapes at three levels: the static builders called directly, the component
 * that shows their meshes on an object, and the choice of default shader. The builder tests
 * compare exact vertex and index counts, then positions, winding and normals, and pass most meshes
 * through one shared check for well-formedness. The component tests advance frames with Tick and
 * watch which mesh the filter shows, first alone and then with a sculpting model attached, which
 * stops the per-frame rebuild. Expected numbers depend on each builder's vertex layout, so a
 * change in vertex order breaks them even if the shape looks the same.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/LogType.h"
#include "platform/engine/SceneManager.h"
#include "platform/graphics/GraphicsSettings.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/RenderPipelineAsset.h"
#include "platform/graphics/Shader.h"
#include "tools/sculpting/CarvixGeometry.h"
#include "tools/sculpting/Carvix_ProceduralPrimitives.h"
#include "tools/sculpting/MeshReference.h"
#include "tools/sculpting/tests/SculptFixture.h"

namespace Carvix {
namespace {

using namespace Carvix::Geometry;
using VornEngine::LogType;
using VornEngine::Mesh;
using VornEngine::Vector3;

class PrimitivesTest : public Testing::SculptFixture {
 protected:
  // Every index names a vertex, every normal is a finite unit vector and every UV lies in 0..1.
  static void ExpectWellFormed(const Mesh& mesh, const std::string& name) {
    // The assertions below return from this helper only, so a failed mesh ends its own check while
    // the calling test goes on to its next shape.
    const int count = mesh.VertexCount();
    for (int index : mesh.Triangles()) {
      ASSERT_TRUE(index >= 0 && index < count) << name << ": index " << index;
    }
    // The size must match before the values count: the loop alone would pass on a mesh with no
    // normals at all.
    ASSERT_EQ(static_cast<int>(mesh.Normals().size()), count) << name;
    for (const Vector3& n : mesh.Normals()) {
      ASSERT_TRUE(std::isfinite(n.x) && std::isfinite(n.y) && std::isfinite(n.z)) << name;
      ASSERT_NEAR(n.Magnitude(), 1.0f, 1e-4f) << name;
    }
    ASSERT_EQ(static_cast<int>(mesh.Uv().size()), count) << name;
    for (const auto& uv : mesh.Uv()) {
      // The bounds have no tolerance, unlike the normal's length above, so a UV that rounds just
      // past 1 fails. A NaN fails too, since its comparisons are false.
      ASSERT_TRUE(uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1) << name << ": uv " << uv.x << ", " << uv.y;
    }
  }
  // The object with a mesh component and the primitives, no model.
  Carvix_ProceduralPrimitives* Primitives(const std::string& name = "Shape") {
    // The filter goes on before the primitives component, and callers rely on
    // primitives->meshFilter being linked as soon as this returns, before any Tick.
    auto* object = VornEngine::SceneObject::Create(name);
    object->AddComponent<VornEngine::MeshRenderer>();
    object->AddComponent<VornEngine::MeshFilter>();
    return object->AddComponent<Carvix_ProceduralPrimitives>();
  }
  static Mesh* Shown(const Carvix_ProceduralPrimitives& primitives) { return primitives.meshFilter->SharedMesh(); }
};

TEST_F(PrimitivesTest, CountsFollowTheClampedParameters) {
  struct Case {
    std::string name;
    // A function rather than a finished mesh, so each shape is built inside the loop, right before
    // its own checks and its look at the log.
    std::function<Mesh*()> build;
    int vertices;
    // Counts triangles, not indices; the loop multiplies by 3 to compare with the index list.
    int triangles;
  };
  // The counts follow from the clamped parameters. A plane of n has n² vertices and 2(n-1)²
  // triangles, so 3 gives 9 and 8; a cube is six such faces. A sphere or torus of s × t repeats
  // its seam row and column: (s+1)(t+1) vertices and 2st triangles, so 3 × 3 gives 16 and 18. A
  // cone of n has 4n+4 vertices and 4n triangles, so 18 gives 76 and 72.
  const std::vector<Case> cases{
      {"plane 0 is raised to 2", [] { return CarvixGeometry_Plane::GetPrimitive(0, 1, 1, "P"); }, 4, 2},
      {"plane 2", [] { return CarvixGeometry_Plane::GetPrimitive(2, 1, 1, "P"); }, 4, 2},
      {"plane 3", [] { return CarvixGeometry_Plane::GetPrimitive(3, 1, 1, "P"); }, 9, 8},
      {"plane 500 is capped at 200", [] { return CarvixGeometry_Plane::GetPrimitive(500, 1, 1, "P"); }, 40000,
       2 * 199 * 199},
      {"cube 1 is raised to 2", [] { return CarvixGeometry_Cube::GetPrimitive(1, 1, 1, 1, "C"); }, 24, 12},
      {"cube 8", [] { return CarvixGeometry_Cube::GetPrimitive(8, 1, 1, 1, "C"); }, 384, 6 * 98},
      {"cube 300 needs the large index format", [] { return CarvixGeometry_Cube::GetPrimitive(300, 1, 1, 1, "C"); },
       240000, 12 * 199 * 199},
      {"sphere 2 × 2 is raised to 3 × 3", [] { return CarvixGeometry_Sphere::GetPrimitive(2, 2, 1, 360, 180, "S"); },
       16, 18},
      {"sphere 32 × 16", [] { return CarvixGeometry_Sphere::GetPrimitive(32, 16, 1, 360, 180, "S"); }, 33 * 17,
       2 * 32 * 16},
      {"half a sphere", [] { return CarvixGeometry_Sphere::GetPrimitive(8, 4, 1, 180, 90, "S"); }, 45, 64},
      {"sphere 999 is capped", [] { return CarvixGeometry_Sphere::GetPrimitive(999, 4, 1, 360, 180, "S"); }, 201 * 5,
       2 * 200 * 4},
      {"torus 0 × 3 is raised", [] { return CarvixGeometry_Torus::GetPrimitive(0, 3, 1, 0.3f, "T"); }, 16, 18},
      {"torus 24 × 24", [] { return CarvixGeometry_Torus::GetPrimitive(24, 24, 1, 0.3f, "T"); }, 625, 1152},
      {"torus 300 × 300 is capped", [] { return CarvixGeometry_Torus::GetPrimitive(300, 300, 1, 0.3f, "T"); },
       201 * 201, 2 * 200 * 200},
      {"cone 3", [] { return CarvixGeometry_Cone::GetPrimitive(3, 1, 0.1f, 0.7f, "K"); }, 16, 12},
      {"cone 1 is raised to 3", [] { return CarvixGeometry_Cone::GetPrimitive(1, 1, 0.1f, 0.7f, "K"); }, 16, 12},
      {"cone 18", [] { return CarvixGeometry_Cone::GetPrimitive(18, 1, 0.1f, 0.7f, "K"); }, 76, 72},
      {"cone 250 is capped", [] { return CarvixGeometry_Cone::GetPrimitive(250, 1, 0.1f, 0.7f, "K"); }, 804, 800},
  };
  for (const Case& c : cases) {
    Mesh* mesh = c.build();
    EXPECT_EQ(mesh->VertexCount(), c.vertices) << c.name;
    EXPECT_EQ(static_cast<int>(mesh->Triangles().size()), 3 * c.triangles) << c.name;
    ExpectWellFormed(*mesh, c.name);
    // Matters most for the capped cube: its 240,000 vertices are beyond what 16-bit indices can
    // address.
    EXPECT_FALSE(TakeLog(LogType::Error, "refused")) << c.name;
  }
}

// Each shape faces outwards: the normal at a point away from any seam points away from the shape's centre.
TEST_F(PrimitivesTest, ShapesFaceOutwardsInTheirVertexOrder) {
  Mesh* plane = CarvixGeometry_Plane::GetPrimitive(3, 2, 4, "Plane");
  EXPECT_EQ(plane->Name(), "Plane");
  EXPECT_EQ(plane->Vertices()[1], (Vector3{0, 0, -1}));  // row 0, column 1: x = 0 · 4, z = -0.5 · 2
  // Row 1, column 0 is index 1 · 3 + 0. The second argument spans z and the third spans x, so x is
  // -0.5 · 4 = -2; with the two swapped it would be -1.
  EXPECT_EQ(plane->Vertices()[3], (Vector3{-2, 0, 0}));
  const std::vector<int> triangles = plane->Triangles();
  // The first cell's two triangles. For 3, 1, 0 the edges from vertex 3 are (2, 0, -1) and (0, 0,
  // -1), whose cross product is (0, 2, 0): the order makes the plane face up.
  EXPECT_EQ(std::vector<int>(triangles.begin(), triangles.begin() + 6), (std::vector<int>{3, 1, 0, 3, 4, 1}));
  EXPECT_GT(plane->Normals()[4].y, 0.99f);

  // The centre vertex of each 3 × 3 face, 9 vertices per face.
  Mesh* cube = CarvixGeometry_Cube::GetPrimitive(3, 1, 1, 1, "Cube");
  // Also fixes the order in which the cube lays out its faces: face 2, for example, must be +z,
  // with its centre at vertex 2 · 9 + 4 = 22.
  const std::vector<Vector3> outwards{{0, 0, -1}, {1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
  for (int face = 0; face < 6; ++face) {
    const int centre = face * 9 + 4;
    EXPECT_EQ(cube->Vertices()[centre], outwards[face] * 0.5f) << "face " << face;
    EXPECT_GT(Vector3::Dot(cube->Normals()[centre], outwards[face]), 0.99f) << "face " << face;
  }

  Mesh* sphere = CarvixGeometry_Sphere::GetPrimitive(8, 8, 2, 360, 180, "Sphere");
  EXPECT_NEAR(sphere->Vertices()[0].y, 2.0f, 1e-5f);  // row 0 is the top pole
  Mesh* torus = CarvixGeometry_Torus::GetPrimitive(8, 8, 1, 0.25f, "Torus");
  Mesh* cone = CarvixGeometry_Cone::GetPrimitive(8, 2, 0.5f, 1, "Cone");
  struct Probe {
    Mesh* mesh;
    int vertex;
    // The point that "outwards" is measured from. For the torus it is the middle of the tube at
    // that ring, because the hole's centre would give the wrong direction on the tube's inner
    // side.
    Vector3 centre;
  };
  // Sphere row 4, column 2; torus ring 2, step 2 (the tube's outer side); the cone's side and its two caps.
  for (const Probe& p : {Probe{sphere, 4 * 9 + 2, {}}, Probe{torus, 2 * 9 + 2, {0, 0, 1}},
                         Probe{cone, 2 * 8 + 2 + 4, {}}, Probe{cone, 0, {0, 0, 0}}, Probe{cone, 9, {0, 0, 0}}}) {
    // A cone's slanted side does not point straight away from the origin, so the dot product need
    // only exceed 0.5, that is, lie within 60 degrees.
    const Vector3 out = (p.mesh->Vertices()[p.vertex] - p.centre).Normalized();
    EXPECT_GT(Vector3::Dot(p.mesh->Normals()[p.vertex], out), 0.5f) << p.mesh->Name() << " vertex " << p.vertex;
  }
}

// Zero sizes collapse the shape but keep every normal a finite unit vector (up where a vertex has no direction).
TEST_F(PrimitivesTest, CollapsedShapesKeepFiniteNormals) {
  Mesh* pointedCone = CarvixGeometry_Cone::GetPrimitive(6, 1, 0, 0.7f, "Cone");
  // With n = 6 the first cap takes vertices 0 to 6, and the top cap has its centre at 7 and its
  // ring at 8 to 13. A top radius of 0 puts that whole ring on the tip, at half the height of 1.
  for (int i = 6 + 2; i <= 2 * 6 + 1; ++i) EXPECT_EQ(pointedCone->Vertices()[i], (Vector3{0, 0.5f, 0})) << i;
  EXPECT_EQ(pointedCone->Normals()[6 + 1], Vector3::up);
  ExpectWellFormed(*pointedCone, "pointed cone");
  ExpectWellFormed(*CarvixGeometry_Cone::GetPrimitive(6, 0, 0.5f, 0.5f, "Cone"), "flat cone");
  ExpectWellFormed(*CarvixGeometry_Sphere::GetPrimitive(6, 6, 0, 360, 180, "Sphere"), "point sphere");
  // Here the radius is kept but both angles are 0, so the vertices coincide for a different reason
  // than in the point sphere above.
  ExpectWellFormed(*CarvixGeometry_Sphere::GetPrimitive(6, 6, 1, 0, 0, "Sphere"), "sphere without span");
  ExpectWellFormed(*CarvixGeometry_Plane::GetPrimitive(4, 0, 0, "Plane"), "point plane");
}

TEST_F(PrimitivesTest, WithoutAModelAChangedFieldShowsInTheNextFrameAndOldMeshesGo) {
  Carvix_ProceduralPrimitives* primitives = Primitives();
  ASSERT_TRUE(primitives->meshFilter);
  Tick();
  // A Ref tests false once its mesh is destroyed, which is how the checks below see that a
  // replaced mesh has gone.
  VornEngine::Ref<Mesh> first = Shown(*primitives);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Name(), "Plane");
  EXPECT_EQ(first->VertexCount(), 64);
  primitives->primitiveType = PrimitiveType::Torus;
  primitives->priv_torusSegments = 4;
  primitives->priv_torusStack = 4;
  Tick();
  EXPECT_EQ(Shown(*primitives)->Name(), "Torus");
  EXPECT_EQ(Shown(*primitives)->VertexCount(), 25);
  EXPECT_FALSE(first);  // destroyed, not left behind
  VornEngine::Ref<Mesh> second = Shown(*primitives);
  Tick(3, 1.0f / 30.0f);
  // No field changed during these frames, yet the mesh was replaced: the rebuild runs by frame and
  // does not wait for a change.
  EXPECT_FALSE(second);
  EXPECT_TRUE(Shown(*primitives));

  // Turning the flag off ends the rebuilding, so the same mesh object must still be shown after
  // the next frame.
  primitives->updateEveryFrame = false;
  VornEngine::Ref<Mesh> kept = Shown(*primitives);
  Tick();
  EXPECT_EQ(Shown(*primitives), kept.Get());
}

TEST_F(PrimitivesTest, AModelLinksItselfAndEachBuildRegistersItAfresh) {
  Carvix_ProceduralPrimitives* primitives = Primitives();
  Tick();
  Carvix_Model* model = Sculptable(primitives->SceneObject());
  EXPECT_EQ(primitives->model.Get(), model);
  // With a model the frame no longer rebuilds: the sculpted mesh stays.
  Mesh* sculpted = Shown(*primitives);
  primitives->primitiveType = PrimitiveType::Cube;
  Tick(3, 1.0f / 30.0f);
  EXPECT_EQ(Shown(*primitives), sculpted);
  // Still the plane's 8 × 8 vertices, although the type field already says cube.
  EXPECT_EQ(Working(*model).size(), 64u);

  // Puts a step of the plane in the history, so that the build below has something to clear.
  model->RecordHistory(false, false);
  ASSERT_EQ(model->historyRecords.size(), 1u);
  primitives->priv_sphereSegments = 6;
  primitives->priv_sphereStack = 5;
  // An explicit build works even with a model attached. It also stores the given type in the
  // field, and 6 × 5 segments give 7 · 6 = 42 vertices, a count unlike the plane's 64, so stale
  // data would show in the checks below.
  primitives->ProceduralPrimitives_Generate(PrimitiveType::Sphere);
  ASSERT_TRUE(SeamsDone(*model));
  EXPECT_EQ(primitives->primitiveType, PrimitiveType::Sphere);
  EXPECT_EQ(Working(*model).size(), 42u);
  ASSERT_NE(model->initialModelData, nullptr);
  EXPECT_EQ(model->initialModelData->m_vertices.size(), 42u);
  ASSERT_TRUE(model->meshCollider);
  EXPECT_EQ(model->meshCollider->SharedMesh()->VertexCount(), 42);
  EXPECT_TRUE(model->historyRecords.empty());
  // The plane's step is gone: undoing leaves the sphere.
  model->UndoHistory();
  // With an empty history the undo must change nothing, neither the working vertices nor the shown
  // mesh.
  EXPECT_EQ(Working(*model).size(), 42u);
  EXPECT_EQ(Shown(*primitives)->VertexCount(), 42);
}

TEST_F(PrimitivesTest, TheFactoryMakesALitPlaneObject) {
  VornEngine::SceneObject* object = Carvix_ProceduralPrimitives::ProceduralPrimitives_Generate();
  EXPECT_EQ(object->Name(), "ProceduralPrimitive");
  auto* primitives = object->GetComponent<Carvix_ProceduralPrimitives>();
  ASSERT_NE(primitives, nullptr);
  // No Tick has run since the factory returned, so the plane must have been built within the call
  // itself.
  EXPECT_EQ(Shown(*primitives)->Name(), "Plane");
  const VornEngine::Material* material = object->GetComponent<VornEngine::MeshRenderer>()->SharedMaterial();
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->Shader(), VornEngine::Shader::Find("Standard"));
}

// A scene's builder runs before the scene starts its components: a build there still reaches the mesh component.
TEST_F(PrimitivesTest, TheFactoryBuildsInsideASceneBuilder) {
  VornEngine::SceneManager::Register("Primitives", [] { Carvix_ProceduralPrimitives::ProceduralPrimitives_Generate(); });
  VornEngine::SceneManager::LoadScene("Primitives");
  VornEngine::SceneObject* object = VornEngine::SceneObject::Find("ProceduralPrimitive");
  ASSERT_NE(object, nullptr);
  // Read from the object's own filter rather than through the primitives component, and again
  // without a Tick after the load.
  const Mesh* shown = object->GetComponent<VornEngine::MeshFilter>()->SharedMesh();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->Name(), "Plane");
}

TEST_F(PrimitivesTest, TheDefaultShaderFallsBackUnlessThePipelineHasItsOwn) {
  using MeshReference::GetProperPipelineDefaultShader;
  using VornEngine::Shader;
  const std::string unrecognised = "render pipeline couldn't be recognized";
  EXPECT_EQ(GetProperPipelineDefaultShader(true, ""), Shader::Find("Standard"));
  EXPECT_EQ(GetProperPipelineDefaultShader(false, ""), Shader::Find("Hidden/QvCommon/UnlitColor"));
  EXPECT_EQ(GetProperPipelineDefaultShader(false, "Unlit/Texture"), Shader::Find("Unlit/Texture"));
  EXPECT_EQ(GetProperPipelineDefaultShader(false, "No/Such"), Shader::Find("Hidden/QvCommon/UnlitColor"));
  // With no pipeline asset set, none of the calls above may log, not even the one whose shader
  // name is unknown.
  EXPECT_FALSE(TakeLog(LogType::Log, unrecognised));

  // Neither an unknown pipeline nor a known one without its own shaders here gives more than the fallback.
  for (const char* name : {"MyCustomPipeline", "ScalableHighQuality"}) {
    auto* pipeline = VornEngine::DataAsset::Create<VornEngine::RenderPipelineAsset>();
    pipeline->SetName(name);
    VornEngine::GraphicsSettings::SetRenderPipelineAsset(pipeline);
    EXPECT_EQ(GetProperPipelineDefaultShader(true, ""), Shader::Find("Standard")) << name;
    EXPECT_EQ(GetProperPipelineDefaultShader(false, ""), Shader::Find("Hidden/QvCommon/UnlitColor")) << name;
    EXPECT_TRUE(TakeLog(LogType::Log, unrecognised)) << name;
    EXPECT_TRUE(TakeLog(LogType::Log, unrecognised)) << name;
    // Each successful TakeLog uses up one entry. The two calls above account for two, so a third
    // would mean that a call had logged twice.
    EXPECT_FALSE(TakeLog(LogType::Log, unrecognised)) << name << ": logged once a call";
  }
  // The pipeline asset is static state and would outlast this test. The loop uses EXPECT checks,
  // which do not return early, so a mismatch there still reaches this reset.
  VornEngine::GraphicsSettings::SetRenderPipelineAsset(nullptr);
}

}  // namespace
}  // namespace Carvix
