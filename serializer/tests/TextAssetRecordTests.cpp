// The text package's asset records: the text asset chain (its subtype ahead of the base fields), the colour
// gradient preset and the style sheet, and their copying from and into the live assets.
#include <gtest/gtest.h>
#include <google/protobuf/unknown_field_set.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Object.h"
#include "platform/formats/Guid.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/Vesk_ColorGradient.h"
#include "platform/ui/Vesk_FontAsset.h"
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

// Through the object root, as the store writes them: bytes, a read of them writing the same bytes, framing.
template <class TID>
void ExpectTextAssetGolden(const char* hex, const PersistentObject<TID>& record) {
  // Puts the row's hex into each failure message below, since one test calls this helper several
  // times.
  SCOPED_TRACE(hex);
  const Bytes expected = Hex(hex);
  const Bytes written = Write(record);
  EXPECT_EQ(written, expected);
  // The bytes just written are read through the root with no record handed in, so the reader has
  // to build the subtype from the nested fields alone; writing the result again shows that no
  // field was lost or reordered.
  EXPECT_EQ(Write(*Read<PersistentObject<TID>>(written)), expected);
  google::protobuf::UnknownFieldSet fields;
  // An UnknownFieldSet needs no schema and keeps a length-delimited field as raw bytes, so this
  // proves the outermost tags and lengths only. The nesting inside is covered by the comparison
  // with the expected bytes.
  EXPECT_TRUE(fields.ParseFromArray(expected.data(), static_cast<int>(expected.size())));
}

// Runs each test for 64-bit and for Guid identifiers. ReadFrom and WriteTo are given no database,
// so the fixture's db is registered as the IAssetDB that references are resolved with.
template <class TID>
class TextAssetRecordTest : public TestIds::AssetDBFixture<TID> {
 protected:
  // The base fixture is set up before its db is registered, and TearDown goes the other way round,
  // so the container does not hold the db while the base takes it down.
  void SetUp() override {
    TestIds::AssetDBFixture<TID>::SetUp();
    IOC::Register<IAssetDB<TID>>(&this->db);
  }
  void TearDown() override {
    IOC::Unregister<IAssetDB<TID>>(&this->db);
    TestIds::AssetDBFixture<TID>::TearDown();
  }
};
using IdentifierTypes = ::testing::Types<std::int64_t, Formats::Guid>;
TYPED_TEST_SUITE(TextAssetRecordTest, IdentifierTypes);

// The tags carry the field numbers: 82 42 is field 1056 and 8A 40 field 1025, both
// length-delimited. In the first row 1056 holds 7 bytes, which are field 1025 with 4 bytes, which
// are A8 10 (field 261) and FF 01, the varint for 255.
TYPED_TEST(TextAssetRecordTest, GoldenBytes) {
  using TID = TypeParam;
  PersistentVesk_FontAsset<TID> italic;
  italic.italicStyle = 255;
  ExpectTextAssetGolden<TID>("82 42 07 8A 40 04 A8 10 FF 01", italic);
  ExpectTextAssetGolden<TID>("82 42 03 8A 40 00", PersistentVesk_FontAsset<TID>());
  PersistentVesk_FontAsset<TID> hashed;
  hashed.hashCode = 9;
  hashed.m_Version = "";
  hashed.creationSettings = std::make_shared<PersistentFontAssetCreationSettings<TID>>();
  // The empty version and the empty settings record each take a tag and a zero length, BA 10 00
  // and AA 13 00, because they are set. The hash code, 80 10 09, belongs to the base and so
  // follows the whole font asset field.
  ExpectTextAssetGolden<TID>("82 42 0C 8A 40 06 BA 10 00 AA 13 00 80 10 09", hashed);
  ExpectTextAssetGolden<TID>("82 42 03 92 40 00", PersistentVesk_SpriteAsset<TID>());
  ExpectTextAssetGolden<TID>("FA 41 00", PersistentVesk_StyleSheet<TID>());
  PersistentVesk_ColorGradient<TID> gradient;
  gradient.topLeft = std::make_shared<PersistentColor<TID>>();
  gradient.bottomLeft = std::make_shared<PersistentColor<TID>>();
  gradient.bottomRight = std::make_shared<PersistentColor<TID>>();
  gradient.bottomRight->a = 1;
  // Three corners are set and the fourth stays null, so field 258 is missing between 257 and 259.
  // The two corners of zeros are empty messages, and the last one holds just its alpha, 9D 10 and
  // the float 1.
  ExpectTextAssetGolden<TID>("E2 41 0F 8A 10 00 9A 10 00 A2 10 06 9D 10 00 00 80 3F", gradient);
}

TYPED_TEST(TextAssetRecordTest, AFontAssetFieldReadIntoAPlainTextAssetKeepsItsBaseFields) {
  using TID = TypeParam;
  auto plain = std::make_shared<PersistentVesk_Asset<TID>>();
  plain->hashCode = 4;
  plain->materialHashCode = 6;
  // A font asset sub-item with italic style 1, then the base's hash code again.
  const auto font = std::dynamic_pointer_cast<PersistentVesk_FontAsset<TID>>(
      Read<PersistentVesk_Asset<TID>>(Hex("8A 40 03 A8 10 01 80 10 07"), plain));
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->italicStyle, 1);
  EXPECT_EQ(font->hashCode, 7);
  // The bytes carry no material hash code, so the 6 can only have come from the record handed in,
  // while the hash code 4 was replaced by the 7 that follows the subtype field.
  EXPECT_EQ(font->materialHashCode, 6);
  EXPECT_EQ(typeid(*plain), typeid(PersistentVesk_Asset<TID>)) << "the record handed in is not changed";
}

TYPED_TEST(TextAssetRecordTest, AFontAssetAndAGradientCopyOutAndIntoNewAssets) {
  using TID = TypeParam;
  auto* atlas = VornEngine::DataAsset::Create<VornEngine::Texture2D>();
  auto* material = VornEngine::DataAsset::Create<VornEngine::Material>();
  auto* fallback = VornEngine::DataAsset::Create<VornEngine::UI::Vesk_FontAsset>();
  // Assets are saved as identifiers, so each referenced one needs an id before ReadFrom and must
  // keep it until WriteTo has looked it up again.
  this->db.RegisterDynamicResource(TestIds::Id<TID>(5), atlas);
  this->db.RegisterDynamicResource(TestIds::Id<TID>(6), material);
  this->db.RegisterDynamicResource(TestIds::Id<TID>(7), fallback);
  auto* saved = VornEngine::DataAsset::Create<VornEngine::UI::Vesk_FontAsset>();
  saved->SetName("Sans");
  saved->SetHashCode(11);
  saved->SetMaterial(material);
  saved->SetAtlas(atlas);
  saved->SetAtlasTextures({atlas, nullptr});
  saved->SetItalicStyle(255);
  saved->SetTabSize(0);
  saved->SetVersion("");
  saved->SetBoldSpacing(3);
  saved->SetAtlasPopulationMode(VornEngine::UI::AtlasPopulationMode::Static);
  saved->SetFallbackFontAssetTable({fallback});
  PersistentVesk_FontAsset<TID> record;
  record.ReadFrom(Reflection::Value(saved));
  EXPECT_EQ(record.material, TestIds::Id<TID>(6));
  // A null entry is kept as the default identifier, so the list holds its length and positions and
  // comes back as atlas, null.
  EXPECT_EQ(record.atlasTextures, (std::vector<TID>{TestIds::Id<TID>(5), TID{}}));

  auto* restored = VornEngine::DataAsset::Create<VornEngine::UI::Vesk_FontAsset>();
  // The cast makes the writer start at the object root, as the matching read does. WriteTo is then
  // called on a root pointer and still has to restore the font asset's own members.
  Read<PersistentObject<TID>>(Write(static_cast<const PersistentObject<TID>&>(record)))
      ->WriteTo(Reflection::Value(restored));
  EXPECT_EQ(restored->Name(), "Sans");
  EXPECT_EQ(restored->HashCode(), 11);
  EXPECT_EQ(restored->Material(), material);
  EXPECT_EQ(restored->Atlas(), atlas);
  EXPECT_EQ(restored->AtlasTextures(), (std::vector<VornEngine::Texture2D*>{atlas, nullptr}));
  EXPECT_EQ(restored->ItalicStyle(), 255);
  EXPECT_EQ(restored->TabSize(), 0);
  EXPECT_EQ(restored->Version(), "");
  EXPECT_EQ(restored->BoldSpacing(), 3);
  EXPECT_EQ(restored->AtlasPopulationMode(), VornEngine::UI::AtlasPopulationMode::Static);
  EXPECT_EQ(restored->FallbackFontAssetTable(), (std::vector<VornEngine::UI::Vesk_FontAsset*>{fallback}));

  auto* gradient = VornEngine::DataAsset::Create<VornEngine::UI::Vesk_ColorGradient>();
  gradient->SetColorMode(VornEngine::UI::ColorMode::VerticalGradient);
  gradient->SetBottomRight({0, 0, 0, 1});
  PersistentVesk_ColorGradient<TID> gradientRecord;
  gradientRecord.ReadFrom(Reflection::Value(gradient));
  auto* gradientBack = VornEngine::DataAsset::Create<VornEngine::UI::Vesk_ColorGradient>();
  Read<PersistentVesk_ColorGradient<TID>>(Write(gradientRecord))->WriteTo(Reflection::Value(gradientBack));
  EXPECT_EQ(gradientBack->ColorMode(), VornEngine::UI::ColorMode::VerticalGradient);
  EXPECT_EQ(gradientBack->BottomRight().r, 0) << "a black corner stays black";
  EXPECT_EQ(gradientBack->TopLeft().r, 1);
  // The checks above are EXPECTs, which do not end the test when they fail, so this clean-up is
  // reached after a failed comparison too.
  for (Object* object : std::initializer_list<Object*>{atlas, material, fallback, saved, restored, gradient,
                                                       gradientBack}) {
    Object::DestroyImmediate(object);
  }
}

}  // namespace
}  // namespace Arbelt::QvSL
