// The asset records' behaviour beyond their golden bytes: the texture chain, the sprite's inline texture, how
// repeated members read back, and hostile input bounded by the wire layer.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Vector3.h"
#include "platform/formats/Guid.h"
#include "platform/formats/WireDataException.h"
#include "platform/formats/WireReader.h"
#include "serializer/QvSLTypeModel.h"
#include "serializer/tests/QvSLRecordBytes.h"
#include "serializer/tests/RecordBytes.h"

namespace Arbelt::QvSL {
namespace {

using Formats::Guid;
using Testing::Bytes;
using Testing::Write;
using Testing::Hex;
using Id = std::int64_t;

template <class R>
std::shared_ptr<R> ReadHex(const std::string& hex, std::shared_ptr<R> into = nullptr) {
  return Testing::ReadWith<QvSLTypeModel>(Hex(hex), std::move(into));
}

// A texture level no chain names.
template <class TID>
class UnlistedTexture : public PersistentTexture<TID> {};

template <class TID>
class AssetRecordTest : public ::testing::Test {};
using Families = ::testing::Types<Guid, Id>;
TYPED_TEST_SUITE(AssetRecordTest, Families);

TYPED_TEST(AssetRecordTest, TheTextureChainReadsEachLevelFromNoneAndMergesAPlainTextureIntoA2DTexture) {
  using Texture = PersistentTexture<TypeParam>;
  EXPECT_EQ(typeid(*ReadHex<Texture>("")), typeid(Texture));
  EXPECT_EQ(typeid(*ReadHex<Texture>("8A 40 00")), typeid(PersistentRenderTexture<TypeParam>));
  EXPECT_EQ(typeid(*ReadHex<Texture>("9A 40 00")), typeid(PersistentTexture3D<TypeParam>));
  const auto texture2D = std::dynamic_pointer_cast<PersistentTexture2D<TypeParam>>(ReadHex<Texture>("92 40 02 10 01"));
  ASSERT_NE(texture2D, nullptr);
  EXPECT_TRUE(texture2D->m_isReadable);

  // A plain texture record read so far, named, becomes a new 2D texture that keeps the name; the record handed in
  // is not changed.
  const auto plain = std::make_shared<Texture>();
  plain->name = "Bricks";
  const auto merged = ReadHex<Texture>("92 40 02 18 01", plain);
  const auto merged2D = std::dynamic_pointer_cast<PersistentTexture2D<TypeParam>>(merged);
  ASSERT_NE(merged2D, nullptr);
  EXPECT_NE(merged.get(), plain.get());
  EXPECT_EQ(merged2D->name, "Bricks");
  EXPECT_TRUE(merged2D->m_mipChain);
  EXPECT_EQ(typeid(*plain), typeid(Texture));
}

TYPED_TEST(AssetRecordTest, AnUnlistedTextureLevelIsRefusedBeforeAnythingIsWritten) {
  const UnlistedTexture<TypeParam> texture;
  Bytes bytes;
  Formats::WireWriter writer(bytes);
  EXPECT_THROW(QvSLTypeModel::Write(static_cast<const PersistentTexture<TypeParam>&>(texture), writer),
               VornEngine::InvalidOperationException);
  EXPECT_TRUE(bytes.empty());
}

TYPED_TEST(AssetRecordTest, ASpriteReadsItsInlineTextureThroughTheRootAndRefusesAnotherRecordKind) {
  using Sprite = PersistentSprite<TypeParam>;
  const auto sprite = ReadHex<Sprite>("12 00 1A 00 22 00 32 09 C2 40 03 92 40 00 0A 01 54");
  ASSERT_NE(sprite->m_persistentTexture, nullptr);
  EXPECT_EQ(typeid(*sprite->m_persistentTexture), typeid(PersistentTexture2D<TypeParam>));
  EXPECT_EQ(sprite->m_persistentTexture->name, "T");
  // Field 6 naming a mesh, and one naming a plain texture: neither is a 2D texture.
  EXPECT_THROW(ReadHex<Sprite>("32 03 B2 40 00"), VornEngine::InvalidCastException);
  EXPECT_THROW(ReadHex<Sprite>("32 03 C2 40 00"), VornEngine::InvalidCastException);
}

TYPED_TEST(AssetRecordTest, ASpritesRectangleReadsOntoTheValuesHeld) {
  auto sprite = std::make_shared<PersistentSprite<TypeParam>>();
  sprite->m_size = {4, 5};
  // m_size holds only y = 2, and m_pivot is absent.
  sprite->m_pivot = {0.5f, 0.5f};
  const auto read = ReadHex<PersistentSprite<TypeParam>>("1A 06 8D 10 00 00 00 40", sprite);
  EXPECT_EQ(read->m_size.x, 4);
  EXPECT_EQ(read->m_size.y, 2);
  EXPECT_EQ(read->m_pivot.x, 0.5f);
}

TYPED_TEST(AssetRecordTest, MeshArraysJoinTheirRunsAndReadTheirElementsFromZero) {
  using Mesh = PersistentMesh<TypeParam>;
  // vertices (1, 0, 0), then a normal, then vertices (0, 2, 0) and a zero vertex; 256, 257, 260 and 262 skipped.
  const auto mesh = ReadHex<Mesh>(
      "0A 06 85 10 00 00 80 3F BA 10 00 80 10 07 0A 06 8D 10 00 00 00 40 0A 00 88 10 01 A0 10 01 B0 10 01");
  ASSERT_TRUE(mesh->vertices);
  ASSERT_EQ(mesh->vertices->size(), 3u);
  EXPECT_EQ((*mesh->vertices)[0].x, 1);
  EXPECT_EQ((*mesh->vertices)[1].y, 2);
  EXPECT_EQ((*mesh->vertices)[1].x, 0);
  EXPECT_EQ((*mesh->vertices)[2].y, 0);
  ASSERT_TRUE(mesh->normals);
  EXPECT_EQ(mesh->normals->size(), 1u);

  // m_topology packed (0 and 3), then unpacked, appends; so does blendShapeFrameCount.
  const auto topologies = ReadHex<Mesh>("2A 02 00 03 28 02 42 01 02 40 01");
  EXPECT_EQ(topologies->m_topology, (std::vector<std::int32_t>{0, 3, 2}));
  EXPECT_EQ(topologies->blendShapeFrameCount, (std::vector<std::int32_t>{2, 1}));

  // The bounds read onto the bounds held: a sub-item with only extents keeps the centre.
  auto centred = std::make_shared<Mesh>();
  centred->bounds.center = {1, 2, 3};
  const auto bounded = ReadHex<Mesh>("AA 10 09 92 10 06 85 10 00 00 80 3F", centred);
  EXPECT_EQ(bounded->bounds.center.z, 3);
  EXPECT_EQ(bounded->bounds.extents.x, 1);

  // An empty array writes nothing and reads back as none.
  auto empty = std::make_shared<Mesh>();
  empty->normals.emplace();
  EXPECT_EQ(Write(*empty), Hex("AA 10 06 82 10 00 92 10 00"));
  EXPECT_FALSE(ReadHex<Mesh>("AA 10 06 82 10 00 92 10 00")->normals);
}

// The index lists drop a null entry while the topologies keep every entry, so after a null the two arrays no longer
// line up: the copying of meshes never puts a null into m_tris. The same holds for a material's values against its
// types and names.
TYPED_TEST(AssetRecordTest, ANullIndexListOrPropertyValueIsDroppedAndItsNeighboursShift) {
  auto mesh = std::make_shared<PersistentMesh<TypeParam>>();
  auto first = std::make_shared<IntArray>();
  first->Array = std::vector<std::int32_t>{0, 1, 2};
  auto third = std::make_shared<IntArray>();
  third->Array = std::vector<std::int32_t>{3};
  mesh->m_tris = std::vector<std::shared_ptr<IntArray>>{first, nullptr, third};
  mesh->m_topology = std::vector<std::int32_t>{0, 2, 0};
  const auto meshBack = Testing::ReadWith<QvSLTypeModel>(Write(*mesh), std::shared_ptr<PersistentMesh<TypeParam>>());
  ASSERT_EQ(meshBack->m_tris->size(), 2u);
  EXPECT_EQ((*meshBack->m_tris)[1]->Array, (std::vector<std::int32_t>{3}));
  EXPECT_EQ(meshBack->m_topology->size(), 3u);

  auto material = std::make_shared<PersistentMaterial<TypeParam>>();
  material->m_propertyTypes = std::vector<std::int32_t>{5, 2};
  material->m_propertyNames = std::vector<std::optional<std::string>>{"_Unknown", "_Glossiness"};
  material->m_propertyValues =
      std::vector<std::shared_ptr<PrimitiveContract<>>>{nullptr, PrimitiveContract<>::Create<float>(0.5f)};
  const auto materialBack =
      Testing::ReadWith<QvSLTypeModel>(Write(*material), std::shared_ptr<PersistentMaterial<TypeParam>>());
  ASSERT_EQ(materialBack->m_propertyValues->size(), 1u);
  const auto value = std::dynamic_pointer_cast<PrimitiveContract<float>>(materialBack->m_propertyValues->front());
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->Value, 0.5f);
  EXPECT_EQ(materialBack->m_propertyNames->size(), 2u);
}

TYPED_TEST(AssetRecordTest, ListsAppendToTheEntriesHeldAndANullBlendShapeFrameFailsAfterItsHeader) {
  auto mesh = std::make_shared<PersistentMesh<TypeParam>>();
  mesh->blendShapeFrames.emplace(2, nullptr);
  for (auto& frame : *mesh->blendShapeFrames) frame = std::make_shared<PersistentBlendShapeFrame<TypeParam>>();
  const auto framesHeld = mesh->blendShapeFrames;
  const auto appended = ReadHex<PersistentMesh<TypeParam>>("4A 05 0D 00 00 80 3F 4A 00", mesh);
  ASSERT_EQ(appended->blendShapeFrames->size(), 4u);
  EXPECT_EQ((*appended->blendShapeFrames)[0], (*framesHeld)[0]);
  EXPECT_EQ((*appended->blendShapeFrames)[2]->Weight, 1);

  auto broken = std::make_shared<PersistentMesh<TypeParam>>();
  broken->blendShapeFrames = std::vector<std::shared_ptr<PersistentBlendShapeFrame<TypeParam>>>{
      std::make_shared<PersistentBlendShapeFrame<TypeParam>>(), nullptr};
  Bytes bytes;
  Formats::WireWriter writer(bytes);
  EXPECT_THROW(QvSLTypeModel::Write(*broken, writer), VornEngine::NullReferenceException);
  EXPECT_EQ(bytes, Hex("4A 00 4A"));

  // A material's texture offsets and keywords append to those held.
  auto material = std::make_shared<PersistentMaterial<TypeParam>>();
  material->m_textureOffset = std::vector<VornEngine::Vector2>{{3, 3}};
  material->m_keywords = std::vector<std::optional<std::string>>{"_EMISSION"};
  const auto more = ReadHex<PersistentMaterial<TypeParam>>("22 01 41 4A 00 4A 06 85 10 00 00 80 3F", material);
  EXPECT_EQ(more->m_textureOffset->size(), 3u);
  EXPECT_EQ(more->m_textureOffset->back().x, 1);
  EXPECT_EQ(more->m_keywords, (std::vector<std::optional<std::string>>{"_EMISSION", "A"}));
}

TYPED_TEST(AssetRecordTest, TwoByteBlocksJoinAndPackedSamplesRead) {
  const auto texture = ReadHex<PersistentTexture2D<TypeParam>>("0A 03 01 02 03 0A 02 04 05");
  EXPECT_EQ(texture->m_bytes, (std::vector<std::uint8_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(ReadHex<PersistentTexture2D<TypeParam>>("0A 00")->m_bytes, std::vector<std::uint8_t>{});

  // One packed field of three floats, then an unpacked sample.
  const auto clip = ReadHex<PersistentAudioClip<TypeParam>>("0A 0C 00 00 00 00 00 00 00 3F 00 00 00 00 0D 00 00 80 3F");
  EXPECT_EQ(clip->m_data, (std::vector<float>{0, 0.5f, 0, 1}));
  const auto unnamed = ReadHex<PersistentAudioClip<TypeParam>>("");
  EXPECT_FALSE(unnamed->m_name);
  EXPECT_FALSE(unnamed->m_data);
}

TYPED_TEST(AssetRecordTest, AnAvatarReadsIntoTheDescriptionItHoldsAndLeavesANullOneNull) {
  auto avatar = std::make_shared<PersistentAvatar<TypeParam>>();
  avatar->humanDescription = std::make_shared<PersistentHumanDescription<TypeParam>>();
  const auto description = avatar->humanDescription;
  description->armStretch = 0.25f;
  const auto read = ReadHex<PersistentAvatar<TypeParam>>("12 06 A5 11 00 00 00 3F", avatar);
  EXPECT_EQ(read->humanDescription, description);
  EXPECT_EQ(description->armStretch, 0.25f);
  EXPECT_EQ(description->feetSpacing, 0.5f);
  EXPECT_EQ(ReadHex<PersistentAvatar<TypeParam>>("08 01")->humanDescription, nullptr);
}

// Store files are input: what they can make a read build stays within the reader's budget and depth.
template <class R>
void ReadWithBudget(const Bytes& bytes, std::optional<std::uint64_t> budget) {
  Formats::WireReader::Options options;
  options.budget = budget;
  Formats::WireReader reader(bytes, options);
  QvSLTypeModel::Read(std::shared_ptr<R>(), reader);
}

TEST(AssetRecordHostileInputTest, RepeatedEmptyElementsAreChargedToTheBudget) {
  struct Case {
    const char* name;
    Bytes element;
    void (*read)(const Bytes&, std::optional<std::uint64_t>);
  };
  const Case cases[] = {
      {"empty vertices", {0x0A, 0x00}, &ReadWithBudget<PersistentMesh<Guid>>},
      {"empty float contracts as property values", {0x1A, 0x03, 0xAA, 0x02, 0x00},
       &ReadWithBudget<PersistentMaterial<Id>>},
      {"empty index lists", {0x1A, 0x00}, &ReadWithBudget<PersistentMesh<Id>>},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes bytes;
    for (int i = 0; i < 1'000'000; ++i) bytes.insert(bytes.end(), c.element.begin(), c.element.end());
    EXPECT_THROW(c.read(bytes, 1'000'000), Formats::WireDataException);
    // The default budget (64 MiB + 32 × the input) holds a million of them.
    EXPECT_NO_THROW(c.read(bytes, std::nullopt));
  }
}

// A field header, the content's length and the content.
Bytes SubItem(Bytes header, const Bytes& content) {
  for (std::uint64_t length = content.size();; length >>= 7) {
    header.push_back(static_cast<std::uint8_t>((length & 0x7F) | (length > 0x7F ? 0x80 : 0)));
    if (length <= 0x7F) break;
  }
  header.insert(header.end(), content.begin(), content.end());
  return header;
}

TEST(AssetRecordHostileInputTest, SpritesNestedInSpriteTexturesStopAtTheDepthLimit) {
  // A sprite whose field 6 holds an object record that is a sprite whose field 6 …: a nesting no writer makes.
  Bytes bytes;
  for (int level = 0; level < Formats::WireReader::DEFAULT_MAX_DEPTH; ++level) {
    bytes = SubItem({0xEA, 0x40}, SubItem({0x32}, bytes));
  }
  Formats::WireReader reader(bytes);
  EXPECT_THROW(QvSLTypeModel::Read(std::shared_ptr<PersistentObject<Guid>>(), reader), Formats::WireDataException);
}

}  // namespace
}  // namespace Arbelt::QvSL
