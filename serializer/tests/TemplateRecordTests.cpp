// The records that hold other records whole: the object template and the saved scene (with the upgrade of older
// scenes after a read through the object root), the animation clip and its tree of animated properties.
#include <gtest/gtest.h>
#include <google/protobuf/unknown_field_set.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/formats/Guid.h"
#include "platform/formats/WireDataException.h"
#include "platform/formats/WireWriter.h"
#include "serializer/QvSLTypeModel.h"
#include "serializer/tests/QvSLRecordBytes.h"
#include "serializer/tests/RecordBytes.h"

namespace Arbelt::QvSL {
namespace {

using Formats::Guid;
using Testing::Bytes;
using Testing::Write;
using Testing::Read;
using Testing::Hex;
using Id = std::int64_t;

// A distinct identifier of either family.
template <class TID>
TID MakeId(std::uint8_t n) {
  // Both families take the same small number, which lets typed tests share their code. The Guid
  // carries it in its first byte; a number other than 0 also keeps the result apart from a default
  // identifier.
  if constexpr (std::is_same_v<TID, Id>) {
    return n;
  } else {
    std::array<std::uint8_t, 16> bytes{};
    bytes[0] = n;
    return Guid::FromBytes(bytes);
  }
}

// Field 3 of the template holding one id (5 as a varint, or the empty Guid).
template <class TID>
std::string OneIdentifierField() {
  // Both are field 3: 18 is 3 × 8 + 0, a varint, and 1A is 3 × 8 + 2, a sub-message, whose length
  // of 0 leaves the Guid empty.
  return std::is_same_v<TID, Id> ? "18 05" : "1A 00";
}

// A golden row: the record's bytes, a read of them writing the same bytes again, and libprotobuf's parser
// accepting their framing.
template <class R>
void ExpectGolden(const char* hex, const R& record) {
  // The trace names the row when a check inside this helper fails, since the failing line is the
  // same for each row. R is the class the record is written and read through: passing the root
  // explicitly adds the subtype fields in front, while a deduced R starts at the record's own
  // level.
  SCOPED_TRACE(hex);
  const Bytes expected = Hex(hex);
  const Bytes written = Write(record);
  EXPECT_EQ(written, expected);
  EXPECT_EQ(Write(*Read<R>(written)), expected);
  // An unknown field set needs no message definition, so this checks tags and lengths alone,
  // independently of the serializer's own reader.
  google::protobuf::UnknownFieldSet fields;
  EXPECT_TRUE(fields.ParseFromArray(expected.data(), static_cast<int>(expected.size())));
}

// An object level no chain names.
template <class TID>
class UnlistedObject : public PersistentObject<TID> {};

// Carries no state; it exists so that each typed test below runs once for the Guid family and once
// for the 64-bit one.
template <class TID>
class TemplateRecordTest : public ::testing::Test {};
using Families = ::testing::Types<Guid, Id>;
TYPED_TEST_SUITE(TemplateRecordTest, Families);

TYPED_TEST(TemplateRecordTest, GoldenBytes) {
  using Object = PersistentObject<TypeParam>;
  // AA 41 is 8362 = 1045 × 8 + 2, so the template level is field 1045 of the root. In the next row
  // the scene is nested one level deeper, as field 1025 (8A 40) of the template.
  ExpectGolden<Object>("AA 41 00", PersistentRuntimeTemplate<TypeParam>());
  ExpectGolden<Object>("AA 41 03 8A 40 00", PersistentRuntimeScene<TypeParam>());
  PersistentRuntimeTemplate<TypeParam> saved;
  saved.Data = std::vector<std::shared_ptr<Object>>{std::make_shared<PersistentSceneObject<TypeParam>>(), nullptr,
                                                    std::make_shared<PersistentMaterial<TypeParam>>()};
  // Each entry is an own field 2 that holds a root record: the scene object as its field 1025, the
  // material as its field 1028 (A2 40). The null between them leaves no trace, so three entries
  // give two sub-items.
  ExpectGolden("12 03 8A 40 00 12 03 A2 40 00", saved);
  PersistentRuntimeAnimationClip<TypeParam> clip;
  clip.Properties = std::vector<std::shared_ptr<PersistentRuntimeAnimationProperty<TypeParam>>>{
      std::make_shared<PersistentRuntimeAnimationProperty<TypeParam>>(), nullptr,
      std::make_shared<PersistentRuntimeAnimationProperty<TypeParam>>()};
  // The clip is field 1048 of the root. Its four bytes are two empty property items; again the
  // null is skipped.
  ExpectGolden<Object>("C2 41 04 0A 00 0A 00", clip);
  // Empty texts are written; the curve follows the children.
  PersistentRuntimeAnimationProperty<TypeParam> property;
  property.ComponentTypeName = "";
  property.AnimationPropertyName = "x";
  property.Children = std::vector{std::make_shared<PersistentRuntimeAnimationProperty<TypeParam>>()};
  property.Curve = std::make_shared<PersistentAnimationCurve<TypeParam>>();
  // Fields 1 (an empty text), 5 ("x"), 6 (one empty child) and 7 (an empty curve). The members
  // that were not set, among them the property name in field 3, are missing, unlike the empty
  // text.
  ExpectGolden("0A 00 2A 01 78 32 00 3A 00", property);
  // The expected bytes differ between the families only where identifiers are written, so these
  // rows are split.
  if constexpr (std::is_same_v<TypeParam, Id>) {
    PersistentRuntimeTemplate<Id> ids;
    ids.Identifiers = std::vector<Id>{5, 0, 7};
    // The 0 in the middle is written as 18 00, since dropping it would shift the 7.
    ExpectGolden("18 05 18 00 18 07", ids);
    PersistentRuntimeScene<Id> scene;
    scene.AssetIdentifiers = std::vector<std::int32_t>{0, 3};
    // Inside the scene level field 2 is the list of 32-bit asset identifiers, while field 2 of the
    // template level is Data. The subtype field in front is what keeps the two apart.
    ExpectGolden<PersistentRuntimeTemplate<Id>>("8A 40 04 10 00 10 03", scene);
  } else {
    PersistentRuntimeTemplate<Guid> ids;
    ids.Identifiers = std::vector<Guid>{Guid()};
    ExpectGolden("1A 00", ids);
  }
}

TYPED_TEST(TemplateRecordTest, DataEntriesReadBackAsTheirOwnClassesAndNullEntriesAreDropped) {
  using Template = PersistentRuntimeTemplate<TypeParam>;
  auto saved = std::make_shared<Template>();
  auto object = std::make_shared<PersistentSceneObject<TypeParam>>();
  object->name = "Cube";
  object->layer = 4;
  auto mesh = std::make_shared<PersistentMesh<TypeParam>>();
  mesh->vertices = std::vector<VornEngine::Vector3>{{1, 2, 3}};
  auto transform = std::make_shared<PersistentTransform<TypeParam>>();
  transform->localScale = VornEngine::Vector3{2, 2, 2};
  // Sits between two real records so that the drop also shifts the index of the transform, from 2
  // to 1.
  saved->Data = std::vector<std::shared_ptr<PersistentObject<TypeParam>>>{object, nullptr, transform};
  saved->Identifiers = std::vector<TypeParam>{MakeId<TypeParam>(1), MakeId<TypeParam>(2), MakeId<TypeParam>(3)};
  saved->EmbeddedAssets = std::vector<std::shared_ptr<PersistentObject<TypeParam>>>{mesh};
  saved->EmbeddedAssetIds = std::vector<TypeParam>{MakeId<TypeParam>(9)};
  // An identifier with the default value is an element like others and must come back, though a
  // lone field with that value would be left out.
  saved->Dependencies = std::vector<TypeParam>{TypeParam{}};

  const auto back = std::dynamic_pointer_cast<Template>(
      Read<PersistentObject<TypeParam>>(Write(static_cast<const PersistentObject<TypeParam>&>(*saved))));
  ASSERT_NE(back, nullptr);
  // The cast above would also accept a subclass such as the scene; this pins the exact class.
  EXPECT_EQ(typeid(*back), typeid(Template));
  // The null record is gone while every identifier stays: the two arrays no longer line up.
  ASSERT_EQ(back->Data->size(), 2u);
  EXPECT_EQ(back->Identifiers->size(), 3u);
  const auto objectBack = std::dynamic_pointer_cast<PersistentSceneObject<TypeParam>>((*back->Data)[0]);
  ASSERT_NE(objectBack, nullptr);
  EXPECT_EQ(objectBack->name, "Cube");
  EXPECT_EQ(objectBack->layer, 4);
  const auto transformBack = std::dynamic_pointer_cast<PersistentTransform<TypeParam>>((*back->Data)[1]);
  ASSERT_NE(transformBack, nullptr);
  EXPECT_EQ(transformBack->localScale.x, 2);
  const auto meshBack = std::dynamic_pointer_cast<PersistentMesh<TypeParam>>((*back->EmbeddedAssets)[0]);
  ASSERT_NE(meshBack, nullptr);
  EXPECT_EQ(meshBack->vertices->at(0).z, 3);
  EXPECT_EQ(back->EmbeddedAssetIds, saved->EmbeddedAssetIds);
  EXPECT_EQ(back->Dependencies, (std::vector<TypeParam>{TypeParam{}}));
}

TYPED_TEST(TemplateRecordTest, ARecordNoRootRoutineKnowsFailsTheWholeWrite) {
  PersistentRuntimeTemplate<TypeParam> saved;
  // The unknown class comes second, after a record that can be written. The error is not limited
  // to its own entry: the call as a whole throws.
  saved.Data = std::vector<std::shared_ptr<PersistentObject<TypeParam>>>{
      std::make_shared<PersistentSceneObject<TypeParam>>(), std::make_shared<UnlistedObject<TypeParam>>()};
  EXPECT_THROW(Write(saved), VornEngine::InvalidOperationException);
}

TYPED_TEST(TemplateRecordTest, TheDescriptorTreeReadsBackWithItsParents) {
  PersistentRuntimeTemplate<TypeParam> saved;
  auto root = std::make_shared<PersistentDescriptor<TypeParam>>();
  auto child = std::make_shared<PersistentDescriptor<TypeParam>>();
  child->Name = "Child";
  // A component below a child checks that parents are set on deeper levels and for components as
  // well as for children.
  child->Components = std::vector{std::make_shared<PersistentDescriptor<TypeParam>>()};
  root->Children = std::vector{child};
  saved.Descriptors = std::vector{root};

  const auto back = Read<PersistentRuntimeTemplate<TypeParam>>(Write(saved));
  // The references point into the tree that back owns, so back has to live as long as they are
  // used. Parents are compared by pointer: each must be the very node that holds the child, not an
  // equal one.
  const auto& rootBack = back->Descriptors->at(0);
  const auto& childBack = rootBack->Children->at(0);
  EXPECT_EQ(childBack->Name, "Child");
  EXPECT_EQ(childBack->Parent.lock(), rootBack);
  EXPECT_EQ(childBack->Components->at(0)->Parent.lock(), childBack);
}

TYPED_TEST(TemplateRecordTest, FieldsMetBeforeTheSceneFieldAreCarriedIntoTheSceneRecord) {
  // Field 3 ahead of the scene's empty field 1025, then field 3 again: the plain template read so far merges into
  // the scene record, and the later run appends to the identifier it holds.
  const std::string id = OneIdentifierField<TypeParam>();
  // The two identifiers come from one field before and one after the scene field. With 64-bit ids
  // the bytes are 18 05, 8A 40 00, 18 05. A read that started the scene record afresh would end
  // with one identifier.
  const auto scene = std::dynamic_pointer_cast<PersistentRuntimeScene<TypeParam>>(
      Read<PersistentRuntimeTemplate<TypeParam>>(Hex(id + " 8A 40 00 " + id)));
  ASSERT_NE(scene, nullptr);
  ASSERT_EQ(scene->Identifiers->size(), 2u);

  // An existing identifier array is appended to.
  auto held = std::make_shared<PersistentRuntimeTemplate<TypeParam>>();
  held->Identifiers = std::vector<TypeParam>{MakeId<TypeParam>(1), MakeId<TypeParam>(2)};
  // The record handed in holds ids 1 and 2, and the one read goes behind them, so index 1 is still
  // 2.
  const auto appended = Read<PersistentRuntimeTemplate<TypeParam>>(Hex(id), held);
  EXPECT_EQ(appended->Identifiers->size(), 3u);
  EXPECT_EQ(appended->Identifiers->at(1), MakeId<TypeParam>(2));
}

// One row of the upgrade: the scene's five asset members before the write, and what a read through the root gives.
template <class TID>
struct UpgradeRow {
  const char* name;
  // The oldest form, 32-bit numbers. AssetIds and EmbeddedAssetIds below hold identifiers of the
  // family's own type.
  std::optional<std::vector<std::int32_t>> assetIdentifiers;
  std::optional<std::vector<TID>> assetIds;
  std::optional<std::vector<TID>> embeddedAssetIds;
  // Whether Assets gets one record named "old" and EmbeddedAssets one named "new" before the
  // write.
  bool assets;
  bool embeddedAssets;
  // After the read.
  std::optional<std::vector<std::int32_t>> identifiersAfter;
  std::optional<std::vector<TID>> assetIdsAfter;
  std::optional<std::vector<TID>> embeddedIdsAfter;
  const char* assetsAfter;  // the name of the record in Assets after the read, or null
  const char* embeddedAfter;
};

// An older list moves to its embedded counterpart only if that one is absent: ids {7} alone end up
// as embedded ids {7}, while ids {7} beside embedded ids {9} both stay where they are. Records
// follow the same rule, separately from the ids. The 32-bit identifiers give way to ids of the
// newer form, so {5} beside {7} leaves only embedded ids {7}.
TYPED_TEST(TemplateRecordTest, AnOlderSceneMovesToTheCurrentFormAfterARead) {
  using Ids = std::vector<TypeParam>;
  const TypeParam seven = MakeId<TypeParam>(7);
  const TypeParam nine = MakeId<TypeParam>(9);
  const std::vector<UpgradeRow<TypeParam>> rows = {
      {"ids only move to the embedded ids", {}, Ids{seven}, {}, false, false, {}, {}, Ids{seven}, nullptr, nullptr},
      {"assets only move to the embedded assets", {}, {}, {}, true, false, {}, {}, {}, nullptr, "old"},
      {"both id forms present keep both", {}, Ids{seven}, Ids{nine}, false, false, {}, Ids{seven}, Ids{nine}, nullptr,
       nullptr},
      {"both asset forms present keep both", {}, {}, {}, true, true, {}, {}, {}, "old", "new"},
      {"the oldest identifiers beside ids of the newer form are dropped", std::vector<std::int32_t>{5}, Ids{seven}, {},
       false, false, {}, {}, Ids{seven}, nullptr, nullptr},
      {"a current scene is left as it is", {}, {}, Ids{nine}, false, true, {}, {}, Ids{nine}, nullptr, "new"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    PersistentRuntimeScene<TypeParam> scene;
    scene.AssetIdentifiers = row.assetIdentifiers;
    scene.AssetIds = row.assetIds;
    scene.EmbeddedAssetIds = row.embeddedAssetIds;
    // A list with one named material. The name tells after the read which list a record started
    // in, even when it has moved.
    auto named = [](const char* name) {
      auto record = std::make_shared<PersistentMaterial<TypeParam>>();
      record->name = name;
      return std::vector<std::shared_ptr<PersistentObject<TypeParam>>>{record};
    };
    if (row.assets) scene.Assets = named("old");
    if (row.embeddedAssets) scene.EmbeddedAssets = named("new");

    // Both steps go through the object root, because the upgrade belongs to a read that starts
    // there.
    const auto back = std::dynamic_pointer_cast<PersistentRuntimeScene<TypeParam>>(
        Read<PersistentObject<TypeParam>>(Write(static_cast<const PersistentObject<TypeParam>&>(scene))));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->AssetIdentifiers, row.identifiersAfter);
    EXPECT_EQ(back->AssetIds, row.assetIdsAfter);
    EXPECT_EQ(back->EmbeddedAssetIds, row.embeddedIdsAfter);
    // Keeps an absent list apart from a record without the expected name; the null names in the
    // rows are turned into the same empty optional, so no string is built from a null pointer.
    auto nameOf = [](const auto& records) -> std::optional<std::string> {
      if (!records) return std::nullopt;
      return records->at(0)->name;
    };
    EXPECT_EQ(nameOf(back->Assets), row.assetsAfter ? std::optional<std::string>(row.assetsAfter) : std::nullopt);
    EXPECT_EQ(nameOf(back->EmbeddedAssets),
              row.embeddedAfter ? std::optional<std::string>(row.embeddedAfter) : std::nullopt);
  }
}

TYPED_TEST(TemplateRecordTest, TheSceneIsUpgradedByTheRootOnlyAndOnce) {
  PersistentRuntimeScene<TypeParam> scene;
  scene.AssetIds = std::vector<TypeParam>{MakeId<TypeParam>(7)};
  const Bytes bytes = Write(static_cast<const PersistentObject<TypeParam>&>(scene));
  // Through the template's own routine the record stays as the file holds it.
  if constexpr (std::is_same_v<TypeParam, Id>) {
    // The literal bytes hold a scene with one id in field 3 as a varint, a form only the 64-bit
    // family uses, hence the branch.
    const auto direct = std::dynamic_pointer_cast<PersistentRuntimeScene<Id>>(
        Read<PersistentRuntimeTemplate<Id>>(Hex("8A 40 02 18 07")));
    ASSERT_NE(direct, nullptr);
    EXPECT_EQ(direct->AssetIds, (std::vector<Id>{7}));
    EXPECT_FALSE(direct->EmbeddedAssetIds);
  }
  // Through the root, once: the ids moved to the embedded ones and the older member is clear; a second read of the
  // rewritten record changes nothing.
  const auto once = std::dynamic_pointer_cast<PersistentRuntimeScene<TypeParam>>(Read<PersistentObject<TypeParam>>(bytes));
  ASSERT_NE(once, nullptr);
  EXPECT_FALSE(once->AssetIds);
  // The vector itself is compared, so the ids have to move complete and in order.
  EXPECT_EQ(once->EmbeddedAssetIds, scene.AssetIds);
  const Bytes rewritten = Write(static_cast<const PersistentObject<TypeParam>&>(*once));
  const auto twice = std::dynamic_pointer_cast<PersistentRuntimeScene<TypeParam>>(
      Read<PersistentObject<TypeParam>>(rewritten));
  // Comparing bytes covers the whole record, including members this test does not name.
  EXPECT_EQ(Write(static_cast<const PersistentObject<TypeParam>&>(*twice)), rewritten);
}

TEST(SavedSceneUpgradeTest, TheOldestIdentifiersBecomeIdsOfTheSecondSpaceAndNoGuid) {
  // AssetIdentifiers 5 and -1 (taken as unsigned 32 bits), packed, in a scene inside the object record.
  const Bytes oldScene = Hex("AA 41 10 8A 40 0D 12 0B 05 FF FF FF FF FF FF FF FF FF 01");
  const auto scene = std::dynamic_pointer_cast<PersistentRuntimeScene<Id>>(Read<PersistentObject<Id>>(oldScene));
  ASSERT_NE(scene, nullptr);
  EXPECT_FALSE(scene->AssetIdentifiers);
  EXPECT_FALSE(scene->AssetIds);
  // Each number is put below a marker at bit 33: 5 becomes 8589934592 + 5 = 8589934597. -1 counts
  // as 4294967295 and becomes 12884901887; widening it with its sign would set all the upper bits
  // and lose the marker. The result goes straight on to the embedded ids, which is why both older
  // lists are empty.
  EXPECT_EQ(scene->EmbeddedAssetIds, (std::vector<Id>{(Id{1} << 33) | 5, (Id{1} << 33) | 0xFFFFFFFFLL}));

  // No Guid is made from a number: the Guid family refuses such a scene, naming the member.
  try {
    Read<PersistentObject<Guid>>(oldScene);
    ADD_FAILURE() << "an older Guid scene with 32-bit identifiers was read";
  } catch (const VornEngine::InvalidCastException& error) {
    // The message has to name the member, so that whoever meets such a scene can tell which list
    // is the cause.
    EXPECT_NE(std::string(error.what()).find("AssetIdentifiers"), std::string::npos);
  }
}

// A scene of a file that holds both the 32-bit identifiers and ids of the newer form: the first read settles it, so
// written again it reads back the same.
TEST(SavedSceneUpgradeTest, AnOldSceneWithBothIdentifierListsIsSettledByOneRead) {
  // AssetIdentifiers {5} and AssetIds {7} in a scene inside the object record.
  const Bytes both = Hex("AA 41 08 8A 40 05 12 01 05 18 07");
  const auto once = std::dynamic_pointer_cast<PersistentRuntimeScene<Id>>(Read<PersistentObject<Id>>(both));
  ASSERT_NE(once, nullptr);
  EXPECT_FALSE(once->AssetIdentifiers);
  EXPECT_FALSE(once->AssetIds);
  // The 5 is dropped and not converted, so no id with the marker bit appears beside the 7. With
  // only embedded ids left, the next read finds nothing to move and the bytes stay the same.
  EXPECT_EQ(once->EmbeddedAssetIds, (std::vector<Id>{7}));
  const Bytes rewritten = Write(static_cast<const PersistentObject<Id>&>(*once));
  EXPECT_EQ(Write(*Read<PersistentObject<Id>>(rewritten)), rewritten);
}

TEST(TemplateRecordIdTest, The64BitFamilyReadsPackedIdentifiers) {
  // Two packed blocks of field 3, {5, 0, 7} and {8}, form one list. The zero inside a block counts
  // as an element.
  const auto saved = Read<PersistentRuntimeTemplate<Id>>(Hex("1A 03 05 00 07 1A 01 08"));
  EXPECT_EQ(saved->Identifiers, (std::vector<Id>{5, 0, 7, 8}));
}

// ---- Animation properties ----

template <class TID>
std::shared_ptr<PersistentRuntimeAnimationProperty<TID>> Property(
    const char* name, std::vector<std::shared_ptr<PersistentRuntimeAnimationProperty<TID>>> children = {}) {
  auto property = std::make_shared<PersistentRuntimeAnimationProperty<TID>>();
  property->PropertyName = name;
  // A property without children keeps the member absent, as a read of a leaf does, and does not
  // hold an empty list.
  if (!children.empty()) property->Children = std::move(children);
  return property;
}

// Gives the names of the direct children in order, "?" for a child without one, and an empty list
// when there are no children; deeper levels need a call of their own.
template <class TID>
std::vector<std::string> Names(const PersistentRuntimeAnimationProperty<TID>& property) {
  std::vector<std::string> names;
  if (property.Children) {
    for (const auto& child : *property.Children) names.push_back(child->PropertyName.value_or("?"));
  }
  return names;
}

TYPED_TEST(TemplateRecordTest, PropertyChildrenKeepTheirOrderOnEveryLevelAndAppendToThoseHeld) {
  using P = PersistentRuntimeAnimationProperty<TypeParam>;
  // Two levels with more than one child each, so that both a wrong order and a child attached to
  // the wrong level would show.
  const auto tree = Property<TypeParam>("root", {Property<TypeParam>("a", {Property<TypeParam>("a1"),
                                                                           Property<TypeParam>("a2")}),
                                                 Property<TypeParam>("b")});
  const Bytes bytes = Write(*tree);
  const auto back = Read<P>(bytes);
  EXPECT_EQ(Names(*back), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Names(*back->Children->at(0)), (std::vector<std::string>{"a1", "a2"}));

  const auto held = Property<TypeParam>("held", {Property<TypeParam>("x")});
  const auto appended = Read<P>(bytes, held);
  // No subtype is involved, so the record handed in is filled in place and returned. Its list
  // grows from {x} to {x, a, b}, while the single text is replaced by the one read.
  EXPECT_EQ(appended, held);
  EXPECT_EQ(Names(*appended), (std::vector<std::string>{"x", "a", "b"}));
  EXPECT_EQ(appended->PropertyName, "root");

  // Every field 7 merges into the curve read so far.
  const auto curved = Read<P>(Hex("3A 03 88 10 01 3A 03 90 10 02"));
  ASSERT_NE(curved->Curve, nullptr);
  // The first item sets only field 257 and the second only field 258. If the second replaced the
  // curve, this mode would be back at 0.
  EXPECT_EQ(curved->Curve->preWrapMode, 1);
  EXPECT_EQ(curved->Curve->postWrapMode, 2);
}

TYPED_TEST(TemplateRecordTest, ANullChildOrASelfContainingTreeFailsToWrite) {
  auto withNull = Property<TypeParam>("p");
  // Makes a list of one null pointer. Unlike the lists of a template or a clip, where null entries
  // are dropped, a null child is an error.
  withNull->Children.emplace(1, nullptr);
  Bytes bytes;
  Formats::WireWriter writer(bytes);
  EXPECT_THROW(QvSLTypeModel::Write(*withNull, writer), VornEngine::NullReferenceException);
  // The name "p" in field 3 and the tag 32 of the child are already written when the null is met,
  // so the buffer ends in the middle of a field.
  EXPECT_EQ(bytes, Hex("1A 01 70 32"));

  auto loop = Property<TypeParam>("loop");
  loop->Children = std::vector{loop};
  // The writer notices the cycle and throws; without that the recursion would have no end.
  EXPECT_THROW(Write(*loop), Formats::WireDataException);
  loop->Children.reset();  // the cycle would outlive the test
}

TYPED_TEST(TemplateRecordTest, AClipDropsItsNullPropertiesAndAppendsTheRestRead) {
  PersistentRuntimeAnimationClip<TypeParam> clip;
  clip.Properties = std::vector{Property<TypeParam>("A"), std::shared_ptr<PersistentRuntimeAnimationProperty<TypeParam>>(),
                                Property<TypeParam>("B")};
  const auto back = Read<PersistentRuntimeAnimationClip<TypeParam>>(Write(clip));
  ASSERT_EQ(back->Properties->size(), 2u);
  // B moved from index 2 to 1, so positions in a clip written with null entries do not carry over
  // to the one read.
  EXPECT_EQ(back->Properties->at(1)->PropertyName, "B");
}

}  // namespace
}  // namespace Arbelt::QvSL
