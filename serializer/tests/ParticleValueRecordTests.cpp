// The values particle settings share through their records: the min-max curve and gradient and the burst, pinned
// bytes of both families, every member kept on the way back, a read merging onto the value handed in, and their keys.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/formats/Guid.h"
#include "platform/formats/WireDataException.h"
#include "platform/formats/WireReader.h"
#include "platform/formats/WireWriter.h"
#include "platform/graphics/ParticleSystemCurves.h"
#include "serializer/QvSLTypeModel.h"
#include "serializer/tests/GoldenRows.h"
#include "serializer/tests/RecordBytes.h"
#include "serializer/tests/ValueBytes.h"

namespace Arbelt::QvSL {
namespace {

using Formats::Guid;
using Testing::Bytes;
using Testing::GoldenRow;
using Testing::RecordRow;
using Testing::ValueRow;
using Testing::Hex;
using Testing::ReadValue;
using VornEngine::Keyframe;
using VornEngine::MinMaxCurve;
using VornEngine::MinMaxGradient;
using VornEngine::ParticleBurst;
using Id = std::int64_t;


// The record rows, the same in both families: these records hold no identifier.
template <class TID>
std::vector<GoldenRow> RecordRows() {
  using Curve = PersistentParticleSystemNestedMinMaxCurve<TID>;
  using Gradient = PersistentParticleSystemNestedMinMaxGradient<TID>;
  using Burst = PersistentParticleSystemNestedBurst<TID>;
  // The middle string of a row is the expected output in hex, empty where no bytes may come out.
  // Each member here takes a two-byte tag, field number times 8 plus the wire type, low seven bits
  // first. For a float in field 263 that is 263 * 8 + 5 = 2109, written BD 10, followed by the
  // four little-endian bytes of 5.0f, 00 00 A0 40.
  return {
      {"a min-max curve at its defaults writes nothing", "", RecordRow<Curve>([](Curve&) {})},
      {"a min-max gradient at its defaults writes nothing", "", RecordRow<Gradient>([](Gradient&) {})},
      {"a burst at its defaults writes nothing", "", RecordRow<Burst>([](Burst&) {})},
      {"a curve of constant 5 alone writes field 263", "BD 10 00 00 A0 40",
       RecordRow<Curve>([](Curve& curve) { curve.constant = 5; })},
      {"constant and constantMax are separate fields", "AD 10 00 00 00 3F BD 10 00 00 00 3F",
       RecordRow<Curve>([](Curve& curve) {
         // Equal values under two tags, AD 10 for field 261 and BD 10 for field 263, show that
         // neither member stands in for the other. The bytes follow field order, not the order of
         // assignment.
         curve.constant = 0.5f;
         curve.constantMax = 0.5f;
       })},
      {"negative zero is left out, a NaN is written", "95 10 00 00 C0 7F", RecordRow<Curve>([](Curve& curve) {
         // NaN compares unequal to zero, so it is written, while -0.0f compares equal to zero and
         // is dropped. A test on the bits would write the negative zero too, so its sign does not
         // survive a write.
         curve.curveMultiplier = std::numeric_limits<float>::quiet_NaN();
         curve.constant = -0.0f;
       })},
      {"a curve mode and its curve, an empty key array", "88 10 01 C2 10 00", RecordRow<Curve>([](Curve& curve) {
         curve.mode = 1;
         // A nested record that is set but empty still writes its tag and a zero length, C2 10 00.
         // A null pointer writes nothing, so the two states differ in the bytes.
         curve.curve = std::make_shared<PersistentAnimationCurve<TID>>();
       })},
      {"a burst's negative count takes ten bytes", "90 10 FF FF FF FF FF FF FF FF FF 01",
       RecordRow<Burst>([](Burst& burst) { burst.minCount = -1; })},
      {"a burst's time, count curve and cycles", "85 10 00 00 80 3F 8A 10 06 BD 10 00 00 A0 40 A0 10 03",
       RecordRow<Burst>([](Burst& burst) {
         burst.time = 1;
         burst.count = std::make_shared<Curve>();
         // The nested curve's own six bytes, BD 10 and the float, follow the length 06 in the
         // burst's field 257.
         burst.count->constant = 5;
         burst.cycleCount = 3;
       })},
      {"a gradient's mode and colour", "80 10 02 AA 10 06 85 10 00 00 80 3F", RecordRow<Gradient>([](Gradient& gradient) {
         gradient.mode = 2;
         gradient.color = std::make_shared<PersistentColor<TID>>();
         gradient.color->r = 1;
       })},
  };
}

TEST(ParticleValueRecordTest, EveryRowWritesItsBytesInBothFamilies) {
  // The record rows are built once for each identifier type and must give identical bytes. The
  // value rows take no identifier type, so they are added once below.
  std::vector<GoldenRow> rows = Testing::BothFamilies(RecordRows<Id>(), RecordRows<Guid>());
  const std::vector<GoldenRow> values = {
      // A value's conversion makes every nested record, used or not: empty sub-items.
      {"a default min-max curve writes its three curves", "9A 10 00 A2 10 00 C2 10 00", ValueRow(MinMaxCurve{})},
      {"a default min-max gradient writes its gradients and colours",
       "8A 10 00 92 10 00 9A 10 00 A2 10 00 AA 10 00 B2 10 00", ValueRow(MinMaxGradient{})},
      {"a default burst writes its count curve", "8A 10 09 9A 10 00 A2 10 00 C2 10 00", ValueRow(ParticleBurst{})},
  };
  rows.insert(rows.end(), values.begin(), values.end());
  Testing::ExpectGoldenRows(rows);
}

// Members get values that differ from their defaults, and neighbours of one type differ from each
// other, so a dropped or swapped field breaks the equality.
TEST(ParticleValueRecordTest, EveryMemberComesBackFromTheDefaultValue) {
  MinMaxCurve curve;
  curve.mode = VornEngine::ParticleSystemCurveMode::TwoCurves;
  curve.curveMultiplier = 2;
  curve.curveMax->SetKeys({Keyframe{0, 1}, Keyframe{1, 3}});
  curve.curveMin->postWrapMode = VornEngine::WrapMode::Loop;
  curve.curve->SetKeys({Keyframe{0.5f, -1}});
  curve.constantMax = 4;
  curve.constantMin = -4;
  curve.constant = 1.5f;
  // The value read back has its own curve objects, so this equality has to compare their contents
  // and not their pointers.
  EXPECT_EQ(ReadValue<MinMaxCurve>(Testing::WriteWith<QvSLTypeModel>(curve)), curve);

  MinMaxGradient gradient;
  gradient.mode = VornEngine::ParticleSystemGradientMode::RandomColor;
  gradient.gradientMax->SetAlphaKeys({VornEngine::GradientAlphaKey{0.5f, 1}});
  gradient.gradientMin->mode = VornEngine::GradientMode::Fixed;
  gradient.gradient->SetColorKeys({VornEngine::GradientColorKey{VornEngine::Color{0, 1, 0, 1}, 0.25f}});
  gradient.colorMax = {1, 0, 0, 1};
  gradient.colorMin = {0, 0, 0, 0.5f};
  gradient.color = {0.25f, 0.5f, 0.75f, 1};
  EXPECT_EQ(ReadValue<MinMaxGradient>(Testing::WriteWith<QvSLTypeModel>(gradient)), gradient);

  // The burst carries the filled curve from above, which takes keys and wrap mode through one more
  // level of nesting. 32767 is the largest count a signed 16-bit member can hold.
  ParticleBurst burst{2, curve, -3, 32767, 4, 0.5f, 0.75f};
  EXPECT_EQ(ReadValue<ParticleBurst>(Testing::WriteWith<QvSLTypeModel>(burst)), burst);
}

TEST(ParticleValueRecordTest, AReadMergesOntoTheValueHandedIn) {
  MinMaxCurve given;
  given.constant = 3;
  given.curve->SetKeys({Keyframe{0, 1}});
  // Only the constant's maximum, after a field 256 the record does not have: the rest stays the given value's.
  const MinMaxCurve read = ReadValue(Hex("80 10 01 AD 10 00 00 80 3F"), given);
  // AD 10 is field 261, and 00 00 80 3F is 1.0f. The unknown field before it is skipped without
  // disturbing what follows.
  EXPECT_EQ(read.constantMax, 1);
  EXPECT_EQ(read.constant, 3);
  EXPECT_EQ(read.curve->keys(), given.curve->keys());
  // The keys are equal but the curve is another object, so changing the result's curve leaves the
  // caller's value alone.
  EXPECT_NE(read.curve, given.curve);
  // A nested value is read whole, from a zero record: the curve is the message's alone.
  const MinMaxCurve replaced = ReadValue(Hex("C2 10 07 0A 05 0D 00 00 80 3F"), given);
  // The seven bytes under field 264 hold one key of five bytes, whose only field sets the time to
  // 1. The key's value is absent and reads as 0, and the given key at time 0 is gone instead of
  // being kept beside the new one.
  EXPECT_EQ(replaced.curve->keys(), (std::vector<Keyframe>{Keyframe{1, 0}}));
  // Replacing the curve in the result must not reach back into the value handed in.
  EXPECT_EQ(given.curve->keys().size(), 1u);
  // Zero bytes give the value handed in.
  EXPECT_EQ(ReadValue(Bytes{}, given), given);
}

TEST(ParticleValueRecordTest, ABurstCountOutsideSixteenBitsFailsToRead) {
  // FF FF 01 decodes as 127 + 127 * 128 + 16384 = 32767, the last maximum count that fits.
  EXPECT_EQ(ReadValue<ParticleBurst>(Hex("98 10 FF FF 01")).maxCount, 32767);
  // 80 80 02 is 2 * 16384 = 32768, one too many. It must throw and not wrap round to -32768.
  EXPECT_THROW(ReadValue<ParticleBurst>(Hex("98 10 80 80 02")), Formats::WireDataException);
  // The lower bound, on the minimum count: these ten bytes are -32769, one below the smallest
  // 16-bit value.
  EXPECT_THROW(ReadValue<ParticleBurst>(Hex("90 10 FF FF FD FF FF FF FF FF FF 01")), Formats::WireDataException);
}

TEST(ParticleValueRecordTest, TheValueKeysWriteAndReadTheirValuesBoxed) {
  QvSLTypeModel model;
  MinMaxCurve curve;
  curve.constant = 2;
  MinMaxGradient gradient;
  gradient.mode = VornEngine::ParticleSystemGradientMode::Gradient;
  ParticleBurst burst;
  burst.probability = 1;
  const struct {
    const char* name;
    int key;
    ModelValue box;
    // Unbox gives a pointer that is null for a box of another type, so each check tests it before
    // comparing.
    std::function<bool(const ModelValue&)> same;
  } cases[] = {
      {"min-max curve", 331, ModelValue::Box(curve),
       [curve](const ModelValue& v) { return v.Unbox<MinMaxCurve>() && *v.Unbox<MinMaxCurve>() == curve; }},
      {"min-max gradient", 333, ModelValue::Box(gradient),
       [gradient](const ModelValue& v) { return v.Unbox<MinMaxGradient>() && *v.Unbox<MinMaxGradient>() == gradient; }},
      {"burst", 369, ModelValue::Box(burst),
       [burst](const ModelValue& v) { return v.Unbox<ParticleBurst>() && *v.Unbox<ParticleBurst>() == burst; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes bytes;
    Formats::WireWriter writer(bytes);
    model.Serialize(c.key, c.box, writer);
    // Even a value near its defaults gives bytes, since its nested records are written as empty
    // sub-items.
    EXPECT_FALSE(bytes.empty());
    Formats::WireReader reader(bytes);
    // An empty box is accepted as the starting value, and the key alone decides which type comes
    // back.
    EXPECT_TRUE(c.same(model.Deserialize(c.key, ModelValue(), reader)));
    // A reader moves forward through its bytes, so the second read needs a fresh one.
    Formats::WireReader again(bytes);
    EXPECT_TRUE(c.same(model.Deserialize(c.key, c.box, again)));
    // Reading with the box as the starting value must leave the box itself unchanged.
    EXPECT_TRUE(c.same(c.box));
    Bytes refused;
    Formats::WireWriter refusedWriter(refused);
    // A box of an unrelated type is refused with a cast exception under each of the three keys.
    EXPECT_THROW(model.Serialize(c.key, ModelValue::Box(VornEngine::Vector3{}), refusedWriter),
                 VornEngine::InvalidCastException);
  }
  // The records pass under their own keys, both families.
  const auto record = std::make_shared<PersistentParticleSystemNestedMinMaxCurve<Id>>();
  // One member is set so that the record has bytes to show. The gradient record below stays at its
  // defaults and writes none, unlike a boxed gradient value.
  record->constant = 1;
  const auto guidBurst = std::make_shared<PersistentParticleSystemNestedBurst<Guid>>();
  guidBurst->time = 1;
  Testing::ExpectKeyRows(model, {
      {"min-max curve record", 422, ModelValue::Of(record), "BD 10 00 00 80 3F"},
      {"Guid-keyed burst record", 368, ModelValue::Of(guidBurst), "85 10 00 00 80 3F"},
      {"Guid-keyed gradient record", 332,
       ModelValue::Of(std::make_shared<PersistentParticleSystemNestedMinMaxGradient<Guid>>()), ""},
  });
}

}  // namespace
}  // namespace Arbelt::QvSL
