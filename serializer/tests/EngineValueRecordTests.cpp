// The plain engine values through their records: every kept member survives, a read merges onto the value handed in,
// the reader's rules hold on the new layouts, and each value's key dispatches it boxed.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Bounds.h"
#include "platform/engine/Color32.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Gradient.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector3.h"
#include "platform/formats/Guid.h"
#include "platform/formats/WireDataException.h"
#include "platform/formats/WireReader.h"
#include "platform/engine/Scene.h"
#include "platform/graphics/BoneWeight.h"
#include "platform/graphics/LightBakingOutput.h"
#include "platform/terrain/TreeInstance.h"
#include "platform/ui/AnimationTriggers.h"
#include "platform/ui/ColorBlock.h"
#include "platform/ui/RectOffset.h"
#include "platform/ui/VeskTextOptions.h"
#include "platform/ui/Vesk_FontAsset.h"
#include "serializer/QvSLTypeModel.h"
#include "serializer/tests/RecordBytes.h"
#include "serializer/tests/ValueBytes.h"

namespace Arbelt::QvSL {
namespace {

using Testing::Bytes;
using Testing::Hex;
using Testing::ReadObject;
using Testing::ReadValue;
using VornEngine::AnimationCurve;
using VornEngine::BoneWeight;
using VornEngine::Bounds;
using VornEngine::Color32;
using VornEngine::Gradient;
using VornEngine::GradientAlphaKey;
using VornEngine::GradientColorKey;
using VornEngine::Keyframe;
using VornEngine::LayerMask;
using VornEngine::Matrix4x4;
using VornEngine::Quaternion;
using VornEngine::Rect;
using VornEngine::TreeInstance;
using VornEngine::Vector3;
using VornEngine::UI::AnimationTriggers;
using VornEngine::UI::ColorBlock;
using VornEngine::UI::RectOffset;
using VornEngine::UI::VertexGradient;

// Exact member equality: the quaternion's own == is a rotation test, loose for values that are no rotations.
bool Same(const Quaternion& a, const Quaternion& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
// For a quaternion the overload above wins, since a non-template is preferred to a template on an
// equal match. The generic helpers below therefore compare quaternions member by member and all
// other values with their own ==.
template <class V>
bool Same(const V& a, const V& b) {
  return a == b;
}

// The elements run from 1 to 16, all different and none zero, so a dropped or misplaced element
// changes the result.
Matrix4x4 CountingMatrix() {
  Matrix4x4 m;
  for (int i = 0; i < 16; ++i) m[i] = static_cast<float>(i + 1);
  return m;
}

// Returns a check to be run later. The sample is captured by copy, because the parameter is gone
// by the time the table calls it.
template <class V>
std::function<void()> RoundTrip(V sample) {
  return [sample] {
    const Bytes bytes = Testing::WriteWith<QvSLTypeModel>(sample);
    // The value is read onto a default one, so a member that was not written shows up as its
    // default.
    EXPECT_TRUE(Same(ReadValue<V>(bytes), sample));
  };
}

// Samples use values with exact binary forms, such as 0.25 and 0.125, and are compared without
// tolerance.
TEST(EngineValueRecordTest, EveryKeptMemberComesBackFromTheDefaultValue) {
  BoneWeight weight;
  weight.weight0 = 0.25f;
  weight.weight1 = 0.5f;
  weight.weight2 = 0.125f;
  weight.weight3 = 0.125f;
  weight.boneIndex0 = 1;
  // A negative index and one above 32767 show that bone indices keep their sign and are not cut to
  // 16 bits.
  weight.boneIndex1 = -2;
  weight.boneIndex2 = 3;
  weight.boneIndex3 = 40000;
  ColorBlock block;
  block.SetNormalColor({0.5f, 0, 0, 1});
  // A colour whose channels are all zero must come back as zero and not as the default block's
  // disabled colour.
  block.SetDisabledColor({0, 0, 0, 0});
  block.SetSelectedColor({0, 0.25f, 0, 1});
  block.SetColorMultiplier(0.5f);
  block.SetFadeDuration(2);
  // Of the tree's members, temporaryDistance is left alone here: a record does not keep it, as a
  // later test shows.
  TreeInstance tree;
  tree.position = {0.25f, 0, 0.75f};
  tree.widthScale = 1.5f;
  tree.heightScale = 2;
  tree.rotation = 3;
  tree.color = {10, 20, 30, 255};
  tree.lightmapColor = {1, 2, 3, 4};
  tree.prototypeIndex = 2;
  // Each row pairs a name with a ready check, so values of unrelated types fit in one table.
  const struct {
    const char* name;
    std::function<void()> check;
  } cases[] = {
      {"colour block", RoundTrip(block)},
      {"vertex gradient", RoundTrip(VertexGradient{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {0, 0, 0, 0}})},
      {"tree instance", RoundTrip(tree)},
      {"font-asset creation settings", RoundTrip(VornEngine::UI::FontAssetCreationSettings{})},
      {"light-baking output", RoundTrip(VornEngine::LightBakingOutput{})},
      {"scene handle", RoundTrip(VornEngine::Scene{})},
      {"32-bit colour", RoundTrip(Color32{1, 2, 254, 255})},
      {"matrix", RoundTrip(CountingMatrix())},
      {"bone weight", RoundTrip(weight)},
      {"bounds", RoundTrip(Bounds{Vector3{1, -2, 3}, Vector3{4, 6, 8}})},
      {"layer mask", RoundTrip(LayerMask{0x7FFFFFF5})},
      {"quaternion", RoundTrip(Quaternion{0.5f, -0.5f, 2, 4})},
      {"rectangle", RoundTrip(Rect{1, 2, -3, 4})},
      {"keyframe", RoundTrip(Keyframe{1, 2, 3, 4, 5, 6, VornEngine::WeightedMode::Out})},
      {"gradient colour key", RoundTrip(GradientColorKey{VornEngine::Color{0.25f, 0.5f, 1, 0.75f}, 0.5f})},
      {"gradient alpha key", RoundTrip(GradientAlphaKey{0.5f, 1})},
  };
  for (const auto& c : cases) {
    // All rows fail at the same source line inside the helper, so the trace is what tells which
    // value was wrong.
    SCOPED_TRACE(c.name);
    c.check();
  }
}

// Without identifier fields the two families of a record write the same bytes for the same value.
template <template <class> class R, class V>
std::function<void()> Twins(V sample) {
  // The same value goes into a record of each family, and the two outputs are compared byte for
  // byte.
  return [sample] {
    R<Formats::Guid> guidRecord;
    R<std::int64_t> longRecord;
    guidRecord.SetFrom(sample);
    longRecord.SetFrom(sample);
    EXPECT_EQ(Testing::WriteWith<QvSLTypeModel>(guidRecord), Testing::WriteWith<QvSLTypeModel>(longRecord));
    // Two empty outputs would be equal too, so each sample must be one that writes at least one
    // byte.
    EXPECT_FALSE(Testing::WriteWith<QvSLTypeModel>(longRecord).empty());
  };
}

TEST(EngineValueRecordTest, BothFamiliesWriteTheSameTags) {
  const struct {
    const char* name;
    std::function<void()> check;
  } cases[] = {
      {"32-bit colour", Twins<PersistentColor32>(Color32{1, 0, 0, 2})},
      {"matrix", Twins<PersistentMatrix4x4>(CountingMatrix())},
      {"bone weight", Twins<PersistentBoneWeight>(BoneWeight{0, 1, 0, 0, 0, 0, 3, 0})},
      {"bounds", Twins<PersistentBounds>(Bounds{Vector3{1, 2, 3}, Vector3{2, 2, 2}})},
      {"layer mask", Twins<PersistentLayerMask>(LayerMask{3})},
      {"quaternion", Twins<PersistentQuaternion>(Quaternion::identity)},
      {"rectangle", Twins<PersistentRect>(Rect{0, 0, 1, 1})},
      {"keyframe", Twins<PersistentKeyframe>(Keyframe{1, 2, 0, 0, 0, 0, VornEngine::WeightedMode::In})},
      {"gradient colour key", Twins<PersistentGradientColorKey>(GradientColorKey{VornEngine::Color{1, 0, 0, 1}, 1})},
      {"gradient alpha key", Twins<PersistentGradientAlphaKey>(GradientAlphaKey{1, 1})},
      {"colour block", Twins<PersistentColorBlock>(ColorBlock{})},
      {"vertex gradient", Twins<PersistentVertexGradient>(VertexGradient{})},
      {"tree instance", Twins<PersistentTreeInstance>(TreeInstance{Vector3{1, 0, 0}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.check();
  }
  // The curve stands outside the table because its SetFrom takes a pointer, while the helper
  // passes the sample as a value.
  auto curve = std::make_shared<AnimationCurve>();
  curve->SetKeys({Keyframe{}, Keyframe{1, 1}});
  PersistentAnimationCurve<Formats::Guid> guidCurve;
  PersistentAnimationCurve<std::int64_t> longCurve;
  guidCurve.SetFrom(curve.get());
  longCurve.SetFrom(curve.get());
  EXPECT_EQ(Testing::WriteWith<QvSLTypeModel>(guidCurve), Testing::WriteWith<QvSLTypeModel>(longCurve));
}

TEST(EngineValueRecordTest, AReadMergesOntoTheValueHandedIn) {
  const Bounds box{Vector3{2, 4, 6}, Vector3{2, 2, 2}};  // centre (2, 4, 6), extents (1, 1, 1)
  // Only a centre, of y 9: a nested value is read whole, one the message lacks stays the box's.
  const Bounds merged = ReadValue(Hex("82 10 06 8D 10 00 00 10 41"), box);
  // The box's centre was (2, 4, 6). The result is (0, 9, 0) and not (2, 9, 6), so the members
  // missing from the nested message come from zero, not from the box.
  EXPECT_EQ(merged.center, (Vector3{0, 9, 0}));
  // The box was built from a size of 2 on each axis, which is kept as extents of 1. The message
  // has none, so they stay.
  EXPECT_EQ(merged.extents, (Vector3{1, 1, 1}));
  // So a zero channel of a nested colour survives a read onto a value whose colours are not zero.
  ColorBlock black;
  black.SetDisabledColor({0, 0, 0, 1});
  const ColorBlock read = ReadValue<ColorBlock>(Testing::WriteWith<QvSLTypeModel>(black));
  EXPECT_EQ(read.DisabledColor(), (VornEngine::Color{0, 0, 0, 1}));
  // The normal colour was never set, so it is the default on both sides and must not be disturbed
  // by the disabled one.
  EXPECT_EQ(read.NormalColor(), black.NormalColor());

  const Quaternion given{1, 2, 3, 4};
  // Empty input is valid and leaves the value as it was handed in.
  EXPECT_TRUE(Same(ReadValue(Bytes{}, given), given));
  // Members directly in the message merge one by one: x becomes 5, while 2, 3 and 4 stay.
  EXPECT_TRUE(Same(ReadValue(Hex("85 10 00 00 A0 40"), given), (Quaternion{5, 2, 3, 4})));
  // The same for a rectangle: only the last member is read, turning 0 into 4.
  EXPECT_EQ(ReadValue(Hex("BD 10 00 00 80 40"), Rect{1, 2, 3, 0}), (Rect{1, 2, 3, 4}));
}

// A record read on its own has no value to merge onto, so a missing w is 0 and not the 1 of an
// identity rotation.
TEST(EngineValueRecordTest, AQuaternionRecordReadWithoutWHasWZero) {
  const auto read = Testing::ReadWith<QvSLTypeModel>(Hex("85 10 00 00 80 3F"),
                                                     std::shared_ptr<PersistentQuaternion<std::int64_t>>());
  // Assert and not expect, since the lines below dereference the pointer.
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->x, 1.0f);
  EXPECT_EQ(read->w, 0.0f);
}

TEST(EngineValueRecordTest, ANestedRecordThatIsAbsentLeavesItsMemberAtTheDefault) {
  PersistentBounds<Formats::Guid> record;
  // The nested vector record is of the 64-bit family even though the bounds record is of the Guid
  // one. A vector holds no identifiers, so the choice does not affect the bytes.
  record.extents = std::make_shared<PersistentVector3<std::int64_t>>();
  record.extents->y = 3;
  // The centre record is still null here, and ToValue takes that as a zero centre instead of
  // failing.
  const Bounds bounds = record.ToValue();
  EXPECT_EQ(bounds.center, Vector3::zero);
  // The y of 3 arrives as an extent of 3: the record stores extents, so nothing is halved as it is
  // when a box is built from a size.
  EXPECT_EQ(bounds.extents, (Vector3{0, 3, 0}));
  // From a value the nested records are always made, so both families write both vectors.
  PersistentBounds<std::int64_t> fromValue;
  fromValue.SetFrom(Bounds{});
  // Even a box at zero gets both nested records, so absent and zero remain different states in the
  // record.
  ASSERT_TRUE(fromValue.center && fromValue.extents);
  PersistentBounds<Formats::Guid> twin;
  twin.SetFrom(Bounds{});
  EXPECT_EQ(Testing::WriteWith<QvSLTypeModel>(twin), Testing::WriteWith<QvSLTypeModel>(fromValue));
}

// Two kinds of input are told apart: a known field with a bad range or type throws, while a field
// the layout does not know is passed over and reading goes on.
TEST(EngineValueRecordTest, TheReaderRulesHoldOnTheNewLayouts) {
  // A colour channel above 255.
  EXPECT_THROW(ReadValue<Color32>(Hex("80 10 80 02")), Formats::WireDataException);
  // A box's centre as a float instead of a nested vector.
  EXPECT_THROW(ReadValue<Bounds>(Hex("85 10 00 00 80 3F")), Formats::WireDataException);
  // The rectangle's unused 258 (and any other unknown field) is skipped.
  EXPECT_EQ(ReadValue<Rect>(Hex("95 10 00 00 80 3F 85 10 00 00 80 3F A0 1F 01")), (Rect{1, 0, 0, 0}));
}

TEST(EngineValueRecordTest, ACurveKeepsItsKeysAndWrapModesAndReadsIntoANewCurve) {
  auto curve = std::make_shared<AnimationCurve>();
  // The middle key is all defaults. It must still be written as an entry, or the curve would come
  // back with two keys.
  curve->SetKeys({Keyframe{0, 1, 2, 3, 4, 5, VornEngine::WeightedMode::Both}, Keyframe{}, Keyframe{2, -1}});
  curve->preWrapMode = VornEngine::WrapMode::PingPong;
  curve->postWrapMode = VornEngine::WrapMode::ClampForever;
  const Bytes bytes = Testing::WriteWith<QvSLTypeModel>(std::shared_ptr<const AnimationCurve>(curve));
  // No curve is handed in here, so the reader makes one and the keys are exactly those written.
  const auto read = ReadObject<AnimationCurve>(bytes);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->keys(), curve->keys());
  EXPECT_EQ(read->preWrapMode, VornEngine::WrapMode::PingPong);
  EXPECT_EQ(read->postWrapMode, VornEngine::WrapMode::ClampForever);

  // Read onto a curve: its keys come first, those read after them; the curve handed in is not changed.
  const auto merged = ReadObject<AnimationCurve>(Hex("0A 05 0D 00 00 80 3F"), curve);
  // Keys are added to a copy, so the result has to be another object than the curve passed in.
  ASSERT_NE(merged, curve);
  // Three keys from the curve plus one from the input make four. Reading onto a filled curve
  // appends and does not replace.
  ASSERT_EQ(merged->keys().size(), 4u);
  EXPECT_EQ(merged->keys().back(), (Keyframe{1, 0}));
  // The input holds no wrap mode, so the result takes the one of the curve handed in.
  EXPECT_EQ(merged->preWrapMode, VornEngine::WrapMode::PingPong);
  EXPECT_EQ(curve->keys().size(), 3u);

  // None writes an empty record, and a record without keys is a new curve with none.
  EXPECT_TRUE(Testing::WriteWith<QvSLTypeModel>(std::shared_ptr<const AnimationCurve>()).empty());
  // This input sets a wrap mode but has no keys. The result is a real curve, not a null pointer.
  const auto empty = ReadObject<AnimationCurve>(Hex("88 10 01"));
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->keys().empty());
  EXPECT_EQ(empty->preWrapMode, VornEngine::WrapMode::Once);
}

TEST(EngineValueRecordTest, AGradientSetsEachKeyArrayOnlyWhenPresent) {
  auto gradient = std::make_shared<Gradient>();
  // Two colour keys against one alpha key: the arrays are independent and need not have equal
  // lengths.
  gradient->SetColorKeys({GradientColorKey{VornEngine::Color{1, 0, 0, 1}, 0}, GradientColorKey{{}, 1}});
  gradient->SetAlphaKeys({GradientAlphaKey{1, 0}});
  gradient->mode = VornEngine::GradientMode::Fixed;
  const auto read = ReadObject<Gradient>(Testing::WriteWith<QvSLTypeModel>(std::shared_ptr<const Gradient>(gradient)));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->colorKeys(), gradient->colorKeys());
  EXPECT_EQ(read->alphaKeys(), gradient->alphaKeys());
  EXPECT_EQ(read->mode, VornEngine::GradientMode::Fixed);

  // A record whose only key array is the alpha keys: the colour keys stay the new gradient's (none).
  PersistentGradient<Formats::Guid> record;
  // An absent array and an empty one are different states. This makes the alpha array present and
  // leaves the colour array absent.
  record.alphaKeys.emplace();
  // A null entry adds no key: two entries go in, and the expected result is the single default key
  // from the second.
  record.alphaKeys->push_back(nullptr);
  record.alphaKeys->push_back(std::make_shared<PersistentGradientAlphaKey<Formats::Guid>>());
  const auto converted = record.ToValue();
  EXPECT_TRUE(converted->colorKeys().empty());
  EXPECT_EQ(converted->alphaKeys(), (std::vector<GradientAlphaKey>{GradientAlphaKey{}}));
  // None converts to a record with every member absent.
  PersistentGradient<std::int64_t> fromNone;
  fromNone.SetFrom(nullptr);
  // Without a gradient both arrays stay absent, not empty, and the mode is zero.
  EXPECT_FALSE(fromNone.colorKeys || fromNone.alphaKeys);
  EXPECT_EQ(fromNone.mode, 0);
}

// The object keys pass the dispatch like a record's, none included.
TEST(EngineValueRecordTest, TheObjectKeysTakeTheObjectOrNone) {
  QvSLTypeModel model;
  auto curve = std::make_shared<AnimationCurve>();
  curve->SetKeys({Keyframe{0, 1}});
  auto gradient = std::make_shared<Gradient>();
  // Only the mode is set, so both key arrays are empty and the expected bytes in the table come
  // from the mode alone.
  gradient->mode = VornEngine::GradientMode::Fixed;
  // Each row gives a name, the key, the value and the bytes expected for it. No object writes
  // nothing under all four keys, and neither does a rectangle offset with insets of 1, so empty
  // bytes do not prove that there was no object.
  Testing::ExpectKeyRows(model, {
      {"curve", 285, ModelValue::Of(curve), "0A 05 15 00 00 80 3F"},
      {"no curve", 285, ModelValue(), ""},
      {"gradient", 295, ModelValue::Of(gradient), "90 10 01"},
      {"no gradient", 295, ModelValue(), ""},
      {"animation triggers", 287, ModelValue::Of(std::make_shared<AnimationTriggers>(AnimationTriggers{"N", "", "", "", ""})),
       "82 10 01 4E 8A 10 00 92 10 00 9A 10 00"},
      {"no animation triggers", 287, ModelValue(), ""},
      {"rectangle offset", 387, ModelValue::Of(std::make_shared<RectOffset>(1, 1, 1, 1)), ""},
      {"no rectangle offset", 387, ModelValue(), ""},
  });
  // A read makes a new object and leaves the one handed in as it was.
  const Bytes oneKey = Hex("0A 05 0D 00 00 80 3F");
  Formats::WireReader reader(oneKey);
  // The curve passed in has one key and the input adds one, so the new curve has two while the
  // given one keeps its one.
  const auto read = model.Deserialize(285, ModelValue::Of(curve), reader).As<AnimationCurve>();
  ASSERT_NE(read, nullptr);
  EXPECT_NE(read, curve);
  EXPECT_EQ(read->keys().size(), 2u);
  EXPECT_EQ(curve->keys().size(), 1u);
  Bytes bytes;
  Formats::WireWriter writer(bytes);
  // The key decides the type: 285 is the curve's, so a gradient under it is refused even though it
  // has a key of its own.
  EXPECT_THROW(model.Serialize(285, ModelValue::Of(gradient), writer), VornEngine::InvalidCastException);
}

// What the files do not keep comes back as the value's default, whatever was written.
TEST(EngineValueRecordTest, WhatARecordDropsComesBackAsTheDefault) {
  TreeInstance tree;
  tree.prototypeIndex = 1;
  tree.temporaryDistance = 9;
  // The same tree is written and handed in as the start, so 9 is available from both sides. The
  // result is still 0: a dropped member is reset, not merged.
  const TreeInstance readTree = ReadValue<TreeInstance>(Testing::WriteWith<QvSLTypeModel>(tree), tree);
  EXPECT_EQ(readTree.prototypeIndex, 1);
  EXPECT_EQ(readTree.temporaryDistance, 0.0f);

  auto triggers = std::make_shared<AnimationTriggers>();
  triggers->normalTrigger = "Idle";
  triggers->selectedTrigger = "Chosen";
  const auto readTriggers = ReadObject<AnimationTriggers>(
      Testing::WriteWith<QvSLTypeModel>(std::shared_ptr<const AnimationTriggers>(triggers)), triggers);
  EXPECT_EQ(readTriggers->normalTrigger, "Idle");
  // "Selected" is the default of a new set of triggers. The "Chosen" of the object handed in is
  // not carried over.
  EXPECT_EQ(readTriggers->selectedTrigger, "Selected");
  // That object itself keeps its own text, because the read made a new one.
  EXPECT_EQ(triggers->selectedTrigger, "Chosen");

  // The rectangle offset writes nothing and reads back as a new offset of zero insets, fields in the input skipped.
  const auto offset = std::make_shared<RectOffset>(1, 2, 3, 4);
  EXPECT_TRUE(Testing::WriteWith<QvSLTypeModel>(std::shared_ptr<const RectOffset>(offset)).empty());
  const auto readOffset = ReadObject<RectOffset>(Hex("80 10 05 0A 01 41"), offset);
  ASSERT_NE(readOffset, nullptr);
  EXPECT_NE(readOffset, offset);
  // The insets 1 to 4 of the offset handed in do not reach the result, and the next line shows
  // that they are still in place there.
  EXPECT_EQ(*readOffset, RectOffset());
  EXPECT_EQ(*offset, RectOffset(1, 2, 3, 4));
  // These settings behave alike: the field in the input is ignored and the default value comes
  // back.
  EXPECT_EQ(ReadValue<VornEngine::UI::FontAssetCreationSettings>(Hex("80 10 05")),
            VornEngine::UI::FontAssetCreationSettings{});
}

// One row of the key table. A ModelValue does not show its type, so each row brings its own
// function that knows what to unbox and compare.
struct KeyCase {
  const char* name;
  int key;
  ModelValue box;
  std::function<bool(const ModelValue&)> sameAsBox;
};

// The value is copied twice, into the box and into the comparison, so a later change to the box
// would be detected against the second copy.
template <class V>
KeyCase Key(const char* name, int key, V value) {
  return {name, key, ModelValue::Box(value), [value](const ModelValue& read) {
            const V* unboxed = read.Unbox<V>();
            // The null test comes first, so a box that yields no V fails the row and is never
            // dereferenced.
            return unboxed != nullptr && Same(*unboxed, value);
          }};
}

// Each row takes a value through its key in both directions, first from nothing, then onto an
// existing box, and finally tries a value of a foreign type.
TEST(EngineValueRecordTest, EachValueKeyWritesAndReadsItsValueBoxed) {
  QvSLTypeModel model;
  const KeyCase cases[] = {
      Key("32-bit colour", 281, Color32{9, 8, 7, 6}),
      Key("matrix", 283, CountingMatrix()),
      Key("bone weight", 289, BoneWeight{1, 0, 0, 0, 5, 0, 0, 0}),
      Key("bounds", 291, Bounds{Vector3{1, 2, 3}, Vector3{2, 2, 2}}),
      Key("layer mask", 303, LayerMask{6}),
      Key("quaternion", 357, Quaternion{0, 0, 0.5f, 2}),
      Key("rectangle", 359, Rect{0, 1, 2, 3}),
      Key("keyframe", 301, Keyframe{1, 2}),
      Key("gradient alpha key", 297, GradientAlphaKey{0.5f, 0.25f}),
      Key("gradient colour key", 299, GradientColorKey{VornEngine::Color{1, 1, 1, 1}, 0.5f}),
      Key("colour block", 270, ColorBlock{}),
      Key("vertex gradient", 268, VertexGradient{}),
      Key("tree instance", 365, TreeInstance{Vector3{1, 0, 0}}),
      Key("font-asset creation settings", 266, VornEngine::UI::FontAssetCreationSettings{}),
      Key("light-baking output", 305, VornEngine::LightBakingOutput{}),
      Key("scene handle", 361, VornEngine::Scene{}),
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes bytes;
    Formats::WireWriter writer(bytes);
    model.Serialize(c.key, c.box, writer);
    Formats::WireReader reader(bytes);
    // An empty ModelValue means there is no value to start from, so the key alone determines which
    // type is boxed.
    const ModelValue read = model.Deserialize(c.key, ModelValue(), reader);
    EXPECT_TRUE(c.sameAsBox(read));
    // Read onto the box itself: a new box comes back and the given one is as it was.
    Formats::WireReader again(bytes);
    EXPECT_TRUE(c.sameAsBox(model.Deserialize(c.key, c.box, again)));
    // The input was read onto this box just before, so the comparison shows that a read does not
    // write through to it.
    EXPECT_TRUE(c.sameAsBox(c.box));
    Bytes refused;
    Formats::WireWriter refusedWriter(refused);
    // A Vector3 belongs to none of the keys in the table, so every row must refuse it.
    EXPECT_THROW(model.Serialize(c.key, ModelValue::Box(Vector3{}), refusedWriter), VornEngine::InvalidCastException);
    // The refusal has to come before the first byte is written, or the output would be left with a
    // partial value.
    EXPECT_TRUE(refused.empty());
  }
}

}  // namespace
}  // namespace Arbelt::QvSL
