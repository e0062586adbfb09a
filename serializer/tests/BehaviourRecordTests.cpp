// The camera, light, animator, canvas, sky-box and audio records: their pinned bytes in both families, their chains
// under the behaviour record and the rules of their arrays and of the animator's embedded avatar.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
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
#include "platform/graphics/Animator.h"
#include "platform/graphics/AudioListener.h"
#include "platform/graphics/AudioSource.h"
#include "platform/graphics/Avatar.h"
#include "platform/graphics/AvatarBuilder.h"
#include "platform/graphics/RuntimeAnimatorController.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/ParticleSystemForceField.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Skybox.h"
#include "platform/graphics/Texture2D.h"
#include "platform/graphics/Texture3D.h"
#include "platform/ui/Canvas.h"
#include "project_store/tests/AssetDBFixture.h"
#include "serializer/QvSLTypeModel.h"
#include "serializer/tests/GoldenRows.h"
#include "serializer/tests/RecordBytes.h"
#include "serializer/tests/UnlistedSubtypes.h"

namespace Arbelt::QvSL {
namespace {

using Formats::Guid;
using Testing::Bytes;
using Testing::Hex;
using Id = std::int64_t;

// The base level every record chain here starts from. Bytes written through it hold the whole
// nesting from the object down, so a read through it can tell which class to build; bytes written
// at a derived level hold only that level's fields.
template <class TID>
using Root = PersistentObject<TID>;

using Testing::CountingGuid;
using Testing::GoldenRow;
using Testing::LevelRow;

// The rows whose bytes both families share: no identifier, or only the empty one.
template <class TID>
std::vector<GoldenRow> SharedRows() {
  using Behaviour = PersistentBehaviour<TID>;
  using Camera = PersistentCamera<TID>;
  using Light = PersistentLight<TID>;
  // The first type given to LevelRow is the level the bytes start at, the second the record built.
  // A camera at its own level writes only its own fields; at the behaviour level they sit inside
  // field 1025; at the object level fields 1029 and 1028 wrap that once more each. The tag AA 40,
  // for example, is 0x2A + 0x40 × 128 = 8234 = 1029 × 8 + 2: field 1029, length-delimited.
  return {
      {"an all-zero camera is an empty field 1025 of the behaviour", "8A 40 00", LevelRow<Behaviour, Camera>()},
      {"a camera under the object, component and behaviour levels", "AA 40 06 A2 40 03 8A 40 00",
       LevelRow<Root<TID>, Camera>()},
      {"a camera with only its scene", "B2 12 00",
       LevelRow<Camera, Camera>([](Camera& camera) { camera.scene = std::make_shared<PersistentScene<TID>>(); })},
      {"a light with only its baking output", "DA 11 00", LevelRow<Light, Light>([](Light& light) {
         // A record that is present but holds only zeros still writes its tag and a zero length
         // (DA 11 is field 283), while a null one writes nothing. That keeps present and absent
         // apart after a read.
         light.bakingOutput = std::make_shared<PersistentLightBakingOutput<TID>>();
       })},
      {"an audio listener ahead of the behaviour's enabled flag", "DA 40 00 80 10 01",
       LevelRow<Behaviour, PersistentAudioListener<TID>>([](PersistentAudioListener<TID>& listener) {
         // The flag belongs to the behaviour level, not to the listener, so it stands outside the
         // listener's sub-item. It is field 256, yet follows the listener's field 1035: the
         // subtype comes ahead of the level's own fields.
         listener.enabled = true;
       })},
      {"culling distances 0 and 2.5, every element written", "9D 11 00 00 00 00 9D 11 00 00 20 40",
       LevelRow<Camera, Camera>([](Camera& camera) { camera.layerCullDistances = std::vector<float>{0, 2.5f}; })},
      {"an empty culling distance array writes nothing", "",
       LevelRow<Camera, Camera>([](Camera& camera) { camera.layerCullDistances = std::vector<float>{}; })},
      {"a mask of every layer takes ten bytes", "F8 10 FF FF FF FF FF FF FF FF FF 01",
       LevelRow<Camera, Camera>([](Camera& camera) { camera.cullingMask = -1; })},
      {"a camera's projection, colour and sensor in field order",
       "85 10 00 00 80 3E C8 10 01 B2 11 06 8D 10 00 00 80 3F DA 11 06 85 10 00 00 00 40 C8 12 03",
       LevelRow<Camera, Camera>([](Camera& camera) {
         // 0.25 is 0x3E800000, stored low byte first as 00 00 80 3E behind the tag of field 256.
         camera.nearClipPlane = 0.25f;
         camera.orthographic = true;
         camera.backgroundColor = std::make_shared<PersistentColor<TID>>();
         // Only g is set, so the colour's content is six bytes: two for the tag of field 257 and
         // four for the float. The zero components leave no bytes, which gives the length 06 after
         // B2 11.
         camera.backgroundColor->g = 1;
         camera.sensorSize = std::make_shared<PersistentVector2<TID>>();
         camera.sensorSize->x = 2;
         camera.stereoTargetEye = 3;
       })},
      {"a light's shadow distances and colour", "AD 10 00 00 80 3F F8 10 01 8A 11 06 85 10 00 00 80 3F",
       LevelRow<Light, Light>([](Light& light) {
         // The members are set in another order than they are written: distances are field 261,
         // the colour 273 and the type 271. The bytes put the type before the colour, so the order
         // follows the field numbers and not the assignments.
         light.layerShadowCullDistances = std::vector<float>{1};
         light.color = std::make_shared<PersistentColor<TID>>();
         light.color->r = 1;
         light.type = 1;
       })},
      {"an animator's root position under the behaviour", "B2 40 09 82 10 06 8D 10 00 00 80 3F",
       LevelRow<Behaviour, PersistentAnimator<TID>>([](PersistentAnimator<TID>& animator) {
         animator.rootPosition = std::make_shared<PersistentVector3<TID>>();
         // With x and z zero the vector takes six bytes; its own tag and length add three, which
         // makes the 09 that follows the animator's tag B2 40.
         animator.rootPosition->y = 1;
       })},
      {"a canvas's empty sorting layer name is written", "DA 10 00",
       LevelRow<PersistentCanvas<TID>, PersistentCanvas<TID>>([](PersistentCanvas<TID>& canvas) {
         // An empty string differs from an unset one: "" writes field 267 with length zero, and
         // the next row, where the name is unset, writes nothing. Numbers have no such
         // distinction, as a zero is simply left out.
         canvas.sortingLayerName = "";
       })},
      {"a canvas without a sorting layer name writes nothing", "",
       LevelRow<PersistentCanvas<TID>, PersistentCanvas<TID>>()},
      {"a sky box of the empty material is an empty sky-box message", "C2 40 00",
       LevelRow<Behaviour, PersistentSkybox<TID>>()},
      {"a force field's shape, end range and gravity curve under the behaviour",
       "E2 40 12 80 10 03 95 10 00 00 80 3F E2 10 06 BD 10 00 00 80 3F",
       LevelRow<Behaviour, PersistentParticleSystemForceField<TID>>([](PersistentParticleSystemForceField<TID>& field) {
         // The sub-item's length 0x12 is 18: three bytes for the shape, six for the end range and
         // nine for the gravity curve, whose content is a single six-byte float field.
         field.shape = 3;
         field.endRange = 1;
         field.gravity = std::make_shared<PersistentParticleSystemNestedMinMaxCurve<TID>>();
         field.gravity->constant = 1;
       })},
      {"an empty force field is an empty field 1036", "E2 40 00",
       LevelRow<Behaviour, PersistentParticleSystemForceField<TID>>()},
      {"an animator writes its embedded avatar (field 1) before its root position",
       "0A 03 92 41 00 82 10 06 8D 10 00 00 80 3F",
       LevelRow<PersistentAnimator<TID>, PersistentAnimator<TID>>([](PersistentAnimator<TID>& animator) {
         // The embedded avatar is written as an object record, so even an empty one carries its
         // subtype level: 92 41 00 is field 1042 with no content. A plain empty sub-item, 0A 00,
         // would not say that it is an avatar.
         animator.animatorAvatar = std::make_shared<PersistentAvatar<TID>>();
         animator.rootPosition = std::make_shared<PersistentVector3<TID>>();
         animator.rootPosition->y = 1;
       })},
      {"an audio source's volume and loop flag", "85 10 00 00 00 3F B0 10 01",
       LevelRow<PersistentAudioSource<TID>, PersistentAudioSource<TID>>([](PersistentAudioSource<TID>& source) {
         source.volume = 0.5f;
         source.loop = true;
       })},
  };
}

std::vector<GoldenRow> AllRows() {
  // The shared rows are built once for each identifier type, so both instantiations of every
  // record are held to the same bytes.
  std::vector<GoldenRow> rows = Testing::BothFamilies(SharedRows<Id>(), SharedRows<Guid>());
  // A Guid as a sub-item: length 0x12 = 18, then two fixed 64-bit fields, each a one-byte tag (09
  // and 11) and eight bytes. The payload counts from 00 to 0F, so any swapped byte shows. The
  // field's own tag is put in front by each row, and its wire type differs from the integer
  // family's: field 256 is 82 10 here and 80 10 for an integer.
  const std::string guid = "12 09 00 01 02 03 04 05 06 07 11 08 09 0A 0B 0C 0D 0E 0F";
  const std::vector<GoldenRow> ownRows = {
      {"a sky box of material 7", "80 10 07",
       LevelRow<PersistentSkybox<Id>, PersistentSkybox<Id>>([](PersistentSkybox<Id>& sky) { sky.material = 7; })},
      {"a Guid-keyed sky box's material", "82 10 " + guid,
       LevelRow<PersistentSkybox<Guid>, PersistentSkybox<Guid>>([](PersistentSkybox<Guid>& sky) {
         sky.material = CountingGuid();
       })},
      {"an audio source's clip and mixer group", "A0 10 05 A8 10 06",
       LevelRow<PersistentAudioSource<Id>, PersistentAudioSource<Id>>([](PersistentAudioSource<Id>& source) {
         // The two references get different numbers so that exchanging fields 260 and 261 would
         // change the bytes.
         source.clip = 5;
         source.outputAudioMixerGroup = 6;
       })},
      {"a Guid-keyed canvas's world camera", "E2 10 " + guid,
       LevelRow<PersistentCanvas<Guid>, PersistentCanvas<Guid>>([](PersistentCanvas<Guid>& canvas) {
         canvas.worldCamera = CountingGuid();
       })},
      {"an animator's controller and avatar ids", "F8 10 02 80 11 03",
       LevelRow<PersistentAnimator<Id>, PersistentAnimator<Id>>([](PersistentAnimator<Id>& animator) {
         animator.runtimeAnimatorController = 2;
         // This is the avatar's identifier, field 272. The avatar embedded as a record is the
         // separate member animatorAvatar, field 1.
         animator.avatar = 3;
       })},
      {"a force field's vector field", "C0 10 07",
       LevelRow<PersistentParticleSystemForceField<Id>, PersistentParticleSystemForceField<Id>>(
           [](PersistentParticleSystemForceField<Id>& field) { field.vectorField = 7; })},
      {"a Guid-keyed force field's vector field", "C2 10 " + guid,
       LevelRow<PersistentParticleSystemForceField<Guid>, PersistentParticleSystemForceField<Guid>>(
           [](PersistentParticleSystemForceField<Guid>& field) { field.vectorField = CountingGuid(); })},
      {"a light's cookie and flare", "B8 10 04 D0 11 09",
       LevelRow<PersistentLight<Id>, PersistentLight<Id>>([](PersistentLight<Id>& light) {
         light.cookie = 4;
         light.flare = 9;
       })},
  };
  rows.insert(rows.end(), ownRows.begin(), ownRows.end());
  return rows;
}

TEST(BehaviourRecordTest, EveryRowWritesItsBytesReadsBackAndFramesAsProtocolBuffers) {
  Testing::ExpectGoldenRows(AllRows());
}

// Adds nothing to the camera record but is a class of its own, which no chain names. Writing it as
// a plain camera would lose its type without notice, so the write has to refuse it.
template <class TID>
struct UnlistedCamera : PersistentCamera<TID> {};
template <class TID>
struct UnlistedAudioListener : PersistentAudioListener<TID> {};

template <class TID>
class BehaviourRecordChainTest : public ::testing::Test {};
using IdentifierTypes = ::testing::Types<std::int64_t, Guid>;
// Each typed test below runs once with integer identifiers and once with Guids.
TYPED_TEST_SUITE(BehaviourRecordChainTest, IdentifierTypes);

// The same bytes are read twice: into nothing, where they alone decide the class, and into a plain
// behaviour, which cannot turn into a camera or light and so has to be replaced by a new record
// that takes over its values.
TYPED_TEST(BehaviourRecordChainTest, EachRecordReadsBackAsItsOwnClassFromNoneAndByMergeFromABehaviour) {
  using TID = TypeParam;
  // Functions rather than finished records, so that every case starts from a fresh record and the
  // different classes share one return type. A new subtype of the behaviour record belongs in this
  // list.
  const std::vector<std::function<std::shared_ptr<Root<TID>>()>> cases = {
      [] { return std::make_shared<PersistentCamera<TID>>(); },
      [] { return std::make_shared<PersistentLight<TID>>(); },
      [] { return std::make_shared<PersistentAnimator<TID>>(); },
      [] { return std::make_shared<PersistentCanvas<TID>>(); },
      [] { return std::make_shared<PersistentSkybox<TID>>(); },
      [] { return std::make_shared<PersistentAudioSource<TID>>(); },
      [] { return std::make_shared<PersistentAudioListener<TID>>(); },
  };
  for (const auto& build : cases) {
    const std::shared_ptr<Root<TID>> record = build();
    record->name = "kept";
    // typeid gives the run-time class when applied to a reference to a polymorphic type, so this
    // names the camera or light record and not the root.
    const Root<TID>& built = *record;
    SCOPED_TRACE(typeid(built).name());
    const Bytes bytes = Testing::WriteWith<QvSLTypeModel>(built);
    const auto fromNone = Testing::ReadWith<QvSLTypeModel>(bytes, std::shared_ptr<Root<TID>>());
    EXPECT_EQ(typeid(*fromNone.get()), typeid(built));
    EXPECT_EQ(fromNone->name, "kept");
    auto behaviour = std::make_shared<PersistentBehaviour<TID>>();
    // The record written leaves both of these at zero, so the bytes do not mention them. After the
    // merge, 3 and true can only have come from the behaviour handed in.
    behaviour->hideFlags = 3;
    behaviour->enabled = true;
    const auto merged = Testing::ReadWith<QvSLTypeModel>(bytes, std::shared_ptr<Root<TID>>(behaviour));
    EXPECT_EQ(typeid(*merged.get()), typeid(built));
    EXPECT_EQ(merged->hideFlags, 3);
    EXPECT_TRUE(static_cast<PersistentBehaviour<TID>&>(*merged).enabled);
  }
  Testing::ExpectUnlistedSubtypesRefused(std::vector<std::shared_ptr<Root<TID>>>{
      std::make_shared<UnlistedCamera<TID>>(), std::make_shared<UnlistedAudioListener<TID>>()});
}

TYPED_TEST(BehaviourRecordChainTest, CullDistancesAppendInEitherFormAndUnusedTagsAreSkipped) {
  using TID = TypeParam;
  // Both forms hold 0 and 2.5 for field 275. Unpacked, the tag 9D 11 is repeated for each float;
  // packed, the tag 9A 11 stands once, followed by the length 8 for two floats of four bytes. A
  // reader has to take either.
  const Bytes fields = Hex("9D 11 00 00 00 00 9D 11 00 00 20 40");
  const Bytes packed = Hex("9A 11 08 00 00 00 00 00 00 20 40");
  for (const Bytes& bytes : {fields, packed}) {
    auto held = std::make_shared<PersistentCamera<TID>>();
    // The distance already held stays in front: reading 0 and 2.5 onto {1} gives {1, 0, 2.5}. A
    // read that replaced the array would drop the 1.
    held->layerCullDistances = std::vector<float>{1};
    EXPECT_EQ(Testing::ReadWith<QvSLTypeModel>(bytes, held)->layerCullDistances, (std::vector<float>{1, 0, 2.5f}));
    // The light's array is field 261, so it needs its own tags. It starts unset here, which also
    // shows that the first element read creates the array.
    auto light = std::make_shared<PersistentLight<TID>>();
    const Bytes lightBytes = bytes == fields ? Hex("AD 10 00 00 00 00 AD 10 00 00 20 40")
                                             : Hex("AA 10 08 00 00 00 00 00 00 20 40");
    EXPECT_EQ(Testing::ReadWith<QvSLTypeModel>(lightBytes, light)->layerShadowCullDistances,
              (std::vector<float>{0, 2.5f}));
  }
  // No tag 275: the array held stays; tags 270 and 290 name no field; no 294 leaves the scene absent.
  auto held = std::make_shared<PersistentCamera<TID>>();
  held->layerCullDistances = std::vector<float>{1};
  // F5 10 is field 270 with a four-byte value, 90 12 is field 290 with a varint and ED 10 is field
  // 269, the depth. The depth comes last, so it reads as 1 only if both unknown fields were
  // skipped by exactly their own size.
  const auto read = Testing::ReadWith<QvSLTypeModel>(Hex("F5 10 00 00 80 3F 90 12 01 ED 10 00 00 80 3F"), held);
  EXPECT_EQ(read->layerCullDistances, std::vector<float>{1});
  EXPECT_EQ(read->depth, 1.0f);
  EXPECT_FALSE(read->scene);
  // A zero-length field 294 is enough to make the scene present.
  EXPECT_TRUE(Testing::ReadWith<QvSLTypeModel>(Hex("B2 12 00"), std::shared_ptr<PersistentCamera<TID>>())->scene);
}

// Field 1 is read as an object record of whatever kind the bytes name, and the result must then be
// an avatar. The number 1025 directly under the object level is a scene object, although under the
// behaviour level it is a camera: subtype numbers are counted for each level separately.
TYPED_TEST(BehaviourRecordChainTest, AnAnimatorsFieldOneMustHoldAnAvatarRecord) {
  using TID = TypeParam;
  using Animator = PersistentAnimator<TID>;
  // A scene object's record under field 1, and a plain object record naming no subtype.
  for (const char* hex : {"0A 03 8A 40 00", "0A 00", "0A 02 10 01"}) {
    SCOPED_TRACE(hex);
    EXPECT_THROW(Testing::ReadWith<QvSLTypeModel>(Hex(hex), std::shared_ptr<Animator>()),
                 VornEngine::InvalidCastException);
  }
  // Through the behaviour level too, as a saved scene reaches it.
  EXPECT_THROW(Testing::ReadWith<QvSLTypeModel>(Hex("B2 40 05 0A 03 8A 40 00"),
                                                std::shared_ptr<PersistentBehaviour<TID>>()),
               VornEngine::InvalidCastException);
}

// Live components copied into their records, through the bytes and into new components on a new object.
template <class TID>
class BehaviourCopyTest : public TestIds::AssetDBFixture<TID> {
 protected:
  void SetUp() override {
    TestIds::AssetDBFixture<TID>::SetUp();
    // The container gets the address of the fixture's own database, so the registration must end
    // before the fixture does; TearDown removes it.
    QvCommon::IOC::Register<IAssetDB<TID>>(&this->db);
    owner = VornEngine::SceneObject::Create("owner");
    restored = VornEngine::SceneObject::Create("restored");
    material = VornEngine::Material::Create(VornEngine::Shader::Find("Standard"));
    cookie = VornEngine::Texture2D::Create(4, 4);
    // Borrowed from the base fixture, and so left out of the objects TearDown destroys.
    flare = this->text;
    viewer = VornEngine::SceneObject::Create("viewer")->template AddComponent<VornEngine::Camera>();
    // References travel as identifiers, so an object has to be known to the database before a
    // component using it is copied. Identifiers 3 to 6 are taken here; tests that register more
    // start at 7.
    this->db.RegisterDynamicResource(TestIds::Id<TID>(3), material);
    this->db.RegisterDynamicResource(TestIds::Id<TID>(4), cookie);
    this->db.RegisterDynamicResource(TestIds::Id<TID>(5), flare);
    this->db.RegisterDynamicResource(TestIds::Id<TID>(6), viewer);
  }
  void TearDown() override {
    // The list names its element type because the pointers are of different classes. It is built
    // in full before the first object is destroyed, so the viewer is still alive when it is asked
    // for its scene object. Destroying that object covers the camera on it.
    for (VornEngine::Object* object : std::initializer_list<VornEngine::Object*>{
             owner, restored, material, cookie, viewer->SceneObject()})
      VornEngine::Object::DestroyImmediate(object);
    // Runs before the base TearDown, the reverse of the order in SetUp.
    QvCommon::IOC::Unregister<IAssetDB<TID>>(&this->db);
    TestIds::AssetDBFixture<TID>::TearDown();
  }

  // The component on the owner, filled, copied into its record R, written and read through the object root, and
  // written into a new component on the restored object. The record read back is handed out too.
  template <class R, class C>
  C* Restore(const std::function<void(C&)>& fill, std::shared_ptr<Root<TID>>* read = nullptr) {
    // The saved component stays on the owner after the call, as the new one stays on the restored
    // object. A class that allows one component an object therefore needs both removed before a
    // second call.
    C* saved = owner->template AddComponent<C>();
    fill(*saved);
    R record;
    record.ReadFrom(Reflection::Value(static_cast<VornEngine::Object*>(saved)));
    // Writing through the root gives bytes that hold the full chain, and reading into an empty
    // pointer leaves the choice of class to those bytes.
    auto back = Testing::ReadWith<QvSLTypeModel>(Testing::WriteWith<QvSLTypeModel>(static_cast<Root<TID>&>(record)),
                                                 std::shared_ptr<Root<TID>>());
    const Root<TID>& backRecord = *back;
    // An EXPECT and not an ASSERT, since an ASSERT returns without a value and this function has
    // to return the component.
    EXPECT_EQ(typeid(backRecord), typeid(R));
    C* fresh = restored->template AddComponent<C>();
    // Called through the root pointer, as a loader that knows only the root type would do it; the
    // record's own class decides what is written to the component.
    back->WriteTo(Reflection::Value(static_cast<VornEngine::Object*>(fresh)));
    if (read) *read = back;
    return fresh;
  }

  VornEngine::SceneObject* owner = nullptr;
  VornEngine::SceneObject* restored = nullptr;
  VornEngine::Material* material = nullptr;
  VornEngine::Texture2D* cookie = nullptr;
  // Any data asset stands for the flare.
  VornEngine::DataAsset* flare = nullptr;
  VornEngine::Camera* viewer = nullptr;
};
TYPED_TEST_SUITE(BehaviourCopyTest, IdentifierTypes);

TYPED_TEST(BehaviourCopyTest, ACameraKeepsItsProjectionClippingAndStoredSettingsAndAlwaysItsScene) {
  using TID = TypeParam;
  using VornEngine::Camera;
  std::shared_ptr<Root<TID>> read;
  const std::vector<float> distances{0, 2.5f, 40};
  // Nearly every setting gets a value of its own, so that a member left out of the copy, or
  // exchanged with another of its kind, fails a check below.
  const Camera* camera = this->template Restore<PersistentCamera<TID>, Camera>(
      [&](Camera& saved) {
        // False and zero leave no bytes in a record. Where a new camera starts with another value,
        // this comes back only if writing the record sets zero members as well instead of passing
        // over them.
        saved.SetEnabled(false);
        saved.SetOrthographic(true);
        saved.SetOrthographicSize(2.5f);
        saved.SetFieldOfView(35);
        saved.SetNearClipPlane(0.01f);
        saved.SetFarClipPlane(250);
        saved.SetDepth(-2);
        saved.SetCullingMask(0x0F);
        saved.SetEventMask(0);
        saved.SetClearFlags(VornEngine::CameraClearFlags::SolidColor);
        saved.SetBackgroundColor({0.1f, 0.2f, 0.3f, 1});
        saved.SetRenderingPath(VornEngine::RenderingPath::DeferredShading);
        saved.SetAllowHDR(false);
        saved.SetDepthTextureMode(VornEngine::DepthTextureMode::Depth);
        saved.SetStereoTargetEye(VornEngine::StereoTargetEyeMask::Both);
        saved.SetOpaqueSortMode(VornEngine::OpaqueSortMode::FrontToBack);
        saved.SetTransparencySortMode(VornEngine::TransparencySortMode::CustomAxis);
        saved.SetTransparencySortAxis({0, 1, 0});
        saved.SetCameraType(VornEngine::CameraType::Preview);
        // Three distances are set; the checks below expect the camera to hold 32, one for each
        // layer.
        saved.SetLayerCullDistances(distances);
        saved.SetUsePhysicalProperties(true);
        saved.SetSensorSize({24, 16});
        saved.SetLensShift({0.5f, 0});
        saved.SetFocalLength(85);
        saved.SetTargetDisplay(2);
        saved.SetStereoConvergence(4);
      },
      &read);
  EXPECT_FALSE(camera->Enabled());
  EXPECT_TRUE(camera->Orthographic());
  EXPECT_EQ(camera->OrthographicSize(), 2.5f);
  EXPECT_EQ(camera->FieldOfView(), 35);
  // Exact comparison is right even for 0.01, which has no exact binary form: the float travels as
  // its four bytes and is never rounded on the way.
  EXPECT_EQ(camera->NearClipPlane(), 0.01f);
  EXPECT_EQ(camera->FarClipPlane(), 250);
  EXPECT_EQ(camera->Depth(), -2);
  EXPECT_EQ(camera->CullingMask(), 0x0F);
  EXPECT_EQ(camera->EventMask(), 0);
  EXPECT_EQ(camera->ClearFlags(), VornEngine::CameraClearFlags::SolidColor);
  EXPECT_EQ(camera->BackgroundColor(), (VornEngine::Color{0.1f, 0.2f, 0.3f, 1}));
  EXPECT_EQ(camera->RenderingPath(), VornEngine::RenderingPath::DeferredShading);
  EXPECT_FALSE(camera->AllowHDR());
  EXPECT_EQ(camera->DepthTextureMode(), VornEngine::DepthTextureMode::Depth);
  EXPECT_EQ(camera->StereoTargetEye(), VornEngine::StereoTargetEyeMask::Both);
  EXPECT_EQ(camera->OpaqueSortMode(), VornEngine::OpaqueSortMode::FrontToBack);
  EXPECT_EQ(camera->TransparencySortMode(), VornEngine::TransparencySortMode::CustomAxis);
  EXPECT_EQ(camera->TransparencySortAxis(), (VornEngine::Vector3{0, 1, 0}));
  EXPECT_EQ(camera->CameraType(), VornEngine::CameraType::Preview);
  // The expected array is 0, 2.5 and 40 followed by 29 zeros, as the camera fills the layers that
  // were not given.
  std::vector<float> everyLayer(32, 0.0f);
  std::copy(distances.begin(), distances.end(), everyLayer.begin());
  EXPECT_EQ(camera->LayerCullDistances(), everyLayer);
  EXPECT_TRUE(camera->UsePhysicalProperties());
  EXPECT_EQ(camera->SensorSize(), (VornEngine::Vector2{24, 16}));
  EXPECT_EQ(camera->LensShift(), (VornEngine::Vector2{0.5f, 0}));
  EXPECT_EQ(camera->FocalLength(), 85);
  EXPECT_EQ(camera->TargetDisplay(), 2);
  EXPECT_EQ(camera->StereoConvergence(), 4);
  // The scene's record is empty, so nothing of the saved camera's scene is carried over; the new
  // camera has the default scene.
  EXPECT_EQ(camera->Scene(), VornEngine::Scene());
  // Every saved camera carries its scene as an empty record, and every layer's distance.
  const auto& record = static_cast<const PersistentCamera<TID>&>(*read);
  EXPECT_TRUE(record.scene);
  EXPECT_EQ(record.layerCullDistances->size(), 32u);
}

TYPED_TEST(BehaviourCopyTest, ALightKeepsItsColourShadowsAndReferencesAndAlwaysItsBakingOutput) {
  using TID = TypeParam;
  using VornEngine::Light;
  std::shared_ptr<Root<TID>> read;
  // The cookie and the flare were registered in SetUp under 4 and 5, so the record holds only
  // those identifiers.
  const Light* light = this->template Restore<PersistentLight<TID>, Light>(
      [&](Light& saved) {
        saved.SetType(VornEngine::LightType::Spot);
        saved.SetColor({1, 0.5f, 0.25f, 1});
        saved.SetIntensity(2);
        saved.SetRange(4);
        saved.SetSpotAngle(45);
        // All bits set, which as a signed number is -1; it has to come back with its sign.
        saved.SetCullingMask(-1);
        saved.SetShadows(VornEngine::LightShadows::Soft);
        saved.SetShadowStrength(0.5f);
        saved.SetShadowResolution(VornEngine::LightShadowResolution::VeryHigh);
        saved.SetShadowBias(0.1f);
        saved.SetShadowNearPlane(0.5f);
        saved.SetCookie(this->cookie);
        saved.SetFlare(this->flare);
        saved.SetRenderMode(VornEngine::LightRenderMode::ForceVertex);
        saved.SetColorTemperature(3000);
        saved.SetShadowCustomResolution(512);
        saved.SetLayerShadowCullDistances({7});
        saved.SetLightShadowCasterMode(VornEngine::LightShadowCasterMode::Everything);
      },
      &read);
  EXPECT_EQ(light->Type(), VornEngine::LightType::Spot);
  EXPECT_EQ(light->Color(), (VornEngine::Color{1, 0.5f, 0.25f, 1}));
  EXPECT_EQ(light->Intensity(), 2);
  EXPECT_EQ(light->Range(), 4);
  EXPECT_EQ(light->SpotAngle(), 45);
  EXPECT_EQ(light->CullingMask(), -1);
  EXPECT_EQ(light->Shadows(), VornEngine::LightShadows::Soft);
  EXPECT_EQ(light->ShadowStrength(), 0.5f);
  EXPECT_EQ(light->ShadowResolution(), VornEngine::LightShadowResolution::VeryHigh);
  EXPECT_EQ(light->ShadowBias(), 0.1f);
  EXPECT_EQ(light->ShadowNearPlane(), 0.5f);
  // Pointers are compared: the identifier must lead back to the very object registered, not to an
  // equal copy.
  EXPECT_EQ(light->Cookie(), this->cookie);
  EXPECT_EQ(light->Flare(), this->flare);
  EXPECT_EQ(light->RenderMode(), VornEngine::LightRenderMode::ForceVertex);
  EXPECT_EQ(light->ColorTemperature(), 3000);
  EXPECT_EQ(light->ShadowCustomResolution(), 512);
  // Only the first layer was given a distance, and only that one is checked.
  EXPECT_EQ(light->LayerShadowCullDistances()[0], 7);
  EXPECT_EQ(light->LightShadowCasterMode(), VornEngine::LightShadowCasterMode::Everything);
  // The test never sets a baking output, yet the record read back has one.
  EXPECT_TRUE(static_cast<const PersistentLight<TID>&>(*read).bakingOutput);
}

TYPED_TEST(BehaviourCopyTest, TheCanvasSkyBoxAnimatorAndAudioComponentsKeepTheirMembers) {
  using TID = TypeParam;
  using VornEngine::UI::Canvas;
  const Canvas* canvas = this->template Restore<PersistentCanvas<TID>, Canvas>([&](Canvas& saved) {
    saved.SetRenderMode(VornEngine::UI::RenderMode::ScreenSpaceCamera);
    saved.SetWorldCamera(this->viewer);
    saved.SetPlaneDistance(5);
    saved.SetScaleFactor(2);
    saved.SetOverrideSorting(true);
    saved.SetSortingOrder(12);
    // An empty name has to arrive as empty. The record keeps "" apart from no name, as the golden
    // rows show.
    saved.SetSortingLayerName("");
    saved.SetAdditionalShaderChannels(3);
  });
  EXPECT_EQ(canvas->GetRenderMode(), VornEngine::UI::RenderMode::ScreenSpaceCamera);
  EXPECT_EQ(canvas->WorldCamera(), this->viewer);
  EXPECT_EQ(canvas->PlaneDistance(), 5);
  EXPECT_EQ(canvas->ScaleFactor(), 2);
  EXPECT_TRUE(canvas->OverrideSorting());
  EXPECT_EQ(canvas->SortingOrder(), 12);
  EXPECT_EQ(canvas->SortingLayerName(), "");
  EXPECT_EQ(canvas->AdditionalShaderChannels(), 3);

  const auto* sky = this->template Restore<PersistentSkybox<TID>, VornEngine::Skybox>(
      [&](VornEngine::Skybox& saved) { saved.SetMaterial(this->material); });
  EXPECT_EQ(sky->Material(), this->material);

  // The clip and the group must be registered before Restore runs, since the references are turned
  // into identifiers inside it. 7 and 8 are the first ones SetUp leaves free.
  auto* clip = VornEngine::AudioClip::Create("clip", 8, 1, 8000, false);
  auto* group = VornEngine::DataAsset::Create<VornEngine::AudioMixerGroup>();
  this->db.RegisterDynamicResource(TestIds::Id<TID>(7), clip);
  this->db.RegisterDynamicResource(TestIds::Id<TID>(8), group);
  const auto* source = this->template Restore<PersistentAudioSource<TID>, VornEngine::AudioSource>(
      [&](VornEngine::AudioSource& saved) {
        saved.SetVolume(0.25f);
        saved.SetPitch(1.5f);
        saved.SetLoop(true);
        saved.SetPlayOnAwake(false);
        saved.SetClip(clip);
        saved.SetOutputAudioMixerGroup(group);
      });
  EXPECT_EQ(source->Volume(), 0.25f);
  EXPECT_EQ(source->Pitch(), 1.5f);
  EXPECT_TRUE(source->Loop());
  EXPECT_FALSE(source->PlayOnAwake());
  EXPECT_EQ(source->Clip(), clip);
  EXPECT_EQ(source->OutputAudioMixerGroup(), group);

  // No avatar is set here; how an avatar travels has a test of its own below.
  const auto* animator = this->template Restore<PersistentAnimator<TID>, VornEngine::Animator>(
      [](VornEngine::Animator& saved) {
        saved.SetRootPosition({1, 2, 3});
        // A unit rotation, as 0.6² + 0.8² = 1, so it is a valid value for the animator to hold.
        saved.SetRootRotation(VornEngine::Quaternion{0, 0.6f, 0, 0.8f});
        saved.SetApplyRootMotion(true);
        saved.SetUpdateMode(VornEngine::AnimatorUpdateMode::UnscaledTime);
        saved.SetCullingMode(VornEngine::AnimatorCullingMode::CullCompletely);
        saved.SetSpeed(0.5f);
        saved.SetFeetPivotActive(0);
        saved.SetRecorderStopTime(4);
        saved.SetLogWarnings(false);
        saved.SetKeepAnimatorControllerStateOnDisable(true);
      });
  EXPECT_EQ(animator->RootPosition(), (VornEngine::Vector3{1, 2, 3}));
  EXPECT_EQ(animator->RootRotation(), (VornEngine::Quaternion{0, 0.6f, 0, 0.8f}));
  EXPECT_TRUE(animator->ApplyRootMotion());
  EXPECT_EQ(animator->UpdateMode(), VornEngine::AnimatorUpdateMode::UnscaledTime);
  EXPECT_EQ(animator->CullingMode(), VornEngine::AnimatorCullingMode::CullCompletely);
  EXPECT_EQ(animator->Speed(), 0.5f);
  EXPECT_EQ(animator->FeetPivotActive(), 0);
  EXPECT_EQ(animator->RecorderStopTime(), 4);
  EXPECT_FALSE(animator->LogWarnings());
  EXPECT_TRUE(animator->KeepAnimatorControllerStateOnDisable());

  // The listener has no settings of its own in this test, so the enabled flag, which belongs to
  // the behaviour level, stands for the whole record.
  const auto* listener = this->template Restore<PersistentAudioListener<TID>, VornEngine::AudioListener>(
      [](VornEngine::AudioListener& saved) { saved.SetEnabled(false); });
  EXPECT_FALSE(listener->Enabled());
}

TYPED_TEST(BehaviourCopyTest, AForceFieldKeepsItsSettingsAndCurves) {
  using TID = TypeParam;
  using VornEngine::ParticleSystemForceField;
  auto* volume = VornEngine::Texture3D::Create(2, 2, 2);
  this->db.RegisterDynamicResource(TestIds::Id<TID>(9), volume);
  // Builds a curve that is told apart by one number: curve(4) runs between the constants -4 and 4
  // and has one key of value 4 at time 0. The checks build their expected curves with it again, so
  // they compare by value and not by identity.
  auto curve = [](float constant) {
    VornEngine::MinMaxCurve made;
    made.mode = VornEngine::ParticleSystemCurveMode::TwoConstants;
    made.constantMin = -constant;
    made.constantMax = constant;
    made.curveMax->SetKeys({VornEngine::Keyframe{0, constant}});
    return made;
  };
  const auto* field = this->template Restore<PersistentParticleSystemForceField<TID>, ParticleSystemForceField>(
      [&](ParticleSystemForceField& saved) {
        saved.SetShape(VornEngine::ParticleSystemForceFieldShape::Cylinder);
        saved.SetStartRange(1);
        saved.SetEndRange(5);
        saved.SetLength(2);
        saved.SetGravityFocus(0.5f);
        saved.SetRotationRandomness({0.25f, 0.75f});
        saved.SetMultiplyDragByParticleSize(true);
        saved.SetMultiplyDragByParticleVelocity(true);
        saved.SetVectorField(volume);
        // Nine curves of the same type, each with its own constant from 1 to 9, so that two
        // exchanged fields cannot pass.
        saved.SetDirectionX(curve(1));
        saved.SetDirectionY(curve(2));
        saved.SetDirectionZ(curve(3));
        saved.SetGravity(curve(4));
        saved.SetRotationSpeed(curve(5));
        saved.SetRotationAttraction(curve(6));
        saved.SetDrag(curve(7));
        saved.SetVectorFieldSpeed(curve(8));
        saved.SetVectorFieldAttraction(curve(9));
      });
  EXPECT_EQ(field->Shape(), VornEngine::ParticleSystemForceFieldShape::Cylinder);
  EXPECT_EQ(field->StartRange(), 1);
  EXPECT_EQ(field->EndRange(), 5);
  EXPECT_EQ(field->Length(), 2);
  EXPECT_EQ(field->GravityFocus(), 0.5f);
  EXPECT_EQ(field->RotationRandomness(), (VornEngine::Vector2{0.25f, 0.75f}));
  EXPECT_TRUE(field->MultiplyDragByParticleSize());
  EXPECT_TRUE(field->MultiplyDragByParticleVelocity());
  EXPECT_EQ(field->VectorField(), volume);
  EXPECT_EQ(field->DirectionX(), curve(1));
  EXPECT_EQ(field->DirectionY(), curve(2));
  EXPECT_EQ(field->DirectionZ(), curve(3));
  EXPECT_EQ(field->Gravity(), curve(4));
  EXPECT_EQ(field->RotationSpeed(), curve(5));
  EXPECT_EQ(field->RotationAttraction(), curve(6));
  EXPECT_EQ(field->Drag(), curve(7));
  EXPECT_EQ(field->VectorFieldSpeed(), curve(8));
  EXPECT_EQ(field->VectorFieldAttraction(), curve(9));
  // Created by this test and not among the objects TearDown destroys.
  VornEngine::Object::DestroyImmediate(volume);
}

TYPED_TEST(BehaviourCopyTest, DistancesPastTheLastLayerAreIgnoredWithAWarning) {
  using TID = TypeParam;
  // The record is filled by hand and written straight to a camera: one saved from a camera holds
  // 32 distances, so this case cannot come from Restore.
  PersistentCamera<TID> record;
  record.name = "far camera";
  record.layerCullDistances = std::vector<float>(40, 3.0f);
  auto* camera = this->owner->template AddComponent<VornEngine::Camera>();
  record.WriteTo(Reflection::Value(static_cast<VornEngine::Object*>(camera)));
  // Of the 40 distances the first 32 are applied and the last eight dropped; the surplus is
  // reported in the log and does not throw.
  EXPECT_EQ(camera->LayerCullDistances(), std::vector<float>(32, 3.0f));
  EXPECT_TRUE(this->TakeLog(VornEngine::LogType::Warning, "40 layer distances"));
}

// The animator's avatar: by identifier when the project holds it, else inside the record and built anew on writing.
TYPED_TEST(BehaviourCopyTest, AnAnimatorsAvatarTravelsByIdentifierWhenMappedElseInsideAndIsBuiltAnew) {
  using TID = TypeParam;
  using VornEngine::Animator;
  using VornEngine::Avatar;
  using VornEngine::AvatarBuilder;
  // Two bones, because the first and the others are treated differently when the avatar is built
  // again: the first is renamed and the second keeps its name.
  VornEngine::HumanDescription description;
  description.skeleton = {VornEngine::SkeletonBone{.name = "Armature"}, VornEngine::SkeletonBone{.name = "Hips"}};
  description.armStretch = 0.05f;
  // The only avatar here that the database knows; being registered is what makes the record keep
  // an identifier in place of the avatar itself.
  Avatar* mapped = AvatarBuilder::BuildGenericAvatar("Root");
  this->db.RegisterDynamicResource(TestIds::Id<TID>(7), mapped);
  auto* controller = VornEngine::DataAsset::Create<VornEngine::RuntimeAnimatorController>();
  this->db.RegisterDynamicResource(TestIds::Id<TID>(8), controller);
  struct Case {
    const char* name;
    Avatar* avatar;
    bool embedded;
  };
  // Built ahead of the table because it also needs a name, which has to survive the trip inside
  // the record.
  Avatar* human = AvatarBuilder::BuildHumanAvatar(description);
  human->SetName("Human avatar");
  const Case cases[] = {
      {"a mapped avatar keeps only its identifier", mapped, false},
      {"an unmapped generic avatar travels inside", AvatarBuilder::BuildGenericAvatar("Root"), true},
      {"an unmapped human avatar travels inside", human, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::shared_ptr<Root<TID>> read;
    // This local is the restored animator and hides the fixture's member of the same name, which
    // is the scene object it sits on.
    Animator* restored = this->template Restore<PersistentAnimator<TID>, Animator>(
        [&](Animator& saved) {
          saved.SetAvatar(c.avatar);
          saved.SetRuntimeAnimatorController(controller);
        },
        &read);
    const auto& record = static_cast<PersistentAnimator<TID>&>(*read);
    // The embedded record is present exactly when the avatar has no identifier.
    EXPECT_EQ(static_cast<bool>(record.animatorAvatar), c.embedded);
    EXPECT_EQ(restored->RuntimeAnimatorController(), controller);
    Avatar* avatar = restored->Avatar();
    ASSERT_NE(avatar, nullptr);
    // The record's name is the object's (written by the base step before the avatar is built).
    const std::string objectName = restored->SceneObject()->Name();
    // One animator an object: the next case adds its own.
    VornEngine::Object::DestroyImmediate(this->owner->template GetComponent<Animator>());
    // Removes the component only. The scene object stays for the next case, and its name was
    // copied above because the animator can no longer be asked for it.
    VornEngine::Object::DestroyImmediate(restored);
    if (!c.embedded) {
      // The identifier leads back to the same object, so there is nothing to destroy in this case;
      // the mapped avatar has to live until the loop is over.
      EXPECT_EQ(avatar, mapped);
      continue;
    }
    EXPECT_NE(avatar, c.avatar) << "a new avatar is built";
    EXPECT_EQ(avatar->IsHuman(), c.avatar->IsHuman());
    EXPECT_EQ(avatar->Name(), c.avatar->Name());
    if (avatar->IsHuman()) {
      ASSERT_EQ(avatar->HumanDescription().skeleton.size(), 2u);
      // The saved skeleton began with "Armature"; that name is replaced by the name of the object
      // that carries the animator.
      EXPECT_EQ(avatar->HumanDescription().skeleton[0].name, objectName) << "the first bone takes the object's name";
      EXPECT_EQ(avatar->HumanDescription().skeleton[1].name, "Hips");
      EXPECT_EQ(avatar->HumanDescription().armStretch, 0.05f);
    } else {
      // The source was built with "Root", but the avatar built from the record has no root
      // transform name.
      EXPECT_TRUE(avatar->RootMotionTransformName().empty());
    }
    // Both the new avatar and the one it was copied from belong to this case, and neither is in
    // TearDown's list.
    VornEngine::Object::DestroyImmediate(avatar);
    VornEngine::Object::DestroyImmediate(c.avatar);
  }
  VornEngine::Object::DestroyImmediate(mapped);
  VornEngine::Object::DestroyImmediate(controller);
}

TYPED_TEST(BehaviourCopyTest, AnEmbeddedAvatarWithoutBonesBuildsAHumanAvatarAndNeedsAnAnimatorOrAnAvatar) {
  using TID = TypeParam;
  PersistentAvatar<TID> record;
  record.name = "boneless";
  record.isHuman = true;
  // The description has no skeleton, so there is no first bone to take the object's name; building
  // must cope with an empty list.
  record.humanDescription = std::make_shared<PersistentHumanDescription<TID>>();
  record.humanDescription->feetSpacing = 0.5f;
  auto* animator = this->owner->template AddComponent<VornEngine::Animator>();
  // Given an animator, the avatar record builds a new avatar and sets it on the animator. The
  // record's name goes to that avatar and not to the object.
  record.WriteTo(Reflection::Value(static_cast<VornEngine::Object*>(animator)));
  VornEngine::Avatar* built = animator->Avatar();
  ASSERT_NE(built, nullptr);
  EXPECT_TRUE(built->IsHuman());
  EXPECT_TRUE(built->HumanDescription().skeleton.empty());
  EXPECT_EQ(built->HumanDescription().feetSpacing, 0.5f);
  EXPECT_EQ(built->Name(), "boneless");
  EXPECT_EQ(animator->SceneObject()->Name(), "owner") << "the animator's object keeps its name";
  // Written into an avatar it sets the name only; into anything else it is an invalid cast.
  record.name = "renamed";
  // Set to false on purpose: the avatar already built must stay human, which shows that writing
  // into an existing avatar does not change its kind.
  record.isHuman = false;
  record.WriteTo(Reflection::Value(static_cast<VornEngine::Object*>(built)));
  EXPECT_EQ(built->Name(), "renamed");
  EXPECT_TRUE(built->IsHuman());
  // A material is neither an animator nor an avatar.
  EXPECT_THROW(record.WriteTo(Reflection::Value(static_cast<VornEngine::Object*>(this->material))),
               VornEngine::InvalidCastException);
  VornEngine::Object::DestroyImmediate(built);
}

}  // namespace
}  // namespace Arbelt::QvSL
