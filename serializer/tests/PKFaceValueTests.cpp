// The editable mesh's face as a stored value: it travels as its 64-bit-keyed record, a read merges the stored members
// onto the face given, and what the record does not carry comes back as the default.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "mesh/model/PKAutoUnwrapSettings.h"
#include "mesh/model/PKFace.h"
#include "platform/formats/Guid.h"
#include "platform/formats/WireReader.h"
#include "platform/formats/WireWriter.h"
#include "serializer/QvSLTypeModel.h"
#include "serializer/tests/RecordBytes.h"

namespace Arbelt::QvSL {
namespace {

using PlykitIntegration::PKFace;
using Testing::Bytes;
using Testing::Hex;

// Key given to Serialize and Deserialize for a boxed face; the typed Read and WriteWith calls
// below take none.
constexpr int FACE_KEY = 385;

// Takes the face by value and moves it into Read, so the caller's face is untouched and the result
// is the merged one. Each call makes its own reader, because a reader moves on through its bytes.
PKFace ReadInto(PKFace given, const Bytes& bytes) {
  Formats::WireReader reader(bytes);
  return QvSLTypeModel::Read(std::move(given), reader);
}

TEST(PKFaceValueTest, PackedAndUnpackedIndexesReadAlikeAfterTheGivenFacesIndexes) {
  struct Case {
    const char* name;
    const char* hex;
    std::vector<int> given;
    std::vector<int> expected;
  };
  // The key 80 10 is 2048, field 256 as a single number; 82 10 is the same field as a
  // length-prefixed run, here of three bytes. The last case sends just field 257, so the given
  // indexes must survive.
  const Case cases[] = {
      {"unpacked into an empty face", "80 10 03 80 10 04 80 10 05", {}, {3, 4, 5}},
      {"packed into an empty face", "82 10 03 03 04 05", {}, {3, 4, 5}},
      {"unpacked after 0, 1, 2", "80 10 03 80 10 04 80 10 05", {0, 1, 2}, {0, 1, 2, 3, 4, 5}},
      {"packed after 0, 1, 2", "82 10 03 03 04 05", {0, 1, 2}, {0, 1, 2, 3, 4, 5}},
      {"no indexes keep 0, 1, 2", "88 10 01", {0, 1, 2}, {0, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PKFace given;
    given.Indexes = c.given;
    EXPECT_EQ(ReadInto(given, Hex(c.hex)).Indexes, c.expected);
  }
}

TEST(PKFaceValueTest, AReadKeepsTheGivenStoredMembersAndDropsWhatTheRecordDoesNotCarry) {
  PKFace given;
  given.SubmeshIndex = 2;
  given.TextureGroup = 3;
  given.IsManualUV = true;
  given.ElementGroup = 7;
  given.SmoothingGroup = 2;
  given.UnwrapSettings = std::make_shared<const PlykitIntegration::PKAutoUnwrapSettings>();
  // A new texture group, and an unknown field skipped.
  const PKFace read = ReadInto(given, Hex("90 10 09 A0 10 01"));
  EXPECT_EQ(read.SubmeshIndex, 2);
  EXPECT_EQ(read.TextureGroup, 9);
  EXPECT_TRUE(read.IsManualUV);
  // The record has no place for this group, the smoothing group or the settings, so they fall back
  // to their defaults although the given face held them.
  EXPECT_EQ(read.ElementGroup, 0);
  EXPECT_EQ(read.SmoothingGroup, 0);
  EXPECT_EQ(read.UnwrapSettings, nullptr);
}

TEST(PKFaceValueTest, TheFaceKeyWritesTheRecordsBytesAndItsBoxingReaderLeavesTheBoxUnchanged) {
  QvSLTypeModel model;
  PKFace face;
  face.Indexes = {1};
  face.SubmeshIndex = 1;
  const ModelValue given = ModelValue::Box(face);
  Bytes bytes;
  Formats::WireWriter writer(bytes);
  model.Serialize(FACE_KEY, given, writer);
  EXPECT_EQ(bytes, Hex("80 10 01 88 10 01"));
  // The face and its records of both families are stored in the same bytes.
  PersistentPKFace<Formats::Guid> record;
  record.Indexes = std::vector<std::int32_t>{1};
  record.SubmeshIndex = 1;
  EXPECT_EQ(Testing::WriteWith<QvSLTypeModel>(record), bytes);
  const Bytes input = Hex("80 10 07");
  struct Case {
    const char* name;
    ModelValue value;
    std::vector<int> indexes;
    int submesh;
  };
  // An empty value is read as a default face, giving {7} and submesh 0. The box holds {1}, so 7 is
  // added after it and its submesh 1 stays.
  const Case cases[] = {
      {"nothing", ModelValue(), {7}, 0},
      {"a box", given, {1, 7}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Formats::WireReader reader(input);
    const ModelValue result = model.Deserialize(FACE_KEY, c.value, reader);
    ASSERT_NE(result.Unbox<PKFace>(), nullptr);
    EXPECT_EQ(result.Unbox<PKFace>()->Indexes, c.indexes);
    EXPECT_EQ(result.Unbox<PKFace>()->SubmeshIndex, c.submesh);
  }
  // The second result held {1, 7}, so the reader must have merged into a face of its own, not into
  // the one boxed here.
  EXPECT_EQ(given.Unbox<PKFace>()->Indexes, (std::vector<int>{1}));
}

}  // namespace
}  // namespace Arbelt::QvSL
