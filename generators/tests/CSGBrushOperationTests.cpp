// The boolean operation through its own API: cubes disjoint, nested and overlapping, scaled and rotated operands,
// empty operands, an unknown operation and the refusals.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <vector>

#include "generators/CSGBrush.h"
#include "generators/CSGBrushOperation.h"
#include "generators/tests/CsgTestMeshes.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Mesh.h"
#include "testing/EngineTest.h"

namespace {

using LibCSG::CSGBrush;
using LibCSG::CSGBrushOperation;
using LibCSG::Operation;
using Tavrin::Testing::IsClosed;
using Tavrin::Testing::MakeCubeMesh;
using Tavrin::Testing::SignedVolume;
using VornEngine::Mesh;
using VornEngine::Vector3;

constexpr float kSnap = 1e-5f;

class CSGBrushOperationTest : public Tavrin::Testing::EngineTest {
 protected:
  // Brushes A and B over new objects, A from a with submesh offset 0, B from b offset by A's one material.
  void Load(Mesh* a, Mesh* b) {
    brushA = std::make_unique<CSGBrush>("A");
    brushB = std::make_unique<CSGBrush>("B");
    if (a) brushA->build_from_mesh(*a, 0);
    if (b) brushB->build_from_mesh(*b, 1);
  }
  Mesh* Run(Operation operation) {
    CSGBrush result("Result");
    EXPECT_TRUE(CSGBrushOperation::merge_brushes(operation, *brushA, *brushB, result, kSnap));
    return result.getMesh();
  }

  std::unique_ptr<CSGBrush> brushA;
  std::unique_ptr<CSGBrush> brushB;
};

struct CubeCase {
  const char* name;
  float sideB;
  Vector3 centreB;
  float unionVolume;
  float intersectionVolume;
  float subtractionVolume;
  bool manifold = true;  // cubes sharing only an edge give an edge of four faces
};

TEST_F(CSGBrushOperationTest, UnitCubesDisjointNestedAndOverlappingUnderEachOperation) {
  const CubeCase cases[] = {
      {"disjoint", 1.0f, {3, 0, 0}, 2.0f, 0.0f, 1.0f},
      {"nested", 0.5f, {0, 0, 0}, 1.0f, 0.125f, 0.875f},
      {"overlapping", 1.0f, {0.5f, 0.5f, 0.5f}, 1.875f, 0.125f, 0.875f},
      {"overlapping on one axis", 1.0f, {0.5f, 0.0f, 0.0f}, 1.5f, 0.5f, 0.5f},
      {"touching by a face", 1.0f, {1, 0, 0}, 2.0f, 0.0f, 1.0f},
      {"touching by an edge", 1.0f, {1, 1, 0}, 2.0f, 0.0f, 1.0f, false},
      {"touching by a corner", 1.0f, {1, 1, 1}, 2.0f, 0.0f, 1.0f},
  };
  for (const CubeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Load(MakeCubeMesh(), MakeCubeMesh(c.sideB, c.centreB));
    Mesh* sum = Run(Operation::OPERATION_UNION);
    Mesh* common = Run(Operation::OPERATION_INTERSECTION);
    Mesh* difference = Run(Operation::OPERATION_SUBTRACTION);
    EXPECT_NEAR(SignedVolume(*sum), c.unionVolume, 1e-4f);
    EXPECT_NEAR(SignedVolume(*common), c.intersectionVolume, 1e-4f);
    EXPECT_NEAR(SignedVolume(*difference), c.subtractionVolume, 1e-4f);
    EXPECT_TRUE(!c.manifold || IsClosed(*sum));
    EXPECT_TRUE(IsClosed(*difference));
  }
}

// Turned operands whose cuts reach the same corner from both sides of it (the two computations differ in their last
// bits and used to fall into neighbouring weld cells, leaving cracks), or end a cut on another face's edge (a corner
// on an edge it does not split, with a sliver on one line beside it), or run a hair from a face's corner (the cut
// split the face past that corner, folding it over, or took two edges meeting at a ten-thousandth of a radian for
// parallel and dropped the face between them), or compute one crossing of the cut twice a few snap distances apart,
// or send the inside test's ray past an edge of the other operand, or keep a sliver together with its own reverse
// (the same corners wound the other way, from the cut or from the splits after it), or leave an edge shorter than
// the collapse distance with two faces running each way along it, or split a face after the last pass that drops
// slivers into one thinner than the snap inside the closed surface (a sliver whose far corner lies on its longest
// edge, or a needle whose short edge is too long to collapse), or leave a sliver or a hole of three or four corners a
// few snaps wide whose corners lie too far apart to weld, or a shell of four slivers closed on itself that meets the
// surface along one edge of the cut, or split faces at the cut's corners into new slivers after the pass that drops
// them, or leave a hole of four corners whose short diagonal is an edge of the surface already, or cut a face into
// pieces so small, far from its plane's origin, that the area test took one for clockwise and dropped it, or start a
// cut at a sliver's far corner a snap distance from the edge across (the edge was split beside the corner and the
// faces between folded). Every result is a closed solid without a triangle thinner than the snap distance, and the
// volumes add up.
TEST_F(CSGBrushOperationTest, TurnedOperandsGiveClosedSolidsWhoseVolumesAddUp) {
  struct Case {
    const char* name;
    bool sphereA;
    bool sphereB;
    Vector3 position;
    Vector3 euler;
  };
  const Case cases[] = {
      {"cube", false, false, {-0.365484655f, 0.526454091f, 0.0976306945f}, {133.6082f, 349.207184f, 18.0065098f}},
      {"sphere", false, true, {0.0397983342f, -0.362938941f, 0.230252564f}, {104.26667f, 113.585632f, 51.16325f}},
      {"sphere near an edge", false, true, {-0.423925728f, 0.547842801f, 0.107166626f},
       {93.9524307f, 251.91301f, 83.1655502f}},
      {"sphere ending cuts on edges", false, true, {-0.0625277683f, -0.0369137786f, 0.490314633f},
       {34.6220131f, 105.701096f, 325.213257f}},
      {"cube cut at a small angle to an edge", false, false, {-0.331105649f, 0.0531262159f, 0.0898351073f},
       {150.629974f, 61.0285416f, 6.89639711f}},
      {"sphere cut at a small angle to an edge", false, true, {-0.482655197f, -0.436955363f, -0.241704702f},
       {169.82579f, 174.931946f, 122.301872f}},
      {"spheres cut a hair from a corner", true, true, {0.197508931f, -0.288514674f, -0.150960118f},
       {19.8461266f, 279.173706f, 143.165039f}},
      {"sphere crossed twice a few snaps apart", false, true, {0.165237367f, -0.00451770425f, -0.0959390104f},
       {349.894073f, 311.791504f, 46.1232834f}},
      {"cube crossed twice a few snaps apart", true, false, {0.143501163f, 0.244076192f, -0.451446235f},
       {113.410881f, 312.118713f, 213.197144f}},
      {"spheres with a junction at a face's far corner", true, true, {0.116685092f, 0.105103254f, -0.266333878f},
       {114.920563f, 36.7082138f, 320.586151f}},
      {"sphere piece whose ray passes by a cube's edge", false, true, {-0.171955109f, 0.166138172f, -0.43222028f},
       {293.626923f, 139.148697f, 302.979034f}},
      {"sphere sliver kept with its reverse", false, true, {0.040779531f, 0.258658588f, 0.252706647f},
       {17.2145271f, 217.853516f, 326.076202f}},
      {"sphere slivers split onto their reverses", false, true, {-0.136099666f, 0.0092561245f, -0.194902092f},
       {66.0593796f, 217.291077f, 278.003296f}},
      {"cube cut leaving a short edge four faces share", true, false, {0.16083914f, 0.304151297f, 0.195152044f},
       {267.21344f, 74.7784958f, 144.67218f}},
      {"cubes whose cut leaves a sliver on a cube's face between two cut corners", false, false,
       {-0.0967795253f, 0.149134457f, 0.258746922f}, {75.1646652f, 258.094452f, 268.009735f}},
      {"cube cut leaving a needle of two corners 245 snaps apart", true, false,
       {0.270184875f, -0.432213247f, -0.057497263f}, {288.781189f, 223.000443f, 275.415283f}},
      {"cube piece kept as a sliver too wide to drop over the faces that close the sphere", true, false,
       {0.492876172f, 0.445569754f, -0.187168241f}, {165.507019f, 265.502808f, 49.1144562f}},
      {"sphere cut leaving a hole too thin to split into on a cube's face", false, true,
       {0.120510936f, -0.420667887f, -0.00789281726f}, {167.416809f, 188.487473f, 277.777832f}},
      {"sphere cut leaving a hole of three corners a few hundred snaps apart", false, true,
       {0.0560347438f, 0.0113018751f, 0.163856864f}, {315.927185f, 151.689102f, 328.575104f}},
      {"spheres cut leaving a hole of four corners beside a sliver", true, true,
       {-0.144917578f, -0.0525963902f, -0.0654858053f}, {289.462769f, 77.3159027f, 142.627808f}},
      {"spheres cut leaving a shell of slivers on an edge of the cut", true, true,
       {0.483555317f, -0.416116089f, -0.132748425f}, {347.910309f, 12.9221935f, 153.294968f}},
      {"spheres whose junction splits leave faces thinner than the snap beside the cut", true, true,
       {0.315739453f, -0.185845047f, -0.127496511f}, {329.962189f, 179.287659f, 338.290619f}},
      {"spheres cut leaving a hole of four corners whose diagonal is a short edge", true, true,
       {0.134099185f, 0.195609927f, 0.179823399f}, {273.440887f, 338.589569f, 185.593796f}},
      {"sphere cut leaving a hole of four corners on a cube's face whose diagonal is a short edge", false, true,
       {-0.0483466983f, 0.363383055f, 0.419624925f}, {203.152771f, 199.813644f, 141.051865f}},
      {"cube face cut into pieces a few ten-thousandths wide around the sphere's pole", true, false,
       {0.157372355f, -0.110613734f, 0.410024226f}, {272.364258f, 328.603485f, 297.840912f}},
      {"spheres cut from a sliver's far corner a snap from the edge across", true, true,
       {0.0805907249f, 0.144034982f, 0.199117124f}, {61.6160316f, 106.683296f, 42.55616f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Mesh* a = c.sphereA ? Tavrin::Testing::MakeSphereMesh(12, 0.6f) : MakeCubeMesh();
    Mesh* b = c.sphereB ? Tavrin::Testing::MakeSphereMesh(12, 0.6f) : MakeCubeMesh();
    const float volumeA = SignedVolume(*a);
    const float volumeB = SignedVolume(*b);
    Load(a, b);
    brushB->obj->Transform()->SetPosition(c.position);
    brushB->obj->Transform()->SetEulerAngles(c.euler);
    Mesh* sum = Run(Operation::OPERATION_UNION);
    Mesh* common = Run(Operation::OPERATION_INTERSECTION);
    Mesh* difference = Run(Operation::OPERATION_SUBTRACTION);
    for (const Mesh* result : {sum, common, difference}) {
      EXPECT_TRUE(IsClosed(*result));
      EXPECT_EQ(Tavrin::Testing::ThinTriangleCount(*result, kSnap), 0);
    }
    EXPECT_NEAR(SignedVolume(*common) + SignedVolume(*difference), volumeA, 1e-4f);
    EXPECT_NEAR(SignedVolume(*sum), volumeA + volumeB - SignedVolume(*common), 1e-4f);
  }
}

// Finely split spheres (8,064 triangles each, B turned 20 degrees about the diagonal and moved): the junction splits
// of the first round left slivers, and the intersection and subtraction were open with three thin triangles.
TEST_F(CSGBrushOperationTest, FinelySplitSpheresGiveClosedSolidsWhoseVolumesAddUp) {
  Mesh* sphere = Tavrin::Testing::MakeSphereMesh(64);
  Load(sphere, sphere);
  brushB->obj->Transform()->SetPosition({0.6f, 0.2f, 0.1f});
  brushB->obj->Transform()->SetRotation(VornEngine::Quaternion::AngleAxis(20.0f, Vector3(1, 1, 1) / std::sqrt(3.0f)));
  Mesh* common = Run(Operation::OPERATION_INTERSECTION);
  Mesh* difference = Run(Operation::OPERATION_SUBTRACTION);
  for (const Mesh* result : {common, difference}) {
    EXPECT_TRUE(IsClosed(*result));
    EXPECT_EQ(Tavrin::Testing::ThinTriangleCount(*result, kSnap), 0);
  }
  EXPECT_NEAR(SignedVolume(*common) + SignedVolume(*difference), SignedVolume(*sphere), 1e-4f);
}

TEST_F(CSGBrushOperationTest, DisjointAndNestedCubesKeepWholeFacesFromTheRightOperands) {
  Load(MakeCubeMesh(), MakeCubeMesh(1.0f, {3, 0, 0}));
  EXPECT_EQ(Tavrin::Testing::TriangleCount(*Run(Operation::OPERATION_UNION)), 24);
  EXPECT_EQ(Tavrin::Testing::TriangleCount(*Run(Operation::OPERATION_INTERSECTION)), 0);
  Mesh* difference = Run(Operation::OPERATION_SUBTRACTION);
  EXPECT_EQ(Tavrin::Testing::TriangleCount(*difference), 12);
  EXPECT_EQ(difference->SubMeshCount(), 1);

  // B inside A, touching nothing: the subtraction keeps B turned inside out as a cavity, in its own submesh.
  Load(MakeCubeMesh(), MakeCubeMesh(0.5f));
  Mesh* cavity = Run(Operation::OPERATION_SUBTRACTION);
  EXPECT_EQ(Tavrin::Testing::TriangleCount(*cavity), 24);
  ASSERT_EQ(cavity->SubMeshCount(), 2);
  EXPECT_EQ(cavity->GetTriangles(1).size(), 36u);
  Mesh* common = Run(Operation::OPERATION_INTERSECTION);
  ASSERT_EQ(common->SubMeshCount(), 2);
  EXPECT_TRUE(common->GetTriangles(0).empty());
  EXPECT_NEAR(SignedVolume(*common), 0.125f, 1e-6f);
}

TEST_F(CSGBrushOperationTest, OverlapResultHasSubmeshesFromBothOperandsAndUVs) {
  Load(MakeCubeMesh(), MakeCubeMesh(1.0f, {0.5f, 0.5f, 0.5f}));
  Mesh* sum = Run(Operation::OPERATION_UNION);
  ASSERT_EQ(sum->SubMeshCount(), 2);
  EXPECT_FALSE(sum->GetTriangles(0).empty());
  EXPECT_FALSE(sum->GetTriangles(1).empty());
  EXPECT_EQ(sum->Uv().size(), static_cast<std::size_t>(sum->VertexCount()));
  EXPECT_EQ(sum->Normals().size(), static_cast<std::size_t>(sum->VertexCount()));
  for (const auto& uv : sum->Uv()) {
    EXPECT_GE(uv.x, -1e-5f);
    EXPECT_LE(uv.x, 1.0f + 1e-5f);
  }
}

TEST_F(CSGBrushOperationTest, ResultIsInALocalSpaceTimesItsScaleAndBIsMappedThroughBothTransforms) {
  Load(MakeCubeMesh(), MakeCubeMesh());
  brushA->obj->Transform()->SetLocalScale({2, 1, 0.5f});
  brushA->obj->Transform()->SetPosition({5, 0, 0});
  // B: a unit cube scaled by 0.5, turned 45 degrees about y, at A's world +x face.
  brushB->obj->Transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
  brushB->obj->Transform()->SetRotation(VornEngine::Quaternion::AngleAxis(45.0f, {0, 1, 0}));
  brushB->obj->Transform()->SetPosition({6, 0, 0});
  Mesh* difference = Run(Operation::OPERATION_SUBTRACTION);
  // A's world box is 2 x 1 x 0.5 (volume 1); result coordinates carry that scale.
  float maxX = -1e9f;
  float maxZ = -1e9f;
  for (const Vector3& v : difference->Vertices()) {
    maxX = std::max(maxX, v.x);
    maxZ = std::max(maxZ, v.z);
  }
  EXPECT_NEAR(maxX, 1.0f, 1e-5f);
  EXPECT_NEAR(maxZ, 0.25f, 1e-5f);
  // What the subtraction removes is what the intersection keeps.
  Mesh* common = Run(Operation::OPERATION_INTERSECTION);
  EXPECT_NEAR(SignedVolume(*difference) + SignedVolume(*common), 1.0f, 1e-4f);
  EXPECT_TRUE(IsClosed(*difference));
  EXPECT_TRUE(IsClosed(*common));
}

TEST_F(CSGBrushOperationTest, EmptyOperandsAndAnUnknownOperation) {
  Load(MakeCubeMesh(), nullptr);
  EXPECT_EQ(Tavrin::Testing::TriangleCount(*Run(Operation::OPERATION_UNION)), 12);
  EXPECT_EQ(Tavrin::Testing::TriangleCount(*Run(Operation::OPERATION_SUBTRACTION)), 12);
  Mesh* none = Run(Operation::OPERATION_INTERSECTION);
  EXPECT_EQ(none->VertexCount(), 0);
  EXPECT_EQ(none->SubMeshCount(), 0);

  Load(nullptr, MakeCubeMesh());
  EXPECT_EQ(Tavrin::Testing::TriangleCount(*Run(Operation::OPERATION_UNION)), 12);
  EXPECT_EQ(Tavrin::Testing::TriangleCount(*Run(Operation::OPERATION_SUBTRACTION)), 0);
  EXPECT_EQ(Tavrin::Testing::TriangleCount(*Run(Operation::OPERATION_INTERSECTION)), 0);

  Load(MakeCubeMesh(), MakeCubeMesh(1.0f, {0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(Run(static_cast<Operation>(7))->SubMeshCount(), 0);
}

TEST_F(CSGBrushOperationTest, RunningAgainGivesTheSameFloats) {
  Load(MakeCubeMesh(), MakeCubeMesh(1.0f, {0.3f, 0.45f, 0.2f}));
  brushB->obj->Transform()->SetRotation(VornEngine::Quaternion::AngleAxis(20.0f, {1, 1, 1}));
  const std::vector<Vector3> first = Run(Operation::OPERATION_SUBTRACTION)->Vertices();
  const std::vector<Vector3> second = Run(Operation::OPERATION_SUBTRACTION)->Vertices();
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(std::memcmp(&first[i], &second[i], sizeof(Vector3)), 0) << i;
  }
}

TEST_F(CSGBrushOperationTest, NonFiniteInputIsRefusedWithOneWarningAndTheResultUnchanged) {
  struct Case {
    const char* name;
    bool nanVertex;
    bool zeroScaleA;
    bool destroyB;
    const char* reason;
  };
  const Case cases[] = {
      {"NaN vertex", true, false, false, "not finite"},
      {"zero-scaled A", false, true, false, "not finite"},
      {"B's object gone", false, false, true, "gone"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load(MakeCubeMesh(), MakeCubeMesh(1.0f, {0.5f, 0.5f, 0.5f}));
    if (c.nanVertex) brushA->faces[3].vertices[1].y = std::numeric_limits<float>::quiet_NaN();
    if (c.zeroScaleA) brushA->obj->Transform()->SetLocalScale({1, 0, 1});
    if (c.destroyB) VornEngine::Object::DestroyImmediate(brushB->obj.Get());
    CSGBrush result("Result");
    result.faces.resize(2);
    EXPECT_FALSE(CSGBrushOperation::merge_brushes(Operation::OPERATION_UNION, *brushA, *brushB, result, kSnap));
    EXPECT_EQ(result.faces.size(), 2u);
    EXPECT_TRUE(TakeLog(VornEngine::LogType::Warning, c.reason));
    EXPECT_EQ(TakeAllLogs(VornEngine::LogType::Warning), 0);
  }
}

}  // namespace
