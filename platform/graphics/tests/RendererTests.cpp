// Renderers: material slots and own copies, per-draw value blocks, world boxes and the meshes each kind draws.

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Object.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MaterialPropertyBlock.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/ParticleSystemRenderer.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/BoneWeight.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/Texture2D.h"
#include "testing/EngineTest.h"

namespace {

using namespace VornEngine;

class RendererTest : public Tavrin::Testing::EngineTest {
 protected:
  // Each call creates a new material, so two calls with one name still give two distinct objects.
  // The tests depend on that when they compare pointers rather than names.
  static Material* MakeMaterial(const char* name) {
    Material* material = Material::Create(Shader::Find("Standard"));
    material->SetName(name);
    return material;
  }

  // A box from (0, 0, 0) to (2, 4, 6) as two triangles across its diagonal.
  static Mesh* MakeMesh() {
    // The opposite corners 0 and 2 span the whole box, so the bounds have centre (1, 2, 3) and
    // extents (1, 2, 3). Several tests below calculate their expected numbers from these four
    // vertices and their order, so a change here shifts those results too.
    Mesh* mesh = Mesh::Create();
    mesh->SetName("Slab");
    mesh->SetVertices({{0, 0, 0}, {2, 4, 0}, {2, 4, 6}, {0, 0, 6}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
  }

  // A null mesh leaves out the MeshFilter altogether instead of adding one without a mesh. The box
  // test relies on this when it later adds a filter of its own to the bare object.
  static MeshRenderer* MakeMeshRenderer(Mesh* mesh) {
    SceneObject* object = SceneObject::Create("Mesh");
    if (mesh) object->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    return object->AddComponent<MeshRenderer>();
  }
};

// Compares each component with an absolute tolerance, because rotations by sine and cosine leave
// small rounding errors that an exact comparison would report as failures.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(RendererTest, SharedSlotsKeepEmptyEntriesAndForgetDestroyedMaterials) {
  MeshRenderer* renderer = MakeMeshRenderer(nullptr);
  EXPECT_EQ(renderer->SharedMaterial(), nullptr);
  Material* red = MakeMaterial("Red");
  // Setting the single shared material on a renderer without slots creates slot 0, so the list
  // grows from empty to one entry.
  renderer->SetSharedMaterial(red);
  EXPECT_EQ(renderer->SharedMaterials(), (std::vector<Material*>{red}));

  Material* blue = MakeMaterial("Blue");
  renderer->SetSharedMaterials({blue, nullptr, red});
  EXPECT_EQ(renderer->SharedMaterial(), blue);
  EXPECT_EQ(renderer->MaterialCount(), 3);
  // A destroyed material empties its slot but does not remove it. The list stays three long and
  // blue keeps index 0, so slot numbers held elsewhere still match.
  Object::DestroyImmediate(red);
  EXPECT_EQ(renderer->SharedMaterials(), (std::vector<Material*>{blue, nullptr, nullptr}));
}

TEST_F(RendererTest, OwnCopiesAreMadeOnFirstAccessAndLeaveSharedMaterialsAlone) {
  Material* shared = MakeMaterial("Wood");
  shared->SetColor("_Color", Color::red);
  MeshRenderer* first = MakeMeshRenderer(nullptr);
  MeshRenderer* second = MakeMeshRenderer(nullptr);
  first->SetSharedMaterials({shared, nullptr, shared});
  second->SetSharedMaterial(shared);

  // The first call copies slot 0's material and puts the copy into the slot. That is why
  // SharedMaterial on the same renderer returns the copy afterwards, while the second renderer
  // still points at the original.
  Material* own = first->Material();
  ASSERT_NE(own, nullptr);
  EXPECT_NE(own, shared);
  EXPECT_EQ(own->Name(), "Wood (Instance)");
  EXPECT_EQ(own->GetColor("_Color"), Color::red);
  EXPECT_EQ(first->Material(), own);  // made once
  EXPECT_EQ(first->SharedMaterial(), own);
  // Changing the copy to green must leave the original red, which proves the property values were
  // copied and are not shared.
  own->SetColor("_Color", Color::green);
  EXPECT_EQ(shared->GetColor("_Color"), Color::red);
  EXPECT_EQ(second->SharedMaterial(), shared);

  // Every slot: the empty one stays empty, the third gets a copy of its own.
  const std::vector<Material*> all = first->Materials();
  // Slot 0 already has its own copy and is reused. Slots 0 and 2 began with the same material, yet
  // slot 2 gets a separate copy, so copies are made per slot and not per distinct material. Asking
  // again returns the same three entries.
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0], own);
  EXPECT_EQ(all[1], nullptr);
  EXPECT_NE(all[2], shared);
  EXPECT_NE(all[2], own);
  EXPECT_EQ(first->Materials(), all);

  // A clone shares the copies as shared materials, but asking it for its own makes new ones.
  MeshRenderer* clone = Object::Instantiate(first);
  // Cloning copies the slot pointers but not the mark that says the renderer owns them. The
  // clone's first Material call therefore copies again, and the first renderer keeps the material
  // it had.
  EXPECT_EQ(clone->SharedMaterial(), own);
  Material* cloneOwn = clone->Material();
  EXPECT_NE(cloneOwn, own);
  EXPECT_EQ(first->Material(), own);

  // A renderer without slots has no material to copy.
  EXPECT_EQ(MakeMeshRenderer(nullptr)->Material(), nullptr);
}

TEST_F(RendererTest, AClonedLineRendererKeepsItsStoredSettingsWithACurveAndGradientOfItsOwn) {
  SceneObject* object = SceneObject::Create("line");
  auto* line = object->AddComponent<LineRenderer>();
  line->SetPositionCount(4);
  line->SetSortingOrder(7);
  line->SetLightmapScaleOffset({2, 2, 0.5f, 0});
  // A default curve has no keys, as the end of this test shows. The single key set here is
  // therefore what proves that the curve's content reached the clone.
  line->WidthCurve()->SetKeys({Keyframe{0, 1}});
  LineRenderer* clone = Object::Instantiate(line);
  EXPECT_EQ(clone->PositionCount(), 4);
  EXPECT_EQ(clone->SortingOrder(), 7);
  EXPECT_EQ(clone->LightmapScaleOffset(), (Vector4{2, 2, 0.5f, 0}));
  // The keys are compared by value and the curves by address: equal content in separate objects,
  // so editing the clone's curve cannot change the line it came from.
  EXPECT_EQ(clone->WidthCurve()->keys(), line->WidthCurve()->keys());
  EXPECT_NE(clone->WidthCurve(), line->WidthCurve());
  EXPECT_NE(clone->ColorGradient(), line->ColorGradient());
  // None sets a new default one: the members are never null.
  clone->SetWidthCurve(nullptr);
  ASSERT_NE(clone->WidthCurve(), nullptr);
  EXPECT_TRUE(clone->WidthCurve()->keys().empty());
  Object::DestroyImmediate(clone->SceneObject());
  Object::DestroyImmediate(object);
}

TEST_F(RendererTest, PropertyBlocksAreCopiedInAndOut) {
  MeshRenderer* renderer = MakeMeshRenderer(nullptr);
  EXPECT_EQ(renderer->PropertyBlockFor(0), nullptr);

  MaterialPropertyBlock block;
  block.SetColor("_SelectionColor", Color::red);
  renderer->SetPropertyBlock(&block);
  block.SetColor("_SelectionColor", Color::blue);  // the renderer kept its own copy
  MaterialPropertyBlock read;
  // This value is put in beforehand to show that GetPropertyBlock replaces the whole content of
  // the block it fills. If it merged instead, _Stale would still be found below.
  read.SetFloat("_Stale", 1);
  renderer->GetPropertyBlock(read);
  EXPECT_EQ(read.GetColor("_SelectionColor"), Color::red);
  EXPECT_FALSE(read.FindFloat(Shader::PropertyToID("_Stale")).has_value());

  // A slot's own block wins over the renderer-wide one, for that slot only.
  MaterialPropertyBlock slot;
  slot.SetColor("_SelectionColor", Color::green);
  renderer->SetPropertyBlock(&slot, 1);
  // PropertyBlockFor gives the block that applies when a slot is drawn: the slot's own if there is
  // one, otherwise the renderer-wide one. Slot 0 has none of its own and so reads red, while slot
  // 1 reads green.
  EXPECT_EQ(renderer->PropertyBlockFor(0)->GetColor("_SelectionColor"), Color::red);
  EXPECT_EQ(renderer->PropertyBlockFor(1)->GetColor("_SelectionColor"), Color::green);
  renderer->GetPropertyBlock(read, 1);
  EXPECT_EQ(read.GetColor("_SelectionColor"), Color::green);
  // Unlike PropertyBlockFor, GetPropertyBlock with a slot reads only that slot's own block and
  // does not fall back. Slot 2 has none, so the result is empty although a renderer-wide block is
  // set, and the green read before is cleared.
  renderer->GetPropertyBlock(read, 2);
  EXPECT_TRUE(read.IsEmpty());

  // Null removes; the slot then falls back to the renderer-wide block, and that to none.
  renderer->SetPropertyBlock(nullptr, 1);
  EXPECT_EQ(renderer->PropertyBlockFor(1)->GetColor("_SelectionColor"), Color::red);
  renderer->SetPropertyBlock(nullptr);
  EXPECT_EQ(renderer->PropertyBlockFor(1), nullptr);
  renderer->GetPropertyBlock(read);
  EXPECT_TRUE(read.IsEmpty());

  // A negative slot is refused on both writing and reading. It does not act as another way to name
  // the renderer-wide block, which is reached by leaving the slot out.
  EXPECT_THROW(renderer->SetPropertyBlock(&block, -1), ArgumentOutOfRangeException);
  EXPECT_THROW(renderer->GetPropertyBlock(read, -1), ArgumentOutOfRangeException);
}

TEST_F(RendererTest, MeshRendererBoxFollowsTheTransformOrSitsAtItsPosition) {
  MeshRenderer* renderer = MakeMeshRenderer(MakeMesh());
  renderer->Transform()->SetPosition({10, 0, 0});
  renderer->Transform()->SetRotation(Quaternion::Euler(0, 90, 0));
  renderer->Transform()->SetLocalScale({1, 0.5f, 1});
  // Local box (1, 2, 3) +- (1, 2, 3): scaled in y, then turned so local z runs along world x.
  const Bounds box = renderer->Bounds();
  // The local centre (1, 2, 3) is scaled to (1, 1, 3), the quarter turn about y maps (x, y, z) to
  // (z, y, -x) and gives (3, 1, -1), and the position adds 10 in x. The extents (1, 1, 3) turn
  // into (3, 1, 1) and stay positive.
  ExpectNear(box.center, {13, 1, -1});
  ExpectNear(box.extents, {3, 1, 1});
  EXPECT_NE(renderer->DrawnMesh(), nullptr);

  MeshRenderer* bare = MakeMeshRenderer(nullptr);
  bare->Transform()->SetPosition({1, 2, 3});
  // With no mesh to measure, the box shrinks to a point at the transform's position instead of
  // sitting at the world origin.
  EXPECT_EQ(bare->Bounds(), Bounds({1, 2, 3}, Vector3::zero));
  EXPECT_EQ(bare->DrawnMesh(), nullptr);
  // A filter whose mesh is destroyed counts as none.
  Mesh* mesh = MakeMesh();
  bare->SceneObject()->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
  Object::DestroyImmediate(mesh);
  EXPECT_EQ(bare->DrawnMesh(), nullptr);
  EXPECT_EQ(bare->Bounds(), Bounds({1, 2, 3}, Vector3::zero));
}

TEST_F(RendererTest, MeshFilterMakesItsOwnCopyOnce) {
  Mesh* shared = MakeMesh();
  MeshFilter* filter = SceneObject::Create("Filter")->AddComponent<MeshFilter>();
  filter->SetSharedMesh(shared);
  // Mesh() copies the shared mesh on first use and stores the copy in the filter, so from then on
  // SharedMesh() returns the copy as well. Reading through Mesh() therefore changes the filter.
  Mesh* own = filter->Mesh();
  EXPECT_NE(own, shared);
  EXPECT_EQ(filter->Mesh(), own);
  EXPECT_EQ(filter->SharedMesh(), own);
  EXPECT_EQ(own->VertexData(), shared->VertexData());
  // Four vertices again, so the triangle indices 0 to 3 carried over by the copy stay in range.
  // The shared mesh must still start at the origin afterwards.
  own->SetVertices({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}});
  EXPECT_EQ(shared->VertexData()[0], Vector3::zero);

  // A set mesh counts as the filter's own; without any mesh a new empty one is made.
  filter->SetMesh(shared);
  // After SetSharedMesh the same call would have returned a copy. After SetMesh it returns the
  // very mesh that was passed in, so edits through the filter reach the caller's mesh.
  EXPECT_EQ(filter->Mesh(), shared);
  MeshFilter* empty = SceneObject::Create("Empty")->AddComponent<MeshFilter>();
  ASSERT_NE(empty->Mesh(), nullptr);
  EXPECT_EQ(empty->Mesh()->VertexCount(), 0);
}

TEST_F(RendererTest, SkinnedMeshRendererBoundsAndBake) {
  Mesh* mesh = MakeMesh();
  // The second submesh has to exist before triangles are assigned to index 1, hence the count is
  // set first.
  mesh->SetSubMeshCount(2);
  mesh->SetTriangles({0, 2, 3}, 1);
  mesh->SetUv({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  SkinnedMeshRenderer* renderer = SceneObject::Create("Skinned")->AddComponent<SkinnedMeshRenderer>();
  renderer->SetSharedMesh(mesh);
  EXPECT_EQ(renderer->LocalBounds(), mesh->Bounds());
  EXPECT_EQ(renderer->DrawnMesh(), mesh);

  SceneObject* bone = SceneObject::Create("Bone");
  bone->Transform()->SetPosition({0, 10, 0});
  renderer->SetRootBone(bone->Transform());
  // The renderer itself stays at the origin, so only the root bone can have moved the box: local
  // centre (1, 2, 3) plus the bone's (0, 10, 0) gives (1, 12, 3).
  ExpectNear(renderer->Bounds().center, {1, 12, 3});

  Mesh* baked = Mesh::Create();
  baked->SetName("Baked");
  // Baking overwrites the target's vertices, submeshes and texture coordinates but leaves its name
  // alone. Without bones in the list there is nothing to deform, so the baked vertices equal those
  // of the source mesh.
  renderer->BakeMesh(baked);
  EXPECT_EQ(baked->Name(), "Baked");
  EXPECT_EQ(baked->VertexData(), mesh->VertexData());
  EXPECT_EQ(baked->SubMeshCount(), 2);
  EXPECT_EQ(baked->GetTriangles(1), (std::vector<int>{0, 2, 3}));
  EXPECT_EQ(baked->Uv(), mesh->Uv());
  EXPECT_EQ(baked->UVDimension(0), 2);
  EXPECT_THROW(renderer->BakeMesh(nullptr), ArgumentNullException);
}

TEST_F(RendererTest, ASkinnedMeshFollowsItsWeightedBonesInTheRenderersSpace) {
  Mesh* mesh = MakeMesh();
  mesh->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
  // Vertices 0 and 1 on the first bone, 2 on the second, 3 half on each.
  BoneWeight first, second, half;
  // Only the fields that matter are set. The bone indices left alone stay at 0, which is the first
  // bone, and the weights of each vertex add up to 1.
  first.weight0 = 1;
  second.boneIndex0 = 1;
  second.weight0 = 1;
  half.weight0 = half.weight1 = 0.5f;
  half.boneIndex1 = 1;
  mesh->SetBoneWeights({first, first, second, half});
  SkinnedMeshRenderer* renderer = SceneObject::Create("Skinned")->AddComponent<SkinnedMeshRenderer>();
  renderer->Transform()->SetPosition({10, 0, 0});
  Transform* bones[] = {SceneObject::Create("Root")->Transform(), SceneObject::Create("Arm")->Transform()};
  // A bind pose takes a vertex from the renderer's space into the bone's space. Vertex 2 at (2, 4,
  // 6) is at (12, 4, 6) in the world with the renderer at x = 10, and so at (2, 4, 0) as seen from
  // this bone.
  bones[1]->SetPosition({10, 0, 6});
  // Bound where the bones stand now.
  mesh->SetBindposes({bones[0]->WorldToLocalMatrix() * renderer->Transform()->LocalToWorldMatrix(),
                      bones[1]->WorldToLocalMatrix() * renderer->Transform()->LocalToWorldMatrix()});
  renderer->SetSharedMesh(mesh);
  EXPECT_EQ(renderer->DrawnMesh(), mesh) << "no bones: the bind pose";
  renderer->SetBones({bones[0], bones[1]});
  Mesh* drawn = renderer->DrawnMesh();
  ASSERT_NE(drawn, mesh);
  // The bones still stand where they were bound, so bind pose and bone matrix cancel out and the
  // skinned vertex lands where it was in the source mesh.
  ExpectNear(drawn->VertexData()[2], {2, 4, 6});

  bones[1]->SetPosition({10, 2, 6});
  bones[1]->SetRotation(Quaternion::Euler(0, 90, 0));
  // The skinned copy is refreshed inside DrawnMesh, so this call must come before the vertices are
  // read through the pointer kept from earlier.
  EXPECT_EQ(renderer->DrawnMesh(), drawn) << "one skinned copy, brought up to date";
  ExpectNear(drawn->VertexData()[0], {0, 0, 0});
  // The turn takes (2, 4, 0) to (0, 4, -2). Adding the arm's position (10, 2, 6) gives (10, 6, 4)
  // in the world, and taking off the renderer's x of 10 leaves (0, 6, 4).
  ExpectNear(drawn->VertexData()[2], {0, 6, 4});  // (2, 4, 0) from the arm, turned a quarter and raised by 2
  // The arm alone would carry vertex 3 to (0, 2, 6) and the root leaves it at (0, 0, 6). With
  // weights of one half each the result is (0, 1, 6).
  ExpectNear(drawn->VertexData()[3], {0, 1, 6});  // half of the way
  // Normals are turned with the bone but not moved by it, so the raise by 2 leaves no trace here.
  ExpectNear(drawn->NormalData()[2], {-1, 0, 0});
  Mesh* baked = Mesh::Create();
  renderer->BakeMesh(baked);
  EXPECT_EQ(baked->VertexData(), drawn->VertexData());
  // An edit of the mesh is skinned too.
  mesh->SetVertices({{1, 0, 0}, {2, 4, 0}, {2, 4, 6}, {0, 0, 6}});
  // No bone has moved since the last call, so the refresh must also notice changes to the source
  // mesh. Comparing bone positions alone would leave vertex 0 at its old place.
  EXPECT_EQ(renderer->DrawnMesh(), drawn);
  ExpectNear(drawn->VertexData()[0], {1, 0, 0});
  ExpectNear(drawn->VertexData()[2], {0, 6, 4});

  // A bone that is gone leaves its vertices in the bind pose; the copy goes with the renderer.
  Object::DestroyImmediate(bones[1]->SceneObject());
  ExpectNear(renderer->DrawnMesh()->VertexData()[2], {2, 4, 6});
  // The Ref observes the mesh without keeping it alive, so it can tell after the Tick whether the
  // renderer's copy was destroyed. The raw pointer could not be asked that.
  const Ref<Mesh> copy(drawn);
  Object::DestroyImmediate(renderer->SceneObject());
  Tick();
  EXPECT_FALSE(copy);
}

TEST_F(RendererTest, SpriteRendererDrawsOneQuadPerSprite) {
  Texture2D* texture = Texture2D::Create(200, 100);
  Sprite* left = Sprite::Create(texture, {0, 0, 100, 100}, {0.5f, 0.5f});
  Sprite* wide = Sprite::Create(texture, {0, 0, 200, 100}, {0, 0});
  SpriteRenderer* renderer = SceneObject::Create("Sprite")->AddComponent<SpriteRenderer>();
  EXPECT_EQ(renderer->DrawnMesh(), nullptr);
  EXPECT_EQ(renderer->Color(), Color::white);

  renderer->SetSprite(left);
  renderer->Transform()->SetPosition({5, 0, 0});
  // The default scale is 100 pixels per unit, so the 100 x 100 sprite is one unit wide and high.
  // Its pivot is in the middle, which puts the box's centre exactly on the transform.
  ExpectNear(renderer->Bounds().center, {5, 0, 0});
  ExpectNear(renderer->Bounds().extents, {0.5f, 0.5f, 0});
  Mesh* quad = renderer->DrawnMesh();
  ASSERT_NE(quad, nullptr);
  EXPECT_EQ(renderer->DrawnMesh(), quad);
  // The version number reveals a rebuild that the pointer cannot show, since the renderer keeps
  // using one mesh object even when the sprite changes.
  const std::uint64_t version = quad->Version();
  EXPECT_EQ(renderer->DrawnMesh()->Version(), version);  // not rebuilt while the sprite stays
  EXPECT_EQ(quad->VertexCount(), 4);
  // Faces a camera looking along +Z: its front-face normal points back at it.
  const std::vector<Vector3>& v = quad->VertexData();
  const std::vector<int> triangles = quad->Triangles();
  ASSERT_EQ(triangles.size(), 6u);
  // The cross product of the first triangle's edges gives the side it faces under the engine's
  // winding order. A negative z points back towards a viewer who looks along +Z.
  const Vector3 normal = Vector3::Cross(v[triangles[1]] - v[triangles[0]], v[triangles[2]] - v[triangles[0]]);
  EXPECT_LT(normal.z, 0);
  // The left half of the texture.
  float maxU = 0;
  for (const Vector2& uv : quad->Uv()) maxU = std::max(maxU, uv.x);
  EXPECT_FLOAT_EQ(maxU, 0.5f);

  renderer->SetColor({1, 0, 0, 0.5f});
  // The colour is read without calling DrawnMesh in between, so SetColor itself must write it into
  // the vertices of the existing quad.
  EXPECT_EQ(quad->ColorData()[0], (Color{1, 0, 0, 0.5f}));

  renderer->SetSprite(wide);
  EXPECT_EQ(renderer->DrawnMesh(), quad);
  EXPECT_GT(quad->Version(), version);
  // The sprite of 200 x 100 pixels covers 2 x 1 units. The rebuild for it must also put the tint
  // set earlier back on the new vertices.
  ExpectNear(quad->Bounds().Size(), {2, 1, 0});
  EXPECT_EQ(quad->ColorData()[0], (Color{1, 0, 0, 0.5f}));
}

TEST_F(RendererTest, ParticlesAreDataOnlyAndLeftOutOfBounds) {
  SceneObject* object = SceneObject::Create("Particles");
  object->Transform()->SetPosition({1, 1, 1});
  ParticleSystem* system = object->AddComponent<ParticleSystem>();
  ParticleSystemRenderer* renderer = object->AddComponent<ParticleSystemRenderer>();
  EXPECT_FALSE(system->IsAlive());
  EXPECT_TRUE(renderer->ExcludedFromBounds());
  EXPECT_FALSE(MakeMeshRenderer(nullptr)->ExcludedFromBounds());
  EXPECT_EQ(renderer->DrawnMesh(), nullptr);
  EXPECT_EQ(renderer->Bounds(), Bounds({1, 1, 1}, Vector3::zero));
}

TEST_F(RendererTest, RenderersAreListedInCreationOrderUntilDestroyed) {
  MeshRenderer* first = MakeMeshRenderer(nullptr);
  SpriteRenderer* second = SceneObject::Create("Sprite")->AddComponent<SpriteRenderer>();
  MeshRenderer* third = MakeMeshRenderer(nullptr);
  // One list holds renderers of every kind in the order they were created, so the sprite renderer
  // stands between the two mesh renderers instead of being grouped by type.
  EXPECT_EQ(Renderer::AllRenderers(), (std::vector<Renderer*>{first, second, third}));
  EXPECT_LT(first->CreationOrder(), second->CreationOrder());
  EXPECT_TRUE(first->Enabled());
  EXPECT_FALSE(first->IsVisible());
  EXPECT_FALSE(first->IsPartOfStaticBatch());
  EXPECT_EQ(first->ShadowCastingMode(), ShadowCastingMode::On);

  Object::DestroyImmediate(second);
  EXPECT_EQ(Renderer::AllRenderers(), (std::vector<Renderer*>{first, third}));
  // Destroy takes effect only later, so the list is checked after a Tick, whereas DestroyImmediate
  // above shows at once. Destroying the scene object takes its renderer with it.
  Object::Destroy(first->SceneObject());
  Tick();
  EXPECT_EQ(Renderer::AllRenderers(), (std::vector<Renderer*>{third}));
}

}  // namespace
