/*
 * Checks the component that keeps an editable mesh and the engine mesh written from it in step.
 * ToMesh writes vertices and indices, Refresh writes the channels its mask names, and the tests
 * run them in both orders, after changes of vertex count and through a rebuild that does both.
 * Others follow who holds the engine mesh: filter, colliders and instantiated copies. The last
 * ones import engine meshes and combine components, where material slots have to be matched up.
 * Most tests build a component with Make and commit it before looking at the engine side.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <vector>

#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Shader.h"
#include "platform/physics/MeshCollider.h"
#include "platform/plykit/EngineMeshes.h"
#include "platform/plykit/Log.h"
#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/PolyMeshComponent.h"
#include "platform/plykit/RegisterPlykitTypes.h"
#include "platform/plykit/VertexOperations.h"
#include "platform/plykit/tests/MeshFixtures.h"
#include "testing/EngineTest.h"

namespace Plykit {
namespace {

using Testing::SameBits;
using VornEngine::LogType;
using VornEngine::Material;
using VornEngine::MeshFilter;
using VornEngine::Object;
using VornEngine::Quaternion;
using VornEngine::SceneObject;
using VornEngine::Vector3;

class PolyMeshComponentTests : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterPlykitTypes();
  }
  // The sink and the mesh property flag are static, so a value left by one test would reach the
  // next; the flag is switched off by one test here.
  void TearDown() override {
    Log::SetSink({});
    PolyMeshComponent::SetMeshPropertyAvailable(true);
    EngineTest::TearDown();
  }

  // The scene object owns the component, so the pointer is only borrowed. Nothing is committed
  // yet: EngineMesh stays null until the first ToMesh.
  PolyMeshComponent* Make(PolyMesh mesh, const char* name = "Shape") {
    auto* component = SceneObject::Create(name)->AddComponent<PolyMeshComponent>();
    component->Mesh() = std::move(mesh);
    return component;
  }
  static void Commit(PolyMeshComponent& component) {
    component.ToMesh(Topology::Triangles);
    component.Refresh(RefreshMask::All);
  }
};

TEST_F(PolyMeshComponentTests, CommitWritesTheFiltersMeshInEitherOrder) {
  PolyMeshComponent* component = Make(Testing::Cube());
  // Make adds only the PolyMeshComponent, so the filter and the renderer have to come with it.
  MeshFilter* filter = component->SceneObject()->GetComponent<MeshFilter>();
  ASSERT_NE(filter, nullptr);
  ASSERT_NE(component->Renderer(), nullptr);
  Commit(*component);
  VornEngine::Mesh* mesh = filter->SharedMesh();
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh, component->EngineMesh());
  // Six faces of four corners give 24 vertices, and two triangles a face give 6 x 2 x 3 = 36
  // indices. So few vertices fit 16-bit indices.
  EXPECT_EQ(mesh->VertexCount(), 24);
  EXPECT_EQ(mesh->GetTriangles(0).size(), 36u);
  EXPECT_EQ(mesh->IndexFormat(), VornEngine::IndexFormat::UInt16);
  EXPECT_EQ(mesh->Normals(), component->Mesh().Normals());
  EXPECT_EQ(mesh->Vertices(), component->Mesh().Positions());

  // Refresh first, then ToMesh: the channels come with the compile.
  PolyMeshComponent* other = Make(Testing::Cube(), "Other");
  other->Refresh(RefreshMask::All);
  // A refresh alone makes no engine mesh, since there are no compiled vertices to attach channels
  // to.
  EXPECT_EQ(other->EngineMesh(), nullptr);
  other->ToMesh(Topology::Quads);
  EXPECT_EQ(other->EngineMesh()->Normals(), mesh->Normals());
  EXPECT_EQ(other->EngineMesh()->GetTopology(0), VornEngine::MeshTopology::Quads);

  // A refresh after the vertex count changed leaves the engine mesh for the next ToMesh.
  component->Mesh() = Testing::LoneQuad();
  component->Refresh(RefreshMask::All);
  // The new quad has 4 vertices against the engine mesh's 24, and channels of the wrong length
  // must not be written. The ToMesh below then fills the same engine mesh object, which is why the
  // old pointer sees 4.
  EXPECT_EQ(mesh->VertexCount(), 24);
  component->ToMesh();
  EXPECT_EQ(mesh->VertexCount(), 4);
}

// A rebuild refreshes before its one compile: the engine mesh must hold what a compile followed by a refresh of
// the same mask writes, its box bit for bit too (the engine's measure leaves out a position that is not finite,
// the compile's does not), and a collider must read the rebuilt shape.
TEST_F(PolyMeshComponentTests, RebuildWritesWhatACompileThenARefreshWrites) {
  struct Case {
    int mask;
    bool broken;  // one position not a number
  };
  for (Case c : {Case{RefreshMask::All, false}, Case{RefreshMask::UV | RefreshMask::Normals, false},
                 Case{RefreshMask::All, true}}) {
    const int mask = c.mask;
    // The 1000 only marks the broken case in the failure trace, as two cases share the mask All.
    SCOPED_TRACE(mask + (c.broken ? 1000 : 0));
    const PolyMesh cube = Testing::Cube();
    std::vector<Vector3> moved = cube.Positions();
    // Shifting by 3 on x lets the collider's bounds tell the old shape (centre 0) from the rebuilt
    // one (centre 3).
    for (Vector3& p : moved) p += Vector3{3, 0, 0};
    if (c.broken) moved.back().y = std::numeric_limits<float>::quiet_NaN();  // last, so no later one hides it
    PolyMeshComponent* rebuilt = Make(Testing::Cube(), "Rebuilt");
    Commit(*rebuilt);
    auto* collider = rebuilt->SceneObject()->AddComponent<VornEngine::MeshCollider>();
    collider->SetSharedMesh(rebuilt->EngineMesh());
    PolyMeshComponent* reference = Make(Testing::Cube(), "Reference");
    Commit(*reference);
    // Faces are held by shared pointer, so each mesh gets its own clones; with one set, a change
    // made through one mesh would show in the other.
    FaceList faces, copies;
    for (const auto& face : cube.Faces()) {
      faces.push_back(Face::Clone(*face));
      copies.push_back(Face::Clone(*face));
    }
    rebuilt->RebuildWithPositionsAndFaces(moved, faces, mask);
    reference->Mesh().Rebuild(moved, copies);
    reference->ToMesh(Topology::Triangles);
    reference->Refresh(mask);

    const VornEngine::Mesh& got = *rebuilt->EngineMesh();
    const VornEngine::Mesh& want = *reference->EngineMesh();
    // Compared bit for bit because a NaN is never equal to itself, so == would fail in the broken
    // case even on identical data.
    EXPECT_TRUE(SameBits(got.VertexData(), want.VertexData()));
    EXPECT_TRUE(SameBits(got.NormalData(), want.NormalData()));
    EXPECT_TRUE(SameBits(got.TangentData(), want.TangentData()));
    EXPECT_TRUE(SameBits(got.ColorData(), want.ColorData()));
    EXPECT_TRUE(SameBits(got.UVData(0), want.UVData(0)));
    EXPECT_EQ(got.UVDimension(0), want.UVDimension(0));
    EXPECT_TRUE(SameBits(got.IndexData(0), want.IndexData(0)));
    const VornEngine::Bounds gotBox = got.Bounds();
    const VornEngine::Bounds wantBox = want.Bounds();
    EXPECT_EQ(std::memcmp(&gotBox, &wantBox, sizeof gotBox), 0);
    // The UV and Normals mask lacks the Collisions bit, so there the collider keeps the bounds it
    // read before, centred on 0, although the engine mesh has moved.
    const bool collisions = (mask & RefreshMask::Collisions) != 0;
    EXPECT_NEAR(collider->Bounds().center.x, collisions ? 3.0f : 0.0f, 1e-4f);
  }
}

TEST_F(PolyMeshComponentTests, CopiesShareTheEngineMeshUntilMakeUnique) {
  PolyMeshComponent* original = Make(Testing::Cube());
  Commit(*original);
  auto* collider = original->SceneObject()->AddComponent<VornEngine::MeshCollider>();
  collider->SetSharedMesh(original->EngineMesh());
  SceneObject* copyObject = Object::Instantiate(original->SceneObject());
  auto* copy = copyObject->GetComponent<PolyMeshComponent>();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Mesh().FaceCount(), 6);
  // The copy has faces of its own from the start; only the engine mesh is shared, so committing
  // either one before MakeUnique would write the mesh both display.
  EXPECT_NE(copy->Mesh().Faces()[0], original->Mesh().Faces()[0]);
  EXPECT_EQ(copy->EngineMesh(), original->EngineMesh());
  copy->MakeUnique();
  EXPECT_NE(copy->EngineMesh(), original->EngineMesh());
  EXPECT_EQ(copyObject->GetComponent<MeshFilter>()->SharedMesh(), copy->EngineMesh());
  // The copy's filter and collider must both follow to the new mesh, while the original's collider
  // stays on the old one.
  EXPECT_EQ(copyObject->GetComponent<VornEngine::MeshCollider>()->SharedMesh(), copy->EngineMesh());
  EXPECT_EQ(collider->SharedMesh(), original->EngineMesh());
  EXPECT_EQ(copy->EngineMesh()->VertexCount(), 24);
}

TEST_F(PolyMeshComponentTests, ForgetEngineMeshWritesTheFiltersCurrentMesh) {
  PolyMeshComponent* component = Make(Testing::LoneQuad());
  Commit(*component);
  VornEngine::Mesh* remembered = component->EngineMesh();
  MeshFilter* filter = component->SceneObject()->GetComponent<MeshFilter>();
  VornEngine::Mesh* fresh = VornEngine::Mesh::Create();
  filter->SetSharedMesh(fresh);
  component->ToMesh();
  // The component writes the mesh it remembers, not the one just put in the filter, so the fresh
  // mesh stays empty.
  EXPECT_EQ(component->EngineMesh(), remembered);
  EXPECT_EQ(fresh->VertexCount(), 0);
  // Set once more, so that the filter surely holds the fresh mesh when the component forgets its
  // own.
  filter->SetSharedMesh(fresh);
  component->ForgetEngineMesh();
  component->ToMesh();
  EXPECT_EQ(component->EngineMesh(), fresh);
  EXPECT_EQ(fresh->VertexCount(), 4);

  EXPECT_TRUE(PolyMeshComponent::MeshPropertyAvailable());
  PolyMeshComponent::SetMeshPropertyAvailable(false);
  EXPECT_FALSE(PolyMeshComponent::MeshPropertyAvailable());
}

TEST_F(PolyMeshComponentTests, SetMaterialFindsOrAppendsTheSlot) {
  PolyMeshComponent* component = Make(Testing::Grid(3, 1));
  Material* a = PolyMeshComponent::DefaultMaterial();
  EXPECT_EQ(PolyMeshComponent::DefaultMaterial(), a);
  EXPECT_EQ(a->Shader(), VornEngine::Shader::Find("Standard"));
  Material* b = Material::Create(VornEngine::Shader::Find("Standard"));
  component->Renderer()->SetSharedMaterials({a});
  // A reference to the mesh's own list, so the slot changes made below are read straight from the
  // faces.
  const FaceList& faces = component->Mesh().Faces();
  // b is in no slot yet, so it is appended as slot 1 and faces 1 and 2 take it. The next call
  // finds a in slot 0 and moves face 2 back, adding nothing.
  component->SetMaterial({faces[1], faces[2]}, b);
  component->SetMaterial({faces[2]}, a);
  EXPECT_EQ(component->MaterialCount(), 2);
  EXPECT_EQ(faces[1]->SubmeshIndex(), 1);
  EXPECT_EQ(faces[2]->SubmeshIndex(), 0);
  component->ToMesh();
  EXPECT_EQ(component->EngineMesh()->SubMeshCount(), 2);
  // Only face 1 is left in slot 1: one quad, two triangles, 6 indices.
  EXPECT_EQ(component->EngineMesh()->GetTriangles(1).size(), 6u);
}

TEST_F(PolyMeshComponentTests, WorldHandleRotationAndLogRouting) {
  PolyMeshComponent* component = Make(Testing::LoneQuad());
  Commit(*component);
  Quaternion turn = Quaternion::Euler(0, 90, 0);
  component->Transform()->SetRotation(turn);
  std::vector<int> corners{0, 1, 2, 3};
  // The object's turn stands on the left, so it is applied after the handle's rotation in the
  // mesh's own space.
  Quaternion expected = turn * HandleRotation(component->Mesh(), corners);
  Quaternion actual = component->HandleRotation(corners);
  EXPECT_NEAR(Quaternion::Angle(expected, actual), 0.0f, 1e-3f);

  Log::Warning("plykit warning reaches the engine");
  ExpectLog(LogType::Warning, "plykit warning reaches the engine");
  Log::Error("plykit error reaches the engine");
  ExpectLog(LogType::Error, "plykit error reaches the engine");
}

TEST_F(PolyMeshComponentTests, CollisionsRefreshMakesCollidersReadTheMeshAgain) {
  PolyMeshComponent* component = Make(Testing::Cube());
  Commit(*component);
  auto* collider = component->SceneObject()->AddComponent<VornEngine::MeshCollider>();
  collider->SetSharedMesh(component->EngineMesh());
  TranslateVertices(component->Mesh(), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                                        21, 22, 23},
                    {10, 0, 0});
  component->ToMesh();
  // The Collisions bit alone has to be enough here: ToMesh has already written the moved vertices,
  // and the collider last read the cube centred on 0.
  component->Refresh(RefreshMask::Collisions);
  EXPECT_NEAR(component->EngineMesh()->Bounds().center.x, 10.0f, 1e-5f);
  EXPECT_NEAR(collider->Bounds().center.x, 10.0f, 1e-4f);
}

// A source made only to be imported is emptied, and what the import makes of it is what it makes of a kept one.
TEST_F(PolyMeshComponentTests, AReleasingImportEmptiesItsSourceAndMakesTheSameMesh) {
  CompiledMesh cube = Testing::Cube().Compile();
  VornEngine::Mesh* kept = VornEngine::Mesh::Create();
  VornEngine::Mesh* released = VornEngine::Mesh::Create();
  ToEngineMesh(cube, *kept);
  // Two separate engine meshes from one compiled cube, because the releasing import empties its
  // source and the other must survive for comparison.
  ToEngineMesh(cube, *released);
  PolyMeshComponent* fromKept = Make(PolyMesh(), "FromKept");
  PolyMeshComponent* fromReleased = Make(PolyMesh(), "FromReleased");
  Import(*kept, {nullptr, nullptr}, ImportSettings{}, *fromKept);
  ImportReleasing(*released, {nullptr, nullptr}, ImportSettings{}, *fromReleased);
  EXPECT_EQ(released->VertexCount(), 0);
  EXPECT_EQ(kept->VertexCount(), 24);
  EXPECT_EQ(fromReleased->Mesh().Positions(), fromKept->Mesh().Positions());
  EXPECT_EQ(fromReleased->Mesh().Textures(), fromKept->Mesh().Textures());
  ASSERT_EQ(fromReleased->Mesh().FaceCount(), fromKept->Mesh().FaceCount());
  for (int f = 0; f < fromKept->Mesh().FaceCount(); ++f) {
    EXPECT_EQ(fromReleased->Mesh().Faces()[f]->Indexes(), fromKept->Mesh().Faces()[f]->Indexes());
    EXPECT_EQ(fromReleased->Mesh().Faces()[f]->SubmeshIndex(), fromKept->Mesh().Faces()[f]->SubmeshIndex());
  }
  // Two material entries were passed, and two submeshes come out even though both entries are
  // null.
  EXPECT_EQ(fromReleased->EngineMesh()->SubMeshCount(), 2);
  EXPECT_EQ(fromReleased->EngineMesh()->Vertices(), fromKept->EngineMesh()->Vertices());
}

TEST_F(PolyMeshComponentTests, ImportAndCombineShareSlotsThenWeldTheSeam) {
  CompiledMesh cube = Testing::Cube().Compile();
  VornEngine::Mesh* engineCube = VornEngine::Mesh::Create();
  ToEngineMesh(cube, *engineCube);
  EXPECT_EQ(VerticesOf(*engineCube).size(), 24u);
  PolyMeshComponent* imported = Make(PolyMesh(), "Imported");
  Import(*engineCube, {nullptr, nullptr}, ImportSettings{}, *imported);
  EXPECT_EQ(imported->Mesh().FaceCount(), 6);
  EXPECT_EQ(imported->EngineMesh()->SubMeshCount(), 2);

  Material* shared = PolyMeshComponent::DefaultMaterial();
  Material* extra = Material::Create(VornEngine::Shader::Find("Standard"));
  PolyMeshComponent* target = Make(Testing::LoneQuad(), "Target");
  target->Renderer()->SetSharedMaterials({shared});
  PolyMeshComponent* mirrored = Make(Testing::LoneQuad(), "Mirrored");
  // Mirrored on x, this quad covers -1 to 0 while the target covers 0 to 1, so they touch along x
  // = 0.
  mirrored->Transform()->SetLocalScale({-1, 1, 1});
  mirrored->Renderer()->SetSharedMaterials({extra, shared});
  // The face uses slot 1, the shared material, which is slot 0 on the target; combining must
  // translate the index, not copy it.
  mirrored->Mesh().Faces()[0]->SetSubmeshIndex(1);
  std::vector<PolyMeshComponent*> result = CombineMeshes({target, mirrored}, *target);
  ASSERT_EQ(result, (std::vector<PolyMeshComponent*>{target}));
  // The material the target lacked is appended after its own, though no face uses it.
  EXPECT_EQ(target->Renderer()->SharedMaterials(), (std::vector<Material*>{shared, extra}));
  ASSERT_EQ(target->Mesh().FaceCount(), 2);
  EXPECT_EQ(target->Mesh().Faces()[1]->SubmeshIndex(), 0);  // the shared material kept its slot
  EXPECT_EQ(mirrored->Mesh().FaceCount(), 1);
  EXPECT_EQ(target->EngineMesh()->VertexCount(), 8);
  // The mirrored quad's vertices follow the target's four, so its corner 2 is at 4 + 2, and (1, 1,
  // 0) has become (-1, 1, 0) through the scale.
  EXPECT_EQ(target->Mesh().Positions()[4 + 2], Vector3(-1, 1, 0));
  std::vector<int> all{0, 1, 2, 3, 4, 5, 6, 7};
  auto welded = WeldVertices(target->Mesh(), all, 0);
  ASSERT_TRUE(welded);
  // Two corners lie on the seam and each quad has its own vertex there, so 2 x 2 = 4 of the 8
  // vertices are welded.
  EXPECT_EQ(welded->size(), 4u);  // the seam at x = 0
  Testing::ExpectValid(target->Mesh());
}

}  // namespace
}  // namespace Plykit
