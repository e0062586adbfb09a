// The hand-written copying of the mesh, material, 2D texture, sprite and audio clip records, in both identifier
// families: each asset copied into its record, written and read as bytes through the object root, and written into
// a new asset; and the counts a damaged file gives, each refused before the asset changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/IOC.h"
#include "platform/engine/Color.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/LogType.h"
#include "platform/engine/Object.h"
#include "platform/formats/BinaryReader.h"
#include "platform/formats/BinaryWriter.h"
#include "platform/formats/WireReader.h"
#include "platform/formats/WireWriter.h"
#include "platform/graphics/AudioClip.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "platform/reflection/TypeOf.h"
#include "project_store/RuntimeShaderProfilesAsset.h"
#include "project_store/RuntimeShaderUtil.h"
#include "project_store/tests/AssetDBFixture.h"
#include "serializer/QvSLTypeModel.h"
#include "serializer/base/BinaryReaderWriterExtensions.h"
#include "serializer/base/CustomImplementationAttribute.h"

namespace Arbelt::QvSL {
namespace {

using QvCommon::IOC;
using VornEngine::Color;
using VornEngine::Mesh;
using VornEngine::MeshTopology;
using VornEngine::Object;
using VornEngine::Texture2D;
using VornEngine::TextureFormat;
using VornEngine::Vector2;
using VornEngine::Vector3;
using VornEngine::Vector4;

// Records look up the identifiers of other assets through the registered IAssetDB<TID>, so the
// fixture's db has to be in IOC before a test copies a record and stay there until its end.
// Objects a test makes are handed to Keep, which leaves their destruction to TearDown.
template <class TID>
class AssetCopyTest : public TestIds::AssetDBFixture<TID> {
 protected:
  void SetUp() override {
    TestIds::AssetDBFixture<TID>::SetUp();
    IOC::Register<IAssetDB<TID>>(&this->db);
  }
  // Runs in the reverse order of SetUp: the kept objects go first, while the db is still
  // registered, and the base fixture is torn down last.
  void TearDown() override {
    for (Object* object : made) Object::DestroyImmediate(object);
    IOC::Unregister<IAssetDB<TID>>(&this->db);
    TestIds::AssetDBFixture<TID>::TearDown();
  }
  // Returns the pointer it was given with its type unchanged, so a creating call can be wrapped in
  // place. Hand each object in once, since TearDown destroys every entry of the list.
  template <class T>
  T* Keep(T* object) {
    made.push_back(object);
    return object;
  }
  // The record as bytes through the object root and back, as the storage writes and reads it.
  template <class Record>
  std::shared_ptr<Record> ThroughBytes(const Record& record) {
    std::vector<std::uint8_t> bytes;
    Formats::WireWriter writer(bytes);
    // Written through the base class, as a reference to the object root, so the bytes themselves
    // have to say which record they hold.
    QvSLTypeModel::Write(static_cast<const PersistentObject<TID>&>(record), writer);
    Formats::WireReader reader(bytes);
    // The null pointer names the root type and gives no record to fill. The cast then checks that
    // reading made the concrete record type and not just some PersistentObject.
    auto back = std::dynamic_pointer_cast<Record>(QvSLTypeModel::Read(std::shared_ptr<PersistentObject<TID>>(), reader));
    EXPECT_NE(back, nullptr);
    return back;
  }
  // Engine objects to destroy in TearDown. A test that destroys one of them itself must also take
  // it out of this list, as the sprite test does with its sheet.
  std::vector<Object*> made;
};
using IdentifierTypes = ::testing::Types<std::int64_t, Formats::Guid>;
// Runs each TYPED_TEST of the suite twice, once with 64-bit integer identifiers and once with Guid
// ones. Test bodies therefore build identifiers with TestIds::Id<TID>(n) and do not write
// literals.
TYPED_TEST_SUITE(AssetCopyTest, IdentifierTypes);

// The flare record is the contrast: without it, an attribute reported for all record types would
// pass too.
TYPED_TEST(AssetCopyTest, TheHandWrittenRecordsCarryTheMarkerAttributeAndTheGeneratedOnesDoNot) {
  using TID = TypeParam;
  EXPECT_TRUE(Reflection::TypeOf<PersistentMesh<TID>>().template HasOwnAttribute<CustomImplementationAttribute>());
  EXPECT_TRUE(Reflection::TypeOf<PersistentSprite<TID>>().template HasOwnAttribute<CustomImplementationAttribute>());
  EXPECT_FALSE(Reflection::TypeOf<PersistentFlare<TID>>().template HasOwnAttribute<CustomImplementationAttribute>());
}

// ---- Mesh ----

// Four vertices with every channel, a triangle submesh and a quad one, skinning and blend shapes of 1 and 3 frames.
Mesh* FullMesh() {
  // The caller owns the mesh and should pass it to Keep. Several tests depend on the exact counts
  // here (4 vertices, 2 submeshes, 2 blend shapes, 4 frames), so a change has to be carried into
  // their expected numbers and into the table of damages.
  Mesh* mesh = Mesh::Create();
  mesh->SetName("Panel");
  mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  mesh->SetNormals({{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}});
  mesh->SetTangents({{1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, -1}, {1, 0, 0, 1}});
  mesh->SetColors({{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 0.5f}});
  // The channel number is part of the coordinates, so that two swapped channels show up: channel 2
  // holds (2,0), (1,2), (2,2), (0,1), while channel 3 holds (3,0), (1,3), (3,3), (0,1).
  for (int channel = 0; channel < Mesh::kUVChannelCount; ++channel) {
    const float c = static_cast<float>(channel);
    mesh->SetUVs(channel, std::vector<Vector2>{{c, 0}, {1, c}, {c, c}, {0, 1}});
  }
  // Set before the index lists, because the second list goes to submesh 1.
  mesh->SetSubMeshCount(2);
  mesh->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
  mesh->SetIndices({0, 1, 2, 3}, MeshTopology::Quads, 1);
  // The two weights add up to 1, and bone index 1 is in use, which is why two bind poses follow
  // below.
  VornEngine::BoneWeight weight;
  weight.weight0 = 0.75f;
  weight.weight1 = 0.25f;
  weight.boneIndex1 = 1;
  mesh->SetBoneWeights({weight, weight, weight, weight});
  VornEngine::Matrix4x4 pose;
  // One entry off the default makes the first pose differ from the second, so lost or exchanged
  // poses are noticed.
  pose(0, 3) = 2;
  mesh->SetBindposes({pose, VornEngine::Matrix4x4()});
  const std::vector<Vector3> up{{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
  mesh->AddBlendShapeFrame("smile", 1, up, {}, {});
  // Adds three frames in rising weight. Only the first vertex's delta is scaled, so frame 0 moves
  // it by (0, 0, 0.25) and frame 2 by (0, 0, 1). With the single "smile" frame the flat order in a
  // record is smile 1, blink 0.25, blink 0.5, blink 1.
  for (float w : {0.25f, 0.5f, 1.0f}) mesh->AddBlendShapeFrame("blink", w, {up[0] * w, up[1], up[2], up[3]}, up, {});
  mesh->SetBounds(VornEngine::Bounds({0.5f, 0.5f, 0}, {1, 1, 0}));
  return mesh;
}

// Takes the mesh through ReadFrom, the bytes and WriteTo into a blank mesh, then compares the two
// live meshes and not the records, so a loss in any of the three steps shows.
TYPED_TEST(AssetCopyTest, AMeshRoundTripsEveryChannelSubmeshAndBlendShapeFrame) {
  using TID = TypeParam;
  Mesh* saved = this->Keep(FullMesh());
  PersistentMesh<TID> record;
  record.ReadFrom(Reflection::Value(saved));
  // The frames of all shapes lie in one list: 1 of "smile" plus 3 of "blink". An ASSERT, since the
  // rest of the test means little if frames were lost on reading.
  ASSERT_EQ(record.blendShapeFrames->size(), 4u);
  Mesh* restored = this->Keep(Mesh::Create());
  this->ThroughBytes(record)->WriteTo(Reflection::Value(restored));

  EXPECT_EQ(restored->Name(), "Panel");
  EXPECT_EQ(restored->Vertices(), saved->Vertices());
  EXPECT_EQ(restored->Normals(), saved->Normals());
  EXPECT_EQ(restored->Tangents(), saved->Tangents());
  EXPECT_EQ(restored->Colors(), saved->Colors());
  for (int channel = 0; channel < Mesh::kUVChannelCount; ++channel) {
    std::vector<Vector2> want, got;
    saved->GetUVs(channel, want);
    restored->GetUVs(channel, got);
    EXPECT_EQ(got, want) << "channel " << channel;
  }
  EXPECT_EQ(restored->BoneWeights(), saved->BoneWeights());
  EXPECT_EQ(restored->Bindposes(), saved->Bindposes());
  EXPECT_EQ(restored->Bounds().center, saved->Bounds().center);
  ASSERT_EQ(restored->SubMeshCount(), 2);
  EXPECT_EQ(restored->GetTriangles(0), (std::vector<int>{0, 1, 2, 0, 2, 3}));
  // The quad submesh keeps its topology, and no indices.
  EXPECT_EQ(restored->GetTopology(1), MeshTopology::Quads);
  EXPECT_TRUE(restored->GetIndices(1).empty());
  ASSERT_EQ(restored->BlendShapeCount(), 2);
  EXPECT_EQ(restored->GetBlendShapeName(1), "blink");
  EXPECT_EQ(restored->GetBlendShapeFrameCount(0), 1);
  ASSERT_EQ(restored->GetBlendShapeFrameCount(1), 3);
  // Shape 1, frame 2 is the last entry of the flat list. Getting 1.0 here shows that the frame
  // counts cut the list at the right places.
  EXPECT_EQ(restored->GetBlendShapeFrameWeight(1, 2), 1.0f);
  std::vector<Vector3> deltas, normals, tangents;
  restored->GetBlendShapeFrameVertices(1, 0, deltas, normals, tangents);
  // The first "blink" frame has weight 0.25, and its first delta was (0, 0, 1) * 0.25.
  EXPECT_EQ(deltas[0], (Vector3{0, 0, 0.25f}));
  EXPECT_EQ(normals[3], (Vector3{0, 0, 1}));
}

// Two reduced records: one with no topology list, where each index list is taken as triangles, and
// one read from a mesh the db knows as a static resource, where nothing but the name is copied.
TYPED_TEST(AssetCopyTest, AMeshRecordWithoutTopologiesSetsTrianglesAndAStaticMeshKeepsOnlyItsName) {
  using TID = TypeParam;
  Mesh* saved = this->Keep(FullMesh());
  PersistentMesh<TID> record;
  record.ReadFrom(Reflection::Value(saved));
  // With the topologies gone, submesh 1 falls back to triangles. Its list was left empty for the
  // quads, so it is given three indices, all below the 4 vertices, to have something to restore.
  record.m_topology.reset();
  (*record.m_tris)[1]->Array = std::vector<std::int32_t>{1, 2, 3};
  Mesh* restored = this->Keep(Mesh::Create());
  record.WriteTo(Reflection::Value(restored));
  EXPECT_EQ(restored->GetTopology(1), MeshTopology::Triangles);
  EXPECT_EQ(restored->GetTriangles(1), (std::vector<int>{1, 2, 3}));

  // Registration is what turns the same mesh into a built-in one: the record above was read before
  // it and is full, the one below is read after it and holds the name alone.
  this->db.RegisterStaticResource(1, TestIds::Id<TID>(7), saved);
  PersistentMesh<TID> builtIn;
  builtIn.ReadFrom(Reflection::Value(saved));
  EXPECT_EQ(builtIn.name, "Panel");
  EXPECT_FALSE(builtIn.vertices);
  EXPECT_FALSE(builtIn.m_tris);
  EXPECT_EQ(builtIn.subMeshCount, 0);
  // Written back into the built-in mesh, it renames it and changes nothing else.
  builtIn.name = "Renamed";
  builtIn.WriteTo(Reflection::Value(saved));
  EXPECT_EQ(saved->Name(), "Renamed");
  // The record has no vertices and a submesh count of 0. Had WriteTo applied them, the mesh would
  // have lost its 4 vertices.
  EXPECT_EQ(saved->VertexCount(), 4);
}

// Damaged counts, each refused naming the member before the mesh changes.
TYPED_TEST(AssetCopyTest, AMeshRecordWithCountsThatDoNotAgreeFailsWithoutChangingTheMesh) {
  using TID = TypeParam;
  using Damage = std::function<void(PersistentMesh<TID>&)>;
  // One damage to an otherwise valid record, and the member name that the exception's message must
  // contain.
  struct Case {
    const char* member;
    Damage damage;
  };
  // Worked against FullMesh: a count of 3 meets two index lists; index 4 is past the last vertex,
  // 3; two indices make no whole triangle; nine bone weights or five uv8 entries do not fit 4
  // vertices; a frame count of 4 for "blink" asks for 1 + 4 = 5 frames where 4 exist; and weight 2
  // on flat frame 2 stands before a frame of weight 1, which breaks the rising order within
  // "blink".
  const Case cases[] = {
      {"subMeshCount", [](auto& r) { r.subMeshCount = -1; }},
      {"m_tris", [](auto& r) { r.subMeshCount = 3; }},
      {"m_tris", [](auto& r) { (*r.m_tris)[0]->Array = std::vector<std::int32_t>{0, 1, 4}; }},
      {"m_tris", [](auto& r) { (*r.m_tris)[0]->Array = std::vector<std::int32_t>{0, 1}; }},
      {"indexFormat", [](auto& r) { r.indexFormat = 7; }},
      {"m_topology", [](auto& r) { (*r.m_topology)[1] = 9; }},
      {"normals", [](auto& r) { r.normals->pop_back(); }},
      {"uv8", [](auto& r) { r.uv8->push_back({}); }},
      {"boneWeights", [](auto& r) { r.boneWeights->resize(9); }},
      {"blendShapeNames", [](auto& r) { r.blendShapeNames->pop_back(); }},
      {"blendShapeNames", [](auto& r) { (*r.blendShapeNames)[1] = "smile"; }},
      {"blendShapeFrameCount", [](auto& r) { (*r.blendShapeFrameCount)[1] = 4; }},
      {"blendShapeFrameCount", [](auto& r) { (*r.blendShapeFrameCount)[0] = -1; }},
      {"blendShapeFrames", [](auto& r) { (*r.blendShapeFrames)[2]->DeltaVertices->pop_back(); }},
      {"blendShapeFrames", [](auto& r) { (*r.blendShapeFrames)[2]->Weight = 2; }},
      {"blendShapeFrames", [](auto& r) { (*r.blendShapeFrames)[3] = nullptr; }},
  };
  Mesh* saved = this->Keep(FullMesh());
  for (const Case& c : cases) {
    // Read anew for each case, because a damage stays in the record and would otherwise hide the
    // next one.
    PersistentMesh<TID> record;
    record.ReadFrom(Reflection::Value(saved));
    c.damage(record);
    Mesh* target = this->Keep(Mesh::Create());
    target->SetName("Untouched");
    // Taken after the name is set, so that from here on an unchanged version means WriteTo did not
    // touch the mesh at all, including members the test does not compare.
    const std::uint64_t version = target->Version();
    // Caught by hand and not with EXPECT_THROW, since the message has to be searched for the
    // member's name. Any other exception type leaves the test body and fails it.
    try {
      record.WriteTo(Reflection::Value(target));
      ADD_FAILURE() << "no failure for " << c.member;
    } catch (const VornEngine::InvalidDataException& e) {
      EXPECT_NE(std::string(e.what()).find(c.member), std::string::npos) << e.what();
    }
    EXPECT_EQ(target->Version(), version) << c.member;
    EXPECT_EQ(target->Name(), "Untouched");
  }
}

// ---- The mesh's binary block ----

using Block = std::vector<std::uint8_t>;

// Spells out the expected bytes by hand, low byte first, independently of BinaryWriter: -1 becomes
// FF FF FF FF and 0x3f800000 becomes 00 00 80 3F.
Block Le(std::initializer_list<std::int32_t> words) {
  Block bytes;
  for (std::int32_t word : words) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(word >> shift));
  }
  return bytes;
}

// Collects what a callback writes. The callbacks take the writer as auto&, so the same helper
// serves single values and whole records.
template <class Write>
Block Written(Write write) {
  Block bytes;
  Formats::BinaryWriter writer(bytes);
  write(writer);
  return bytes;
}

TEST(MeshBlockEncodings, ArraysCountTheirElementsAndNullIsMinusOne) {
  using Ext = BinaryReaderWriterExtensions;
  const Ext::Array<Vector3> none;
  // A null array and an empty one must stay apart in the bytes: -1 for null, 0 for empty, with
  // nothing after either count.
  EXPECT_EQ(Written([&](auto& w) { Ext::Write(w, none); }), Le({-1}));
  EXPECT_EQ(Written([](auto& w) { Ext::Write(w, Ext::Array<Vector3>(std::vector<Vector3>{})); }), Le({0}));
  const Block two = Written([](auto& w) { Ext::Write(w, Ext::Array<Vector2>(std::vector<Vector2>{{1, 2}, {3, 4}})); });
  // A 4-byte count, then two vectors of two 4-byte floats: 2 * 2 * 4 = 16.
  EXPECT_EQ(two.size(), 4u + 16u);
  Formats::BinaryReader reader(two);
  EXPECT_EQ(Ext::ReadVector2Array(reader), (std::vector<Vector2>{{1, 2}, {3, 4}}));
  const Block minusOne = Le({-1});
  Formats::BinaryReader nullReader(minusOne);
  // Reading -1 gives back an unset array, not an empty one, so null survives the round trip.
  EXPECT_FALSE(Ext::ReadVector3Array(nullReader));

  // The bone weight is its indices, then its weights; bounds are centre then size; a matrix goes column by column.
  VornEngine::BoneWeight weight;
  weight.boneIndex0 = 7;
  weight.weight0 = 1;
  const Block boneBytes = Written([&](auto& w) { Ext::Write(w, weight); });
  // Four 4-byte indices take bytes 0 to 15, and the first weight follows at 16. 0x3f800000 is the
  // bit pattern of the float 1.
  EXPECT_EQ(Block(boneBytes.begin(), boneBytes.begin() + 20), Le({7, 0, 0, 0, 0x3f800000}));
  const Block boundsBytes = Written([](auto& w) { Ext::Write(w, VornEngine::Bounds({0, 0, 0}, {2, 0, 0})); });
  // The centre's three floats fill bytes 0 to 11, so the size starts at 12. 0x40000000 is 2.0, the
  // full size given above; half extents would have stored 1.0 here.
  EXPECT_EQ(Block(boundsBytes.begin() + 12, boundsBytes.begin() + 16), Le({0x40000000}));
  VornEngine::Matrix4x4 matrix;
  // Row 1, column 0 tells the two orders apart: going by columns it is the second float, at bytes
  // 4 to 7, while going by rows it would be the fifth, at byte 16.
  matrix(1, 0) = 1;
  const Block matrixBytes = Written([&](auto& w) { Ext::Write(w, matrix); });
  EXPECT_EQ(Block(matrixBytes.begin() + 4, matrixBytes.begin() + 8), Le({0x3f800000}));
  Formats::BinaryReader matrixReader(matrixBytes);
  EXPECT_EQ(Ext::ReadMatrix(matrixReader), matrix);
  Formats::BinaryReader weightReader(boneBytes);
  EXPECT_EQ(Ext::ReadBoneWeight(weightReader), weight);

  // A count the bytes left cannot hold is refused before an array is made.
  const Block hostile = Le({0x7fffffff, 0, 0});
  Formats::BinaryReader hostileReader(hostile);
  EXPECT_THROW(Ext::ReadMatrixArray(hostileReader), VornEngine::InvalidDataException);
}

// Builds the record by hand, without a mesh, so the bytes depend on nothing but the values set
// here and the defaults of the other members.
TYPED_TEST(AssetCopyTest, TwoSubmeshesWriteTheirCountThenTheCountedIndexLists) {
  PersistentMesh<TypeParam> record;
  record.subMeshCount = 2;
  auto first = std::make_shared<IntArray>();
  first->Array = std::vector<std::int32_t>{0, 1, 2};
  auto second = std::make_shared<IntArray>();
  second->Array = std::vector<std::int32_t>{0, 1, 2, 2, 1, 3};
  record.m_tris = std::vector<std::shared_ptr<IntArray>>{first, second};
  const Block bytes = Written([&](auto& w) { record.Serialize(w); });
  // Name (empty), hide flags, no vertices, then the submeshes.
  Block expected{0};
  // Hide flags 0 and a null vertex array, -1, come first. In the submesh part each index list has
  // its length in front: 3 before 0, 1, 2 and 6 before 0, 1, 2, 2, 1, 3. With the name's single
  // byte the expected prefix is 1 + 17 * 4 = 69 bytes.
  const Block words = Le({0, -1, 2, 2, 3, 0, 1, 2, 6, 0, 1, 2, 2, 1, 3, 0, 0});
  expected.insert(expected.end(), words.begin(), words.end());
  // Stops the test if the block is too short, since the next line takes iterators that far into
  // it. What the block holds after the prefix is not compared.
  ASSERT_GE(bytes.size(), expected.size());
  EXPECT_EQ(Block(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(expected.size())), expected);
}

// Serialize and Deserialize have to handle the same members in the same order. A member added to
// one of them alone shows here as bytes left over, a failed read or a different second writing.
TYPED_TEST(AssetCopyTest, AMeshBlockRoundTripsAllButTheBlendShapesAndATruncatedBlockFails) {
  using TID = TypeParam;
  EXPECT_FALSE(PersistentMesh<TID>().AllowStandardSerialization());
  Mesh* saved = this->Keep(FullMesh());
  PersistentMesh<TID> record;
  record.ReadFrom(Reflection::Value(saved));
  const Block bytes = Written([&](auto& w) { record.Serialize(w); });
  PersistentMesh<TID> back;
  Formats::BinaryReader reader(bytes);
  back.Deserialize(reader);
  // Deserialize must use up exactly what Serialize wrote.
  EXPECT_EQ(reader.Remaining(), 0u);
  // Writing the read record again compares each member the block carries at once, including those
  // that are not checked on the restored mesh below.
  EXPECT_EQ(Written([&](auto& w) { back.Serialize(w); }), bytes);

  Mesh* restored = this->Keep(Mesh::Create());
  back.WriteTo(Reflection::Value(restored));
  EXPECT_EQ(restored->Name(), "Panel");
  EXPECT_EQ(restored->Vertices(), saved->Vertices());
  EXPECT_EQ(restored->Tangents(), saved->Tangents());
  EXPECT_EQ(restored->Bindposes(), saved->Bindposes());
  EXPECT_EQ(restored->GetTriangles(0), saved->GetTriangles(0));
  EXPECT_EQ(restored->GetTopology(1), MeshTopology::Quads);
  std::vector<Vector2> want, got;
  saved->GetUVs(7, want);
  restored->GetUVs(7, got);
  EXPECT_EQ(got, want);
  EXPECT_EQ(restored->BlendShapeCount(), 0) << "the block has no blend shapes";

  // Cuts the block at 0, 7, 14 and so on. As 7 is odd, the cuts fall at different places inside
  // the 4-byte values as well as between them. Each cut starts with a new record, so nothing read
  // earlier can fill a gap.
  for (std::size_t length = 0; length < bytes.size(); length += 7) {
    PersistentMesh<TID> cut;
    Formats::BinaryReader truncated(std::span(bytes.data(), length));
    EXPECT_THROW(cut.Deserialize(truncated), VornEngine::Exception) << length;
  }
}

// ---- Material ----

template <class TID>
class MaterialCopyTest : public AssetCopyTest<TID> {
 protected:
  // Gives the material record a description of the shader "Standard" to read its properties by:
  // the info goes into the profiles asset, the asset into the util, and the util into IOC. The
  // base SetUp runs first, and Keep leaves the profiles asset to the base TearDown.
  void SetUp() override {
    AssetCopyTest<TID>::SetUp();
    RuntimeShaderInfo info;
    info.Name = "Standard";
    // Covers each kind of value the record deals with. There are seven entries, two of them
    // textures; the tests count on both numbers.
    const std::pair<const char*, QvShaderPropertyType> properties[] = {
        {"_Color", QvShaderPropertyType::Color},         {"_Tint", QvShaderPropertyType::Vector},
        {"_Scale", QvShaderPropertyType::Float},         {"_Glossiness", QvShaderPropertyType::Range},
        {"_MainTex", QvShaderPropertyType::TexEnv},      {"_Noise", QvShaderPropertyType::Procedural},
        {"_BumpMap", QvShaderPropertyType::TexEnv},
    };
    for (const auto& [name, type] : properties) {
      info.PropertyNames.push_back(name);
      info.PropertyTypes.push_back(type);
    }
    // Derived from the list, so the count agrees with the names and types when a property is
    // added.
    info.PropertyCount = static_cast<int>(info.PropertyNames.size());
    profiles = this->Keep(VornEngine::DataAsset::Create<RuntimeShaderProfilesAsset>());
    profiles->ShaderInfo = {info};
    util = std::make_unique<RuntimeShaderUtil>(profiles);
    IOC::Register<IRuntimeShaderUtil>(util.get());
  }
  // The util is taken out of IOC before the base TearDown destroys the profiles asset it was built
  // on.
  void TearDown() override {
    IOC::Unregister<IRuntimeShaderUtil>(util.get());
    AssetCopyTest<TID>::TearDown();
  }
  // Makes a new material on each call, so a test can call it in a loop, while the texture and its
  // registration are made once per test.
  VornEngine::Material* Painted() {
    auto* material = this->Keep(VornEngine::Material::Create(VornEngine::Shader::Find("Standard")));
    material->SetName("Paint");
    material->SetColor("_Color", Color(1, 0.5f, 0, 1));
    material->SetVector("_Tint", Vector4(1, 2, 3, 4));
    material->SetFloat("_Scale", 3);
    material->SetFloat("_Glossiness", 0.75f);
    if (albedo == nullptr) {
      albedo = this->Keep(Texture2D::Create(2, 2));
      // With identifier 5 in the db, the record can refer to the texture by identifier, and
      // loading finds this same object again.
      this->db.RegisterDynamicResource(TestIds::Id<TID>(5), albedo);
    }
    material->SetTexture("_MainTex", albedo);
    material->SetTextureOffset("_MainTex", {0.25f, 0.5f});
    // _BumpMap gets a scale but no texture: its offset and scale must travel even though there is
    // no texture to save.
    material->SetTextureScale("_BumpMap", {2, 3});
    material->EnableKeyword("_NORMALMAP");
    material->SetRenderQueue(2450);
    return material;
  }
  RuntimeShaderProfilesAsset* profiles = nullptr;
  std::unique_ptr<RuntimeShaderUtil> util;
  Texture2D* albedo = nullptr;
};
TYPED_TEST_SUITE(MaterialCopyTest, IdentifierTypes);

TYPED_TEST(MaterialCopyTest, AMaterialRestoresShaderKeywordsValuesTexturesAndQueueOntoTheDefaultMaterial) {
  using TID = TypeParam;
  PersistentMaterial<TID> record;
  record.ReadFrom(Reflection::Value(this->Painted()));
  ASSERT_EQ(record.m_propertyValues->size(), 7u);
  EXPECT_EQ(record.m_textureOffset->size(), 2u) << "one entry per texture property, a missing texture too";
  auto* restored = this->Keep(VornEngine::Material::Create(*VornEngine::Material::GetDefaultMaterial()));
  // Moves the copy to a different shader, so finding "Standard" afterwards shows that it came from
  // the record.
  restored->SetShader(VornEngine::Shader::Find("Unlit/Color"));
  this->ThroughBytes(record)->WriteTo(Reflection::Value(restored));

  EXPECT_EQ(restored->Name(), "Paint");
  EXPECT_EQ(restored->Shader(), VornEngine::Shader::Find("Standard"));
  EXPECT_TRUE(restored->IsKeywordEnabled("_NORMALMAP"));
  EXPECT_EQ(restored->GetColor("_Color"), Color(1, 0.5f, 0, 1));
  EXPECT_EQ(restored->GetVector("_Tint"), Vector4(1, 2, 3, 4));
  EXPECT_EQ(restored->GetFloat("_Scale"), 3);
  EXPECT_EQ(restored->GetFloat("_Glossiness"), 0.75f);
  EXPECT_EQ(restored->GetTexture("_MainTex"), this->albedo);
  EXPECT_EQ(restored->GetTexture("_BumpMap"), nullptr);
  EXPECT_EQ(restored->GetTextureOffset("_MainTex"), Vector2(0.25f, 0.5f));
  EXPECT_EQ(restored->GetTextureScale("_BumpMap"), Vector2(2, 3));
  EXPECT_EQ(restored->RenderQueue(), 2450);

  // The texture is a dependency both of the record and of the live material.
  GetDepsContext<TID> deps;
  // The record reports its dependencies as identifiers, whereas GetDepsFrom below reports live
  // objects, so each is checked in its own terms.
  record.GetDeps(deps);
  EXPECT_TRUE(deps.Dependencies.Contains(TestIds::Id<TID>(5)));
  GetDepsFromContext live;
  record.GetDepsFrom(Reflection::Value(restored), live);
  EXPECT_TRUE(live.Dependencies.Contains(VornEngine::Ref<Object>(this->albedo)));
}

TYPED_TEST(MaterialCopyTest, WithoutADescriptionOnlyTheShaderAndTheEngineMembersTravelAndAnUnmappedShaderGoesByName) {
  using TID = TypeParam;
  // A util without a profiles asset has no description of any shader. It is registered just for
  // ReadFrom; the fixture's util is back before WriteTo, and TearDown expects to find it there.
  RuntimeShaderUtil none(nullptr);
  IOC::Unregister<IRuntimeShaderUtil>(this->util.get());
  IOC::Register<IRuntimeShaderUtil>(&none);
  PersistentMaterial<TID> record;
  record.ReadFrom(Reflection::Value(this->Painted()));
  IOC::Unregister<IRuntimeShaderUtil>(&none);
  IOC::Register<IRuntimeShaderUtil>(this->util.get());
  EXPECT_FALSE(record.m_propertyTypes);
  // The record holds the queue twice: m_renderQueue is filled together with the described
  // properties and stays 0 here, while renderQueue comes with the engine's members. WriteTo must
  // not let the 0 win.
  EXPECT_EQ(record.m_renderQueue, 0);
  EXPECT_EQ(record.renderQueue, 2450);
  EXPECT_TRUE(this->db.IsNullID(record.shader)) << "the shader is no project asset";
  EXPECT_EQ(record.m_shaderName, "Standard");

  auto* restored = this->Keep(VornEngine::Material::Create(VornEngine::Shader::Find("Unlit/Color")));
  // The painted material had 3 for _Scale. A 9 after loading shows that the value was neither
  // saved nor reset by the change of shader.
  restored->SetFloat("_Scale", 9);
  this->ThroughBytes(record)->WriteTo(Reflection::Value(restored));
  EXPECT_EQ(restored->Shader(), VornEngine::Shader::Find("Standard"));
  EXPECT_EQ(restored->GetFloat("_Scale"), 9) << "the new material's values stay";
  EXPECT_EQ(restored->RenderQueue(), 2450) << "the saved queue, not the unfilled 0";
  EXPECT_TRUE(restored->IsKeywordEnabled("_NORMALMAP")) << "through the engine's keyword list";
}

TYPED_TEST(MaterialCopyTest, PropertyArraysThatDoNotLineUpFailWithoutChangingTheMaterial) {
  using TID = TypeParam;
  using Damage = std::function<void(PersistentMaterial<TID>&)>;
  // The arrays run side by side, one entry per property or per texture property. The damages leave
  // six names for seven properties, no values at all, and a scale list one entry short.
  const std::pair<const char*, Damage> cases[] = {
      {"m_propertyNames", [](auto& r) { r.m_propertyNames->pop_back(); }},
      {"m_propertyValues", [](auto& r) { r.m_propertyValues.reset(); }},
      {"m_textureScale", [](auto& r) { r.m_textureScale->pop_back(); }},
  };
  for (const auto& [member, damage] : cases) {
    PersistentMaterial<TID> record;
    record.ReadFrom(Reflection::Value(this->Painted()));
    damage(record);
    auto* target = this->Keep(VornEngine::Material::Create(VornEngine::Shader::Find("Unlit/Color")));
    target->SetName("Untouched");
    try {
      record.WriteTo(Reflection::Value(target));
      ADD_FAILURE() << "no failure for " << member;
    } catch (const VornEngine::InvalidDataException& e) {
      EXPECT_NE(std::string(e.what()).find(member), std::string::npos) << e.what();
    }
    // Name and shader are both compared, so the arrays have to be checked before either of them is
    // written.
    EXPECT_EQ(target->Name(), "Untouched");
    EXPECT_EQ(target->Shader(), VornEngine::Shader::Find("Unlit/Color"));
  }
}

// ---- 2D texture ----

TYPED_TEST(AssetCopyTest, ATextureIsEncodedAsItIsOrThroughAReadableCopyAndComesBackAsAnImage) {
  using TID = TypeParam;
  struct Case {
    TextureFormat format;
    bool makeUnreadable;
    bool jpeg;
  };
  // The format decides the encoding: RGB24 has no alpha and goes to JPEG, the others to PNG. DXT5
  // is block-compressed and the last texture gives up its pixels in Apply, so these two need the
  // readable copy.
  const Case cases[] = {
      {TextureFormat::ARGB32, false, false},
      {TextureFormat::RGB24, false, true},
      {TextureFormat::DXT5, false, false},
      {TextureFormat::RGBA32, true, false},
  };
  for (const Case& c : cases) {
    Texture2D* saved = this->Keep(Texture2D::Create(4, 2, c.format, true));
    // DXT5 stores compressed blocks and not single pixels, so no pixel is set for it, and none is
    // compared below.
    if (c.format != TextureFormat::DXT5) saved->SetPixel(1, 1, Color(1, 0, 0, 1));
    saved->Apply(true, c.makeUnreadable);
    PersistentTexture2D<TID> record;
    record.ReadFrom(Reflection::Value(saved));
    ASSERT_TRUE(record.m_bytes && record.m_bytes->size() > 3);
    // True even for the texture made unreadable above: the member tells that an image could be
    // encoded, not how the source texture was set.
    EXPECT_TRUE(record.m_isReadable);
    EXPECT_TRUE(record.m_mipChain);
    // PNG starts 89 'P', JPEG FF D8.
    EXPECT_EQ((*record.m_bytes)[0], c.jpeg ? 0xFF : 0x89) << static_cast<int>(c.format);

    auto back = this->ThroughBytes(record);
    EXPECT_TRUE(back->CanInstantiate(&Reflection::TypeOf<Texture2D>()));
    Reflection::Value made = back->Instantiate(&Reflection::TypeOf<Texture2D>());
    auto* restored = this->Keep(made.template ReferenceAs<Texture2D>());
    EXPECT_EQ(restored->Width(), 1);
    EXPECT_EQ(restored->Format(), TextureFormat::ARGB32);
    back->WriteTo(made);
    EXPECT_EQ(restored->Width(), 4);
    EXPECT_EQ(restored->Height(), 2);
    EXPECT_GT(restored->MipmapCount(), 1);
    // JPEG is lossy, so an exact colour is expected from PNG alone.
    if (!c.jpeg && c.format != TextureFormat::DXT5) {
      EXPECT_EQ(restored->GetPixel(1, 1), Color(1, 0, 0, 1));
    }
  }
}

TYPED_TEST(AssetCopyTest, ATextureThatCannotBeEncodedIsKeptEmptyAndADamagedImageFailsItsLoad) {
  using TID = TypeParam;
  // A texture of no size has no image to encode.
  auto* empty = this->Keep(VornEngine::DataAsset::Create<Texture2D>());
  PersistentTexture2D<TID> record;
  record.ReadFrom(Reflection::Value(empty));
  EXPECT_FALSE(record.m_isReadable);
  // The array is present but empty, not null, and the failure is reported by one logged error and
  // no exception.
  EXPECT_TRUE(record.m_bytes && record.m_bytes->empty());
  EXPECT_EQ(this->TakeAllLogs(VornEngine::LogType::Error), 1);

  PersistentTexture2D<TID> damaged;
  damaged.name = "Broken";
  damaged.m_isReadable = true;
  // The first four bytes match the PNG signature and the rest do not, so the data looks like an
  // image at first and fails when decoded.
  damaged.m_bytes = std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', 1, 2, 3};
  Texture2D* target = this->Keep(Texture2D::Create(3, 3));
  target->SetName("Untouched");
  EXPECT_THROW(damaged.WriteTo(Reflection::Value(target)), VornEngine::InvalidDataException);
  this->TakeAllLogs(VornEngine::LogType::Warning);
  EXPECT_EQ(target->Width(), 3);
  // The record's own name is "Broken". Its absence here shows that the image is decoded before the
  // name or anything else is written.
  EXPECT_EQ(target->Name(), "Untouched");
}

// ---- Sprite ----

TYPED_TEST(AssetCopyTest, ASpriteCarriesAnUnmappedTextureInsideAndAMappedOneByIdentifier) {
  using TID = TypeParam;
  // Not registered in the db, so it has no identifier and the sprite's record has to take the
  // whole texture along.
  Texture2D* sheet = this->Keep(Texture2D::Create(8, 4));
  sheet->SetName("Sheet");
  sheet->SetPixel(5, 1, Color(0, 1, 0, 1));
  sheet->Apply();
  // The right half of the 8 x 4 sheet. The green pixel at (5, 1) lies inside it and serves to
  // recognise the texture later.
  auto* sprite = this->Keep(VornEngine::Sprite::Create(sheet, VornEngine::Rect(4, 0, 4, 4), {0.5f, 0.25f}));
  sprite->SetName("Leaf");

  PersistentSprite<TID> inlined;
  inlined.ReadFrom(Reflection::Value(sprite));
  EXPECT_TRUE(this->db.IsNullID(inlined.m_texture));
  ASSERT_NE(inlined.m_persistentTexture, nullptr);
  Object::DestroyImmediate(sheet);
  // The sheet is already destroyed; left in the list, it would be destroyed a second time in
  // TearDown.
  this->made.erase(std::find(this->made.begin(), this->made.end(), sheet));
  // Made again without the texture asset: the texture comes from the record.
  auto back = this->ThroughBytes(inlined);
  ASSERT_TRUE(back->CanInstantiate(&Reflection::TypeOf<VornEngine::Sprite>()));
  auto* remade = this->Keep(back->Instantiate(nullptr).template ReferenceAs<VornEngine::Sprite>());
  ASSERT_NE(remade, nullptr);
  back->WriteTo(Reflection::Value(remade));
  EXPECT_EQ(remade->Name(), "Leaf");
  EXPECT_EQ(remade->Rect().x, 4);
  EXPECT_EQ(remade->Pivot(), sprite->Pivot());
  ASSERT_NE(remade->Texture(), nullptr);
  // Instantiate made this texture along with the sprite, so the test has to hand it over for
  // destruction as well.
  this->Keep(remade->Texture());
  EXPECT_EQ(remade->Texture()->Name(), "Sheet");
  EXPECT_EQ(remade->Texture()->GetPixel(5, 1), Color(0, 1, 0, 1));

  Texture2D* shared = this->Keep(Texture2D::Create(8, 4));
  this->db.RegisterDynamicResource(TestIds::Id<TID>(6), shared);
  auto* mapped = this->Keep(VornEngine::Sprite::Create(shared, VornEngine::Rect(0, 0, 8, 4), {0, 0}));
  PersistentSprite<TID> byId;
  byId.ReadFrom(Reflection::Value(mapped));
  EXPECT_EQ(byId.m_texture, TestIds::Id<TID>(6));
  EXPECT_EQ(byId.m_persistentTexture, nullptr);
  GetDepsContext<TID> deps;
  byId.GetDeps(deps);
  EXPECT_TRUE(deps.Dependencies.Contains(TestIds::Id<TID>(6)));
  auto* fromId = this->Keep(byId.Instantiate(nullptr).template ReferenceAs<VornEngine::Sprite>());
  // The very same object as the registered one, not a copy of it.
  EXPECT_EQ(fromId->Texture(), shared);

  byId.m_texture = TestIds::Id<TID>(40);  // no live texture
  // An identifier that finds no texture gives an empty value and no exception, so callers must
  // test the result before using it.
  EXPECT_TRUE(byId.Instantiate(nullptr).IsEmpty());
}

// ---- Audio clip ----

TYPED_TEST(AssetCopyTest, AClipsSamplesRoundTripAndDamagedCountsAreRefused) {
  using TID = TypeParam;
  // Three samples in each of two channels, so SetData takes 3 * 2 = 6 floats.
  auto* clip = this->Keep(VornEngine::AudioClip::Create("Beep", 3, 2, 8000, false));
  clip->SetData({0.1f, -0.1f, 0.2f, -0.2f, 0.3f, -0.3f}, 0);
  PersistentAudioClip<TID> record;
  record.ReadFrom(Reflection::Value(clip));
  auto back = this->ThroughBytes(record);
  EXPECT_FALSE(back->CanInstantiate(&Reflection::TypeOf<Texture2D>()));
  ASSERT_TRUE(back->CanInstantiate(&Reflection::TypeOf<VornEngine::AudioClip>()));
  auto* restored = this->Keep(back->Instantiate(nullptr).template ReferenceAs<VornEngine::AudioClip>());
  back->WriteTo(Reflection::Value(restored));
  EXPECT_EQ(restored->Name(), "Beep");
  EXPECT_EQ(restored->Channels(), 2);
  EXPECT_EQ(restored->Frequency(), 8000);
  std::vector<float> samples(6);
  restored->GetData(samples, 0);
  EXPECT_EQ(samples, (std::vector<float>{0.1f, -0.1f, 0.2f, -0.2f, 0.3f, -0.3f}));

  // The record holds 6 floats. 4 * 2 asks for 8. 0x7fffffff squared is 4611686014132420609, whose
  // low 32 bits are just 1, so the product must be formed in 64 bits to be refused. -3 and the 0
  // channels are out of range in themselves.
  const std::pair<std::int32_t, std::int32_t> damaged[] = {{4, 2}, {0x7fffffff, 0x7fffffff}, {-3, 2}, {3, 0}};
  for (const auto& [length, channels] : damaged) {
    PersistentAudioClip<TID> bad = *back;
    bad.m_lengthSamples = length;
    bad.m_channels = channels;
    EXPECT_THROW(bad.Instantiate(nullptr), VornEngine::InvalidDataException) << length << " x " << channels;
    // WriteTo has to check the counts itself, as it can be called on a clip that Instantiate did
    // not make.
    EXPECT_THROW(bad.WriteTo(Reflection::Value(restored)), VornEngine::InvalidDataException);
  }
  restored->GetData(samples, 0);
  // Read from the clip again after four refused writes: the last sample is still there.
  EXPECT_EQ(samples[5], -0.3f);

  // As with the mesh, a clip registered as a static resource saves its name alone; the sample data
  // and the separate m_name stay unset.
  this->db.RegisterStaticResource(1, TestIds::Id<TID>(8), clip);
  PersistentAudioClip<TID> builtIn;
  builtIn.ReadFrom(Reflection::Value(clip));
  EXPECT_EQ(builtIn.name, "Beep");
  EXPECT_FALSE(builtIn.m_data);
  EXPECT_FALSE(builtIn.m_name);
}

}  // namespace
}  // namespace Arbelt::QvSL
