// The terrain records: their bytes, the terrain data's hand-written copying of its grids, and the sizes a file
// states checked against its arrays before anything reaches the live terrain data.
#include <gtest/gtest.h>
#include <google/protobuf/unknown_field_set.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/LogType.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/formats/Guid.h"
#include "platform/formats/WireDataException.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainData.h"
#include "platform/terrain/TerrainLayer.h"
#include "project_store/tests/AssetDBFixture.h"
#include "serializer/QvSLTypeModel.h"
#include "serializer/tests/QvSLRecordBytes.h"
#include "serializer/tests/RecordBytes.h"

namespace Arbelt::QvSL {
namespace {

using QvCommon::IOC;
using Testing::Bytes;
using Testing::Write;
using Testing::Read;
using Testing::Hex;
using VornEngine::Object;
using VornEngine::TerrainData;
using VornEngine::TerrainLayer;

// TID is the kind of identifier assets are stored under, so the whole suite runs once with 64-bit
// integers and once with Guids. The base class depends on TID, which is why inherited and fixture
// members are reached through this-> in the tests.
template <class TID>
class TerrainRecordTest : public TestIds::AssetDBFixture<TID> {
 protected:
  // ReadFrom, GetDeps and WriteTo are handed no asset database, so it is registered with IOC
  // before a test runs. The ids are fixed and the tests rely on them: layers are 10, 11 and 12,
  // the tree is 20. The two terrain data assets get no id here; a test that needs one registers it
  // itself.
  void SetUp() override {
    TestIds::AssetDBFixture<TID>::SetUp();
    IOC::Register<IAssetDB<TID>>(&this->db);
    for (int i = 0; i < 3; ++i) {
      layers.push_back(VornEngine::DataAsset::Create<TerrainLayer>());
      this->db.RegisterDynamicResource(TestIds::Id<TID>(10 + i), layers.back());
    }
    tree = VornEngine::SceneObject::Create("tree");
    this->db.RegisterDynamicResource(TestIds::Id<TID>(20), tree);
    saved = VornEngine::DataAsset::Create<TerrainData>();
    target = VornEngine::DataAsset::Create<TerrainData>();
  }
  // Undoes SetUp in reverse. The database is unregistered before the base class tears down, since
  // IOC was given the address of a member of this fixture.
  void TearDown() override {
    for (Object* object : layers) Object::DestroyImmediate(object);
    for (Object* object : std::initializer_list<Object*>{tree, saved, target}) Object::DestroyImmediate(object);
    IOC::Unregister<IAssetDB<TID>>(&this->db);
    TestIds::AssetDBFixture<TID>::TearDown();
  }

  // A terrain of 5 x 5 heights, a 16 x 16 splat map over three layers, two 8 x 8 detail layers, two tree kinds and
  // two trees.
  void FillSaved() {
    saved->SetName("hills");
    saved->SetHeightmapResolution(5);
    saved->SetSize({40, 10, 30});
    std::vector<float> heights(25);
    // Each cell gets its own height, from 0 to 24/32 = 0.75, so swapped rows and columns would
    // show. Dividing by 32 is exact in binary floating point.
    for (std::size_t i = 0; i < heights.size(); ++i) heights[i] = static_cast<float>(i) / 32.0f;
    saved->SetHeights(0, 0, 5, heights);
    saved->SetDetailResolution(8, 16);
    auto grass = std::make_shared<VornEngine::DetailPrototype>();
    grass->maxHeight = 3;
    auto rocks = std::make_shared<VornEngine::DetailPrototype>();
    rocks->usePrototypeMesh = true;
    rocks->prototype = tree;
    saved->SetDetailPrototypes({grass, rocks});
    for (int layer = 0; layer < 2; ++layer) {
      std::vector<int> densities(64);
      // Layer 0 holds 0 to 63 and layer 1 holds the doubled values 0 to 126, so mixing up the two
      // layers fails the comparison of layer 1.
      for (std::size_t i = 0; i < densities.size(); ++i) densities[i] = static_cast<int>(i) * (layer + 1);
      saved->SetDetailLayer(layer, densities);
    }
    auto oak = std::make_shared<VornEngine::TreePrototype>();
    oak->objectTemplate = tree;
    oak->bendFactor = 0.5f;
    // The second tree kind keeps its defaults and has no template object, so a prototype without a
    // reference goes through the copying too.
    saved->SetTreePrototypes({oak, std::make_shared<VornEngine::TreePrototype>()});
    VornEngine::TreeInstance first;
    first.position = {0.5f, 0, 0.25f};
    first.widthScale = 1;
    VornEngine::TreeInstance second = first;
    // The two trees differ in their prototype index alone, 0 and 1. This is how a test can tell
    // which tree is left after one is dropped.
    second.prototypeIndex = 1;
    saved->SetTreeInstances({first, second});
    saved->SetAlphamapResolution(16);
    saved->SetTerrainLayers({layers[0], layers[1], layers[2]});
    std::vector<float> weights(16 * 16 * 3);
    // There are 16 * 16 * 3 = 768 weights. The pattern repeats every 7 entries, which does not
    // divide the row length of 48, so neighbouring rows start at different values and a shifted
    // row is noticed.
    for (std::size_t i = 0; i < weights.size(); ++i) weights[i] = static_cast<float>(i % 7) / 7.0f;
    saved->SetAlphamaps(0, 0, 16, 16, weights);
    saved->SetWavingGrassSpeed(0.25f);
  }

  std::vector<TerrainLayer*> layers;
  VornEngine::SceneObject* tree = nullptr;
  TerrainData* saved = nullptr;
  TerrainData* target = nullptr;
};
using IdentifierTypes = ::testing::Types<std::int64_t, Formats::Guid>;
TYPED_TEST_SUITE(TerrainRecordTest, IdentifierTypes);

// Checks both the first writing and the writing of what was read back, so a reader that loses or
// reorders a field fails even when the writer is right. Protobuf's own parser then confirms that
// the expected bytes are well-formed, independently of this serializer.
void ExpectTerrainGolden(const char* hex, const Bytes& written, const Bytes& rewritten) {
  SCOPED_TRACE(hex);
  const Bytes expected = Hex(hex);
  EXPECT_EQ(written, expected);
  EXPECT_EQ(rewritten, expected);
  google::protobuf::UnknownFieldSet fields;
  EXPECT_TRUE(fields.ParseFromArray(expected.data(), static_cast<int>(expected.size())));
}

// R decides which routine runs. With PersistentObject as R the bytes start with the chain of
// subtype fields; with the record's own type they hold its fields alone.
template <class R>
void ExpectTerrainGolden(const char* hex, const R& record) {
  const Bytes written = Write(record);
  ExpectTerrainGolden(hex, written, Write(*Read<R>(written)));
}

TYPED_TEST(TerrainRecordTest, GoldenBytes) {
  using Object = PersistentObject<TypeParam>;
  PersistentTerrainData<TypeParam> data;
  data.m_data = std::vector<float>{1.0f};
  // B2 41 is field 1046 with a length of 5, naming the subtype. Inside, 3D is field 7 as a 32-bit
  // value and 00 00 80 3F is 1.0f in little-endian order.
  ExpectTerrainGolden<Object>("B2 41 05 3D 00 00 80 3F", data);
  PersistentTerrainLayer<TypeParam> layer;
  layer.metallic = 0.5f;
  // B5 10 takes two bytes because the field number is 262. With the four bytes of 0.5f that makes
  // the subtype's length of 6.
  ExpectTerrainGolden<Object>("BA 41 06 B5 10 00 00 00 3F", layer);
  // A terrain of zeros writes its chain alone; an empty index array is an empty message.
  ExpectTerrainGolden<Object>("AA 40 06 A2 40 03 CA 40 00", PersistentTerrain<TypeParam>());
  // Zero is left out for a single member but not for an element: both zero heights are written,
  // since dropping them would change the length of the array. 82 01 00 is field 16 with no
  // content, the one index array.
  PersistentTerrainData<TypeParam> details;
  details.m_details = std::vector{std::make_shared<IntArray>()};
  details.m_data = std::vector<float>{0, 0};
  ExpectTerrainGolden("3D 00 00 00 00 3D 00 00 00 00 82 01 00", details);
}

TYPED_TEST(TerrainRecordTest, HeightsReadPackedAndUnpackedRunsInStreamOrder) {
  using Data = PersistentTerrainData<TypeParam>;
  // A packed block of 1, 2, 3, then an unpacked 4, appended to the height held.
  auto held = std::make_shared<Data>();
  // The record passed to Read already holds one height, so the test also shows that reading adds
  // to an array and does not replace it.
  held->m_data = std::vector<float>{9};
  const auto read =
      Read<Data>(Hex("3A 0C 00 00 80 3F 00 00 00 40 00 00 40 40 3D 00 00 80 40 82 01 00 82 01 00"), held);
  EXPECT_EQ(read->m_data, (std::vector<float>{9, 1, 2, 3, 4}));
  EXPECT_EQ(read->m_details->size(), 2u);
  EXPECT_FALSE(read->m_details->at(0)->Array);
  // A packed block right after unpacked heights is refused, as stored files expect.
  EXPECT_THROW(Read<Data>(Hex("3D 00 00 80 3F 3A 04 00 00 00 00")), Formats::WireDataException);
}

// Takes the terrain data through its full path: live asset to record, record to bytes, bytes to a
// new record, and that record into an empty asset.
TYPED_TEST(TerrainRecordTest, TerrainDataCopiesEveryGridOutAndIntoANewTerrainData) {
  using TID = TypeParam;
  this->FillSaved();
  PersistentTerrainData<TID> record;
  record.ReadFrom(Reflection::Value(this->saved));
  EXPECT_EQ(record.m_heightMapWidth, 5);
  EXPECT_EQ(record.m_heightMapHeight, 5);
  EXPECT_EQ(record.m_terrainLayersLength, 3);
  EXPECT_EQ(record.terrainLayers, (std::vector<TID>{TestIds::Id<TID>(10), TestIds::Id<TID>(11), TestIds::Id<TID>(12)}));
  GetDepsContext<TID> ids;
  record.GetDeps(ids);
  // The tree is reachable through the detail and tree prototypes, not through a reference of the
  // terrain data itself, so GetDeps has to look into the nested records.
  EXPECT_TRUE(ids.Dependencies.Contains(TestIds::Id<TID>(20)));

  // The record is written as its base type so that the subtype chain is in the bytes. Read then
  // has to pick the terrain record from that chain, and the cast proves it did.
  const auto back = std::dynamic_pointer_cast<PersistentTerrainData<TID>>(
      Read<PersistentObject<TID>>(Write(static_cast<const PersistentObject<TID>&>(record))));
  ASSERT_NE(back, nullptr);
  // WriteTo fills the object it is given and hands back the same one.
  EXPECT_EQ(back->WriteTo(Reflection::Value(this->target)).EngineObject(), this->target);
  TerrainData& restored = *this->target;
  EXPECT_EQ(restored.Name(), "hills");
  EXPECT_EQ(restored.HeightmapResolution(), 5);
  EXPECT_EQ(restored.Size().x, 40);
  EXPECT_EQ(restored.GetHeights(0, 0, 5, 5), this->saved->GetHeights(0, 0, 5, 5));
  EXPECT_EQ(restored.TerrainLayers(), this->saved->TerrainLayers());
  EXPECT_EQ(restored.AlphamapResolution(), 16);
  EXPECT_EQ(restored.GetAlphamaps(0, 0, 16, 16), this->saved->GetAlphamaps(0, 0, 16, 16));
  EXPECT_EQ(restored.DetailResolution(), 8);
  EXPECT_EQ(restored.DetailResolutionPerPatch(), 16);
  ASSERT_EQ(restored.DetailPrototypes().size(), 2u);
  EXPECT_EQ(restored.DetailPrototypes()[0]->maxHeight, 3);
  // The bytes carry the id 20; getting the same tree pointer back shows that the id was resolved
  // through the database.
  EXPECT_EQ(restored.DetailPrototypes()[1]->prototype.Get(), this->tree);
  EXPECT_EQ(restored.GetDetailLayer(1), this->saved->GetDetailLayer(1));
  ASSERT_EQ(restored.TreePrototypes().size(), 2u);
  EXPECT_EQ(restored.TreePrototypes()[0]->objectTemplate.Get(), this->tree);
  EXPECT_EQ(restored.TreeInstances(), this->saved->TreeInstances());
  EXPECT_EQ(restored.WavingGrassSpeed(), 0.25f);
}

TYPED_TEST(TerrainRecordTest, ATreeNamingNoPrototypeIsLeftOutWithAWarning) {
  this->FillSaved();
  PersistentTerrainData<TypeParam> record;
  record.ReadFrom(Reflection::Value(this->saved));
  // With two prototypes the valid indices are 0 and 1, so 2 is the first one out of range.
  record.treeInstances->at(0)->prototypeIndex = 2;
  record.WriteTo(Reflection::Value(this->target));
  EXPECT_TRUE(this->TakeLog(VornEngine::LogType::Warning, "prototype 2 of 2"));
  ASSERT_EQ(this->target->TreeInstances().size(), 1u);
  // The tree left is the second one, still with index 1: the bad tree is skipped and the other
  // keeps its prototype.
  EXPECT_EQ(this->target->TreeInstances()[0].prototypeIndex, 1);
}

// Each row spoils one value of a good record. WriteTo must refuse it, name the member, and leave
// the target as it was, which requires the checks to come before the first change to the asset.
TYPED_TEST(TerrainRecordTest, SizesThatDisagreeWithTheirArraysFailWithTheLiveAssetUnchanged) {
  using Record = PersistentTerrainData<TypeParam>;
  // Multiplied by a height of 5 this no longer fits in an int, so a size check doing plain int
  // multiplication could not be relied on to refuse it.
  constexpr int kHuge = std::numeric_limits<int>::max();
  // The member is the one the error message must name, which is not always the one the damage
  // touches: shortening terrainLayers is reported as m_terrainLayersLength.
  struct Row {
    const char* member;
    std::function<void(Record&)> damage;
  };
  // The undamaged sizes agree: 5 * 5 = 25 heights, 16 * 16 * 3 = 768 weights, and two detail
  // layers of 8 * 8 = 64. Removing or adding one entry is enough to break that.
  const std::vector<Row> rows = {
      {"m_data", [](Record& r) { r.m_data->pop_back(); }},
      {"m_data", [](Record& r) { r.m_data->at(3) = std::nanf(""); }},
      {"m_heightMapWidth", [](Record& r) { r.m_heightMapWidth = kHuge; }},
      {"m_heightMapHeight", [](Record& r) { r.m_heightMapHeight = 0; }},
      {"m_heightmapResolution", [](Record& r) { r.m_heightmapResolution = TerrainData::kMaxResolution + 1; }},
      {"m_size", [](Record& r) { r.m_size->x = 0; }},
      {"m_alphamaps", [](Record& r) { r.m_alphamaps->push_back(0); }},
      {"m_alphamapWidth", [](Record& r) { r.m_alphamapWidth = kHuge; }},
      {"m_alphamapHeight", [](Record& r) { r.m_alphamapHeight = -1; }},
      {"m_terrainLayersLength", [](Record& r) { r.m_terrainLayersLength = 2; }},
      {"m_terrainLayersLength", [](Record& r) { r.terrainLayers->pop_back(); }},
      {"alphamapResolution", [](Record& r) { r.alphamapResolution = 0; }},
      {"baseMapResolution", [](Record& r) { r.baseMapResolution = kHuge; }},
      {"m_detailResolution", [](Record& r) { r.m_detailResolution = kHuge; }},
      {"m_detailResolutionPerPatch", [](Record& r) { r.m_detailResolutionPerPatch = 0; }},
      {"m_details", [](Record& r) { r.m_details->at(1)->Array->pop_back(); }},
      {"m_details", [](Record& r) { r.m_details->pop_back(); }},
      {"m_details", [](Record& r) { r.m_details->at(0)->Array.reset(); }},
  };
  this->FillSaved();
  *this->target = *this->saved;
  // The record carries the name "hills", so a write that got as far as the name before failing
  // would be seen.
  this->target->SetName("kept");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.member);
    Record record;
    record.ReadFrom(Reflection::Value(this->saved));
    record.m_heightmapResolution = 9;  // a resolution the live asset does not have
    record.m_heightMapWidth = record.m_heightMapHeight = 5;
    // The damage comes last so that it can replace the values just set: the resolution row
    // overwrites the 9, the width and height rows the 5.
    row.damage(record);
    try {
      record.WriteTo(Reflection::Value(this->target));
      ADD_FAILURE() << "the damaged record was written";
    } catch (const VornEngine::InvalidDataException& error) {
      // The space after the name makes it match whole: m_detailResolution is not found in a
      // message about m_detailResolutionPerPatch.
      EXPECT_NE(std::string(error.what()).find(std::string(row.member) + " "), std::string::npos) << error.what();
    }
    // One target serves all rows, so a partial write also spoils the checks of the rows after it.
    EXPECT_EQ(this->target->Name(), "kept");
    EXPECT_EQ(this->target->HeightmapResolution(), 5);
    EXPECT_EQ(this->target->GetHeights(0, 0, 5, 5), this->saved->GetHeights(0, 0, 5, 5));
    EXPECT_EQ(this->target->GetAlphamaps(0, 0, 16, 16), this->saved->GetAlphamaps(0, 0, 16, 16));
    EXPECT_EQ(this->target->GetDetailLayer(1), this->saved->GetDetailLayer(1));
    EXPECT_EQ(this->target->TreeInstances().size(), 2u);
  }
}

TYPED_TEST(TerrainRecordTest, ATerrainAndATerrainLayerRoundTripThroughTheirRecords) {
  using TID = TypeParam;
  auto* owner = VornEngine::SceneObject::Create("ground");
  auto* terrain = owner->AddComponent<VornEngine::Terrain>();
  terrain->SetTerrainData(this->saved);
  terrain->SetTreeDistance(700);
  terrain->SetHeightmapMaximumLOD(2);
  terrain->SetPatchBoundsMultiplier({2, 3, 4});
  terrain->SetLightmapScaleOffset({1, 2, 3, 4});
  terrain->SetEditorRenderFlags(VornEngine::TerrainRenderFlags::Trees);
  terrain->SetShadowCastingMode(VornEngine::ShadowCastingMode::Off);
  terrain->SetDrawInstanced(true);
  terrain->SetEnabled(false);
  // The id must be registered before ReadFrom, which stores the terrain data as an id.
  this->db.RegisterDynamicResource(TestIds::Id<TID>(30), this->saved);
  PersistentTerrain<TID> record;
  record.ReadFrom(Reflection::Value(terrain));
  EXPECT_EQ(record.terrainData, TestIds::Id<TID>(30));
  const auto back = Read<PersistentTerrain<TID>>(Write(record));
  auto* other = VornEngine::SceneObject::Create("copy")->AddComponent<VornEngine::Terrain>();
  back->WriteTo(Reflection::Value(other));
  EXPECT_EQ(other->TerrainData(), this->saved);
  EXPECT_EQ(other->TreeDistance(), 700);
  EXPECT_EQ(other->HeightmapMaximumLOD(), 2);
  // Checking the last component, here and for the scale offset, catches a vector that was cut
  // short or reordered.
  EXPECT_EQ(other->PatchBoundsMultiplier().z, 4);
  EXPECT_EQ(other->LightmapScaleOffset().w, 4);
  EXPECT_EQ(other->EditorRenderFlags(), VornEngine::TerrainRenderFlags::Trees);
  EXPECT_EQ(other->ShadowCastingMode(), VornEngine::ShadowCastingMode::Off);
  EXPECT_TRUE(other->DrawInstanced());
  EXPECT_FALSE(other->Enabled());

  TerrainLayer* layer = this->layers[0];
  layer->SetDiffuseTexture(nullptr);
  layer->SetTileSize({4, 5});
  layer->SetSpecular({0.5f, 0, 0, 1});
  layer->SetNormalScale(2);
  layer->SetMaskMapRemapMax({1, 2, 3, 4});
  PersistentTerrainLayer<TID> layerRecord;
  layerRecord.ReadFrom(Reflection::Value(layer));
  const auto layerBack = Read<PersistentTerrainLayer<TID>>(Write(layerRecord));
  TerrainLayer* copy = this->layers[1];
  layerBack->WriteTo(Reflection::Value(copy));
  EXPECT_EQ(copy->TileSize().y, 5);
  EXPECT_EQ(copy->Specular().r, 0.5f);
  EXPECT_EQ(copy->NormalScale(), 2);
  EXPECT_EQ(copy->MaskMapRemapMax().z, 3);
  // This member was never set above, so its 1 has to survive the trip and not come back as zero.
  EXPECT_EQ(copy->DiffuseRemapMax().x, 1);
  Object::DestroyImmediate(owner);
  // The copy's scene object was kept only through its component, so it is reached from there. The
  // terrain data and layers are left to TearDown.
  Object::DestroyImmediate(other->SceneObject());
}

}  // namespace
}  // namespace Arbelt::QvSL
