// Batching of meshes at transforms, explicit batches, and the per-frame checks of the refresh modes.

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "scene_view/base/MeshesCache.h"
#include "scene_view/base/tests/SceneViewBaseTest.h"

namespace Arbelt::QvCommon::Tests {
namespace {

using namespace VornEngine;

// Feeds a MeshesCache with transforms and explicit matrix batches, then checks the batches built
// from them. Added content shows up in Batches() only once Refresh has run, so each test queues
// first, refreshes, then reads. The second argument of Refresh caps how many transforms go into
// one batch. The fixture counts the Refreshing event, and that shared counter is how the last test
// tells whether a Tick led to a refresh. The connection member is declared after the counter, so
// it is destroyed before the counter its callback writes to.
class MeshesCacheTest : public SceneViewBaseTest {
 protected:
  void SetUp() override {
    SceneViewBaseTest::SetUp();
    cache = SceneObject::Create("Cache")->AddComponent<MeshesCache>();
    refreshes = 0;
    connection = cache->Refreshing().Subscribe(std::function<void()>([this] { ++refreshes; }));
  }

  Transform* NewTransform(const Vector3& position) {
    Transform* transform = SceneObject::Create("Item")->Transform();
    transform->SetPosition(position);
    return transform;
  }

  MeshesCache* cache = nullptr;
  int refreshes = 0;
  ScopedConnection connection;
};

TEST_F(MeshesCacheTest, BatchesSplitEveryMaxBatchSizeTransformsThenExplicitOnes) {
  Mesh* mesh = Mesh::Create();
  Mesh* other = Mesh::Create();
  Material* material = Material::GetDefaultMaterial();
  cache->SetMaterial(mesh, material);
  // Each x position equals the transform's index, so a matrix can be traced back to its transform.
  // With a limit of 128 the 300 transforms split into 128, 128 and 44, and the second batch starts
  // at index 128. The explicit batch then comes fourth.
  for (int i = 0; i < 300; ++i) cache->Add(mesh, NewTransform({static_cast<float>(i), 0, 0}));
  cache->AddBatch(other, material, {Matrix4x4::Translate({0, 9, 0})});
  EXPECT_TRUE(cache->IsEmpty()) << "nothing is batched before a refresh";

  cache->Refresh(false, 128);
  const auto& batches = cache->Batches();
  ASSERT_EQ(batches.size(), 4u);
  EXPECT_EQ(batches[0]->Matrices().size(), 128u);
  EXPECT_EQ(batches[1]->Matrices().size(), 128u);
  EXPECT_EQ(batches[2]->Matrices().size(), 44u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(batches[i]->Mesh.Get(), mesh);
    EXPECT_EQ(batches[i]->Material.Get(), material);
  }
  EXPECT_EQ(batches[1]->Matrices()[0].GetColumn(3).x, 128) << "matrix of the 129th transform";
  EXPECT_EQ(batches[3]->Mesh.Get(), other);
  EXPECT_EQ(batches[3]->Matrices()[0].GetColumn(3).y, 9);
  EXPECT_EQ(refreshes, 1);
}

TEST_F(MeshesCacheTest, RefreshingMatricesDropsDeadTransforms) {
  Mesh* mesh = Mesh::Create();
  Transform* a = NewTransform({1, 0, 0});
  Transform* b = NewTransform({2, 0, 0});
  cache->Add(mesh, a);
  cache->Add(mesh, b);
  cache->Refresh(false, 128);
  // One transform dies and the other moves before the same refresh. The batch has to shrink from
  // two matrices to one, and the survivor must read x = 5, not the 2 of the first refresh, which
  // shows that poses are read again.
  Object::DestroyImmediate(a->SceneObject());
  b->SetPosition({5, 0, 0});
  cache->Refresh(true, 128);
  ASSERT_EQ(cache->Batches()[0]->Matrices().size(), 1u);
  EXPECT_EQ(cache->Batches()[0]->Matrices()[0].GetColumn(3).x, 5);
}

TEST_F(MeshesCacheTest, SecondExplicitBatchForAMeshThrowsAndChangesNothing) {
  Mesh* mesh = Mesh::Create();
  Material* material = Material::GetDefaultMaterial();
  cache->AddBatch(mesh, material, {Matrix4x4::identity});
  // The rejected call passes a null material and no matrices, so a partial overwrite before the
  // throw would show below as a lost material or an empty batch.
  EXPECT_THROW(cache->AddBatch(mesh, nullptr, {}), ArgumentException);
  cache->Refresh(false, 128);
  ASSERT_EQ(cache->Batches().size(), 1u);
  EXPECT_EQ(cache->Batches()[0]->Material.Get(), material);
  EXPECT_EQ(cache->Batches()[0]->Matrices().size(), 1u);

  cache->RemoveBatch(mesh);
  cache->Refresh(false, 128);
  EXPECT_TRUE(cache->IsEmpty());
}

TEST_F(MeshesCacheTest, RemovingTheLastTransformDropsTheMeshAndClearKeepsExplicitBatches) {
  Mesh* mesh = Mesh::Create();
  Mesh* explicitMesh = Mesh::Create();
  Transform* a = NewTransform({1, 0, 0});
  cache->Add(mesh, a);
  // An explicit batch without matrices still counts as a batch, which is why one remains after the
  // mesh with the removed transform is gone.
  cache->AddBatch(explicitMesh, Material::GetDefaultMaterial(), {});
  cache->Remove(mesh, a);
  cache->Remove(mesh, a);  // unknown by now: ignored
  cache->Refresh(false, 128);
  ASSERT_EQ(cache->Batches().size(), 1u);
  EXPECT_EQ(cache->Batches()[0]->Mesh.Get(), explicitMesh);

  cache->Add(mesh, a);
  // Clear drops the built batches at once, so the cache is empty even before the next refresh.
  // That refresh then rebuilds only what is still registered.
  cache->Clear();
  EXPECT_TRUE(cache->IsEmpty());
  cache->Refresh(false, 128);
  ASSERT_EQ(cache->Batches().size(), 1u) << "the mesh entry is gone, the explicit batch stays";
  EXPECT_EQ(cache->Batches()[0]->Mesh.Get(), explicitMesh);
}

TEST_F(MeshesCacheTest, ModesDecideThePerFrameRefresh) {
  Mesh* mesh = Mesh::Create();
  Transform* a = NewTransform({1, 0, 0});
  Transform* b = NewTransform({2, 0, 0});
  cache->Add(mesh, a);
  cache->Add(mesh, b);
  cache->Refresh(false, 128);
  // The setup refresh was counted as well; from here on the counter holds only what the ticks
  // cause.
  refreshes = 0;

  EXPECT_FALSE(cache->Enabled()) << "Manual";
  a->SetPosition({7, 0, 0});
  // The component is disabled in Manual mode, so the move of the first transform goes unnoticed
  // until the mode changes and x = 7 turns up in the matrices.
  Tick();
  EXPECT_EQ(refreshes, 0);

  cache->SetRefreshMode(CacheRefreshMode::OnTransformChange);
  EXPECT_TRUE(cache->Enabled());
  Tick();  // new entries start with a pose that is not a number
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(cache->Batches()[0]->Matrices()[0].GetColumn(3).x, 7);
  // The check stops at the first pose that differs, so two new entries need two ticks to settle:
  // one refresh for each, then none.
  Tick();  // the first refresh stored only the first transform's pose
  EXPECT_EQ(refreshes, 2);
  Tick(3, 1.0f / 30.0f);
  EXPECT_EQ(refreshes, 2) << "nothing moved";

  // A scale change of 0.001 on one axis is enough to refresh, while a turn of 0.01 degrees is not:
  // its half angle has a cosine so near 1 that it passes the 0.999999 limit.
  b->SetLocalScale({1, 1, 1.001f});
  Tick();
  EXPECT_EQ(refreshes, 3);
  b->SetRotation(Quaternion::Euler(0, 0.01f, 0));  // a dot product still above 0.999999
  Tick();
  EXPECT_EQ(refreshes, 3);

  cache->SetRefreshMode(CacheRefreshMode::Always);
  // Nothing moves in these two frames, yet each one refreshes: 3 + 2 = 5.
  Tick(2, 1.0f / 30.0f);
  EXPECT_EQ(refreshes, 5);
  cache->SetRefreshMode(CacheRefreshMode::Manual);
  EXPECT_FALSE(cache->Enabled());
}

}  // namespace
}  // namespace Arbelt::QvCommon::Tests
