/*
 * Pins the wire form of single records by comparing what is written with literal protobuf-style
 * bytes, then reading those bytes back. Records with subtypes go through a reference or pointer to
 * their root class, so the subtype field is written from the object's real class and the read has
 * to rebuild that class. The failing cases show when a refusal comes: a read throws on sibling
 * subtypes and on a misplaced packed block, while a failing write throws after part of the output
 * is already in the buffer.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <typeinfo>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/formats/Guid.h"
#include "platform/formats/WireDataException.h"
#include "platform/formats/WireReader.h"
#include "platform/formats/WireWriter.h"
#include "serializer/QvSLTypeModel.h"
#include "serializer/tests/QvSLRecordBytes.h"
#include "serializer/tests/RecordBytes.h"

namespace Arbelt::QvSL {
namespace {

using Testing::Bytes;
using Testing::Write;
using Testing::Read;
using Id = std::int64_t;

// The tag 85 10 is the varint 2053 = 256 × 8 + 5, so x is field 256 as a 32-bit float, and 00 00
// 80 3F is 1.0 in little-endian order. -0.0f compares equal to zero and is left out like y, so its
// sign is lost; a vector of zeros takes no bytes at all.
TEST(RecordRoundTripTest, AVectorWritesItsNonZeroComponentsAsFloatsAndReadsBack) {
  PersistentVector3<Id> vector;
  vector.x = 1.0f;
  vector.z = -0.0f;
  const Bytes bytes = Write(vector);
  EXPECT_EQ(bytes, (Bytes{0x85, 0x10, 0x00, 0x00, 0x80, 0x3F}));
  auto back = Read<PersistentVector3<Id>>(bytes);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->x, 1.0f);
  EXPECT_EQ(back->y, 0.0f);
  EXPECT_TRUE(Write(PersistentVector3<Id>()).empty());
}

TEST(RecordRoundTripTest, AnIntArrayWritesEveryElementAndReadsPackedAndSeparatedRunsAlike) {
  IntArray array;
  array.Array = std::vector<std::int32_t>{0, 1, -1};
  const Bytes bytes = Write(array);
  // Each element gets its own tag 08, even the 0 that a lone field would leave out, so positions
  // are kept. -1 is sign-extended to 64 bits and takes ten varint bytes.
  EXPECT_EQ(bytes, (Bytes{0x08, 0x00, 0x08, 0x01, 0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}));
  EXPECT_EQ(Read<IntArray>(bytes)->Array, array.Array);
  // A packed block, then another field, then a second run: both runs append.
  const Bytes mixed{0x0A, 0x02, 0x05, 0x06, 0x10, 0x01, 0x08, 0x07};
  EXPECT_EQ(Read<IntArray>(mixed)->Array, (std::vector<std::int32_t>{5, 6, 7}));
  // A packed block directly after unpacked elements of the member is the next element of the run: refused.
  EXPECT_THROW(Read<IntArray>(Bytes{0x08, 0x01, 0x0A, 0x01, 0x02}), Formats::WireDataException);
  // Empty input is a record with default fields, not a null result.
  EXPECT_NE(Read<IntArray>(Bytes{}), nullptr);
}

TEST(RecordRoundTripTest, ABlendShapeFrameCarriesItsEngineVectorsAsSubItems) {
  PersistentBlendShapeFrame<Formats::Guid> frame;
  frame.Weight = 0.5f;
  frame.DeltaVertices = std::vector<VornEngine::Vector3>{{0, 0, 0}, {0, 2, 0}};
  const Bytes bytes = Write(frame);
  // The zero vector still takes an empty sub-item (12 00), so the second vector keeps index 1. In
  // that one, 8D 10 is field 257 as a float: only y = 2.0 is written.
  EXPECT_EQ(bytes, (Bytes{0x0D, 0x00, 0x00, 0x00, 0x3F, 0x12, 0x00, 0x12, 0x06, 0x8D, 0x10, 0x00, 0x00, 0x00, 0x40}));
  auto back = Read<PersistentBlendShapeFrame<Formats::Guid>>(bytes);
  EXPECT_EQ(back->Weight, 0.5f);
  ASSERT_TRUE(back->DeltaVertices);
  EXPECT_EQ(*back->DeltaVertices, *frame.DeltaVertices);
  // A list that was never set reads back as absent, not as an empty list.
  EXPECT_FALSE(back->DeltaNormals);
}

TEST(RecordRoundTripTest, ASceneObjectWritesItsSubtypeFieldFirstThenTheRootsFields) {
  PersistentSceneObject<Id> object;
  object.name = "Cube";
  object.ActiveSelf = true;
  object.layer = 5;
  const PersistentObject<Id>& asRoot = object;
  const Bytes bytes = Write(asRoot);
  // 8A 40 is field 1025, holding the five bytes of the scene-object level: ActiveSelf in field 1
  // and layer in field 256. Field numbers belong to a level, so the 0A that follows is field 1 of
  // the root, the name.
  EXPECT_EQ(bytes, (Bytes{0x8A, 0x40, 0x05, 0x08, 0x01, 0x80, 0x10, 0x05, 0x0A, 0x04, 'C', 'u', 'b', 'e'}));
  auto back = std::dynamic_pointer_cast<PersistentSceneObject<Id>>(Read<PersistentObject<Id>>(bytes));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->name, "Cube");
  EXPECT_TRUE(back->ActiveSelf);
  EXPECT_EQ(back->layer, 5);
}

TEST(RecordRoundTripTest, FieldsBeforeTheSubtypeFieldAndTheCallersRecordMergeIntoANewSubtypeRecord) {
  auto caller = std::make_shared<PersistentObject<Id>>();
  caller->hideFlags = 3;
  // name "A", then the scene-object subtype with layer 7.
  const Bytes bytes{0x0A, 0x01, 'A', 0x8A, 0x40, 0x03, 0x80, 0x10, 0x07};
  // The record handed in is a plain root object, which cannot change its class in place; the
  // result has to be taken from the return value.
  auto read = Read<PersistentObject<Id>>(bytes, caller);
  auto scene = std::dynamic_pointer_cast<PersistentSceneObject<Id>>(read);
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->name, "A");
  EXPECT_EQ(scene->hideFlags, 3);
  EXPECT_EQ(scene->layer, 7);
  // The caller's record got the fields read before the subtype field; the merge only copied it.
  EXPECT_NE(read, caller);
  const PersistentObject<Id>& callerRecord = *caller;
  EXPECT_EQ(typeid(callerRecord), typeid(PersistentObject<Id>));
  EXPECT_EQ(caller->hideFlags, 3);
}

TEST(RecordRoundTripTest, SiblingSubtypesCannotBecomeOneAnother) {
  // A scene object, then the component subtype field.
  const Bytes twoSiblings{0x8A, 0x40, 0x00, 0xAA, 0x40, 0x00};
  EXPECT_THROW(Read<PersistentObject<Id>>(twoSiblings), Formats::WireDataException);
  // The refusal is the same when the other subtype comes from the record handed in and not from an
  // earlier field.
  auto component = std::make_shared<PersistentComponent<Id>>();
  EXPECT_THROW(Read<PersistentObject<Id>>(Bytes{0x8A, 0x40, 0x00}, component), Formats::WireDataException);
}

// Its base is known to the model, this class is not.
struct UnlistedSceneObject : PersistentSceneObject<Id> {};

TEST(RecordRoundTripTest, AnUnlistedSubclassFailsAfterTheEnclosingHeaders) {
  UnlistedSceneObject object;
  Bytes bytes;
  Formats::WireWriter writer(bytes);
  try {
    QvSLTypeModel::Write(static_cast<const PersistentObject<Id>&>(object), writer);
    FAIL() << "written";
  } catch (const VornEngine::InvalidOperationException& e) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix check.
    EXPECT_EQ(std::string(e.what()).rfind("Unexpected sub-type: ", 0), 0u) << e.what();
    EXPECT_NE(std::string(e.what()).find("UnlistedSceneObject"), std::string::npos) << e.what();
  }
  // The scene-object header with length 0 was written before the throw: after a failed write the
  // buffer holds partial output.
  EXPECT_EQ(bytes, (Bytes{0x8A, 0x40, 0x00}));
}

TEST(RecordRoundTripTest, AnEventKeepsItsListenerCallsAndItsKind) {
  PersistentButtonNestedButtonClickedEvent<Id> click;
  auto call = std::make_shared<PersistentPersistentCall<Id>>();
  call->m_MethodName = "OnClick";
  call->m_Target = 42;
  call->m_Arguments = std::make_shared<PersistentArgumentCache<Id>>();
  call->m_Arguments->m_IntArgument = 2;
  click.m_calls = std::vector<std::shared_ptr<PersistentPersistentCall<Id>>>{nullptr, call};
  const Bytes bytes = Write(static_cast<const PersistentVornEventBase<Id>&>(click));
  auto back = std::dynamic_pointer_cast<PersistentButtonNestedButtonClickedEvent<Id>>(
      Read<PersistentVornEventBase<Id>>(bytes));
  ASSERT_NE(back, nullptr);
  ASSERT_TRUE(back->m_calls);
  // The null call in front was dropped on writing, so the real call moved from index 1 to 0.
  ASSERT_EQ(back->m_calls->size(), 1u);
  EXPECT_EQ((*back->m_calls)[0]->m_MethodName, "OnClick");
  EXPECT_EQ((*back->m_calls)[0]->m_Target, 42);
  EXPECT_EQ((*back->m_calls)[0]->m_Arguments->m_IntArgument, 2);
}

TEST(RecordRoundTripTest, AReadDescriptorTreeGetsEveryParentBackComponentsFirst) {
  using Descriptor = PersistentDescriptor<Id>;
  auto root = std::make_shared<Descriptor>(Formats::Guid(), 1, "root");
  auto child = std::make_shared<Descriptor>(Formats::Guid(), 2, "child");
  auto grandchild = std::make_shared<Descriptor>(Formats::Guid(), 3, "grandchild");
  auto component = std::make_shared<Descriptor>(Formats::Guid(), 4, std::nullopt);
  // No Parent is set by hand in this tree; those checked below come from the read.
  child->Children = std::vector<std::shared_ptr<Descriptor>>{grandchild};
  root->Children = std::vector<std::shared_ptr<Descriptor>>{child};
  root->Components = std::vector<std::shared_ptr<Descriptor>>{component};
  auto back = Read<Descriptor>(Write(*root));
  EXPECT_TRUE(back->Parent.expired());
  const auto& readChild = (*back->Children)[0];
  EXPECT_EQ(readChild->Parent.lock(), back);
  EXPECT_EQ((*back->Components)[0]->Parent.lock(), back);
  EXPECT_EQ((*readChild->Children)[0]->Parent.lock(), readChild);
  EXPECT_EQ((*readChild->Children)[0]->PersistentID, 3);
  EXPECT_EQ(readChild->Name, "child");
}

}  // namespace
}  // namespace Arbelt::QvSL
