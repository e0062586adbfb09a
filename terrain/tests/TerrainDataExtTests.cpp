// The terrain data edits: each write reaches the data and is announced by its own event then TerrainModified, with
// the terrain, in subscription order; a terrain without data is left alone; copies, the collider's copy without
// holes, the default data and the new terrain object.

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/IOC.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Texture2D.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainCollider.h"
#include "platform/terrain/TerrainData.h"
#include "platform/terrain/TerrainLayer.h"
#include "terrain/ITerrainSettings.h"
#include "terrain/TerrainDataExt.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvTerrain {
namespace {

using VornEngine::Connection;
using VornEngine::Terrain;
using VornEngine::TerrainCollider;
using VornEngine::TerrainData;

// One event as a subscriber saw it. The defaulted comparison lets whole sequences be checked with
// EXPECT_EQ; terrains are compared by address.
struct Raised {
  std::string event;
  Terrain* terrain;
  bool operator==(const Raised&) const = default;
};

// Subscribes to all the events listed in SetUp and logs them in the order they arrive, so a test
// can check both which events were raised and that no other listed one was.
class TerrainDataExtTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    data = VornEngine::DataAsset::Create<TerrainData>();
    // A 5 by 5 grid, so valid height indices run from 0 to 4; the block tests below depend on
    // this.
    data->SetHeightmapResolution(5);
    VornEngine::SceneObject* object = VornEngine::SceneObject::Create("Terrain");
    terrain = object->AddComponent<Terrain>();
    terrain->SetTerrainData(data);
    const std::vector<std::pair<std::string, TerrainDataExt::Event*>> events{
        {"SizeChanged", &TerrainDataExt::SizeChanged()},
        {"HeightsChanged", &TerrainDataExt::HeightsChanged()},
        {"AlphamapsChanged", &TerrainDataExt::AlphamapsChanged()},
        {"HolesChanged", &TerrainDataExt::HolesChanged()},
        {"DetailsChanged", &TerrainDataExt::DetailsChanged()},
        {"TreeInstancesChanged", &TerrainDataExt::TreeInstancesChanged()},
        {"TerrainDataChanged", &TerrainDataExt::TerrainDataChanged()},
        {"TerrainModified", &TerrainDataExt::TerrainModified()},
    };
    for (const auto& [name, event] : events) {
      // The name is copied into the lambda because the events vector is gone once SetUp returns,
      // while the subscription lives on.
      connections.push_back(event->Subscribe(
          std::function<void(Terrain&)>([this, name = name](Terrain& t) { raised.push_back({name, &t}); })));
    }
  }
  void TearDown() override {
    // The events are reached through static accessors and the lambdas hold this fixture's address,
    // so they must be disconnected before the fixture goes away.
    for (Connection& connection : connections) connection.Disconnect();
    EngineTest::TearDown();
  }

  TerrainData* data = nullptr;
  Terrain* terrain = nullptr;
  std::vector<Connection> connections;
  std::vector<Raised> raised;
};

TEST_F(TerrainDataExtTest, EveryWriteReachesTheDataThenRaisesItsEventAndTerrainModified) {
  auto* layer = VornEngine::DataAsset::Create<VornEngine::TerrainLayer>();
  // The writes below address weight layer 0 and detail layer 0, so the data needs a terrain layer
  // and a detail prototype first.
  data->SetTerrainLayers({layer});
  data->SetDetailResolution(4, 8);
  data->SetDetailPrototypes({std::make_shared<VornEngine::DetailPrototype>()});
  VornEngine::TreeInstance tree;
  tree.position = {0.5f, 0, 0.5f};
  // Sample (2, 2) is the middle of the 5 by 5 grid, where the tree at (0.5, 0.5) stands. The tree
  // starts with a y of 0 and is written with the last argument true, which has to lift it to the
  // 0.5 set here.
  data->SetHeights(2, 2, 1, {0.5f});
  auto* other = VornEngine::DataAsset::Create<TerrainData>();
  struct Case {
    std::function<void()> write;
    std::string event;
    std::function<bool()> written;
  };
  // The order matters: SetTerrainData comes last because it swaps the terrain's data, while the
  // checks before it read through the old data pointer. In the details check, cells are stored row
  // by row, so x 1, y 2 in a grid 4 wide is index 2 * 4 + 1 = 9.
  const std::vector<Case> cases{
      {[&] { TerrainDataExt::SetSize(*terrain, {10, 20, 30}); }, "SizeChanged",
       [&] { return data->Size() == VornEngine::Vector3(10, 20, 30); }},
      {[&] { TerrainDataExt::SetHeights(*terrain, 1, 0, 1, {0.25f}); }, "HeightsChanged",
       [&] { return data->GetHeight(1, 0) == 0.25f; }},
      {[&] { TerrainDataExt::SetAlphamaps(*terrain, 3, 4, 1, 1, {0.5f}); }, "AlphamapsChanged",
       [&] { return data->GetAlphamaps(3, 4, 1, 1)[0] == 0.5f; }},
      {[&] { TerrainDataExt::SetHoles(*terrain, 3, 3, 1, {false}); }, "HolesChanged",
       [&] { return !data->HasSurface(3, 3); }},
      {[&] { TerrainDataExt::SetDetails(*terrain, 1, 2, 0, 1, {7}); }, "DetailsChanged",
       [&] { return data->GetDetailLayer(0)[2 * 4 + 1] == 7; }},
      {[&] { TerrainDataExt::SetTreeInstances(*terrain, {tree}, true); }, "TreeInstancesChanged",
       [&] { return data->TreeInstances().size() == 1 && data->TreeInstances()[0].position.y == 0.5f; }},
      {[&] { TerrainDataExt::SetTerrainData(*terrain, other); }, "TerrainDataChanged",
       [&] { return terrain->TerrainData() == other; }},
  };
  for (const Case& c : cases) {
    raised.clear();
    c.write();
    EXPECT_TRUE(c.written()) << c.event;
    // Comparing the whole log also fails on an extra event, a repeated one or a wrong order.
    EXPECT_EQ(raised, (std::vector<Raised>{{c.event, terrain}, {"TerrainModified", terrain}})) << c.event;
  }
  VornEngine::Object::DestroyImmediate(layer);
}

TEST_F(TerrainDataExtTest, SubscribersRunInSubscriptionOrder) {
  std::vector<int> order;
  Connection first = TerrainDataExt::HeightsChanged().Subscribe(
      std::function<void(Terrain&)>([&](Terrain&) { order.push_back(1); }));
  Connection second = TerrainDataExt::HeightsChanged().Subscribe(
      std::function<void(Terrain&)>([&](Terrain&) { order.push_back(2); }));
  Connection modified = TerrainDataExt::TerrainModified().Subscribe(
      std::function<void(Terrain&)>([&](Terrain&) { order.push_back(3); }));
  // The result 3 comes from a different event: TerrainModified follows HeightsChanged, so it runs
  // after both of that event's subscribers.
  TerrainDataExt::SetHeights(*terrain, 0, 0, 1, {1});
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  // The lambdas refer to the local order vector, so they are disconnected before it goes out of
  // scope.
  first.Disconnect();
  second.Disconnect();
  modified.Disconnect();
}

// Without data nothing is written and nothing raised; a block outside the grid throws before anything is raised.
TEST_F(TerrainDataExtTest, WithoutDataOrWithABadBlockNothingIsRaised) {
  // Two values in a block 2 wide starting at (4, 4) cover x 4 and 5, but the last valid index is
  // 4.
  EXPECT_THROW(TerrainDataExt::SetHeights(*terrain, 4, 4, 2, {1, 1}), VornEngine::ArgumentOutOfRangeException);
  // Sample (4, 4) is itself inside the grid, so a 0 here shows that the block was rejected as a
  // whole and not written in part.
  EXPECT_EQ(data->GetHeight(4, 4), 0);
  EXPECT_TRUE(raised.empty());

  // The data object lives on without its terrain, which lets the checks below confirm that none of
  // the calls reached it.
  terrain->SetTerrainData(nullptr);
  TerrainDataExt::SetSize(*terrain, {1, 1, 1});
  TerrainDataExt::SetHeights(*terrain, 0, 0, 1, {1});
  TerrainDataExt::SetAlphamaps(*terrain, 0, 0, 1, 1, {});
  TerrainDataExt::SetHoles(*terrain, 0, 0, 1, {false});
  TerrainDataExt::SetDetails(*terrain, 0, 0, 0, 1, {1});
  TerrainDataExt::SetTreeInstances(*terrain, {VornEngine::TreeInstance{}}, false);
  TerrainDataExt::TerrainColliderWithoutHoles(*terrain);
  EXPECT_TRUE(raised.empty());
  // Without data the result is empty, which differs from a block of zeros such as the one read at
  // the end of this test.
  EXPECT_FALSE(TerrainDataExt::GetHeights(*terrain, 0, 0, 1, 1));
  EXPECT_EQ(data->Size(), VornEngine::Vector3(100, 60, 100));
  EXPECT_EQ(data->GetHeight(0, 0), 0);

  terrain->SetTerrainData(data);
  TerrainDataExt::TerrainColliderWithoutHoles(*terrain);
  EXPECT_TRUE(raised.empty()) << "no collider";
  EXPECT_EQ(TerrainDataExt::GetHeights(*terrain, 0, 0, 2, 1), (std::vector<float>{0, 0}));
}

TEST_F(TerrainDataExtTest, CopiesShareTheLayersAndLeaveDetailsAndTreesBehind) {
  auto* layer = VornEngine::DataAsset::Create<VornEngine::TerrainLayer>();
  data->SetSize({8, 2, 6});
  data->SetDetailResolution(16, 16);
  data->SetAlphamapResolution(32);
  data->SetTerrainLayers({layer});
  // Cell (31, 31) is the last of the 32 by 32 grid, as (4, 4) is the last height sample, so a copy
  // that stops short would be noticed.
  data->SetAlphamaps(31, 31, 1, 1, {0.75f});
  data->SetHeights(4, 4, 1, {0.5f});
  // Unequal coordinates, so a copy that swaps x and y would put the hole in the wrong place.
  data->SetHoles(1, 2, 1, {false});
  data->SetDetailPrototypes({std::make_shared<VornEngine::DetailPrototype>()});
  data->SetTreePrototypes({std::make_shared<VornEngine::TreePrototype>()});
  data->SetTreeInstances({VornEngine::TreeInstance{}});
  for (const bool holes : {true, false}) {
    TerrainData* copy = TerrainDataExt::CopyTerrainData(*data, holes);
    EXPECT_EQ(copy->HeightmapResolution(), 5);
    EXPECT_EQ(copy->Size(), data->Size());
    EXPECT_EQ(copy->GetHeights(0, 0, 5, 5), data->GetHeights(0, 0, 5, 5));
    EXPECT_EQ(copy->DetailResolution(), 16);
    EXPECT_EQ(copy->DetailResolutionPerPatch(), 16);
    EXPECT_EQ(copy->TerrainLayers(), std::vector<VornEngine::TerrainLayer*>{layer});
    EXPECT_EQ(copy->GetAlphamaps(31, 31, 1, 1), std::vector<float>{0.75f});
    // The source has a hole here. Copied with holes it has no surface; copied without them the
    // surface is whole again.
    EXPECT_EQ(copy->HasSurface(1, 2), !holes);
    EXPECT_TRUE(copy->DetailPrototypes().empty());
    EXPECT_TRUE(copy->TreePrototypes().empty());
    EXPECT_TRUE(copy->TreeInstances().empty());
    // The caller owns the copy and has to destroy it. The layer is shared by pointer with the
    // source and both copies, so it is destroyed after the loop.
    VornEngine::Object::DestroyImmediate(copy);
  }
  VornEngine::Object::DestroyImmediate(layer);
}

// Each refresh hands the collider a fresh copy without holes and frees the one before; the terrain's own data,
// which the collider starts with, is never destroyed.
TEST_F(TerrainDataExtTest, TheColliderGetsAFreshCopyWithoutHolesAndTheOldCopyIsFreed) {
  auto* collider = terrain->SceneObject()->AddComponent<TerrainCollider>();
  collider->SetTerrainData(data);
  // Written straight to the data and not through TerrainDataExt, so it adds nothing to the log
  // compared below.
  data->SetHoles(0, 0, 1, {false});
  TerrainDataExt::TerrainColliderWithoutHoles(*terrain);
  // A Ref tests false once its object is destroyed, which is what the check on the earlier copy
  // needs; a raw pointer could not tell.
  const VornEngine::Ref<TerrainData> first = collider->TerrainData();
  ASSERT_TRUE(first);
  EXPECT_NE(first.Get(), data);
  EXPECT_TRUE(first->HasSurface(0, 0));
  // The refresh is announced as a data change although the terrain keeps its own data and just the
  // collider's was replaced.
  EXPECT_EQ(raised, (std::vector<Raised>{{"TerrainDataChanged", terrain}, {"TerrainModified", terrain}}));

  TerrainDataExt::SetHeights(*terrain, 2, 2, 1, {0.5f});
  TerrainDataExt::TerrainColliderWithoutHoles(*terrain);
  const VornEngine::Ref<TerrainData> second = collider->TerrainData();
  ASSERT_TRUE(second);
  EXPECT_NE(second.Get(), first.Get());
  EXPECT_FALSE(first) << "the earlier copy is destroyed";
  EXPECT_TRUE(second->HasSurface(0, 0));
  // The new copy is taken from the terrain's current data, so it includes the height written after
  // the first refresh.
  EXPECT_EQ(second->GetHeight(2, 2), 0.5f);
  EXPECT_TRUE(VornEngine::Ref<TerrainData>(data)) << "the terrain's own data lives";
}

// A settings service that answers with one given texture, possibly null. The remaining getters
// return zeros and the setters do nothing. The texture is borrowed, not owned.
class FixedSettings final : public ITerrainSettings {
 public:
  explicit FixedSettings(VornEngine::Texture2D* texture) : m_texture(texture) {}
  VornEngine::Texture2D* DefaultTexture() const override { return m_texture; }
  VornEngine::Vector3 Position() const override { return {}; }
  void SetPosition(const VornEngine::Vector3&) override {}
  float Width() const override { return 0; }
  void SetWidth(float) override {}
  float Length() const override { return 0; }
  void SetLength(float) override {}
  float Resolution() const override { return 0; }
  void SetResolution(float) override {}
  void SetDefaultTexture(VornEngine::Texture2D*) override {}
  void ApplyDefaultTexture() override {}
  void Refresh() override {}

 private:
  VornEngine::Texture2D* m_texture;
};

TEST_F(TerrainDataExtTest, DefaultDataIsOneLayerOfGrassWithWeightOneAndNoHoles) {
  TerrainData* made = TerrainDataExt::DefaultTerrainData();
  EXPECT_EQ(made->Size(), VornEngine::Vector3(400, 128, 400));
  EXPECT_EQ(made->HeightmapResolution(), 1026) << "kept as asked";
  EXPECT_EQ(made->DetailResolution(), 1024);
  EXPECT_EQ(made->DetailResolutionPerPatch(), 32);
  const int holes = made->HolesResolution();
  EXPECT_EQ(made->GetHoles(0, 0, holes, holes), std::vector<bool>(static_cast<std::size_t>(holes) * holes, true));
  // Stops here on any other count, since the checks below index layer 0 and expect exactly side *
  // side weights.
  ASSERT_EQ(made->AlphamapLayers(), 1);
  const int side = made->AlphamapResolution();
  EXPECT_EQ(made->GetAlphamaps(0, 0, side, side), std::vector<float>(static_cast<std::size_t>(side) * side, 1.0f));
  VornEngine::Texture2D* grass = VornEngine::Resources::Load<VornEngine::Texture2D>("Textures/QvT_DefaultGrass");
  ASSERT_NE(grass, nullptr) << "shipped with the program";
  // Compared by pointer, so this relies on Load returning the same object for the same path.
  EXPECT_EQ(made->TerrainLayers()[0]->DiffuseTexture(), grass);
  // Creating data involves no terrain, so there is nothing to announce.
  EXPECT_TRUE(raised.empty());

  // A settings service decides the texture, also when it names none.
  auto* own = VornEngine::Texture2D::Create(4, 4);
  // The null round shows that a registered service has the last word: the grass texture must not
  // step in for it. The cast gives both list elements the same type, which the braced list needs.
  for (VornEngine::Texture2D* texture : {own, static_cast<VornEngine::Texture2D*>(nullptr)}) {
    FixedSettings settings(texture);
    QvCommon::IOC::Register<ITerrainSettings>(&settings);
    TerrainData* chosen = TerrainDataExt::DefaultTerrainData({10, 10, 10}, 33);
    // The settings object is local to the loop body, so it is unregistered before its address goes
    // stale.
    QvCommon::IOC::Unregister<ITerrainSettings>(&settings);
    EXPECT_EQ(chosen->TerrainLayers()[0]->DiffuseTexture(), texture);
  }
}

TEST_F(TerrainDataExtTest, ANewTerrainIsCentredOnTheOriginAndSharesItsDataWithItsCollider) {
  VornEngine::SceneObject* object = TerrainDataExt::CreateTerrain();
  EXPECT_EQ(object->Name(), "Terrain");
  auto* made = object->GetComponent<Terrain>();
  auto* collider = object->GetComponent<TerrainCollider>();
  ASSERT_TRUE(made && collider);
  ASSERT_NE(made->TerrainData(), nullptr);
  EXPECT_EQ(collider->TerrainData(), made->TerrainData());
  // Half of the default 400 by 400 size is subtracted on x and z, which puts the middle of the
  // terrain at the origin; y stays 0.
  EXPECT_EQ(object->Transform()->Position(), VornEngine::Vector3(-200, 0, -200));
}

// Subscribers added from another thread while the main thread raises are all kept (run under ThreadSanitizer too).
TEST_F(TerrainDataExtTest, SubscribingFromAnotherThreadWhileRaisingLosesNoSubscriber) {
  constexpr int kSubscribers = 200;
  std::atomic<int> calls{0};
  // Sized in advance, so the thread assigns to existing elements and the vector never reallocates.
  // The main thread leaves it alone until the join.
  std::vector<Connection> added(kSubscribers);
  std::atomic<bool> done{false};
  std::thread subscriber([&] {
    for (Connection& connection : added) {
      connection = TerrainDataExt::HolesChanged().Subscribe(
          std::function<void(Terrain&)>([&](Terrain&) { calls.fetch_add(1); }));
    }
    // Set after the last subscription, so the main thread keeps raising for as long as subscribers
    // are being added.
    done = true;
  });
  while (!done) TerrainDataExt::SetHoles(*terrain, 0, 0, 1, {true});
  subscriber.join();
  // The raises in the loop reached a varying number of subscribers, so their count is discarded.
  // One further raise must then give exactly 200.
  calls = 0;
  TerrainDataExt::SetHoles(*terrain, 0, 0, 1, {true});
  EXPECT_EQ(calls.load(), kSubscribers);
  // The lambdas refer to the local counter, so none may stay subscribed after the test returns.
  for (Connection& connection : added) connection.Disconnect();
}

}  // namespace
}  // namespace Arbelt::QvTerrain
