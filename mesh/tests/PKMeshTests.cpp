/*
 * Exercises the life of an editable mesh: import from an engine mesh, rebuild from stored records,
 * capture and restore of state, edge lines for drawing, and destruction. Most of the work starts
 * when the component is added to an active object, so a test prepares the filter, renderer and
 * flags first and adds the component last. Several fast paths, such as restoring only positions or
 * rewriting only moved lines, are checked by doing the same job the slow way on a second mesh and
 * comparing the data.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "mesh/model/PKMesh.h"
#include "mesh/tests/MeshTest.h"
#include "platform/engine/Connection.h"
#include "platform/engine/LogType.h"
#include "platform/engine/ScopedFlag.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/plykit/EngineMeshes.h"
#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/ShapeGenerator.h"
#include "platform/plykit/VertexOperations.h"

namespace Arbelt::PlykitIntegration {
namespace {

using VornEngine::Vector2;
using VornEngine::Vector3;

class PKMeshTest : public Testing::MeshTest {
 protected:
  // An object with a filter and renderer holding a plain engine cube of two submeshes, not yet editable.
  VornEngine::SceneObject* EngineCubeObject(std::vector<VornEngine::Material*> materials) {
    // Faces 0 to 2 keep submesh 0 and faces 3 to 5 go to submesh 1, so a test can tell from a
    // face's number which slot it came from.
    Plykit::PolyMesh cube = Plykit::ShapeGenerator::Cube();
    for (int f = 3; f < cube.FaceCount(); ++f) cube.Faces()[f]->SetSubmeshIndex(1);
    source = VornEngine::Mesh::Create();
    Plykit::ToEngineMesh(cube.Compile(Plykit::Topology::Triangles, 2), *source);
    VornEngine::SceneObject* object = VornEngine::SceneObject::Create("Imported");
    // Filter and renderer are complete before the caller adds the editable component, because the
    // import runs during that call and reads them both.
    object->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(source.Get());
    object->AddComponent<VornEngine::MeshRenderer>()->SetSharedMaterials(materials);
    return object;
  }

  // The mesh made last: a second call replaces it, so a test has to check the first source before
  // building another object.
  VornEngine::Ref<VornEngine::Mesh> source;
};

// The object already carries a package mesh component, so there is nothing to import and the new
// component takes that one over. The event belongs to imports, which is why it stays at zero.
TEST_F(PKMeshTest, AddingToAnObjectWithAPackageMeshImportsNothingAndRaisesNoInitialized) {
  int initialized = 0;
  // The event is static and outlives the test. The scoped connection ends the subscription on
  // leaving, before the captured counter is gone.
  VornEngine::ScopedConnection connection = PKMesh::Initialized.Subscribe([&](PKMesh*) { ++initialized; });
  PKMesh* mesh = MakeCube();
  EXPECT_EQ(initialized, 0);
  EXPECT_EQ(mesh->PlykitMesh(), mesh->SceneObject()->GetComponent<Plykit::PolyMeshComponent>());
  EXPECT_EQ(mesh->Faces().size(), 6u);
}

TEST_F(PKMeshTest, ImportingLeavesTheSourceMeshAloneAndKeepsTheSubmeshMaterials) {
  auto* red = VornEngine::Material::Create(VornEngine::Shader::Find("Standard"));
  auto* blue = VornEngine::Material::Create(VornEngine::Shader::Find("Standard"));
  VornEngine::SceneObject* object = EngineCubeObject({red, blue});
  const uint64_t version = source->Version();
  int initialized = 0;
  VornEngine::ScopedConnection connection = PKMesh::Initialized.Subscribe([&](PKMesh*) { ++initialized; });

  PKMesh* mesh = object->AddComponent<PKMesh>();
  EXPECT_EQ(initialized, 1);
  // An unchanged version means nothing wrote to the source, which other objects may share; the
  // filter gets a new mesh instead.
  EXPECT_EQ(source->Version(), version);
  EXPECT_NE(object->GetComponent<VornEngine::MeshFilter>()->SharedMesh(), source.Get());
  const std::vector<PKFace> faces = mesh->Faces();
  ASSERT_EQ(faces.size(), 6u);
  for (int f = 0; f < 6; ++f) EXPECT_EQ(faces[f].SubmeshIndex, f < 3 ? 0 : 1) << f;
  EXPECT_EQ(mesh->Mesh()->SubMeshCount(), 2);

  // Submeshes drawn with one material join at its first slot.
  PKMesh* joined = EngineCubeObject({blue, blue})->AddComponent<PKMesh>();
  // Faces 3 to 5 came from submesh 1 and now read 0, because both slots had the same material.
  for (const PKFace& face : joined->Faces()) EXPECT_EQ(face.SubmeshIndex, 0);
}

// A source made only to be converted is emptied once read; the slots its submeshes had still decide the faces'.
TEST_F(PKMeshTest, AReleasingImportEmptiesTheSourceAndStillJoinsItsSlots) {
  auto* blue = VornEngine::Material::Create(VornEngine::Shader::Find("Standard"));
  // Set before the component is added, since the import happens inside that call. The flag is
  // static, and the guard puts its old value back so later tests keep their sources.
  const VornEngine::ScopedFlag release(PKMesh::m_releaseImportSources, true);
  PKMesh* joined = EngineCubeObject({blue, blue})->AddComponent<PKMesh>();
  EXPECT_EQ(source->VertexCount(), 0);
  const std::vector<PKFace> faces = joined->Faces();
  ASSERT_EQ(faces.size(), 6u);
  for (const PKFace& face : faces) EXPECT_EQ(face.SubmeshIndex, 0);
}

TEST_F(PKMeshTest, StoredRecordsRebuildThatGeometryAtTheCurrentTransform) {
  PKMesh* original = MakeCube();
  auto faces = original->Faces();
  // One face is given another slot in the copied records, so the result can be told from a plain
  // cube.
  faces[2].SubmeshIndex = 1;
  const auto positions = original->Positions();
  const auto textures = original->Textures();

  VornEngine::SceneObject* object = VornEngine::SceneObject::Create("Stored");
  // On an inactive object the component does not start yet. That leaves time to hand over faces,
  // positions and UVs, and activation then builds the mesh from them; on an active object it would
  // start before it had any records.
  object->SetActive(false);
  object->Transform()->SetPosition({3, 0, 0});
  PKMesh* stored = object->AddComponent<PKMesh>();
  stored->SetFaces(faces);
  stored->SetPositions(positions);
  stored->SetTextures(textures);
  object->SetActive(true);

  ASSERT_NE(stored->PlykitMesh(), nullptr);
  EXPECT_EQ(stored->Positions(), positions);
  EXPECT_EQ(stored->Faces()[2].SubmeshIndex, 1);
  // The rebuild takes only geometry from the records and leaves the object where it was placed.
  EXPECT_EQ(object->Transform()->Position(), Vector3(3, 0, 0));
}

// A cube has 12 edges, each shared by two faces, and each face lists its own four: 6 x 4 = 24. The
// list follows face order, so entries 0 to 3 belong to face 0 and 20 to 23 to face 5.
TEST_F(PKMeshTest, EdgesListEverySharedEdgeOncePerFace) {
  const std::vector<PKEdge> edges = MakeCube()->Edges();
  ASSERT_EQ(edges.size(), 24u);
  EXPECT_EQ(edges[0].FaceIndex, 0);
  EXPECT_EQ(edges[23].FaceIndex, 5);
}

TEST_F(PKMeshTest, AStateRoundTripKeepsTheGeometryAndRaisesChangedOnce) {
  PKMesh* mesh = MakeCube();
  mesh->Transform()->SetPosition({1, 2, 3});
  auto state = mesh->GetState(true);
  std::vector<std::pair<bool, bool>> changes;
  auto connection = mesh->Changed.Subscribe([&](bool positionsOnly, bool force) {
    changes.emplace_back(positionsOnly, force);
  });
  mesh->Subdivide();
  // Drops what the subdivision raised, so that the restore alone is counted. It must raise one
  // change, forced and not limited to positions, because the faces change from 24 back to 6.
  changes.clear();
  mesh->SetState(*state);
  EXPECT_EQ(changes, (std::vector<std::pair<bool, bool>>{{false, true}}));
  EXPECT_EQ(mesh->Positions(), state->Positions);
  EXPECT_EQ(mesh->Faces().size(), 6u);
  EXPECT_EQ(mesh->Transform()->Position(), Vector3(1, 2, 3));
}

// Undoing a move puts back only the positions and what they give, and must leave what a rebuild from the record
// leaves: positions bit for bit, UVs, normals, tangents, groups and the engine mesh.
TEST_F(PKMeshTest, RestoringAMovedStateEqualsRebuildingIt) {
  // Compares bytes, so even a 0 against a -0 counts as a difference. Sizes are compared first,
  // which keeps the byte comparison inside both arrays.
  auto same = [](const auto& a, const auto& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0;
  };
  PKMesh* moved = MakeCube();
  moved->Transform()->SetPosition({1, 2, 3});
  moved->Transform()->SetEulerAngles({10, 40, 0});
  moved->Transform()->SetLocalScale({2, 0.5f, 1});
  // Two faces share a smoothing group and one has manual UVs, so the restore has to get averaged
  // normals right as well as UVs that are kept and UVs that are computed.
  moved->PlykitMesh()->Mesh().Faces()[1]->SetSmoothingGroup(1);
  moved->PlykitMesh()->Mesh().Faces()[2]->SetSmoothingGroup(1);
  moved->PlykitMesh()->Mesh().Faces()[4]->SetManualUV(true);
  moved->Refresh(false);
  const auto state = moved->GetState(true);
  PKMesh* rebuilt = MakeCube();
  rebuilt->Subdivide();  // other faces: its restore is a whole rebuild
  rebuilt->SetState(*state);

  // Each pass moves another corner by another amount and restores the same record, so anything
  // left over from one restore would show in the next comparison.
  for (int drag = 0; drag < 3; ++drag) {
    Plykit::PolyMesh& poly = moved->PlykitMesh()->Mesh();
    // Each face has its own vertex at a corner. This widens the one vertex to all that coincide
    // with it, so the corner moves as a whole and the faces stay joined.
    std::vector<int> corner = Plykit::Coincident(poly, std::vector<int>{poly.Faces()[drag]->DistinctIndexes()[0]});
    Plykit::TranslateVertices(poly, corner, {0.1f, -0.2f, 0.3f * static_cast<float>(drag + 1)});
    moved->PlykitMesh()->ToMesh(Plykit::Topology::Triangles);
    moved->PlykitMesh()->Refresh(Plykit::RefreshMask::All);
    // The transform is moved too, since the state holds it and the restore has to bring it back.
    moved->Transform()->SetPosition({5, 5, 5});
    // Counts face edits across all meshes. If it does not move during the restore, the faces were
    // left alone and the short path was taken.
    const std::uint64_t edits = Plykit::Face::EditCount();
    moved->SetState(*state);
    EXPECT_EQ(Plykit::Face::EditCount(), edits) << "restored in place, no faces made";

    const Plykit::PolyMesh& a = moved->PlykitMesh()->Mesh();
    const Plykit::PolyMesh& b = rebuilt->PlykitMesh()->Mesh();
    EXPECT_TRUE(same(a.Positions(), state->Positions)) << drag;
    EXPECT_TRUE(same(a.Positions(), b.Positions())) << drag;
    EXPECT_TRUE(same(a.Textures(), b.Textures())) << drag;
    EXPECT_TRUE(same(a.Normals(), b.Normals())) << drag;
    EXPECT_TRUE(same(a.Tangents(), b.Tangents())) << drag;
    EXPECT_EQ(a.SharedLookup(), b.SharedLookup()) << drag;
    // The engine mesh holds its own copy of the data, so matching package meshes do not prove that
    // it was updated as well.
    const VornEngine::Mesh& engineA = *moved->Mesh();
    const VornEngine::Mesh& engineB = *rebuilt->Mesh();
    EXPECT_TRUE(same(engineA.VertexData(), engineB.VertexData())) << drag;
    EXPECT_TRUE(same(engineA.NormalData(), engineB.NormalData())) << drag;
    EXPECT_TRUE(same(engineA.TangentData(), engineB.TangentData())) << drag;
    EXPECT_TRUE(same(engineA.UVData(0), engineB.UVData(0))) << drag;
    EXPECT_EQ(moved->Transform()->Position(), Vector3(1, 2, 3));
    EXPECT_EQ(moved->Transform()->LocalScale(), Vector3(2, 0.5f, 1));
  }
}

// Each edge gets two vertices of its own, so the vertex count is twice the edge count. One more
// triangle adds 6 vertices, which takes the count from 65534 to 65540, across the limit of 16-bit
// indexes.
TEST_F(PKMeshTest, EdgeMeshSwitchesTo32BitIndexesAt65536Vertices) {
  // n triangles and one quad over own vertices: 3n + 4 edges.
  auto edgeMeshFor = [&](int triangles) {
    std::vector<Vector3> positions;
    Plykit::FaceList faces;
    for (int t = 0; t < triangles; ++t) {
      const int first = static_cast<int>(positions.size());
      positions.insert(positions.end(), {{float(t), 0, 0}, {float(t), 1, 0}, {float(t) + 1, 0, 0}});
      faces.push_back(std::make_shared<Plykit::Face>(std::vector<int>{first, first + 1, first + 2}));
    }
    const int first = static_cast<int>(positions.size());
    positions.insert(positions.end(), {{0, 0, 1}, {0, 1, 1}, {1, 1, 1}, {1, 0, 1}});
    // The quad is drawn by its four outline edges; the diagonal between its two triangles is not
    // an edge.
    faces.push_back(std::make_shared<Plykit::Face>(Plykit::QuadIndexes(first, first + 1, first + 2, first + 3)));
    PKMesh* mesh = MakeCube();
    mesh->PlykitMesh()->Mesh().Rebuild(std::move(positions), std::move(faces));
    VornEngine::Mesh* lines = VornEngine::Mesh::Create();
    mesh->BuildEdgeMesh(lines, VornEngine::Color::red, false);
    return lines;
  };
  // 3 x 10921 + 4 = 32767 edges, and twice that is 65534 vertices, which still fit.
  VornEngine::Mesh* below = edgeMeshFor(10921);  // 32767 edges
  EXPECT_EQ(below->VertexCount(), 65534);
  EXPECT_EQ(below->IndexFormat(), VornEngine::IndexFormat::UInt16);
  VornEngine::Mesh* at = edgeMeshFor(10921 + 1);  // 32770 edges
  EXPECT_EQ(at->IndexFormat(), VornEngine::IndexFormat::UInt32);
  EXPECT_EQ(at->GetTopology(0), VornEngine::MeshTopology::Lines);
  // Lines use their vertices in order, so the last index equals its own place. Cut to 16 bits,
  // 65539 would wrap to 3.
  EXPECT_EQ(at->GetIndices(0)[65539], 65539);
  EXPECT_EQ(at->Colors()[7], VornEngine::Color::red);
  EXPECT_EQ(at->Name(), "EdgeMesh" + std::to_string(at->InstanceId()));
}

TEST_F(PKMeshTest, PositionsOnlyEdgeMeshMovesOnlyTheVerticesItHas) {
  PKMesh* mesh = MakeCube();
  VornEngine::Mesh* lines = VornEngine::Mesh::Create();
  mesh->BuildEdgeMesh(lines, VornEngine::Color::white, false);
  ASSERT_EQ(lines->VertexCount(), 48);
  // A whole build would now need 192 vertices. The positions-only build must not write past the 48
  // the line mesh has, so it updates those and leaves the rest out.
  mesh->Subdivide();  // 24 quads, 96 edges
  mesh->PlykitMesh()->Mesh().SetPosition(mesh->PlykitMesh()->Mesh().Faces()[0]->Edges()[0].a, {9, 9, 9});
  mesh->BuildEdgeMesh(lines, VornEngine::Color::red, true);
  EXPECT_EQ(lines->VertexCount(), 48);
  EXPECT_EQ(lines->Vertices()[0], Vector3(9, 9, 9));
  // The call passed red, but colours are not part of a positions-only build and stay white.
  EXPECT_EQ(lines->Colors()[0], VornEngine::Color::white);
}

// Positions-only builds after moves rewrite only the lines at moved vertices, and hold what a whole build of the
// moved mesh holds: moves frame after frame, a frame with nothing moved, a face edit in between, another target.
TEST_F(PKMeshTest, PositionsOnlyEdgeMeshesFollowingMovesHoldWhatAWholeBuildHolds) {
  PKMesh* mesh = MakeCube();
  mesh->Subdivide();
  Plykit::PolyMesh& poly = mesh->PlykitMesh()->Mesh();
  VornEngine::Mesh* lines = VornEngine::Mesh::Create();
  mesh->BuildEdgeMesh(lines, VornEngine::Color::white, false);
  auto sameAsWhole = [&](const char* step) {
    VornEngine::Mesh* whole = VornEngine::Mesh::Create();
    // The comparison mesh is a new editable mesh over a copy, so it has no earlier build to follow
    // and must write every line.
    MakeEditable(poly.Copy())->BuildEdgeMesh(whole, VornEngine::Color::white, false);
    EXPECT_EQ(lines->VertexData(), whole->VertexData()) << step;
    EXPECT_EQ(lines->GetIndices(0), whole->GetIndices(0)) << step;
    EXPECT_EQ(lines->ColorData(), whole->ColorData()) << step;
  };
  // Only the vertices of face 5 move, so most lines stay put and a partial rewrite has something
  // to skip.
  const std::vector<int> ring = poly.Faces()[5]->DistinctIndexes();
  for (int frame = 0; frame < 3; ++frame) {
    // Taken before the build, so the question below covers exactly what that build wrote.
    const std::uint64_t before = lines->PositionsVersion();
    Plykit::TranslateVertices(poly, ring, {0, 0.1f, 0.2f});
    mesh->BuildEdgeMesh(lines, VornEngine::Color::white, true);
    std::vector<std::pair<int, int>> ranges;
    EXPECT_TRUE(lines->RewrittenSince(VornEngine::Mesh::Part::Positions, before, ranges)) << "written in part";
    sameAsWhole("a move");
  }
  mesh->BuildEdgeMesh(lines, VornEngine::Color::white, true);
  sameAsWhole("nothing moved");
  // Reversing a face changes the order of its edges without moving a vertex. A build that looked
  // only at moved vertices would keep the old lines, so a face edit has to be noticed too.
  poly.Faces()[2]->Reverse();
  poly.SetPosition(ring[0], poly.Positions()[ring[0]] + Vector3(1, 0, 0));
  mesh->BuildEdgeMesh(lines, VornEngine::Color::white, true);
  sameAsWhole("after a face edit");
}

TEST_F(PKMeshTest, UvTo3DFindsTheSurfacePointInWorldSpace) {
  PKMesh* mesh = MakeEditable(Quads({{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}}), "Quad");
  Plykit::PolyMesh& quad = mesh->PlykitMesh()->Mesh();
  quad.SetTextures({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  // Manual faces keep the UVs just written; automatic ones would be unwrapped again by the
  // refresh.
  for (const auto& face : quad.Faces()) face->SetManualUV(true);
  mesh->PlykitMesh()->ToMesh();
  mesh->PlykitMesh()->Refresh();
  mesh->Transform()->SetPosition({10, 0, 0});
  Vector3 point;
  EXPECT_TRUE(mesh->UvTo3D({0.25f, 0.5f}, point));
  // UVs equal the local x and y here, so (0.25, 0.5) is that local point, and the object's offset
  // of 10 makes x 10.25.
  EXPECT_NEAR(point.x, 10.25f, 1e-5);
  EXPECT_NEAR(point.y, 0.5f, 1e-5);
  EXPECT_FALSE(mesh->UvTo3D({2, 2}, point));
  // A miss also clears the point, so the result of the earlier call does not linger.
  EXPECT_EQ(point, Vector3::zero);
  EXPECT_FLOAT_EQ(PKMesh::Area({0, 0}, {1, 0}, {0, 1}), 0.5f);  // counter-clockwise is positive
}

TEST_F(PKMeshTest, PlykitizeWithAScaleGivesTheFacesThatUvScaleAndRestoresActivity) {
  VornEngine::SceneObject* object = EngineCubeObject({});
  // Three different axis scales, from which each face gets the UV scale (2, 2).
  object->Transform()->SetLocalScale({3, 2, 4});
  PKMesh* mesh = PKMesh::Plykitize(object, false, true);
  ASSERT_NE(mesh, nullptr);
  EXPECT_TRUE(object->ActiveSelf());
  for (const PKFace& face : mesh->Faces()) {
    ASSERT_NE(face.UnwrapSettings, nullptr);
    EXPECT_EQ(face.UnwrapSettings->scale(), Vector2(2, 2));
    EXPECT_TRUE(face.IsManualUV);  // imported UVs stay as they are
  }
}

TEST_F(PKMeshTest, PlykitizeAHierarchyMakesEveryFilterEditable) {
  VornEngine::SceneObject* root = VornEngine::SceneObject::Create("Root");
  VornEngine::SceneObject* child = EngineCubeObject({});
  child->Transform()->SetParent(root->Transform(), false);
  child->SetActive(false);
  // The root has no filter, so there is no mesh to return for it, yet the call still goes through
  // its children. The child is converted although it is inactive.
  EXPECT_EQ(PKMesh::Plykitize(root, true, false), nullptr);
  EXPECT_NE(child->GetComponent<PKMesh>(), nullptr);
}

TEST_F(PKMeshTest, RefreshWithoutTheMeshPropertyWarnsAndStillRaisesChanged) {
  PKMesh* mesh = MakeCube();
  int changes = 0;
  auto connection = mesh->Changed.Subscribe([&](bool, bool) { ++changes; });
  VornEngine::Mesh* before = mesh->Mesh();
  Plykit::PolyMeshComponent::SetMeshPropertyAvailable(false);
  mesh->Refresh(false);
  // The switch is static, so it goes back on before any check; otherwise a failure could leave it
  // off for later tests.
  Plykit::PolyMeshComponent::SetMeshPropertyAvailable(true);
  ExpectLog(VornEngine::LogType::Warning, "Unable to find mesh property");
  EXPECT_EQ(mesh->Mesh(), before);
  // With the property available again, passing true swaps in a new engine mesh, and component and
  // package must agree on it. Both refreshes raise a change, including the one that could only
  // warn.
  mesh->Refresh(true);
  EXPECT_NE(mesh->Mesh(), before);
  EXPECT_EQ(mesh->PlykitMesh()->EngineMesh(), mesh->Mesh());
  EXPECT_EQ(changes, 2);
}

TEST_F(PKMeshTest, MarkMessagesAndDestructionFollowTheEditor) {
  PKMesh* mesh = MakeCube();
  VornEngine::SceneObject* object = mesh->SceneObject();
  object->DeliverMessage("OnMarkAsDestroyed");
  EXPECT_TRUE(mesh->IsMarkedAsDestroyed());
  object->DeliverMessage("OnMarkAsRestored");
  EXPECT_FALSE(mesh->IsMarkedAsDestroyed());

  std::vector<PKMesh*> destroyed;
  VornEngine::ScopedConnection connection = PKMesh::Destroyed.Subscribe([&](PKMesh* m) { destroyed.push_back(m); });
  // The component is gone and the event raised by the time this returns. The package component
  // goes later, so one frame has to pass before it is checked.
  mesh->DestroyImmediate();
  EXPECT_EQ(destroyed, std::vector<PKMesh*>{mesh});
  EXPECT_EQ(object->GetComponent<PKMesh>(), nullptr);
  Tick();
  EXPECT_EQ(object->GetComponent<Plykit::PolyMeshComponent>(), nullptr);
}

TEST_F(PKMeshTest, AutoUnwrapSettingsTurnEveryFaceAutomaticAnchoredLowerLeft) {
  PKMesh* mesh = MakeCube();
  // Starts from manual faces, so the test shows that applying settings switches each one back to
  // automatic.
  for (const auto& face : mesh->PlykitMesh()->Mesh().Faces()) face->SetManualUV(true);
  mesh->Textures();
  PKAutoUnwrapSettings settings;
  settings.SetRotation(90);
  mesh->SetAutoUnwrapSettings(settings);
  for (const PKFace& face : mesh->Faces()) {
    EXPECT_FALSE(face.IsManualUV);
    // The settings passed in set only the rotation; the lower left anchor is checked because UVs
    // must grow from a fixed corner.
    EXPECT_EQ(face.UnwrapSettings->anchor(), PKAutoUnwrapSettings::Anchor::LowerLeft);
    EXPECT_FLOAT_EQ(face.UnwrapSettings->rotation(), 90);
  }
}

}  // namespace
}  // namespace Arbelt::PlykitIntegration
