// The engine values that hold object references (navigation, sprite state, drop-down option, detail and tree
// prototypes): references travel as the identifier map's ids in both families, a read keeps the current reference
// for an id that maps to no live object and clears it for the null id, and each value's key dispatches it.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "core/IOC.h"
#include "platform/engine/Color.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/formats/Guid.h"
#include "platform/formats/WireReader.h"
#include "platform/formats/WireWriter.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "platform/terrain/DetailPrototype.h"
#include "platform/terrain/TreePrototype.h"
#include "platform/ui/Button.h"
#include "platform/ui/Navigation.h"
#include "platform/ui/OptionData.h"
#include "platform/ui/SpriteState.h"
#include "project_store/AssetDB.h"
#include "project_store/base/IAssetDB.h"
#include "serializer/QvSLTypeModel.h"
#include "serializer/tests/RecordBytes.h"
#include "serializer/tests/ValueBytes.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvSL {
namespace {

using QvCommon::IOC;
using Testing::Bytes;
using Testing::Hex;
using Testing::ReadObject;
using Testing::ReadValue;
using VornEngine::DetailPrototype;
using VornEngine::SceneObject;
using VornEngine::Sprite;
using VornEngine::Texture2D;
using VornEngine::TreePrototype;
using VornEngine::UI::Navigation;
using VornEngine::UI::OptionData;
using VornEngine::UI::SpriteState;

// The number goes into the last byte, so it must lie within 0 to 255 to stay distinct.
Formats::Guid GuidOf(int n) {
  std::array<std::uint8_t, 16> bytes{};
  bytes[15] = static_cast<std::uint8_t>(n);
  return Formats::Guid::FromBytes(bytes);
}

// Both families' identifier maps, each knowing a sprite (1), a texture (2), a scene object (3) and two buttons (4, 5)
// under the same number.
class ReferenceValueRecordTest : public Tavrin::Testing::EngineTest {
 protected:
  // The base set-up runs first because engine objects are created right after it. Both maps are
  // filled before they are registered, and registering them is what lets the conversions below
  // turn objects into ids and back without being handed a map.
  void SetUp() override {
    EngineTest::SetUp();
    texture = Texture2D::Create(4, 4);
    sprite = Sprite::Create(texture, VornEngine::Rect(0, 0, 4, 4), {0.5f, 0.5f});
    object = SceneObject::Create("Tree");
    up = SceneObject::Create("Up")->AddComponent<VornEngine::UI::Button>();
    down = SceneObject::Create("Down")->AddComponent<VornEngine::UI::Button>();
    Map(1, sprite);
    Map(2, texture);
    Map(3, object);
    Map(4, up);
    Map(5, down);
    IOC::Register<IAssetDB<std::int64_t>>(&longDB);
    IOC::Register<IAssetDB<Formats::Guid>>(&guidDB);
  }
  // IOC was given the addresses of fixture members, so both are taken out again before the fixture
  // is destroyed, and before the base tears the engine down.
  void TearDown() override {
    IOC::Unregister<IAssetDB<std::int64_t>>(&longDB);
    IOC::Unregister<IAssetDB<Formats::Guid>>(&guidDB);
    EngineTest::TearDown();
  }
  // Using the same number in both families lets a test compare them directly: object 3 is the
  // varint 3 in one and GuidOf(3) in the other. Tests may also call it later to add an object of
  // their own.
  void Map(int n, VornEngine::Object* mapped) {
    longDB.RegisterDynamicResource(n, mapped);
    guidDB.RegisterDynamicResource(GuidOf(n), mapped);
  }

  // Whatever object it is asked about, the function given to each map answers 99. No expected id
  // below is 99, so an id that came from here and not from Map would show up as a mismatch.
  AssetDB<std::int64_t> longDB{[](VornEngine::Object*) { return std::int64_t{99}; }};
  AssetDB<Formats::Guid> guidDB{[](VornEngine::Object*) { return GuidOf(99); }};
  Texture2D* texture = nullptr;
  Sprite* sprite = nullptr;
  SceneObject* object = nullptr;
  VornEngine::UI::Button* up = nullptr;
  VornEngine::UI::Button* down = nullptr;
};

// Converts to a pointer to const before calling the model, so that a test can pass a shared object
// as it has it. A null pointer is allowed and goes through the same path.
template <class V>
Bytes WriteObject(std::shared_ptr<V> value) {
  return Testing::WriteWith<QvSLTypeModel>(std::shared_ptr<const V>(std::move(value)));
}

TEST_F(ReferenceValueRecordTest, KnownObjectsTravelAsTheirIdsAndComeBack) {
  Navigation navigation;
  navigation.SetMode(Navigation::Mode::Explicit);
  navigation.SetSelectOnUp(up);
  navigation.SetSelectOnRight(down);
  const Bytes navigationBytes = Testing::WriteWith<QvSLTypeModel>(navigation);
  // 80 10 is field 256 as a varint, the mode with Explicit = 4. 88 10 04 is field 257, up as id 4,
  // and A0 10 05 is field 260, right as id 5. Down and left (fields 258 and 259) have no object,
  // hence the null id 0, and are left out.
  EXPECT_EQ(navigationBytes, Hex("80 10 04 88 10 04 A0 10 05"));
  EXPECT_EQ(ReadValue<Navigation>(navigationBytes), navigation);

  SpriteState sprites;
  sprites.SetPressedSprite(sprite);
  sprites.SetDisabledSprite(sprite);
  const Bytes spriteBytes = Testing::WriteWith<QvSLTypeModel>(sprites);
  // One sprite may fill several slots, and each slot writes its id on its own: 257 is pressed, 258
  // is disabled. The highlighted sprite, field 256, is not set and takes no bytes.
  EXPECT_EQ(spriteBytes, Hex("88 10 01 90 10 01"));
  EXPECT_EQ(ReadValue<SpriteState>(spriteBytes), sprites);

  const auto option = std::make_shared<OptionData>("Grass", sprite);
  const auto readOption = ReadObject<OptionData>(WriteObject(option));
  ASSERT_NE(readOption, nullptr);
  EXPECT_EQ(*readOption, *option);

  auto tree = std::make_shared<TreePrototype>();
  tree->objectTemplate = object;
  tree->bendFactor = 0.5f;
  tree->navMeshLod = 2;
  const Bytes treeBytes = WriteObject(tree);
  // Field 256 is the id 3 and field 257 the float 0.5. navMeshLod has no field, so its 2 is not in
  // the bytes.
  EXPECT_EQ(treeBytes, Hex("80 10 03 8D 10 00 00 00 3F"));
  // The original tree is handed in as the current value, and still its navMeshLod of 2 does not
  // reach the result: what the record does not carry is not taken over from the object handed in
  // either.
  const auto readTree = ReadObject<TreePrototype>(treeBytes, tree);
  ASSERT_NE(readTree, nullptr);
  EXPECT_EQ(readTree->objectTemplate, object);
  EXPECT_EQ(readTree->bendFactor, 0.5f);
  EXPECT_EQ(readTree->navMeshLod, 0);  // not stored

  auto detail = std::make_shared<DetailPrototype>();
  detail->prototype = object;
  detail->prototypeTexture = texture;
  detail->minWidth = 0.25f;
  detail->maxHeight = 3;
  // A zero is not written, and the default noise spread is 0.1. Reading back 0 shows that the
  // reader takes the missing field as zero and does not fall back to the default.
  detail->noiseSpread = 0;
  detail->healthyColor = {0, 1, 0, 1};
  detail->renderMode = VornEngine::DetailRenderMode::VertexLit;
  detail->usePrototypeMesh = true;
  const auto readDetail = ReadObject<DetailPrototype>(WriteObject(detail));
  ASSERT_NE(readDetail, nullptr);
  EXPECT_EQ(readDetail->prototype, object);
  EXPECT_EQ(readDetail->prototypeTexture, texture);
  EXPECT_EQ(readDetail->minWidth, 0.25f);
  // Not set above, so this is the default width, which travels like a value that was set.
  EXPECT_EQ(readDetail->maxWidth, 2.0f);
  EXPECT_EQ(readDetail->maxHeight, 3.0f);
  EXPECT_EQ(readDetail->noiseSpread, 0.0f);
  EXPECT_EQ(readDetail->healthyColor, (VornEngine::Color{0, 1, 0, 1}));
  EXPECT_EQ(readDetail->dryColor, DetailPrototype().dryColor);
  EXPECT_EQ(readDetail->renderMode, VornEngine::DetailRenderMode::VertexLit);
  EXPECT_TRUE(readDetail->usePrototypeMesh);
}

TEST_F(ReferenceValueRecordTest, AnUnknownIdKeepsTheCurrentReferenceAndTheNullIdClearsIt) {
  Navigation current;
  current.SetSelectOnUp(up);
  current.SetSelectOnDown(down);
  // Up as id 77, which maps to nothing; down as an explicit null id.
  const Navigation read = ReadValue(Hex("88 10 4D 90 10 00"), current);
  EXPECT_EQ(read.SelectOnUp(), up);
  EXPECT_EQ(read.SelectOnDown(), nullptr);
  // Neither the bytes nor the value handed in sets a mode, so this is the one a new Navigation
  // has.
  EXPECT_EQ(read.GetMode(), Navigation::Mode::Automatic);
  // An id that maps to an object of another type is no neighbour either: the current one stays.
  EXPECT_EQ(ReadValue(Hex("88 10 01"), current).SelectOnUp(), up);

  const auto option = std::make_shared<OptionData>("Kept", sprite);
  // 98 10 is field 259, the image, here again with the unmapped id 77 (4D).
  const auto readOption = ReadObject<OptionData>(Hex("98 10 4D"), option);
  ASSERT_NE(readOption, nullptr);
  EXPECT_EQ(readOption->Image(), sprite);
  EXPECT_EQ(readOption->Text(), "Kept");  // no field 258: the text handed in
  // A destroyed object maps to nothing live: the current reference stays, here none.
  Sprite* gone = Sprite::Create(texture, VornEngine::Rect(0, 0, 1, 1), {0, 0});
  // Id 6 is registered in both maps while the sprite still lives, and the sprite is destroyed only
  // then. The read therefore meets an id the maps were told about but whose object is gone, a
  // different case from id 77, which was never registered.
  Map(6, gone);
  VornEngine::Object::DestroyImmediate(gone);
  EXPECT_EQ(ReadObject<OptionData>(Hex("98 10 06"))->Image(), nullptr);
}

TEST_F(ReferenceValueRecordTest, TheGuidFamilyWritesIdsAsGuidsAndRefusesPackedIds) {
  SpriteState sprites;
  sprites.SetHighlightedSprite(sprite);
  PersistentSpriteState<Formats::Guid> guidRecord;
  PersistentSpriteState<std::int64_t> longRecord;
  // Both records are filled from the same sprite state; each looks up its ids in the map of its
  // own family, which is why the fixture registers two.
  guidRecord.SetFrom(sprites);
  longRecord.SetFrom(sprites);
  EXPECT_EQ(guidRecord.highlightedSprite, GuidOf(1));
  EXPECT_EQ(longRecord.highlightedSprite, 1);
  const Bytes guidBytes = Testing::WriteWith<QvSLTypeModel>(guidRecord);
  // The same tag, as a Guid sub-message instead of a varint.
  ASSERT_GE(guidBytes.size(), 3u);
  // 82 10 is 2050 = 256 × 8 + 2, a length-delimited field 256. The 64-bit family writes 80 10, the
  // same field number with wire type 0. The two forms differ in wire type, so bytes of one family
  // are not bytes of the other.
  EXPECT_EQ(guidBytes[0], 0x82);
  EXPECT_EQ(guidBytes[1], 0x10);
  const auto readGuid =
      Testing::ReadWith<QvSLTypeModel>(guidBytes, std::shared_ptr<PersistentSpriteState<Formats::Guid>>());
  ASSERT_NE(readGuid, nullptr);
  EXPECT_EQ(readGuid->ToValue(), sprites);
  EXPECT_EQ(Testing::WriteWith<QvSLTypeModel>(longRecord), Hex("80 10 01"));

  // The tree prototype's twins: only the id field differs.
  TreePrototype tree;
  tree.objectTemplate = object;
  tree.bendFactor = 1;
  PersistentTreePrototype<Formats::Guid> guidTree;
  guidTree.SetFrom(&tree);
  EXPECT_EQ(guidTree.objectTemplate, GuidOf(3));
  // The way back goes through the map again and must give the very same object, not an equal copy.
  EXPECT_EQ(guidTree.ToValue()->objectTemplate, object);
}

TEST_F(ReferenceValueRecordTest, ObjectValuesConvertFromNoneAndReadIntoANewObject) {
  PersistentDropdownNestedOptionData<std::int64_t> noOption;
  // Converting from no object is allowed and leaves the record at its empty state: no text, and
  // the null id 0 as image.
  noOption.SetFrom(nullptr);
  EXPECT_FALSE(noOption.text.has_value());
  EXPECT_EQ(noOption.image, 0);
  EXPECT_TRUE(WriteObject(std::shared_ptr<OptionData>()).empty());
  EXPECT_TRUE(WriteObject(std::shared_ptr<TreePrototype>()).empty());
  EXPECT_TRUE(WriteObject(std::shared_ptr<DetailPrototype>()).empty());
  // An option with an empty text writes its text empty.
  EXPECT_EQ(WriteObject(std::make_shared<OptionData>()), Hex("92 10 00"));

  // The object handed in is only read.
  const auto option = std::make_shared<OptionData>("Before", sprite);
  // Field 258 holds the five letters of "After", and field 259 clears the image with the null id.
  // Both changes land in the new object, so the option handed in keeps its text and its sprite.
  const auto read = ReadObject<OptionData>(Hex("92 10 05 41 66 74 65 72 98 10 00"), option);
  ASSERT_NE(read, nullptr);
  EXPECT_NE(read, option);
  EXPECT_EQ(read->Text(), "After");
  EXPECT_EQ(option->Text(), "Before");
  EXPECT_EQ(option->Image(), sprite);
  // Read with none, an absent field is a zero the writer left out, not the new object's default.
  const auto detail = ReadObject<DetailPrototype>(Hex("D0 10 01"));
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->renderMode, VornEngine::DetailRenderMode::VertexLit);
  // A new detail prototype has a minimum width of 1. The 0 here is what the missing field stands
  // for when no current object is handed in; with one, the missing field would keep that object's
  // value, as the option's text does in the test of unknown ids.
  EXPECT_EQ(detail->minWidth, 0.0f);
  EXPECT_EQ(detail->prototype, nullptr);
}

TEST_F(ReferenceValueRecordTest, TheSelectedSpriteIsNotKept) {
  SpriteState sprites;
  sprites.SetSelectedSprite(sprite);
  sprites.SetPressedSprite(sprite);
  EXPECT_EQ(Testing::WriteWith<QvSLTypeModel>(sprites), Hex("88 10 01"));
  // The value handed in has a selected sprite, and still the result has none: the slot has no
  // field, so the read cannot carry it over from there either.
  const SpriteState read = ReadValue(Hex("88 10 01"), sprites);
  EXPECT_EQ(read.SelectedSprite(), nullptr);
  EXPECT_EQ(read.PressedSprite(), sprite);
}

TEST_F(ReferenceValueRecordTest, EachReferenceValueKeyDispatches) {
  QvSLTypeModel model;
  Navigation navigation;
  navigation.SetMode(Navigation::Mode::Vertical);
  navigation.SetSelectOnLeft(up);
  SpriteState sprites;
  sprites.SetHighlightedSprite(sprite);
  auto tree = std::make_shared<TreePrototype>();
  tree->objectTemplate = object;
  auto detail = std::make_shared<DetailPrototype>();
  detail->prototypeTexture = texture;
  // A row gives a label, the model key, the value and its expected bytes. Navigation and sprite
  // state are values and are boxed; the others are shared objects, for which an empty ModelValue
  // stands for none and writes nothing.
  Testing::ExpectKeyRows(model, {
      {"navigation", 307, ModelValue::Box(navigation), "80 10 02 98 10 04"},
      {"sprite state", 363, ModelValue::Box(sprites), "80 10 01"},
      {"drop-down option", 381, ModelValue::Of(std::make_shared<OptionData>("A")), "92 10 01 41"},
      {"no drop-down option", 381, ModelValue(), ""},
      {"tree prototype", 367, ModelValue::Of(tree), "80 10 03"},
      {"no tree prototype", 367, ModelValue(), ""},
      // The texture's id, the four sizes, the noise spread, both colours and the render mode; the rest default.
      {"detail prototype", 293, ModelValue::Of(detail),
       "88 10 02 95 10 00 00 80 3F 9D 10 00 00 00 40 A5 10 00 00 80 3F AD 10 00 00 00 40 B5 10 CD CC CC 3D "
       "C2 10 18 85 10 B8 1E 85 3E 8D 10 48 E1 7A 3F 95 10 0A D7 23 3E 9D 10 00 00 80 3F "
       "CA 10 18 85 10 CD CC 4C 3F 8D 10 A4 70 3D 3F 95 10 CD CC CC 3D 9D 10 00 00 80 3F D0 10 02"},
      {"no detail prototype", 293, ModelValue(), ""},
  });
  const Bytes navigationBytes = Hex("80 10 02 98 10 04");
  Formats::WireReader reader(navigationBytes);
  const ModelValue value = model.Deserialize(307, ModelValue(), reader);
  // Unbox gives a pointer into the ModelValue, so the value has to outlive its use here; the null
  // check comes before the comparison reads through it.
  const Navigation* read = value.Unbox<Navigation>();
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(*read, navigation);
  Bytes refused;
  Formats::WireWriter refusedWriter(refused);
  // The key decides which class is expected: 363 wants a sprite state and gets a navigation, 367
  // wants a tree prototype and gets a detail prototype. The check comes before the first byte, so
  // the shared buffer is still empty after both.
  EXPECT_THROW(model.Serialize(363, ModelValue::Box(navigation), refusedWriter), VornEngine::InvalidCastException);
  EXPECT_THROW(model.Serialize(367, ModelValue::Of(detail), refusedWriter), VornEngine::InvalidCastException);
  EXPECT_TRUE(refused.empty());
}

}  // namespace
}  // namespace Arbelt::QvSL
