// The particle module records: pinned bytes of both families, every setting of a module value kept through its
// record (also on a module that belongs to no system), a read merging onto the module handed in, the hand-written
// bursts, planes, influences and custom-data streams, and the module keys.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/IOC.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/formats/Guid.h"
#include "platform/formats/WireReader.h"
#include "platform/formats/WireWriter.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/Texture2D.h"
#include "project_store/AssetDB.h"
#include "project_store/base/IAssetDB.h"
#include "serializer/QvSLTypeModel.h"
#include "serializer/base/ParticleModuleParts.h"
#include "serializer/base/PersistentParticleSystem.h"
#include "serializer/tests/GoldenRows.h"
#include "serializer/tests/RecordBytes.h"
#include "serializer/tests/ValueBytes.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvSL {
namespace {

using Formats::Guid;
using QvCommon::IOC;
using Testing::Bytes;
using Testing::GoldenRow;
using Testing::LevelRow;
using Testing::RecordRow;
using Testing::ValueRow;
using Testing::Hex;
using Testing::ReadValue;
using VornEngine::Keyframe;
using VornEngine::MinMaxCurve;
using VornEngine::MinMaxGradient;
using VornEngine::ParticleBurst;
using VornEngine::ParticleSystem;
using Id = std::int64_t;

// An array member of a record set to the elements given, nulls included.
template <class O>
void Fill(O& member, std::initializer_list<typename O::value_type::value_type> elements) {
  // emplace replaces whatever the optional held and does not append. The element type is not
  // deduced from the list, so a braced list may mix shared pointers with nullptr and still
  // convert.
  member.emplace(elements);
}


// A burst with one field set, so its record is six bytes: the key 85 10 (field 256, a four-byte
// float) and 00 00 80 3F for 1. The rows below expect exactly these, with 0A 06 before them as the
// burst's key and length.
template <class TID>
std::shared_ptr<PersistentParticleSystemNestedBurst<TID>> BurstAtOne() {
  auto burst = std::make_shared<PersistentParticleSystemNestedBurst<TID>>();
  burst->time = 1;
  return burst;
}

// The rows both families share: no identifier, or only the empty one.
template <class TID>
std::vector<GoldenRow> ParticleModuleSharedRows() {
  using Emission = PersistentParticleSystemNestedEmissionModule<TID>;
  using CustomData = PersistentParticleSystemNestedCustomDataModule<TID>;
  using Lights = PersistentParticleSystemNestedLightsModule<TID>;
  // A key is the field number times 8 plus the wire type, sent seven bits at a time with the low
  // group first: 80 10 is 2048, field 256 as a varint. A single member at zero or null is left
  // out, which is why the empty records expect no bytes.
  return {
      {"an empty collision module", "", RecordRow<PersistentParticleSystemNestedCollisionModule<TID>>()},
      {"an empty colour-by-speed module", "", RecordRow<PersistentParticleSystemNestedColorBySpeedModule<TID>>()},
      {"an empty custom-data module", "", RecordRow<CustomData>()},
      {"an empty external-forces module", "", RecordRow<PersistentParticleSystemNestedExternalForcesModule<TID>>()},
      {"an empty force-over-lifetime module", "",
       RecordRow<PersistentParticleSystemNestedForceOverLifetimeModule<TID>>()},
      {"an empty inherit-velocity module", "", RecordRow<PersistentParticleSystemNestedInheritVelocityModule<TID>>()},
      {"an empty limit-velocity module", "",
       RecordRow<PersistentParticleSystemNestedLimitVelocityOverLifetimeModule<TID>>()},
      {"an enabled colour-over-lifetime module without a colour", "80 10 01",
       RecordRow<PersistentParticleSystemNestedColorOverLifetimeModule<TID>>(
           [](auto& module) { module.enabled = true; })},
      {"an emission of one burst at time 1", "0A 06 85 10 00 00 80 3F",
       RecordRow<Emission>([](Emission& emission) { Fill(emission.m_bursts, {BurstAtOne<TID>()}); })},
      {"a null burst between two is left out", "0A 06 85 10 00 00 80 3F 0A 06 85 10 00 00 80 3F",
       RecordRow<Emission>([](Emission& emission) {
         // The null has no bytes of its own, so a read of this record finds two bursts and cannot
         // tell that there was a gap between them.
         Fill(emission.m_bursts, {BurstAtOne<TID>(), nullptr, BurstAtOne<TID>()});
       })},
      {"a burst count without bursts", "A8 10 03", RecordRow<Emission>([](Emission& emission) {
         // The count travels as a plain number at 261 (A8 10) and is not worked out from m_bursts,
         // so the two can disagree in a record.
         emission.burstCount = 3;
       })},
      {"a lights module without a light writes no 259", "80 10 01 D8 10 02", RecordRow<Lights>([](Lights& lights) {
         // The light keeps its empty identifier, and a single empty identifier is left out, unlike
         // one inside a list. So enabled at 256 is followed directly by maxLights at 267 (D8 10).
         lights.enabled = true;
         lights.maxLights = 2;
       })},
      {"custom data: its own members 1 to 8 before enabled, a null curve left out",
       "08 01 28 03 3A 06 BD 10 00 00 80 3F 80 10 01", RecordRow<CustomData>([](CustomData& data) {
         // The keys are 08 for field 1 (the mode), 28 for field 5 (the component count) and 3A for
         // field 7 (the curves). The one curve takes six bytes, its constant 1 at 263 (BD 10).
         // enabled has the number 256 and so comes last.
         data.m_mode1 = 1;
         data.m_vectorComponentCount1 = 3;
         auto curve = std::make_shared<PersistentParticleSystemNestedMinMaxCurve<TID>>();
         curve->constant = 1;
         Fill(data.m_vectors1, {curve, nullptr});
         data.enabled = true;
       })},
      {"a limit-velocity module's separate axes at 266", "D0 10 01",
       RecordRow<PersistentParticleSystemNestedLimitVelocityOverLifetimeModule<TID>>(
           [](auto& module) { module.separateAxes = true; })},
  };
}

TEST(ParticleModuleRecordTest, EveryRowWritesItsBytesInBothFamilies) {
  // A non-empty identifier is written differently in the two families, so rows that hold one
  // cannot be shared; they are listed for one family in own and added to the same list.
  std::vector<GoldenRow> rows = Testing::BothFamilies(ParticleModuleSharedRows<Id>(), ParticleModuleSharedRows<Guid>());
  // One Guid as a nested item: 12 is its length, 18, and 09 and 11 are the keys of two eight-byte
  // halves, 1 + 8 + 1 + 8 = 18. A row puts its own field's key in front.
  const std::string guid = "12 09 00 01 02 03 04 05 06 07 11 08 09 0A 0B 0C 0D 0E 0F";
  // In a list an empty identifier must keep its place, since a plane's position is its slot: 0 is
  // sent as 08 00, an empty Guid as the zero-length item 0A 00. In the colour row 8A 10 12 opens a
  // nested colour of 18 bytes, made of six empty items of three bytes at 257 to 262.
  const std::vector<GoldenRow> own = {
      {"two planes 7 and 0, the zero written", "08 07 08 00",
       RecordRow<PersistentParticleSystemNestedCollisionModule<Id>>(
           [](auto& module) { module.m_planes = std::vector<Id>{7, 0}; })},
      {"Guid-keyed: two empty planes, each an empty Guid", "0A 00 0A 00",
       RecordRow<PersistentParticleSystemNestedCollisionModule<Guid>>(
           [](auto& module) { module.m_planes = std::vector<Guid>{Guid(), Guid()}; })},
      {"Guid-keyed: planes A, the empty id and B, the middle one an empty Guid",
       "0A " + guid + " 0A 00 0A " + guid, RecordRow<PersistentParticleSystemNestedCollisionModule<Guid>>([](auto& module) {
         module.m_planes = std::vector<Guid>{Testing::CountingGuid(), Guid(), Testing::CountingGuid()};
       })},
      {"three influences, the second 0", "08 03 08 00 08 05",
       RecordRow<PersistentParticleSystemNestedExternalForcesModule<Id>>(
           [](auto& module) { module.m_influences = std::vector<Id>{3, 0, 5}; })},
      {"a lights module's light", "98 10 07",
       RecordRow<PersistentParticleSystemNestedLightsModule<Id>>([](auto& module) { module.light = 7; })},
      // A module value's conversion makes every nested record: a disabled module still writes its colour.
      {"a disabled colour-over-lifetime module writes its colour",
       "8A 10 12 8A 10 00 92 10 00 9A 10 00 A2 10 00 AA 10 00 B2 10 00",
       ValueRow(ParticleSystem::ColorOverLifetimeModule{})},
      {"a disabled external-forces module writes nothing", "", ValueRow(ParticleSystem::ExternalForcesModule{})},
  };
  rows.insert(rows.end(), own.begin(), own.end());
  Testing::ExpectGoldenRows(rows);
}

TEST(ParticleModuleRecordTest, TheReaderTakesPackedIdsAppendsRunsAndSkipsUnknownFields) {
  using Collision = PersistentParticleSystemNestedCollisionModule<Id>;
  // 0A is field 1 as a length-prefixed run, here three bytes long, while 08 is the same field as a
  // single number. The reader has to accept both; the writer, as the rows above show, uses the
  // single form.
  const auto packed = Testing::ReadWith<QvSLTypeModel>(Hex("0A 03 07 00 05"), std::shared_ptr<Collision>());
  const auto unpacked = Testing::ReadWith<QvSLTypeModel>(Hex("08 07 08 00 08 05"), std::shared_ptr<Collision>());
  EXPECT_EQ(packed->m_planes, (std::vector<Id>{7, 0, 5}));
  EXPECT_EQ(unpacked->m_planes, packed->m_planes);
  // Onto a record holding one plane, two runs around another field: the old one, then both runs.
  auto held = std::make_shared<Collision>();
  held->m_planes = std::vector<Id>{1};
  // The keys are 08 (field 1), 80 10 (enabled), 08 again, B0 11 (278) and 88 10 (type). The second
  // run must extend the first although another field lies between, and skipping 278 must use up
  // its value too, or type would be read from the wrong byte.
  const auto runs = Testing::ReadWith<QvSLTypeModel>(Hex("08 02 80 10 01 08 03 B0 11 01 88 10 01"), held);
  EXPECT_EQ(runs->m_planes, (std::vector<Id>{1, 2, 3}));
  EXPECT_TRUE(runs->enabled);
  EXPECT_EQ(runs->type, 1);  // after the unknown field 278
  // A curve met twice: the second merges into the record the first made.
  const auto twice = Testing::ReadWith<QvSLTypeModel>(Hex("9A 10 06 BD 10 00 00 80 3F 9A 10 06 AD 10 00 00 00 40"),
                                                      std::shared_ptr<Collision>());
  // Both items have the key 9A 10, field 259. The first holds the constant 1 at 263, the second a
  // constantMax of 2 at 261; had the second replaced the first, constant would be back at 0.
  ASSERT_NE(twice->dampen, nullptr);
  EXPECT_EQ(twice->dampen->constant, 1);
  EXPECT_EQ(twice->dampen->constantMax, 2);
  // Bursts read onto a record holding one come after it.
  using Emission = PersistentParticleSystemNestedEmissionModule<Id>;
  auto emission = std::make_shared<Emission>();
  emission->m_bursts.emplace({BurstAtOne<Id>()});
  // 0A 00 is a burst of no bytes, yet it still counts as one, so 1 + 2 gives three.
  const auto appended = Testing::ReadWith<QvSLTypeModel>(Hex("0A 00 0A 00"), emission);
  ASSERT_EQ(appended->m_bursts->size(), 3u);
  EXPECT_EQ(appended->m_bursts->front()->time, 1);
}

// Both families' identifier maps, knowing two planes (1, 2), two force fields (3, 4) and a light (5).
class ParticleModuleValueTest : public Tavrin::Testing::EngineTest {
 protected:
  // The engine comes up first, because the scene objects and components are made in it. The
  // database is registered last, once it knows the five objects; the tests hand no database to
  // their reads and writes, so those depend on this registration.
  void SetUp() override {
    EngineTest::SetUp();
    floor = VornEngine::SceneObject::Create("Floor")->Transform();
    wall = VornEngine::SceneObject::Create("Wall")->Transform();
    wind = VornEngine::SceneObject::Create("Wind")->AddComponent<VornEngine::ParticleSystemForceField>();
    vortex = VornEngine::SceneObject::Create("Vortex")->AddComponent<VornEngine::ParticleSystemForceField>();
    lamp = VornEngine::SceneObject::Create("Lamp")->AddComponent<VornEngine::Light>();
    db.RegisterDynamicResource(1, floor);
    db.RegisterDynamicResource(2, wall);
    db.RegisterDynamicResource(3, wind);
    db.RegisterDynamicResource(4, vortex);
    db.RegisterDynamicResource(5, lamp);
    IOC::Register<IAssetDB<Id>>(&db);
  }
  // Runs in the reverse order of SetUp. The database is a member of the fixture, so its
  // registration must end before the fixture does, or IOC would keep a pointer to a destroyed
  // object.
  void TearDown() override {
    IOC::Unregister<IAssetDB<Id>>(&db);
    EngineTest::TearDown();
  }

  // The function handed in answers 0, the empty identifier, for whatever object it is given, so it
  // makes up no identifiers beyond those registered by hand.
  AssetDB<Id> db{[](VornEngine::Object*) { return Id{0}; }};
  VornEngine::Transform* floor = nullptr;
  VornEngine::Transform* wall = nullptr;
  VornEngine::ParticleSystemForceField* wind = nullptr;
  VornEngine::ParticleSystemForceField* vortex = nullptr;
  VornEngine::Light* lamp = nullptr;
};

// The constant and the keys both come from the argument, so calls with different numbers give
// curves that differ in both places. Curve(0.5f) has the keys (0, 0.5) and (1, -0.5) and the
// multiplier 2.
MinMaxCurve Curve(float constant) {
  MinMaxCurve curve;
  curve.mode = VornEngine::ParticleSystemCurveMode::Curve;
  curve.constant = constant;
  curve.curveMultiplier = 2;
  curve.curve->SetKeys({Keyframe{0, constant}, Keyframe{1, -constant}});
  return curve;
}

// Sets the two end colours and also a gradient alpha key, so the value holds more than its two
// colours. Colours(0.5f) has the ends (0.5, 0, 0, 1) and (0, 0.5, 0, 1).
MinMaxGradient Colours(float red) {
  MinMaxGradient gradient;
  gradient.mode = VornEngine::ParticleSystemGradientMode::TwoColors;
  gradient.colorMin = {red, 0, 0, 1};
  gradient.colorMax = {0, red, 0, 1};
  gradient.gradient->SetAlphaKeys({VornEngine::GradientAlphaKey{red, 0.5f}});
  return gradient;
}

// Hides the module's type behind a function, so modules of different types can sit in one array.
// The check runs when it is called, which lets the loop put the name into the trace first.
struct ModuleCase {
  const char* name;
  std::function<void()> check;
};

// The module written through its record and read back onto a default module, which belongs to no system, gives every
// setting; zero bytes read onto it give it back unchanged.
template <class M>
ModuleCase Module(const char* name, M module) {
  // The module is copied into the lambda, so the check sees the settings as they were when the
  // case was built.
  return {name, [module] {
            const Bytes bytes = Testing::WriteWith<QvSLTypeModel>(module);
            EXPECT_TRUE(ReadValue<M>(bytes) == module);
            EXPECT_TRUE(ReadValue<M>(Bytes{}, module) == module);
            // Guards the first check: a module equal to the default would come back equal even if
            // nothing had been written or read. A module passed here must therefore have at least
            // one setting changed.
            EXPECT_FALSE(ReadValue<M>(Bytes{}) == module);
          }};
}

TEST_F(ParticleModuleValueTest, EveryModuleKeepsItsSettingsWithoutASystem) {
  ParticleSystem::CollisionModule collision;
  collision.enabled = true;
  collision.type = VornEngine::ParticleSystemCollisionType::World;
  collision.mode = VornEngine::ParticleSystemCollisionMode::Collision2D;
  collision.dampen = Curve(0.5f);
  collision.bounce = Curve(1);
  collision.lifetimeLoss = Curve(2);
  // The multiplier is a member beside the curve and separate from the curve's own curveMultiplier,
  // which Curve sets to 2. Different numbers, 0.25 against 2, make a mix-up of the two visible.
  collision.dampenMultiplier = 0.25f;
  collision.bounceMultiplier = 3;
  collision.lifetimeLossMultiplier = 4;
  collision.minKillSpeed = 1;
  collision.maxKillSpeed = 9;
  collision.collidesWith = VornEngine::LayerMask{5};
  collision.enableDynamicColliders = true;
  collision.maxCollisionShapes = 16;
  collision.quality = VornEngine::ParticleSystemCollisionQuality::Low;
  collision.voxelSize = 0.5f;
  collision.radiusScale = 2;
  collision.sendCollisionMessages = true;
  collision.colliderForce = 7;
  collision.multiplyColliderForceByCollisionAngle = true;
  collision.multiplyColliderForceByParticleSpeed = true;
  collision.multiplyColliderForceByParticleSize = true;
  // The slots hold the identifiers 1, none and 2. Setting slot 2 gives the module three slots, and
  // the gap must be sent as a zero, or the wall would come back in slot 1.
  collision.SetPlane(0, floor);
  collision.SetPlane(2, wall);  // slot 1 stays empty

  ParticleSystem::EmissionModule emission;
  emission.enabled = true;
  emission.rateOverTime = Curve(10);
  emission.rateOverTimeMultiplier = 10;
  emission.rateOverDistance = Curve(3);
  emission.rateOverDistanceMultiplier = 3;
  // The second burst is a default one. With no setting changed it must still come back as a burst,
  // or the module read would hold one burst fewer.
  emission.SetBursts({ParticleBurst{0.5f, Curve(4), 2, 8, 3, 1, 0.5f}, ParticleBurst{}});

  ParticleSystem::ExternalForcesModule forces;
  forces.enabled = true;
  forces.multiplier = 2;
  forces.influenceFilter = VornEngine::ParticleSystemGameObjectFilter::List;
  // Identifier 4 is added before 3, so the order of adding, and not that of the identifiers, is
  // what has to travel.
  forces.AddInfluence(vortex);
  forces.AddInfluence(wind);

  ParticleSystem::CustomDataModule custom;
  custom.enabled = true;
  custom.streams[0].mode = VornEngine::ParticleSystemCustomDataMode::Vector;
  custom.streams[0].vectorComponentCount = 3;
  // Sets as many curves as vectorComponentCount says. A curve past the count, or one in a stream
  // in colour mode, is not taken over from a record, so setting one here would make the round trip
  // unequal.
  for (int i = 0; i < 3; ++i) custom.streams[0].vectors[i] = Curve(static_cast<float>(i + 1));
  custom.streams[1].mode = VornEngine::ParticleSystemCustomDataMode::Color;
  custom.streams[1].color = Colours(0.5f);

  // Both modules are filled by position, so the values must follow the declaration order of the
  // members. The lamp stands fourth; a member inserted before it would shift the rest.
  ParticleSystem::LightsModule lights{true, 0.5f, true, lamp, true, true, true, Curve(1), 2, Curve(3), 4, 20};
  ParticleSystem::LimitVelocityOverLifetimeModule limit{true, Curve(1), 1, Curve(2), 2, Curve(3), 3, Curve(4), 4,
                                                        0.5f, true, VornEngine::ParticleSystemSimulationSpace::World,
                                                        Curve(5), 5, true, true};
  const ModuleCase cases[] = {
      Module("collision", collision),
      Module("colour by speed", ParticleSystem::ColorBySpeedModule{true, Colours(1), VornEngine::Vector2{1, 5}}),
      Module("colour over lifetime", ParticleSystem::ColorOverLifetimeModule{true, Colours(0.25f)}),
      Module("custom data", custom),
      Module("emission", emission),
      Module("external forces", forces),
      Module("force over lifetime",
             ParticleSystem::ForceOverLifetimeModule{true, Curve(1), Curve(2), Curve(3), 1, 2, 3,
                                                     VornEngine::ParticleSystemSimulationSpace::Custom, true}),
      Module("inherit velocity",
             ParticleSystem::InheritVelocityModule{true, VornEngine::ParticleSystemInheritVelocityMode::Current,
                                                   Curve(0.5f), 0.5f}),
      Module("lights", lights),
      Module("limit velocity over lifetime", limit),
  };
  for (const ModuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.check();
  }
}

TEST_F(ParticleModuleValueTest, AReadMergesOntoTheModuleHandedIn) {
  ParticleSystem::InheritVelocityModule given;
  given.curveMultiplier = 2;
  given.curve = Curve(1);
  // The bytes hold enabled at 256 and the mode at 257, where 1 is Current. The curve and its
  // multiplier are absent, so they must stay as given.
  const auto read = ReadValue(Hex("80 10 01 88 10 01"), given);
  EXPECT_TRUE(read.enabled);
  EXPECT_EQ(read.mode, VornEngine::ParticleSystemInheritVelocityMode::Current);
  EXPECT_EQ(read.curveMultiplier, 2);
  EXPECT_EQ(read.curve, given.curve);
  // Planes read onto a module holding one come after it, and the module made takes them all.
  ParticleSystem::CollisionModule planes;
  planes.SetPlane(0, floor);
  // The given module holds plane 1 and the bytes add 0 and 2, so the list becomes 1, 0, 2 and the
  // module needs three slots. The zero makes slot 1 empty and so keeps the wall in slot 2.
  const auto more = ReadValue(Hex("08 00 08 02"), planes);
  ASSERT_EQ(more.MaxPlaneCount(), 3);
  EXPECT_EQ(more.GetPlane(0), floor);
  EXPECT_EQ(more.GetPlane(1), nullptr);
  EXPECT_EQ(more.GetPlane(2), wall);
}

TEST_F(ParticleModuleValueTest, BurstsAreSetAtOnceAndAnAbsentArrayClearsThem) {
  ParticleSystem::EmissionModule emission;
  emission.SetBursts({ParticleBurst{2}});
  // The burst read, at time 1, is placed after the given one at time 2: bursts keep the order in
  // which they arrive and are not sorted by time.
  const auto read = ReadValue(Hex("0A 06 85 10 00 00 80 3F"), emission);
  ASSERT_EQ(read.BurstCount(), 2);
  EXPECT_EQ(read.Bursts()[0].time, 2);
  EXPECT_EQ(read.Bursts()[1].time, 1);
  PersistentParticleSystemNestedEmissionModule<Id> record;
  record.burstCount = 5;  // a count a file gives makes no bursts
  // The record has no burst array, and here that means no bursts: the one in the module passed in
  // is cleared, and the 5 has no effect. This differs from the read above, which adds to the given
  // bursts.
  EXPECT_EQ(record.ToValue(emission).BurstCount(), 0);
}

TEST_F(ParticleModuleValueTest, PlaneSlotsAreFilledUpToTheCountAndClearedWhenAbsent) {
  ParticleSystem::CollisionModule module;
  // WritePlanes works within the slots the module already has, so their number has to be set
  // first. Of the three planes given below, the third finds no slot and is dropped.
  module.SetPlaneCount(2);
  ParticleModuleParts::WritePlanes(module, std::vector<VornEngine::Transform*>{floor, wall, floor});
  ASSERT_EQ(module.MaxPlaneCount(), 2);
  EXPECT_EQ(module.GetPlane(0), floor);
  EXPECT_EQ(module.GetPlane(1), wall);
  // A shorter array fills just its own slots: slot 0 becomes the wall, while slot 1 is left with
  // the wall from the call before. An absent array, further down, empties the slots but leaves
  // their number at 2.
  ParticleModuleParts::WritePlanes(module, std::vector<VornEngine::Transform*>{wall});
  EXPECT_EQ(module.GetPlane(0), wall);
  EXPECT_EQ(module.GetPlane(1), wall);
  ParticleModuleParts::WritePlanes(module, std::nullopt);
  EXPECT_EQ(module.MaxPlaneCount(), 2);
  EXPECT_EQ(module.GetPlane(0), nullptr);
  EXPECT_EQ(module.GetPlane(1), nullptr);
}

TEST_F(ParticleModuleValueTest, OnlyResolvedLiveInfluencesAreAdded) {
  // Nothing here takes identifier 4 out of the database, so finding an entry is not enough; the
  // object behind it must also be alive to be added.
  VornEngine::Object::DestroyImmediate(vortex->SceneObject());
  // 4 is the destroyed field, 9 maps to nothing, 0 is none.
  const auto read = ReadValue<ParticleSystem::ExternalForcesModule>(Hex("08 04 08 09 08 00 08 03"));
  // The three unusable identifiers leave no gaps, so the wind takes index 0 although it came
  // fourth in the bytes. Planes are different, as their empty slots are kept.
  ASSERT_EQ(read.InfluenceCount(), 1);
  EXPECT_EQ(read.GetInfluence(0), wind);
}

TEST_F(ParticleModuleValueTest, CustomDataStreamsKeepTheirModesCurvesAndColours) {
  using Record = PersistentParticleSystemNestedCustomDataModule<Id>;
  // Makes a curve record with just its constant set; the number then shows which record ended up
  // in which slot.
  auto curveRecord = [](float constant) {
    auto curve = std::make_shared<PersistentParticleSystemNestedMinMaxCurve<Id>>();
    curve->constant = constant;
    return curve;
  };
  Record record;
  record.m_mode1 = 1;
  record.m_vectorComponentCount1 = 2;
  // The null leaves a default curve in slot 1, and the curve after it does not move up to fill the
  // place: slot 1 would otherwise show the constant 3.
  Fill(record.m_vectors1, {curveRecord(1), nullptr, curveRecord(3)});  // the third is past the count
  record.m_mode2 = 2;
  record.m_color2 = std::make_shared<PersistentParticleSystemNestedMinMaxGradient<Id>>();
  record.m_color2->SetFrom(Colours(1));
  Fill(record.m_vectors2, {curveRecord(5)});  // colour mode: its curves are not used
  const auto module = record.ToValue();
  EXPECT_EQ(module.streams[0].mode, VornEngine::ParticleSystemCustomDataMode::Vector);
  EXPECT_EQ(module.streams[0].vectorComponentCount, 2);
  EXPECT_EQ(module.streams[0].vectors[0].constant, 1);
  EXPECT_EQ(module.streams[0].vectors[1], MinMaxCurve{});
  EXPECT_EQ(module.streams[0].vectors[2], MinMaxCurve{});
  EXPECT_EQ(module.streams[1].mode, VornEngine::ParticleSystemCustomDataMode::Color);
  EXPECT_EQ(module.streams[1].color, Colours(1));
  EXPECT_EQ(module.streams[1].vectors[0], MinMaxCurve{});

  // Counts from a file are kept within 0 to four components.
  const struct {
    std::int32_t count;
    int kept;
  } counts[] = {{-1, 0}, {4, 4}, {7, 4}, {1 << 30, 4}};
  for (const auto& c : counts) {
    SCOPED_TRACE(c.count);
    Record clamped;
    clamped.m_mode2 = 1;
    clamped.m_vectorComponentCount2 = c.count;
    // Five curves are one more than a stream has room for, so a count of 7 or 1 << 30 taken as it
    // stands would run past the last slot.
    Fill(clamped.m_vectors2, {curveRecord(1), curveRecord(2), curveRecord(3), curveRecord(4), curveRecord(5)});
    const auto kept = clamped.ToValue();
    EXPECT_EQ(kept.streams[1].vectorComponentCount, c.kept);
    // Slot 3 is the last one. It holds 4, from the fourth record, when the count ends up as 4, and
    // a default curve's 0 when -1 is raised to 0.
    EXPECT_EQ(kept.streams[1].vectors[3].constant, c.kept == 4 ? 4 : 0);
  }
}

TEST_F(ParticleModuleValueTest, TheModuleKeysWriteAndReadTheirModulesBoxed) {
  QvSLTypeModel model;
  ParticleSystem::LightsModule lights;
  lights.light = lamp;
  lights.ratio = 1;
  // Planes read onto a box holding planes would come after them: this box has none.
  ParticleSystem::CollisionModule collision;
  collision.enabled = true;
  ParticleSystem::ShapeModule shape;
  shape.shapeType = VornEngine::ParticleSystemShapeType::Donut;
  ParticleSystem::SubEmittersModule subEmitters;
  subEmitters.enabled = true;
  ParticleSystem::TriggerModule trigger;
  trigger.radiusScale = 2;
  ParticleSystem::TextureSheetAnimationModule sheet;
  sheet.rowIndex = -1;
  const struct {
    const char* name;
    int key;
    ModelValue box;
    // Unboxes both values as the case's own module type and compares them. A value that holds
    // something else unboxes to null and counts as different, so a wrong type is reported and not
    // dereferenced.
    std::function<bool(const ModelValue&, const ModelValue&)> same;
  } cases[] = {
#define TAVRIN_MODULE_CASE(label, key, Type, value)                                                \
  {label, key, ModelValue::Box(value), [](const ModelValue& a, const ModelValue& b) {            \
     return a.Unbox<Type>() && b.Unbox<Type>() && *a.Unbox<Type>() == *b.Unbox<Type>();           \
   }}
      TAVRIN_MODULE_CASE("collision", 309, ParticleSystem::CollisionModule, collision),
      TAVRIN_MODULE_CASE("colour by speed", 311, ParticleSystem::ColorBySpeedModule,
                         (ParticleSystem::ColorBySpeedModule{true})),
      TAVRIN_MODULE_CASE("colour over lifetime", 313, ParticleSystem::ColorOverLifetimeModule,
                         (ParticleSystem::ColorOverLifetimeModule{true})),
      TAVRIN_MODULE_CASE("custom data", 315, ParticleSystem::CustomDataModule, (ParticleSystem::CustomDataModule{true})),
      TAVRIN_MODULE_CASE("emission", 317, ParticleSystem::EmissionModule, ParticleSystem::EmissionModule{}),
      TAVRIN_MODULE_CASE("external forces", 319, ParticleSystem::ExternalForcesModule,
                         ParticleSystem::ExternalForcesModule{}),
      TAVRIN_MODULE_CASE("force over lifetime", 321, ParticleSystem::ForceOverLifetimeModule,
                         (ParticleSystem::ForceOverLifetimeModule{true})),
      TAVRIN_MODULE_CASE("inherit velocity", 323, ParticleSystem::InheritVelocityModule,
                         (ParticleSystem::InheritVelocityModule{true})),
      TAVRIN_MODULE_CASE("lights", 325, ParticleSystem::LightsModule, lights),
      TAVRIN_MODULE_CASE("limit velocity over lifetime", 327, ParticleSystem::LimitVelocityOverLifetimeModule,
                         (ParticleSystem::LimitVelocityOverLifetimeModule{true})),
      TAVRIN_MODULE_CASE("main", 329, ParticleSystem::MainModule, (ParticleSystem::MainModule{5, true})),
      TAVRIN_MODULE_CASE("noise", 335, ParticleSystem::NoiseModule, (ParticleSystem::NoiseModule{true})),
      TAVRIN_MODULE_CASE("rotation by speed", 337, ParticleSystem::RotationBySpeedModule,
                         (ParticleSystem::RotationBySpeedModule{true})),
      TAVRIN_MODULE_CASE("rotation over lifetime", 339, ParticleSystem::RotationOverLifetimeModule,
                         (ParticleSystem::RotationOverLifetimeModule{true})),
      TAVRIN_MODULE_CASE("shape", 341, ParticleSystem::ShapeModule, shape),
      TAVRIN_MODULE_CASE("size by speed", 343, ParticleSystem::SizeBySpeedModule,
                         (ParticleSystem::SizeBySpeedModule{true})),
      TAVRIN_MODULE_CASE("size over lifetime", 345, ParticleSystem::SizeOverLifetimeModule,
                         (ParticleSystem::SizeOverLifetimeModule{true})),
      TAVRIN_MODULE_CASE("sub-emitters", 347, ParticleSystem::SubEmittersModule, subEmitters),
      TAVRIN_MODULE_CASE("trail", 349, ParticleSystem::TrailModule, (ParticleSystem::TrailModule{true})),
      TAVRIN_MODULE_CASE("trigger", 351, ParticleSystem::TriggerModule, trigger),
      TAVRIN_MODULE_CASE("velocity over lifetime", 353, ParticleSystem::VelocityOverLifetimeModule,
                         (ParticleSystem::VelocityOverLifetimeModule{true})),
      TAVRIN_MODULE_CASE("texture sheet animation", 355, ParticleSystem::TextureSheetAnimationModule, sheet),
#undef TAVRIN_MODULE_CASE
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ModelValue before = c.box;
    Bytes bytes;
    Formats::WireWriter writer(bytes);
    // The key chooses the writer and the box supplies the value, so the key and the boxed type in
    // a case must belong together.
    model.Serialize(c.key, c.box, writer);
    Formats::WireReader reader(bytes);
    // The result must be boxed as the module itself and not as its record, since same looks for
    // the module type inside it.
    EXPECT_TRUE(c.same(model.Deserialize(c.key, ModelValue(), reader), c.box));
    // The first reader has reached the end of the bytes, so the second read needs one of its own.
    Formats::WireReader again(bytes);
    // Reading a module's bytes onto that same module must change nothing. List elements would
    // break this, as they are added after those already there; the emission case therefore has no
    // bursts, just as the collision box has no planes.
    EXPECT_TRUE(c.same(model.Deserialize(c.key, c.box, again), c.box));
    EXPECT_TRUE(c.same(c.box, before));
    Bytes refused;
    Formats::WireWriter refusedWriter(refused);
    // A box of another type must be refused with an exception, whatever the key. The attempt has a
    // buffer of its own, so the bytes read above are not mixed with it.
    EXPECT_THROW(model.Serialize(c.key, ModelValue::Box(VornEngine::Vector3{}), refusedWriter),
                 VornEngine::InvalidCastException);
  }
  // The module records pass under their own keys, both families.
  auto guidCollision = std::make_shared<PersistentParticleSystemNestedCollisionModule<Guid>>();
  // One empty Guid is enough to tell the families apart: it is written as 0A 00, where an empty
  // 64-bit identifier would give 08 00.
  guidCollision->m_planes = std::vector<Guid>{Guid()};
  auto limit = std::make_shared<PersistentParticleSystemNestedLimitVelocityOverLifetimeModule<Id>>();
  limit->enabled = true;
  Testing::ExpectKeyRows(model, {
      {"Guid-keyed collision record", 308, ModelValue::Of(guidCollision), "0A 00"},
      {"collision record", 411, ModelValue::Of(std::make_shared<PersistentParticleSystemNestedCollisionModule<Id>>()),
       ""},
      {"limit-velocity record", 420, ModelValue::Of(limit), "80 10 01"},
  });
}

// The second group's references: a simulation space (1), a mesh, its renderers, a sprite and its renderer, a
// texture (6 to 11), two colliders (12, 13), two sub-emitter systems (14, 15) and two sheet sprites (16, 17).
class SecondGroupModuleTest : public ParticleModuleValueTest {
 protected:
  // The base comes first: it starts the engine and makes the five objects that are registered
  // again below for the Guid-keyed family. The texture must exist before the three sprites that
  // are cut from it.
  void SetUp() override {
    ParticleModuleValueTest::SetUp();
    texture = Keep(VornEngine::Texture2D::Create(4, 4));
    mesh = Keep(VornEngine::Mesh::Create());
    sprite = Keep(VornEngine::Sprite::Create(texture, VornEngine::Rect(0, 0, 4, 4), {0.5f, 0.5f}));
    frames[0] = Keep(VornEngine::Sprite::Create(texture, VornEngine::Rect(0, 0, 2, 2), {0, 0}));
    frames[1] = Keep(VornEngine::Sprite::Create(texture, VornEngine::Rect(2, 2, 2, 2), {0, 0}));
    auto* emitter = VornEngine::SceneObject::Create("Emitter");
    meshRenderer = emitter->AddComponent<VornEngine::MeshRenderer>();
    skinned = VornEngine::SceneObject::Create("Skin")->AddComponent<VornEngine::SkinnedMeshRenderer>();
    spriteRenderer = VornEngine::SceneObject::Create("Flat")->AddComponent<VornEngine::SpriteRenderer>();
    colliders[0] = VornEngine::SceneObject::Create("Box")->Transform();
    colliders[1] = VornEngine::SceneObject::Create("Ball")->Transform();
    sparks = VornEngine::SceneObject::Create("Sparks")->AddComponent<ParticleSystem>();
    smoke = VornEngine::SceneObject::Create("Smoke")->AddComponent<ParticleSystem>();
    // One table feeds both databases, so a number stands for the same object in either family and
    // the typed tests can share their expectations.
    const std::pair<Id, VornEngine::Object*> known[] = {
        {6, mesh},          {7, meshRenderer}, {8, skinned},       {9, sprite},     {10, spriteRenderer},
        {11, texture},      {12, colliders[0]}, {13, colliders[1]}, {14, sparks},    {15, smoke},
        {16, frames[0]},    {17, frames[1]}};
    // Adds to the database that the base class has already registered. This works because IOC was
    // given its address, so later entries are seen too.
    for (const auto& [id, object] : known) db.RegisterDynamicResource(id, object);
    // The Guid-keyed family knows the same objects, the identifier in the Guid's last byte.
    const std::pair<Id, VornEngine::Object*> first[] = {{1, floor}, {2, wall}, {3, wind}, {4, vortex}, {5, lamp}};
    for (const auto& [id, object] : first) guidDb.RegisterDynamicResource(GuidOf(id), object);
    for (const auto& [id, object] : known) guidDb.RegisterDynamicResource(GuidOf(id), object);
    IOC::Register<IAssetDB<Guid>>(&guidDb);
  }
  // The objects collected by Keep are destroyed before the base class takes the engine down.
  // Objects made with SceneObject::Create are not in that list.
  void TearDown() override {
    IOC::Unregister<IAssetDB<Guid>>(&guidDb);
    for (VornEngine::Object* object : made) VornEngine::Object::DestroyImmediate(object);
    ParticleModuleValueTest::TearDown();
  }
  // Identifier 5 becomes fifteen zero bytes and a 5. One byte is all that is used, so identifiers
  // must stay between 0 and 255, or two of them could give the same Guid; the fixture goes up to
  // 17.
  static Guid GuidOf(Id id) {
    std::array<std::uint8_t, 16> bytes{};
    bytes[15] = static_cast<std::uint8_t>(id);
    return Guid::FromBytes(bytes);
  }
  // Notes an object for TearDown and hands it back with its own type, so the call can be wrapped
  // around a Create.
  template <class T>
  T* Keep(T* object) {
    made.push_back(object);
    return object;
  }
  // Every module of the system changed from its defaults, references included, and its time and seed.
  void ChangeEveryModule(ParticleSystem& system);

  // As with the other database, the function handed in gives an empty Guid for whatever object it
  // is asked about.
  AssetDB<Guid> guidDb{[](VornEngine::Object*) { return Guid(); }};
  std::vector<VornEngine::Object*> made;
  VornEngine::Texture2D* texture = nullptr;
  VornEngine::Mesh* mesh = nullptr;
  VornEngine::Sprite* sprite = nullptr;
  VornEngine::Sprite* frames[2] = {};
  VornEngine::MeshRenderer* meshRenderer = nullptr;
  VornEngine::SkinnedMeshRenderer* skinned = nullptr;
  VornEngine::SpriteRenderer* spriteRenderer = nullptr;
  VornEngine::Component* colliders[2] = {};
  ParticleSystem* sparks = nullptr;
  ParticleSystem* smoke = nullptr;
};

// Each curve a curve of its own and each multiplier (where there is one) a value of its own, none zero.
void SetCurves(std::initializer_list<std::pair<MinMaxCurve*, float*>> curves) {
  float n = 1;
  for (const auto& [curve, multiplier] : curves) {
    *curve = Curve(n);
    // A null stands for a curve that has no multiplier beside it. The count still goes up, so the
    // curves after it keep numbers of their own.
    if (multiplier != nullptr) *multiplier = n + 0.5f;
    ++n;
  }
}

// Builds the module without a system; the transform is the one reference it holds. The twelve
// curves run from 1 to 12 and their multipliers from 1.5 to 12.5, so startSpeedMultiplier, the
// third, is 3.5. A later test sets that one to 0 and compares.
ParticleSystem::MainModule EveryMainSetting(VornEngine::Transform* space) {
  ParticleSystem::MainModule main;
  main.duration = 5;
  main.loop = main.prewarm = main.startSize3D = main.startRotation3D = main.useUnscaledTime = main.playOnAwake = true;
  SetCurves({{&main.startDelay, &main.startDelayMultiplier},
             {&main.startLifetime, &main.startLifetimeMultiplier},
             {&main.startSpeed, &main.startSpeedMultiplier},
             {&main.startSize, &main.startSizeMultiplier},
             {&main.startSizeX, &main.startSizeXMultiplier},
             {&main.startSizeY, &main.startSizeYMultiplier},
             {&main.startSizeZ, &main.startSizeZMultiplier},
             {&main.startRotation, &main.startRotationMultiplier},
             {&main.startRotationX, &main.startRotationXMultiplier},
             {&main.startRotationY, &main.startRotationYMultiplier},
             {&main.startRotationZ, &main.startRotationZMultiplier},
             {&main.gravityModifier, &main.gravityModifierMultiplier}});
  main.flipRotation = 0.25f;
  main.startColor = Colours(0.75f);
  main.simulationSpace = VornEngine::ParticleSystemSimulationSpace::Custom;
  main.customSimulationSpace = space;
  main.simulationSpeed = 2;
  main.scalingMode = VornEngine::ParticleSystemScalingMode::Shape;
  main.maxParticles = 1000;
  main.emitterVelocityMode = VornEngine::ParticleSystemEmitterVelocityMode::Custom;
  main.stopAction = VornEngine::ParticleSystemStopAction::Callback;
  main.cullingMode = VornEngine::ParticleSystemCullingMode::AlwaysSimulate;
  main.ringBufferMode = VornEngine::ParticleSystemRingBufferMode::LoopUntilReplaced;
  main.ringBufferLoopRange = {0.25f, 0.75f};
  return main;
}

// Changes the system through the references its accessors return, so nothing has to be set back
// afterwards. The modules together use sixteen of the seventeen registered objects, all but the
// vortex, and the dependency counts further down rest on that number.
void SecondGroupModuleTest::ChangeEveryModule(ParticleSystem& system) {
  ParticleSystem::NoiseModule& noise = system.Noise();
  noise.enabled = noise.separateAxes = noise.damping = noise.remapEnabled = true;
  SetCurves({{&noise.strength, &noise.strengthMultiplier},
             {&noise.strengthX, &noise.strengthXMultiplier},
             {&noise.strengthY, &noise.strengthYMultiplier},
             {&noise.strengthZ, &noise.strengthZMultiplier},
             {&noise.scrollSpeed, &noise.scrollSpeedMultiplier},
             {&noise.remap, &noise.remapMultiplier},
             {&noise.remapX, &noise.remapXMultiplier},
             {&noise.remapY, &noise.remapYMultiplier},
             {&noise.remapZ, &noise.remapZMultiplier},
             {&noise.positionAmount, nullptr},
             {&noise.rotationAmount, nullptr},
             {&noise.sizeAmount, nullptr}});
  noise.frequency = 0.5f;
  noise.octaveCount = 3;
  noise.octaveMultiplier = 0.5f;
  noise.octaveScale = 2;
  noise.quality = VornEngine::ParticleSystemNoiseQuality::Medium;

  ParticleSystem::ShapeModule& shape = system.Shape();
  shape.enabled = shape.alignToDirection = shape.useMeshMaterialIndex = shape.useMeshColors = true;
  shape.textureColorAffectsParticles = shape.textureAlphaAffectsParticles = shape.textureBilinearFiltering = true;
  // One shape type is chosen, yet the mesh, both mesh renderers, the sprite, its renderer and the
  // texture are set as well: a reference must be stored whatever the shape type is.
  shape.shapeType = VornEngine::ParticleSystemShapeType::SpriteRenderer;
  shape.randomDirectionAmount = 0.1f;
  shape.sphericalDirectionAmount = 0.2f;
  shape.randomPositionAmount = 0.3f;
  shape.radius = 2;
  shape.radiusMode = VornEngine::ParticleSystemShapeMultiModeValue::PingPong;
  shape.radiusSpread = 0.4f;
  shape.radiusSpeed = Curve(1);
  shape.radiusSpeedMultiplier = 1.5f;
  shape.radiusThickness = 0.5f;
  shape.angle = 25;
  shape.length = 5;
  shape.boxThickness = {1, 2, 3};
  shape.meshShapeType = VornEngine::ParticleSystemMeshShapeType::Triangle;
  shape.mesh = mesh;
  shape.meshRenderer = meshRenderer;
  shape.skinnedMeshRenderer = skinned;
  shape.sprite = sprite;
  shape.spriteRenderer = spriteRenderer;
  shape.meshMaterialIndex = -1;  // the ten-byte form
  shape.normalOffset = 0.6f;
  shape.arc = 180;
  shape.arcMode = VornEngine::ParticleSystemShapeMultiModeValue::BurstSpread;
  shape.arcSpread = 0.7f;
  shape.arcSpeed = Curve(2);
  shape.arcSpeedMultiplier = 2.5f;
  shape.donutRadius = 0.8f;
  shape.position = {1, 0, 0};
  shape.rotation = {0, 90, 0};
  shape.scale = {2, 2, 2};
  shape.texture = texture;
  shape.textureClipChannel = VornEngine::ParticleSystemShapeTextureChannel::Blue;
  shape.textureClipThreshold = 0.9f;
  shape.textureUVChannel = 2;
  shape.meshSpawnMode = VornEngine::ParticleSystemShapeMultiModeValue::Loop;
  shape.meshSpawnSpread = 0.1f;
  shape.meshSpawnSpeed = Curve(3);
  shape.meshSpawnSpeedMultiplier = 3.5f;

  ParticleSystem::SubEmittersModule& subEmitters = system.SubEmitters();
  subEmitters.enabled = true;
  subEmitters.AddSubEmitter(sparks, VornEngine::ParticleSystemSubEmitterType::Death,
                            VornEngine::ParticleSystemSubEmitterProperties::InheritEverything, 0.5f);
  // This probability of 0 must be written although a single zero is left out. The record keeps
  // sub-emitters as parallel arrays, and a missing element would give the arrays different lengths
  // and lose the smoke.
  subEmitters.AddSubEmitter(smoke, VornEngine::ParticleSystemSubEmitterType::Manual,
                            VornEngine::ParticleSystemSubEmitterProperties::InheritNothing, 0);

  ParticleSystem::TrailModule& trail = system.Trails();
  trail.enabled = trail.worldSpace = trail.dieWithParticles = trail.sizeAffectsWidth = trail.sizeAffectsLifetime = true;
  trail.inheritParticleColor = trail.generateLightingData = trail.splitSubEmitterRibbons = true;
  trail.attachRibbonsToTransform = true;
  trail.mode = VornEngine::ParticleSystemTrailMode::Ribbon;
  trail.ratio = 0.5f;
  trail.lifetime = Curve(1);
  trail.lifetimeMultiplier = 2;
  trail.minVertexDistance = 0.1f;
  trail.textureMode = VornEngine::ParticleSystemTrailTextureMode::RepeatPerSegment;
  trail.colorOverLifetime = Colours(0.5f);
  trail.widthOverTrail = Curve(2);
  trail.widthOverTrailMultiplier = 3;
  trail.colorOverTrail = Colours(0.25f);
  trail.ribbonCount = 4;
  trail.shadowBias = 0.5f;

  ParticleSystem::TriggerModule& trigger = system.Trigger();
  trigger.enabled = true;
  trigger.inside = VornEngine::ParticleSystemOverlapAction::Kill;
  trigger.outside = VornEngine::ParticleSystemOverlapAction::Callback;
  trigger.enter = VornEngine::ParticleSystemOverlapAction::Kill;
  trigger.exit = VornEngine::ParticleSystemOverlapAction::Callback;
  trigger.radiusScale = 1.5f;
  // Slot 0 holds identifier 13 and slot 2 holds 12, so both the order and the empty slot between
  // them have to survive.
  trigger.SetCollider(0, colliders[1]);
  trigger.SetCollider(2, colliders[0]);  // slot 1 stays empty

  ParticleSystem::VelocityOverLifetimeModule& velocity = system.VelocityOverLifetime();
  velocity.enabled = true;
  SetCurves({{&velocity.x, &velocity.xMultiplier},
             {&velocity.y, &velocity.yMultiplier},
             {&velocity.z, &velocity.zMultiplier},
             {&velocity.orbitalX, &velocity.orbitalXMultiplier},
             {&velocity.orbitalY, &velocity.orbitalYMultiplier},
             {&velocity.orbitalZ, &velocity.orbitalZMultiplier},
             {&velocity.orbitalOffsetX, &velocity.orbitalOffsetXMultiplier},
             {&velocity.orbitalOffsetY, &velocity.orbitalOffsetYMultiplier},
             {&velocity.orbitalOffsetZ, &velocity.orbitalOffsetZMultiplier},
             {&velocity.radial, &velocity.radialMultiplier},
             {&velocity.speedModifier, &velocity.speedModifierMultiplier}});
  velocity.space = VornEngine::ParticleSystemSimulationSpace::World;

  ParticleSystem::TextureSheetAnimationModule& sheet = system.TextureSheetAnimation();
  sheet.enabled = true;
  sheet.mode = VornEngine::ParticleSystemAnimationMode::Sprites;
  sheet.numTilesX = 4;
  sheet.numTilesY = 2;
  sheet.animation = VornEngine::ParticleSystemAnimationType::SingleRow;
  sheet.frameOverTime = Curve(1);
  sheet.frameOverTimeMultiplier = 2;
  sheet.startFrame = Curve(3);
  sheet.startFrameMultiplier = 4;
  sheet.cycleCount = 5;
  // A negative number is sent as a 64-bit varint, so -1 takes ten bytes where a small positive
  // number takes one.
  sheet.rowIndex = -1;
  // 5 has two bits set, 1 and 4, so the mask must travel as a combination of flags.
  sheet.uvChannelMask = static_cast<VornEngine::UVChannelFlags>(5);
  sheet.timeMode = VornEngine::ParticleSystemAnimationTimeMode::FPS;
  sheet.fps = 30;
  sheet.speedRange = {1, 10};
  sheet.rowMode = VornEngine::ParticleSystemAnimationRowMode::MeshIndex;
  // Added as 17 and then 16, so the order of the list differs from that of the identifiers.
  sheet.AddSprite(frames[1]);
  sheet.AddSprite(frames[0]);

  // Takes the module by value and returns it, so one generic lambda can fill the axes of all four
  // rotation and size modules from a default one.
  const auto rotation = [](auto module) {
    module.enabled = module.separateAxes = true;
    SetCurves({{&module.x, &module.xMultiplier}, {&module.y, &module.yMultiplier}, {&module.z, &module.zMultiplier}});
    return module;
  };
  // Uses rotation for the axes and then adds the overall size curve with its multiplier.
  const auto size = [&rotation](auto module) {
    module = rotation(module);
    SetCurves({{&module.size, &module.sizeMultiplier}});
    return module;
  };
  system.RotationBySpeed() = rotation(ParticleSystem::RotationBySpeedModule{});
  // Set after the assignment above, because that replaces the whole module, its range included.
  system.RotationBySpeed().range = {2, 8};
  system.RotationOverLifetime() = rotation(ParticleSystem::RotationOverLifetimeModule{});
  system.SizeBySpeed() = size(ParticleSystem::SizeBySpeedModule{});
  system.SizeBySpeed().range = {1, 3};
  system.SizeOverLifetime() = size(ParticleSystem::SizeOverLifetimeModule{});
  system.Main() = EveryMainSetting(floor);
  // The first group, with a reference of each kind.
  system.Collision().enabled = true;
  system.Collision().SetPlane(1, wall);
  // From here on a few members per module are enough, since the first fixture's own test tries the
  // other settings of these modules.
  system.ColorBySpeed().range = {1, 2};
  system.ColorOverLifetime().color = Colours(0.5f);
  system.CustomData().streams[1].mode = VornEngine::ParticleSystemCustomDataMode::Color;
  system.CustomData().streams[1].color = Colours(0.25f);
  system.Emission().SetBursts({ParticleBurst{0.5f, Curve(4), 2, 8, 3, 1, 0.5f}});
  system.ExternalForces().AddInfluence(wind);
  system.ForceOverLifetime().zMultiplier = 3;
  system.InheritVelocity().curve = Curve(2);
  system.Lights().light = lamp;
  system.LimitVelocityOverLifetime().drag = Curve(6);
  system.SetTime(1.5f);
  // All 32 bits are set, so the seed has to travel as an unsigned number. Sign-extended it would
  // take ten bytes and not the five that the system's golden row expects.
  system.SetRandomSeed(0xFFFFFFFFu);
  system.SetUseAutoRandomSeed(true);
}

TEST_F(SecondGroupModuleTest, EveryModuleKeepsItsSettingsWithoutASystem) {
  // The settings are made on a live system, but Module takes its argument by value, so what is
  // written and compared is a copy outside the system.
  ParticleSystem& system = *VornEngine::SceneObject::Create("Changed")->AddComponent<ParticleSystem>();
  ChangeEveryModule(system);
  const ModuleCase cases[] = {
      Module("main", system.Main()),
      Module("noise", system.Noise()),
      Module("rotation by speed", system.RotationBySpeed()),
      Module("rotation over lifetime", system.RotationOverLifetime()),
      Module("shape", system.Shape()),
      Module("size by speed", system.SizeBySpeed()),
      Module("size over lifetime", system.SizeOverLifetime()),
      Module("sub-emitters", system.SubEmitters()),
      Module("trail", system.Trails()),
      Module("trigger", system.Trigger()),
      Module("velocity over lifetime", system.VelocityOverLifetime()),
      Module("texture sheet animation", system.TextureSheetAnimation()),
  };
  for (const ModuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.check();
  }
}

TEST_F(SecondGroupModuleTest, AReadKeepsWhatTheBytesLeaveOut) {
  // A multiplier of 0 is not written, and bytes without it keep the multiplier handed in.
  ParticleSystem::MainModule given = EveryMainSetting(floor);
  ParticleSystem::MainModule zeroed = given;
  zeroed.startSpeedMultiplier = 0;
  const Bytes bytes = Testing::WriteWith<QvSLTypeModel>(zeroed);
  const Bytes unzeroed = Testing::WriteWith<QvSLTypeModel>(given);
  EXPECT_EQ(unzeroed.size(), bytes.size() + 6);  // the header of 264 and its four bytes
  // The 0 of zeroed is lost on this path: the bytes hold no 264, so the 3.5 that EveryMainSetting
  // gave stays.
  EXPECT_EQ(ReadValue(bytes, given).startSpeedMultiplier, given.startSpeedMultiplier);
  // An identifier of no live object keeps the reference handed in; the empty one clears it.
  EXPECT_EQ(ReadValue(Hex("80 12 63"), given).customSimulationSpace, floor);
  // The key 80 12 is field 288. Here the zero really is in the bytes, so it is applied; with the
  // field left out the floor would stay.
  EXPECT_EQ(ReadValue(Hex("80 12 00"), given).customSimulationSpace, nullptr);
  // The numbers that carry no field are skipped, the later fields still read.
  const auto main = ReadValue<ParticleSystem::MainModule>(Hex("C0 12 07 C8 12 02"));  // 296, then 297
  EXPECT_EQ(main.cullingMode, VornEngine::ParticleSystemCullingMode::Pause);
  // The keys are 297, 298, 299 and 300. A number has its meaning within its own record: 297 is the
  // culling mode of the main module above but is skipped here, and the 2 at 300 is PingPong.
  const auto shape = ReadValue<ParticleSystem::ShapeModule>(Hex("C8 12 01 D0 12 01 D8 12 01 E0 12 02"));
  EXPECT_EQ(shape.meshSpawnMode, VornEngine::ParticleSystemShapeMultiModeValue::PingPong);
  const auto sheet = ReadValue<ParticleSystem::TextureSheetAnimationModule>(
      Hex("A8 10 01 E8 10 01 F0 10 01 90 11 01 98 11 02"));  // 261, 269, 270, 274, then rowMode 275
  EXPECT_EQ(sheet.rowMode, VornEngine::ParticleSystemAnimationRowMode::MeshIndex);
}

TEST_F(SecondGroupModuleTest, ColliderSlotsAreFilledUpToTheCountAndClearedWhenAbsent) {
  ParticleSystem::TriggerModule module;
  // Setting slot 1, even to null, gives the module two slots. WriteColliders keeps to these, so
  // the third component below is dropped.
  module.SetCollider(1, nullptr);
  ParticleModuleParts::WriteColliders(module, std::vector<VornEngine::Component*>{colliders[0], colliders[1], sparks});
  ASSERT_EQ(module.MaxColliderCount(), 2);
  EXPECT_EQ(module.GetCollider(0), colliders[0]);
  EXPECT_EQ(module.GetCollider(1), colliders[1]);
  // Absent means cleared, as with planes: the slots lose their colliders, but there are still two
  // of them.
  ParticleModuleParts::WriteColliders(module, std::nullopt);
  EXPECT_EQ(module.MaxColliderCount(), 2);
  EXPECT_EQ(module.GetCollider(0), nullptr);
  EXPECT_EQ(module.GetCollider(1), nullptr);

  // More than 20 colliders are all kept, with the engine's warning.
  ParticleSystem::TriggerModule many;
  // Twenty-one is the first number above the 20 in the message. The last index, 20, is even, so
  // the last slot holds colliders[0], whose identifier is 12.
  for (int i = 0; i < 21; ++i) many.SetCollider(i, colliders[i % 2]);
  PersistentParticleSystemNestedTriggerModule<Id> record;
  record.SetFrom(many);
  // The message speaks of planes although the slots here hold colliders, and it is matched as it
  // stands.
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Warning, "maxPlaneCount is expected to be 6 or at least <= 20"));
  ASSERT_EQ(record.m_colliders->size(), 21u);
  EXPECT_EQ(record.m_colliders->back(), 12);
  record.SetFrom(ParticleSystem::TriggerModule{});
  // The earlier warning was taken out of the log above, so a match here could come just from the
  // module without colliders, which must not warn.
  EXPECT_FALSE(TakeLog(VornEngine::LogType::Warning, "maxPlaneCount"));
}

TEST_F(SecondGroupModuleTest, OnlyResolvedLiveSpritesAndSubEmittersAreAdded) {
  VornEngine::Object::DestroyImmediate(frames[0]);
  // 16 is the destroyed sprite, 99 maps to nothing, 0 is none, 6 is a mesh.
  const auto sheet = ReadValue<ParticleSystem::TextureSheetAnimationModule>(Hex("08 10 08 63 08 00 08 06 08 11"));
  // In the bytes 10, 63, 00, 06 and 11 are 16, 99, 0, 6 and 17. The mesh at 6 is found and alive
  // but is no sprite, so the type has to fit as well; 17 is what remains, and it moves up to index
  // 0.
  ASSERT_EQ(sheet.SpriteCount(), 1);
  EXPECT_EQ(sheet.GetSprite(0), frames[1]);

  VornEngine::Object::DestroyImmediate(smoke->SceneObject());
  using Record = PersistentParticleSystemNestedSubEmittersModule<Id>;
  Record record;
  // Index 1 and index 3 share the live system 14 but have different types, properties and
  // probabilities, so the result shows which index its values were taken from.
  record.m_subSystems = std::vector<Id>{15, 14, 99, 14};  // dead, live, unknown, live
  record.m_subTypes = std::vector<std::int32_t>{1, 2, 3, 4};
  record.m_subProperties = std::vector<std::int32_t>{0, 1, 2, 31};
  record.m_subEmitProbability = std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f};
  const auto module = record.ToValue();
  // The entries kept must take their values from their old index, not from their new position:
  // entry 0 has type 2, properties 1 and probability 0.2 from index 1, entry 1 has type 4 and
  // probability 0.4 from index 3.
  ASSERT_EQ(module.SubEmittersCount(), 2);
  EXPECT_EQ(module.GetSubEmitterSystem(0), sparks);
  EXPECT_EQ(module.GetSubEmitterType(0), VornEngine::ParticleSystemSubEmitterType::Death);
  EXPECT_EQ(module.GetSubEmitterProperties(0), VornEngine::ParticleSystemSubEmitterProperties::InheritColor);
  EXPECT_EQ(module.GetSubEmitterEmitProbability(0), 0.2f);
  EXPECT_EQ(module.GetSubEmitterType(1), VornEngine::ParticleSystemSubEmitterType::Manual);
  EXPECT_EQ(module.GetSubEmitterEmitProbability(1), 0.4f);
  // Leaving out a dead or unknown system is not a mismatch: the four arrays have four elements
  // each, so the warning about lengths must not appear.
  EXPECT_FALSE(TakeLog(VornEngine::LogType::Warning, "unequal"));
}

TEST_F(SecondGroupModuleTest, SubEmitterArraysOfUnequalLengthsUseTheIndicesAllHold) {
  using Record = PersistentParticleSystemNestedSubEmittersModule<Id>;
  const struct {
    const char* name;
    // Makes one of the four arrays shorter, longer or absent, so that its length no longer agrees
    // with the others, which hold two elements.
    std::function<void(Record&)> shorten;
    // The length of the shortest array, with an absent one counting as 0: two systems and one type
    // give 1. An array that is too long does no harm to the others, so its case keeps both.
    int count;
  } cases[] = {
      {"fewer types", [](Record& r) { r.m_subTypes->pop_back(); }, 1},
      {"no probabilities", [](Record& r) { r.m_subEmitProbability.reset(); }, 0},
      {"more properties", [](Record& r) { r.m_subProperties->push_back(4); }, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Record record;
    record.m_subSystems = std::vector<Id>{14, 14};
    record.m_subTypes = std::vector<std::int32_t>{2, 3};
    record.m_subProperties = std::vector<std::int32_t>{1, 2};
    record.m_subEmitProbability = std::vector<float>{0.5f, 1};
    c.shorten(record);
    // Copies from before the conversion. Compared afterwards, they show that ToValue uses the
    // common length without cutting the record's own arrays.
    const auto types = record.m_subTypes;
    const auto probabilities = record.m_subEmitProbability;
    EXPECT_EQ(record.ToValue().SubEmittersCount(), c.count);
    // One warning for the whole conversion, whether none, one or two of the sub-emitters were
    // lost. Taking the logs in each round lets the next one start its count from zero.
    EXPECT_EQ(TakeAllLogs(VornEngine::LogType::Warning), 1);
    EXPECT_EQ(record.m_subTypes, types);
    EXPECT_EQ(record.m_subEmitProbability, probabilities);
  }
  // The warning names the record of its family.
  PersistentParticleSystemNestedSubEmittersModule<Guid> guids;
  // The other three arrays are absent, so one system against none is already a mismatch and brings
  // the warning.
  guids.m_subSystems = std::vector<Guid>{Guid()};
  guids.ToValue();
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Warning, "PersistentParticleSystemNestedSubEmittersModule<Guid>"));
}

// Each module equal, named by its tag when not.
void ExpectSameModules(const ParticleSystem& a, const ParticleSystem& b) {
  // LiveModules gives the modules as a tuple in a fixed order, so the same position in both tuples
  // holds the same module type and the two can be compared directly.
  const auto left = ParticleModuleParts::LiveModules(a);
  const auto right = ParticleModuleParts::LiveModules(b);
  // A tuple cannot be indexed in a loop, so the index list unrolls the comparisons into an array.
  // The loop then reports every module that differs and not just the first.
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    const bool same[] = {std::get<I>(left) == std::get<I>(right)...};
    // Positions start at 0 and tags at 1, so the + 1 makes the number in a failure match the
    // record: position 10 is reported as module 11, the tag whose key is 5A.
    for (std::size_t i = 0; i < sizeof...(I); ++i) EXPECT_TRUE(same[i]) << "module " << i + 1;
  }(std::make_index_sequence<std::tuple_size_v<decltype(left)>>{});
}

// The fixture below it registers a database for each family, so the same objects can be found
// whichever identifier type the test runs with.
template <class TID>
class ParticleSystemRecordTest : public SecondGroupModuleTest {
 protected:
  using Record = PersistentParticleSystem<TID>;

  // The system copied into its record, written and read through the object root, and written into a new system on
  // a new scene object; the record read is handed out too.
  ParticleSystem* Restore(ParticleSystem& saved, std::shared_ptr<PersistentObject<TID>>* read = nullptr) {
    Record record;
    record.ReadFrom(Reflection::Value(static_cast<VornEngine::Object*>(&saved)));
    // Written and read as the base type, so the bytes start at the object root and the reader,
    // which is given nothing, has to make the right derived record from the levels it meets.
    // Reading the particle system's record directly would not try that choice.
    auto back = Testing::ReadWith<QvSLTypeModel>(
        Testing::WriteWith<QvSLTypeModel>(static_cast<const PersistentObject<TID>&>(record)),
        std::shared_ptr<PersistentObject<TID>>());
    auto* fresh = VornEngine::SceneObject::Create("Restored")->AddComponent<ParticleSystem>();
    // The target is a new system, so a setting that differs from the defaults afterwards can have
    // come just through the bytes.
    back->WriteTo(Reflection::Value(static_cast<VornEngine::Object*>(fresh)));
    if (read) *read = back;
    return fresh;
  }
};
using Families = ::testing::Types<Id, Guid>;
// Each TYPED_TEST runs once per family. The base class depends on the type parameter, so inherited
// names must be reached through this-> or TestFixture, or the compiler does not look for them
// there.
TYPED_TEST_SUITE(ParticleSystemRecordTest, Families);

TYPED_TEST(ParticleSystemRecordTest, ASystemIsCopiedWholeIntoANewSystem) {
  ParticleSystem& saved = *VornEngine::SceneObject::Create("Saved")->AddComponent<ParticleSystem>();
  this->ChangeEveryModule(saved);
  std::shared_ptr<PersistentObject<TypeParam>> read;
  const ParticleSystem* restored = this->Restore(saved, &read);
  ExpectSameModules(*restored, saved);
  EXPECT_EQ(restored->Time(), 1.5f);
  EXPECT_EQ(restored->RandomSeed(), 0xFFFFFFFFu);
  EXPECT_TRUE(restored->UseAutoRandomSeed());
  // A reference must come back as the very object the saved system uses, not as a copy: the stored
  // identifier is looked up in the family's database.
  EXPECT_EQ(restored->SubEmitters().GetSubEmitterSystem(1), this->smoke);
  EXPECT_EQ(restored->Shape().texture, this->texture);
  // Its dependencies are every reference the modules hold, from the record and from the live system alike.
  GetDepsContext<TypeParam> ids;
  read->GetDeps(ids);
  GetDepsFromContext live;
  // A new, empty record is enough, because GetDepsFrom looks at the live system handed to it and
  // not at the record's own members.
  typename TestFixture::Record().GetDepsFrom(Reflection::Value(static_cast<VornEngine::Object*>(&saved)), live);
  // The sixteen are the simulation space, the plane, the influence and the light, the shape's six
  // references, two colliders, two sub-emitter systems and two sprites: 4 + 6 + 2 + 2 + 2. A
  // further object referenced in ChangeEveryModule raises both counts.
  EXPECT_EQ(ids.Dependencies.Count(), 16u);
  EXPECT_EQ(live.Dependencies.Count(), 16u);
}

TYPED_TEST(ParticleSystemRecordTest, AbsentModulesLeaveTheLiveOnesAsTheyWere) {
  ParticleSystem& live = *VornEngine::SceneObject::Create("Live")->AddComponent<ParticleSystem>();
  this->ChangeEveryModule(live);
  // Keeps a copy of the main module for the last check, after two writes to the other system.
  const auto before = std::make_unique<ParticleSystem::MainModule>(live.Main());
  typename TestFixture::Record empty;
  const Bytes bytes = Testing::WriteWith<QvSLTypeModel>(static_cast<const PersistentObject<TypeParam>&>(empty));
  // AA 40 is field 1029 with three bytes, and inside it BA 40 is field 1031 with none. The levels
  // are written even when empty, since they tell the reader which derived record to make.
  EXPECT_EQ(bytes, Hex("AA 40 03 BA 40 00"));  // the component's 1031, empty
  auto back = Testing::ReadWith<QvSLTypeModel>(bytes, std::shared_ptr<PersistentObject<TypeParam>>());
  ParticleSystem& untouched = *VornEngine::SceneObject::Create("Untouched")->AddComponent<ParticleSystem>();
  this->ChangeEveryModule(untouched);
  back->WriteTo(Reflection::Value(static_cast<VornEngine::Object*>(&untouched)));
  // Both systems were changed in the same way and one of them was written to, so their being equal
  // means that a null module in the record left the live one alone.
  ExpectSameModules(untouched, live);
  // A plain number cannot show that it is absent, so the record's 0 overwrites the seed
  // 0xFFFFFFFF, whereas a null module pointer is passed over.
  EXPECT_EQ(untouched.RandomSeed(), 0u);  // the scalars are always written
  // One module present: only that one is set.
  typename TestFixture::Record one;
  one.m_noiseModule = std::make_shared<PersistentParticleSystemNestedNoiseModule<TypeParam>>();
  one.WriteTo(Reflection::Value(static_cast<VornEngine::Object*>(&untouched)));
  // Being present is what counts: a module record with nothing in it resets the noise settings to
  // their defaults and does not merge with the live ones.
  EXPECT_TRUE(untouched.Noise() == ParticleSystem::NoiseModule{});
  EXPECT_TRUE(untouched.Main() == *before);
}

TYPED_TEST(ParticleSystemRecordTest, TwoFieldsOfOneModuleMergeAndUnknownTagsAreSkipped) {
  // main { duration 5 }, tag 23, tag 259, main { loop }, the seed with all bits set.
  const auto read = Testing::ReadWith<QvSLTypeModel>(
      Hex("5A 06 85 10 00 00 A0 40 B8 01 01 98 10 01 5A 03 88 10 01 88 10 FF FF FF FF 0F"),
      std::shared_ptr<typename TestFixture::Record>());
  // The main module comes twice, under the key 5A. duration is in the first item and loop in the
  // second, so finding both shows that the second was merged into the record the first made. B8 01
  // (tag 23) and 98 10 (tag 259) are skipped together with their values.
  ASSERT_NE(read->m_mainModule, nullptr);
  EXPECT_EQ(read->m_mainModule->duration, 5);
  EXPECT_TRUE(read->m_mainModule->loop);
  // FF FF FF FF 0F gives four groups of seven bits and one of four, 32 in all and each of them
  // set, to be read as an unsigned number.
  EXPECT_EQ(read->randomSeed, 0xFFFFFFFFu);
  EXPECT_EQ(read->m_noiseModule, nullptr);
}

// The second group's rows and the particle system's that both families share: no identifier, or only the empty one.
template <class TID>
std::vector<GoldenRow> SecondGroupRows() {
  using Main = PersistentParticleSystemNestedMainModule<TID>;
  using SubEmitters = PersistentParticleSystemNestedSubEmittersModule<TID>;
  using Sheet = PersistentParticleSystemNestedTextureSheetAnimationModule<TID>;
  using System = PersistentParticleSystem<TID>;
  return {
      {"a main module's duration, loop and particle limit", "85 10 00 00 A0 40 88 10 01 A8 12 E8 07",
       RecordRow<Main>([](Main& main) {
         // duration is a float at 256, where 00 00 A0 40 is 5, and loop is at 257. The limit at
         // 293 (A8 12) is E8 07: 104 + 7 x 128 = 1000.
         main.duration = 5;
         main.loop = true;
         main.maxParticles = 1000;
       })},
      {"a custom simulation space without a transform writes no 288", "F8 11 02", RecordRow<Main>([](Main& main) {
         // The space goes to 287 (F8 11). The transform is a field of its own, and nothing in the
         // bytes marks that it is missing, even though the space is set.
         main.simulationSpace = 2;
       })},
      {"sub-emitter probabilities 0.5 and 0, the zero written", "0D 00 00 00 3F 0D 00 00 00 00",
       RecordRow<SubEmitters>([](SubEmitters& module) { module.m_subEmitProbability = std::vector<float>{0.5f, 0}; })},
      {"sub-emitter arrays of unequal lengths, each its own", "0D 00 00 80 3F 10 01 10 02 18 03 80 10 01",
       RecordRow<SubEmitters>([](SubEmitters& module) {
         // The writer neither compares nor trims the arrays; unequal lengths are dealt with when
         // the record is turned into a module.
         module.m_subEmitProbability = std::vector<float>{1};
         module.m_subProperties = std::vector<std::int32_t>{1, 2};
         module.m_subTypes = std::vector<std::int32_t>{3};
         module.enabled = true;
       })},
      {"a velocity module's space alone", "B8 11 01",
       RecordRow<PersistentParticleSystemNestedVelocityOverLifetimeModule<TID>>(
           [](auto& module) { module.space = 1; })},
      {"a noise module's separate axes at 257", "88 10 01",
       RecordRow<PersistentParticleSystemNestedNoiseModule<TID>>([](auto& module) { module.separateAxes = true; })},
      {"a rotation module's separate axes at 263", "B8 10 01",
       RecordRow<PersistentParticleSystemNestedRotationOverLifetimeModule<TID>>(
           [](auto& module) { module.separateAxes = true; })},
      {"a texture sheet's row index -1 takes ten bytes, no tiles no field", "D8 10 FF FF FF FF FF FF FF FF FF 01",
       RecordRow<Sheet>([](Sheet& sheet) { sheet.rowIndex = -1; })},
      {"a trigger module's exit action alone", "A0 10 01",
       RecordRow<PersistentParticleSystemNestedTriggerModule<TID>>([](auto& module) { module.exit = 1; })},
      {"an empty shape module", "", RecordRow<PersistentParticleSystemNestedShapeModule<TID>>()},
      {"an empty particle system in the component's 1031", "AA 40 03 BA 40 00",
       LevelRow<PersistentObject<TID>, System>()},
      {"a module at its defaults is an empty sub-item", "0A 00",
       RecordRow<System>([](System& system) {
         // A pointer to an empty record is still written, as 0A with the length 0. A null pointer
         // writes nothing, and on the way back it leaves the live module alone, so the two must
         // stay distinct.
         system.m_collisionModule = std::make_shared<PersistentParticleSystemNestedCollisionModule<TID>>();
       })},
      {"modules in tag order, then the seed of all bits in five bytes", "5A 00 B2 01 00 88 10 FF FF FF FF 0F",
       RecordRow<System>([](System& system) {
         // Assigned in the reverse of the order in which they are written: the main module has tag
         // 11 (5A) and this one tag 22 (B2 01), and the bytes follow the tags.
         system.m_velocityOverLifetimeModule =
             std::make_shared<PersistentParticleSystemNestedVelocityOverLifetimeModule<TID>>();
         system.m_mainModule = std::make_shared<Main>();
         system.randomSeed = 0xFFFFFFFFu;
       })},
      // A module value's conversion makes every nested record; these two have none, so they write nothing.
      {"default sub-emitters write nothing", "", ValueRow(ParticleSystem::SubEmittersModule{})},
      {"a default trigger writes nothing", "", ValueRow(ParticleSystem::TriggerModule{})},
  };
}

TEST(ParticleModuleRecordTest, TheSecondGroupAndTheSystemWriteTheirBytesInBothFamilies) {
  std::vector<GoldenRow> rows = Testing::BothFamilies(SecondGroupRows<Id>(), SecondGroupRows<Guid>());
  using SubEmitters = PersistentParticleSystemNestedSubEmittersModule<Id>;
  const std::vector<GoldenRow> own = {
      {"two sub-emitters, the second probability 0: each array in turn, then enabled",
       "0D 00 00 00 3F 0D 00 00 00 00 10 01 10 1F 18 02 18 04 20 07 20 00 80 10 01",
       RecordRow<SubEmitters>([](SubEmitters& module) {
         // The record is laid out array by array and not emitter by emitter: 0D twice for the
         // probabilities, 10 for the properties (1F is 31), 18 for the types and 20 for the
         // systems. Zeros inside an array are written, so index 1 stays lined up across all four.
         module.m_subEmitProbability = std::vector<float>{0.5f, 0};
         module.m_subProperties = std::vector<std::int32_t>{1, 31};
         module.m_subTypes = std::vector<std::int32_t>{2, 4};
         module.m_subSystems = std::vector<Id>{7, 0};
         module.enabled = true;
       })},
      {"two colliders 7 and 0, the zero written", "08 07 08 00",
       RecordRow<PersistentParticleSystemNestedTriggerModule<Id>>(
           [](auto& module) { module.m_colliders = std::vector<Id>{7, 0}; })},
      {"three sheet sprites, the second 0", "08 03 08 00 08 05",
       RecordRow<PersistentParticleSystemNestedTextureSheetAnimationModule<Id>>(
           [](auto& module) { module.m_sprites = std::vector<Id>{3, 0, 5}; })},
      {"a shape module's mesh and texture", "80 11 06 90 12 0B",
       RecordRow<PersistentParticleSystemNestedShapeModule<Id>>([](auto& module) {
         // Single identifiers are written as plain numbers, the mesh at 272 (80 11) and the
         // texture at 290 (90 12), where 0B is 11.
         module.mesh = 6;
         module.texture = 11;
       })},
      {"Guid-keyed: a sub-emitter system and an empty one", "22 12 09 00 01 02 03 04 05 06 07 11 08 09 0A 0B 0C 0D 0E 0F 22 00",
       RecordRow<PersistentParticleSystemNestedSubEmittersModule<Guid>>(
           [](auto& module) { module.m_subSystems = std::vector<Guid>{Testing::CountingGuid(), Guid()}; })},
      {"Guid-keyed: a main module's empty simulation space is left out", "",
       RecordRow<PersistentParticleSystemNestedMainModule<Guid>>(
           [](auto& module) { module.customSimulationSpace = Guid(); })},
  };
  rows.insert(rows.end(), own.begin(), own.end());
  Testing::ExpectGoldenRows(rows);
}

TEST(ParticleModuleRecordTest, PackedRunsReadAsTheirUnpackedFields) {
  using SubEmitters = PersistentParticleSystemNestedSubEmittersModule<Id>;
  using Trigger = PersistentParticleSystemNestedTriggerModule<Id>;
  using Sheet = PersistentParticleSystemNestedTextureSheetAnimationModule<Id>;
  // A run of floats has no separators: the 08 is a length in bytes, and at four bytes each that
  // gives two values, the second a zero that must be kept.
  const auto probabilities = Testing::ReadWith<QvSLTypeModel>(Hex("0A 08 00 00 00 3F 00 00 00 00"),
                                                              std::shared_ptr<SubEmitters>());
  EXPECT_EQ(probabilities->m_subEmitProbability, (std::vector<float>{0.5f, 0}));
  // The keys 12, 1A and 22 are fields 2, 3 and 4 as runs, where the writer's rows above have 10,
  // 18 and 20. The length 02 covers two one-byte numbers each time.
  const auto kinds = Testing::ReadWith<QvSLTypeModel>(Hex("12 02 01 1F 1A 02 02 04 22 02 07 00"),
                                                      std::shared_ptr<SubEmitters>());
  EXPECT_EQ(kinds->m_subProperties, (std::vector<std::int32_t>{1, 31}));
  EXPECT_EQ(kinds->m_subTypes, (std::vector<std::int32_t>{2, 4}));
  EXPECT_EQ(kinds->m_subSystems, (std::vector<Id>{7, 0}));
  // Field 1 is a run of colliders here and a run of sprites below. The 0 in it must keep its place
  // in the list, as it does in the single form.
  EXPECT_EQ(Testing::ReadWith<QvSLTypeModel>(Hex("0A 02 07 00"), std::shared_ptr<Trigger>())->m_colliders,
            (std::vector<Id>{7, 0}));
  EXPECT_EQ(Testing::ReadWith<QvSLTypeModel>(Hex("0A 03 03 00 05"), std::shared_ptr<Sheet>())->m_sprites,
            (std::vector<Id>{3, 0, 5}));
}

}  // namespace
}  // namespace Arbelt::QvSL
