// The text package's text and UI text records: their pinned bytes in both families, the text's own colour at
// field 1, their chain under the maskable graphic and the copying of a live UI text with every member set.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector4.h"
#include "platform/formats/Guid.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TyxoVui.h"
#include "platform/ui/Vesk_ColorGradient.h"
#include "platform/ui/Vesk_FontAsset.h"
#include "platform/ui/Vesk_SpriteAsset.h"
#include "platform/ui/Vesk_StyleSheet.h"
#include "project_store/tests/AssetDBFixture.h"
#include "serializer/QvSLTypeModel.h"
#include "serializer/tests/GoldenRows.h"
#include "serializer/tests/RecordBytes.h"
#include "serializer/tests/UIRecordTesting.h"
#include "serializer/tests/UnlistedSubtypes.h"

namespace Arbelt::QvSL {
namespace {

using Formats::Guid;
using Testing::Bytes;
using Testing::GoldenRow;
using Testing::Hex;
using Testing::LevelRow;
using VornEngine::Color;
using Id = std::int64_t;
namespace UI = VornEngine::UI;

// Builds the rows whose bytes don't depend on the identifier type, so one template serves both
// families; rows holding asset identifiers are in UITextAllRows. The first type given to LevelRow
// is the level the bytes start at and the second is the record filled in, so a UI text can be
// pinned from its own level, from the text's or from the graphic's.
template <class TID>
std::vector<GoldenRow> UITextSharedRows() {
  using Text = PersistentVesk_Text<TID>;
  using UIText = PersistentTyxoVui<TID>;
  // Each field opens with a varint tag, the field number times 8 plus the wire type. 85 10 is 5 +
  // 16 * 128 = 2053, field 256 with wire type 5, so a colour's red, green, blue and alpha are
  // fields 256 to 259. A white colour takes four times 2 + 4 bytes, hence the length 18 (24).
  // Integers are varints too: 90 03 is 16 + 3 * 128 = 400.
  return {
      {"a white text begins with its colour's four floats", "0A 18 85 10 00 00 80 3F 8D 10 00 00 80 3F 95 10 00 00 80 3F 9D 10 00 00 80 3F",
       LevelRow<Text, Text>([](Text& text) { text.m_color = Color::white; })},
      {"an all-zero colour is still written, as an empty message", "0A 00", LevelRow<Text, Text>()},
      {"a regular font weight", "0A 00 88 15 90 03", LevelRow<Text, Text>([](Text& text) { text.fontWeight = 400; })},
      {"a middle-centre alignment", "0A 00 C0 15 82 04", LevelRow<Text, Text>([](Text& text) { text.alignment = 514; })},
      {"a gradient whose top left corner is red, the other corners absent", "0A 00 B2 14 09 82 10 06 85 10 00 00 80 3F",
       LevelRow<Text, Text>([](Text& text) {
         // The gradient and its corners are pointers, and a corner left null writes nothing, so
         // the gradient's 9 bytes are just the top left one: a two-byte tag, a length byte and 6
         // bytes of colour.
         text.colorGradient = std::make_shared<PersistentVertexGradient<TID>>();
         // A corner is keyed by Id in both families, even when the gradient around it is keyed by
         // Guid.
         text.colorGradient->topLeft = std::make_shared<PersistentColor<Id>>();
         // The zero green, blue and alpha are left out, so the corner holds the red float alone.
         text.colorGradient->topLeft->r = 1;
       })},
      {"an empty text and a size of 36", "0A 00 DA 13 00 85 15 00 00 10 42", LevelRow<Text, Text>([](Text& text) {
         // An empty string that has been set is written with length 0 (DA 13 00), while the rows
         // that never set the text have no such field.
         text.text = "";
         // 36 as a float is 0x42100000, stored low byte first as 00 00 10 42.
         text.fontSize = 36;
       })},
      {"a UI text's subtype field comes first, the text's colour after it", "8A 40 03 98 10 01 0A 00",
       LevelRow<Text, UIText>([](UIText& text) { text.autoSizeTextContainer = true; })},
      {"a UI text's zero mask offset is an empty message", "A2 10 00",
       LevelRow<UIText, UIText>([](UIText& text) { text.maskOffset = std::make_shared<PersistentVector4<TID>>(); })},
      {"a UI text nests three subtype levels under the graphic, the maskable flag after them",
       "9A 40 0B 9A 40 05 8A 40 00 0A 00 A0 10 01", LevelRow<PersistentGraphic<TID>, UIText>([](UIText& text) {
         // Read from the outside in: 9A 40 0B opens the maskable level with 11 bytes, 9A 40 05 the
         // text with 5, and 8A 40 00 an empty UI text. The text's colour 0A 00 follows its subtype
         // field, and A0 10 01 is the maskable flag, closing the 11 bytes.
         text.maskable = true;
       })},
      {"font-asset creation settings are always an empty message", "",
       LevelRow<PersistentFontAssetCreationSettings<TID>, PersistentFontAssetCreationSettings<TID>>()},
  };
}

// Joins the shared rows, built once for each family, with the rows whose bytes depend on how an
// asset is identified.
std::vector<GoldenRow> UITextAllRows() {
  std::vector<GoldenRow> rows = Testing::BothFamilies(UITextSharedRows<Id>(), UITextSharedRows<Guid>());
  // The length 12 (18) and its message: two fixed 64-bit fields, 09 and 11, each a tag byte and 8
  // bytes of the counting Guid.
  const std::string guid = "12 09 00 01 02 03 04 05 06 07 11 08 09 0A 0B 0C 0D 0E 0F";
  // The font is field 318 in both families. With an integer identifier it is a varint (tag F0 13),
  // with a Guid a nested message (tag F2 13), so these rows can't be shared.
  const std::vector<GoldenRow> ownRows = {
      {"a text's font 5 and style sheet 7", "0A 00 F0 13 05 D0 14 07",
       LevelRow<PersistentVesk_Text<Id>, PersistentVesk_Text<Id>>([](auto& text) {
         text.font = 5;
         text.styleSheet = 7;
       })},
      {"a Guid-keyed text's font", "0A 00 F2 13 " + guid,
       LevelRow<PersistentVesk_Text<Guid>, PersistentVesk_Text<Guid>>([](auto& text) { text.font = Testing::CountingGuid(); })},
  };
  rows.insert(rows.end(), ownRows.begin(), ownRows.end());
  return rows;
}

TEST(UITextRecordTest, EveryRowWritesItsBytesReadsBackAndFramesAsProtocolBuffers) { Testing::ExpectGoldenRows(UITextAllRows()); }

// Derives from the text record without being known to the type model; the chain test below expects
// it to be refused.
template <class TID>
struct UnlistedText : PersistentVesk_Text<TID> {};

template <class TID>
class UITextChainTest : public ::testing::Test {};
using IdentifierTypes = ::testing::Types<std::int64_t, Guid>;
TYPED_TEST_SUITE(UITextChainTest, IdentifierTypes);

// Reading a colour merges channel by channel: a channel present in the message replaces the held
// one, and an absent one keeps it.
TYPED_TEST(UITextChainTest, TheColourIsReadOntoTheColourHeld) {
  using Text = PersistentVesk_Text<TypeParam>;
  // All four channels differ, so a channel read into the wrong place or reset shows up in the
  // comparison.
  const Color held{0.25f, 0.5f, 0.75f, 1};
  struct Case {
    const char* name;
    const char* hex;
    Color expected;
  };
  // A zero that is present counts: in the fourth case the alpha's four zero bytes turn 1 into 0,
  // whereas the empty message of the second case leaves it at 1.
  const Case cases[] = {
      {"absent", "", held},
      {"all zero: an empty message changes no channel", "0A 00", held},
      {"alpha only", "0A 06 9D 10 00 00 00 3F", {0.25f, 0.5f, 0.75f, 0.5f}},
      {"red and alpha merged onto the others", "0A 0C 85 10 00 00 80 3F 9D 10 00 00 00 00", {1, 0.5f, 0.75f, 0}},
      {"twice: the second merges onto the first", "0A 06 85 10 00 00 80 3F 0A 06 8D 10 00 00 80 3F", {1, 1, 0.75f, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a new record, since the read changes the one it is given.
    auto record = std::make_shared<Text>();
    record->m_color = held;
    const auto read = Testing::ReadWith<QvSLTypeModel>(Hex(c.hex), record);
    // The record already has the type the message asks for, so it is filled in place and the same
    // pointer comes back.
    EXPECT_EQ(read, record);
    EXPECT_EQ(read->m_color, c.expected);
  }
  // A new record starts from the all-zero colour.
  EXPECT_EQ(Testing::ReadWith<QvSLTypeModel>(Hex("0A 06 9D 10 00 00 00 3F"), std::shared_ptr<Text>())->m_color,
            (Color{0, 0, 0, 0.5f}));
}

TYPED_TEST(UITextChainTest, TheUITextIsTheTextsOnlySubtypeAndKeepsFieldsReadBeforeIt) {
  using TID = TypeParam;
  using UIText = PersistentTyxoVui<TID>;
  // From none through the object root and merged into a plain script behaviour: a UI text either way.
  const auto built = std::make_shared<UIText>();
  built->name = "kept";
  built->m_color = Color::white;
  built->autoSizeTextContainer = true;
  // Writing through the object root makes the message carry the whole chain of subtype fields,
  // which is what lets the read below find the type from nothing.
  const Bytes bytes = Testing::WriteWith<QvSLTypeModel>(static_cast<const PersistentObject<TID>&>(*built));
  // A script behaviour can't itself become a UI text, so the read has to return another object and
  // carry over what this one held.
  auto upper = std::make_shared<PersistentScriptBehaviour<TID>>();
  upper->hideFlags = 3;
  for (const std::shared_ptr<PersistentObject<TID>>& into : {std::shared_ptr<PersistentObject<TID>>(),
                                                             std::shared_ptr<PersistentObject<TID>>(upper)}) {
    // The result must be taken from the return value, as the pointer passed in is either null or
    // of a base type.
    const auto read = std::dynamic_pointer_cast<UIText>(Testing::ReadWith<QvSLTypeModel>(bytes, into));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->name, "kept");
    EXPECT_EQ(read->m_color, Color::white);
    EXPECT_TRUE(read->autoSizeTextContainer);
    // The message carries no hide flags, so the 3 can only come from the record merged into; with
    // no record to start from the value is 0.
    EXPECT_EQ(read->hideFlags, into ? 3 : 0);
  }
  // The colour's alpha and the size ahead of the UI text's subtype field, and the maskable flag ahead of the text's.
  const auto text = std::dynamic_pointer_cast<UIText>(Testing::ReadWith<QvSLTypeModel>(
      Hex("0A 06 9D 10 00 00 80 3F 85 15 00 00 10 42 8A 40 03 98 10 01"), std::shared_ptr<PersistentVesk_Text<TID>>()));
  // Fields may come in any order: alpha and size arrive while only the text level is known, and
  // must survive once field 1025 shows that the record is a UI text.
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->m_color.a, 1);
  EXPECT_EQ(text->fontSize, 36);
  EXPECT_TRUE(text->autoSizeTextContainer);
  // The same one level up: the flag is read at the maskable level, then two nested subtype fields
  // lead down to a UI text whose own part is empty.
  const auto masked = std::dynamic_pointer_cast<UIText>(Testing::ReadWith<QvSLTypeModel>(
      Hex("A0 10 01 9A 40 05 8A 40 00 0A 00"), std::shared_ptr<PersistentMaskableGraphic<TID>>()));
  ASSERT_NE(masked, nullptr);
  EXPECT_TRUE(masked->maskable);
  // A record of an unlisted subclass of the text is refused.
  Testing::ExpectUnlistedSubtypesRefused(
      std::vector<std::shared_ptr<PersistentObject<TID>>>{std::make_shared<UnlistedText<TID>>()});
}

TYPED_TEST(UITextChainTest, FontAssetCreationSettingsKeepNothing) {
  using Settings = PersistentFontAssetCreationSettings<TypeParam>;
  // Whatever a message holds is skipped: the record read writes an empty message again.
  const auto read = Testing::ReadWith<QvSLTypeModel>(Hex("80 10 05 0A 01 41 9D 10 00 00 80 3F"), std::shared_ptr<Settings>());
  // The message held a varint, a length-delimited field and a 32-bit field, so skipping is tried
  // on three wire types.
  ASSERT_NE(read, nullptr);
  EXPECT_TRUE(Testing::WriteWith<QvSLTypeModel>(*read).empty());
}

// ---- Copying ----

template <class TID>
class UITextCopyTest : public Testing::UIRecordCopyFixture<TID> {
 protected:
  UI::TyxoVui* NewText(const char* name) {
    return this->NewUIObject(name)->SceneObject()->template AddComponent<UI::TyxoVui>();
  }
  // Creates an asset and registers it under the given id. This must come before the text is
  // copied, because the record holds an identifier in place of the pointer and the database turns
  // one into the other in both directions.
  template <class A>
  A* NewAsset(int id) {
    A* asset = VornEngine::DataAsset::Create<A>();
    this->made.push_back(asset);
    this->db.RegisterDynamicResource(TestIds::Id<TID>(id), asset);
    return asset;
  }
};
TYPED_TEST_SUITE(UITextCopyTest, IdentifierTypes);

TYPED_TEST(UITextCopyTest, AUITextWithAGradientComesBackWithEveryMemberAndItsAssetsThroughIdentifiers) {
  using TID = TypeParam;
  // Each asset gets its own id, so a font, preset, sprite asset or style sheet that ends up in
  // another's field is caught.
  auto* font = this->template NewAsset<UI::Vesk_FontAsset>(31);
  auto* preset = this->template NewAsset<UI::Vesk_ColorGradient>(32);
  auto* sprites = this->template NewAsset<UI::Vesk_SpriteAsset>(33);
  auto* sheet = this->template NewAsset<UI::Vesk_StyleSheet>(34);
  UI::TyxoVui* saved = this->NewText("saved");
  saved->SetColor({1, 0.5f, 0.25f, 1});
  saved->SetRaycastTarget(false);
  saved->SetMaskable(false);
  saved->SetText("Hello <u>there</u>");
  saved->SetIsRightToLeftText(true);
  saved->SetFont(font);
  // Must follow SetColor, which sets alpha to 1: the checks below expect the colour to hold this
  // 0.75.
  saved->SetAlpha(0.75f);
  saved->SetEnableVertexGradient(true);
  // The last corner is all zero, the value whose channels are not written, and must still come
  // back as a zero corner.
  const UI::VertexGradient gradient{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {0, 0, 0, 0}};
  saved->SetColorGradient(gradient);
  saved->SetColorGradientPreset(preset);
  saved->SetSpriteAsset(sprites);
  saved->SetStyleSheet(sheet);
  saved->SetFontSize(24);
  saved->SetFontWeight(UI::FontWeight::Bold);
  saved->SetEnableAutoSizing(true);
  saved->SetFontSizeMin(10);
  saved->SetFontSizeMax(40);
  saved->SetFontStyle(UI::FontStyles::Underline);
  saved->SetAlignment(UI::TextAlignmentOptions::BottomRight);
  // The four spacings have different values, as do the components of the margin and mask offset
  // below, so swapped members can't pass.
  saved->SetCharacterSpacing(2);
  saved->SetWordSpacing(3);
  saved->SetLineSpacing(4);
  saved->SetParagraphSpacing(5);
  saved->SetEnableWordWrapping(false);
  saved->SetOverflowMode(UI::TextOverflowModes::Ellipsis);
  saved->SetEnableKerning(false);
  saved->SetExtraPadding(true);
  saved->SetRichText(false);
  saved->SetParseCtrlCharacters(false);
  saved->SetHorizontalMapping(UI::TextureMappingOptions::Line);
  saved->SetVerticalMapping(UI::TextureMappingOptions::MatchAspect);
  saved->SetRenderMode(UI::TextRenderFlags::DontRender);
  saved->SetGeometrySortingOrder(UI::VertexSortingOrder::Reverse);
  saved->SetIsTextObjectScaleStatic(true);
  saved->SetMargin({1, 2, 3, 4});
  saved->SetAutoSizeTextContainer(true);
  saved->SetMaskOffset({5, 6, 7, 8});

  // Copied out, written and read through the object root, then written into a new UI text.
  PersistentTyxoVui<TID> record;
  record.ReadFrom(Reflection::Value(static_cast<VornEngine::Object*>(saved)));
  // Checked before any bytes are written, so a failure here points to the copying out and not to
  // the serializer.
  EXPECT_EQ(record.m_color, (Color{1, 0.5f, 0.25f, 0.75f}));
  const auto back = Testing::ReadWith<QvSLTypeModel>(
      Testing::WriteWith<QvSLTypeModel>(static_cast<const PersistentObject<TID>&>(record)), std::shared_ptr<PersistentObject<TID>>());
  // typeid on a reference to a polymorphic type gives the object's actual type, so the check below
  // wants exactly a UI text record, which a cast would not prove.
  const PersistentObject<TID>& read = *back;
  ASSERT_EQ(typeid(read), typeid(PersistentTyxoVui<TID>));
  UI::TyxoVui* fresh = this->NewText("restored");
  // The text ends with its own colour, whatever the graphic level holds.
  static_cast<PersistentGraphic<TID>&>(*back).color = nullptr;
  // With the graphic level's colour cleared above, the colour checked below can only come from the
  // text's own field.
  back->WriteTo(Reflection::Value(static_cast<VornEngine::Object*>(fresh)));

  EXPECT_EQ(fresh->Color(), (Color{1, 0.5f, 0.25f, 0.75f}));
  EXPECT_FALSE(fresh->RaycastTarget());
  EXPECT_FALSE(fresh->Maskable());
  EXPECT_EQ(fresh->Text(), "Hello <u>there</u>");
  EXPECT_TRUE(fresh->IsRightToLeftText());
  // The assets are compared by pointer: the identifiers must resolve to the very objects
  // registered above, not to equal copies.
  EXPECT_EQ(fresh->Font(), font);
  EXPECT_TRUE(fresh->EnableVertexGradient());
  EXPECT_EQ(fresh->ColorGradient(), gradient);
  EXPECT_EQ(fresh->ColorGradientPreset(), preset);
  EXPECT_EQ(fresh->SpriteAsset(), sprites);
  EXPECT_EQ(fresh->StyleSheet(), sheet);
  EXPECT_EQ(fresh->FontSize(), 24);
  EXPECT_EQ(fresh->FontWeight(), UI::FontWeight::Bold);
  EXPECT_TRUE(fresh->EnableAutoSizing());
  EXPECT_EQ(fresh->FontSizeMin(), 10);
  EXPECT_EQ(fresh->FontSizeMax(), 40);
  EXPECT_EQ(fresh->FontStyle(), UI::FontStyles::Underline);
  EXPECT_EQ(fresh->Alignment(), UI::TextAlignmentOptions::BottomRight);
  EXPECT_EQ(fresh->CharacterSpacing(), 2);
  EXPECT_EQ(fresh->WordSpacing(), 3);
  EXPECT_EQ(fresh->LineSpacing(), 4);
  EXPECT_EQ(fresh->ParagraphSpacing(), 5);
  EXPECT_FALSE(fresh->EnableWordWrapping());
  EXPECT_EQ(fresh->OverflowMode(), UI::TextOverflowModes::Ellipsis);
  EXPECT_FALSE(fresh->EnableKerning());
  EXPECT_TRUE(fresh->ExtraPadding());
  EXPECT_FALSE(fresh->RichText());
  EXPECT_FALSE(fresh->ParseCtrlCharacters());
  EXPECT_EQ(fresh->HorizontalMapping(), UI::TextureMappingOptions::Line);
  EXPECT_EQ(fresh->VerticalMapping(), UI::TextureMappingOptions::MatchAspect);
  EXPECT_EQ(fresh->RenderMode(), UI::TextRenderFlags::DontRender);
  EXPECT_EQ(fresh->GeometrySortingOrder(), UI::VertexSortingOrder::Reverse);
  EXPECT_TRUE(fresh->IsTextObjectScaleStatic());
  EXPECT_EQ(fresh->Margin(), (VornEngine::Vector4{1, 2, 3, 4}));
  EXPECT_TRUE(fresh->AutoSizeTextContainer());
  EXPECT_EQ(fresh->MaskOffset(), (VornEngine::Vector4{5, 6, 7, 8}));
}

}  // namespace
}  // namespace Arbelt::QvSL
