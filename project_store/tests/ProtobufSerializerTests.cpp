#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <typeindex>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/engine/LogType.h"
#include "platform/engine/Vector3.h"
#include "platform/formats/Guid.h"
#include "platform/formats/WireDataException.h"
#include "platform/reflection/TypeOf.h"
#include "project_store/AssetItem.h"
#include "project_store/NilContainer.h"
#include "project_store/PersistentRuntimeTextAsset.h"
#include "project_store/ProjectInfo.h"
#include "project_store/ProjectItem.h"
#include "project_store/ProtobufSerializer.h"
#include "serializer/base/List.h"
#include "serializer/base/PersistentColor.h"
#include "serializer/base/PersistentDescriptor.h"
#include "serializer/base/PersistentParticleSystem.h"
#include "serializer/base/PersistentSceneObject.h"
#include "serializer/base/PrimitiveContract.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvSL {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Formats::Guid;
using Reflection::TypeOf;
using VornEngine::Vector3;
using Id = std::int64_t;

Guid CountingGuid() {
  std::array<std::uint8_t, 16> bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i);
  return Guid::FromBytes(bytes);
}

std::shared_ptr<ProjectItem> Folder(std::int64_t itemID) {
  auto folder = std::make_shared<ProjectItem>();
  folder->m_itemID = itemID;
  return folder;
}

// Whether the call throws E with a message holding the text.
template <class E, class F>
::testing::AssertionResult ThrowsWith(F call, const std::string& text) {
  try {
    call();
  } catch (const E& e) {
    if (std::string(e.what()).find(text) != std::string::npos) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "message: " << e.what();
  } catch (const std::exception& e) {
    return ::testing::AssertionFailure() << "another failure: " << e.what();
  }
  return ::testing::AssertionFailure() << "nothing thrown";
}

class ProtobufSerializerTest : public Tavrin::Testing::EngineTest {
 protected:
  ProtobufSerializer front;
};

struct RoundTrip {
  const char* name;
  ModelValue value;
  const Reflection::TypeInfo& type;
  Bytes bytes;
  std::type_index readAs;
};

TEST_F(ProtobufSerializerTest, RecordsItemsListsAndBoxesWriteTheirRecordBytesAndReadBackAsTheClassTheBytesName) {
  auto guidAsset = std::make_shared<AssetItem<Guid>>();
  guidAsset->ID = CountingGuid();
  guidAsset->m_customDataOffset = 0;
  guidAsset->m_itemID = 7;
  auto sceneObject = std::make_shared<PersistentSceneObject<Id>>();
  sceneObject->name = "Cube";
  sceneObject->ActiveSelf = true;
  sceneObject->layer = 5;
  const std::vector<RoundTrip> cases = {
      {"a new 64-bit asset", ModelValue::Of(std::make_shared<AssetItem<Id>>()), TypeOf<AssetItem<Id>>(),
       {0xA2, 0x40, 0x0B, 0x30, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}, typeid(AssetItem<Id>)},
      {"a Guid asset read as an item", ModelValue::Of(guidAsset), TypeOf<ProjectItem>(),
       {0x9A, 0x40, 0x16, 0x12, 0x12, 0x09, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x11, 0x08, 0x09, 0x0A,
        0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x30, 0x00, 0x10, 0x07},
       typeid(AssetItem<Guid>)},
      {"a new project", ModelValue::Of(std::make_shared<ProjectInfo>()), TypeOf<ProjectInfo>(),
       {0x10, 0x01, 0x22, 0x07, '3', '.', '5', '.', '3', '.', '0'}, typeid(ProjectInfo)},
      {"a scene object read as an object", ModelValue::Of(sceneObject), TypeOf<PersistentObject<Id>>(),
       {0x8A, 0x40, 0x05, 0x08, 0x01, 0x80, 0x10, 0x05, 0x0A, 0x04, 'C', 'u', 'b', 'e'},
       typeid(PersistentSceneObject<Id>)},
      {"an int contract read as a contract", ModelValue::Of(PrimitiveContract<>::Create<std::int32_t>(300)),
       TypeOf<PrimitiveContract<>>(), {0xCA, 0x01, 0x03, 0x08, 0xAC, 0x02}, typeid(PrimitiveContract<std::int32_t>)},
      {"a list of ints", ModelValue::Of(std::make_shared<List<std::int32_t>>(List<std::int32_t>{1, 2, 3})),
       TypeOf<List<std::int32_t>>(), {0x08, 0x01, 0x08, 0x02, 0x08, 0x03}, typeid(List<std::int32_t>)},
      {"a boxed vector", ModelValue::Box(Vector3{1, 2, 3}), TypeOf<Vector3>(),
       {0x85, 0x10, 0x00, 0x00, 0x80, 0x3F, 0x8D, 0x10, 0x00, 0x00, 0x00, 0x40, 0x95, 0x10, 0x00, 0x00, 0x40, 0x40},
       typeid(Vector3)},
  };
  for (const RoundTrip& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(front.Serialize(c.value, c.type), c.bytes);
    const ModelValue read = front.DeserializeBytes(c.bytes, c.type);
    EXPECT_EQ(read.Type(), c.readAs);
    EXPECT_EQ(front.Serialize(read, c.type), c.bytes);
    EXPECT_EQ(front.Deserialize(c.bytes, &c.type).Type(), c.readAs);
    EXPECT_EQ(front.DeepClone(c.value, c.type).Type(), c.readAs);
  }
}

TEST_F(ProtobufSerializerTest, FieldsAreMatchedByNumberOnly) {
  const Bytes bytes = Serialize(front, Folder(5));
  const auto folder = Deserialize<std::shared_ptr<ProjectItem>>(front, bytes);
  ASSERT_NE(folder, nullptr);
  const ProjectItem& item = *folder;
  EXPECT_EQ(typeid(item), typeid(ProjectItem));
  EXPECT_EQ(folder->ItemID(), 5);
  EXPECT_EQ(DeserializeBytes<std::shared_ptr<ProjectInfo>>(front, bytes)->AssetIdentifier, 5);
  // Read into an existing record: the model's merge fills the caller's record and returns it.
  auto existing = std::make_shared<ProjectInfo>();
  existing->AssetIdentifier = 9;
  existing->Version = "1.0";
  EXPECT_EQ(DeserializeInto(front, bytes, existing), existing);
  EXPECT_EQ(existing->AssetIdentifier, 5);
  EXPECT_EQ(existing->Version, "1.0");
  // An empty record gives no bytes.
  EXPECT_TRUE(Serialize(front, std::make_shared<ProjectItem>()).empty());
  EXPECT_EQ(DeepClone(front, Vector3{1, 2, 3}), (Vector3{1, 2, 3}));
}

TEST_F(ProtobufSerializerTest, ALengthLimitedReadStopsAfterItsBytesAndLeavesTheRestForTheNextRecord) {
  Bytes stream = Serialize(front, Folder(5));
  const auto length = static_cast<std::int64_t>(stream.size());
  Serialize(front, std::make_shared<ProjectInfo>(), stream);
  const auto item = front.Deserialize(stream, &TypeOf<ProjectItem>(), length).As<ProjectItem>();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->ItemID(), 5);
  const auto rest = std::span<const std::uint8_t>(stream).subspan(static_cast<std::size_t>(length));
  const auto project = front.Deserialize(rest, &TypeOf<ProjectInfo>(), 0).As<ProjectInfo>();
  ASSERT_NE(project, nullptr);
  EXPECT_EQ(Serialize(front, project), Serialize(front, std::make_shared<ProjectInfo>()));
  // Zero and below read to the end: the project's fields then reach the item as unknown numbers or its own.
  EXPECT_EQ(front.Deserialize(rest, &TypeOf<ProjectInfo>(), -1).As<ProjectInfo>()->Version, project->Version);
}

TEST_F(ProtobufSerializerTest, ADeepCloneOfADescriptorTreeIsANewTreeWithEveryParentSet) {
  auto root = std::make_shared<PersistentDescriptor<Id>>(Guid(), 1, "root");
  auto child = std::make_shared<PersistentDescriptor<Id>>(Guid(), 2, "child");
  auto component = std::make_shared<PersistentDescriptor<Id>>(Guid(), 3, "component");
  child->Components.emplace({component});
  root->Children.emplace({child});
  const auto clone = DeepClone(front, root);
  ASSERT_NE(clone, nullptr);
  EXPECT_NE(clone, root);
  ASSERT_TRUE(clone->Children && clone->Children->size() == 1);
  const auto& clonedChild = clone->Children->front();
  EXPECT_NE(clonedChild, child);
  EXPECT_EQ(clonedChild->Name, "child");
  EXPECT_EQ(clonedChild->Parent.lock(), clone);
  ASSERT_TRUE(clonedChild->Components && clonedChild->Components->size() == 1);
  EXPECT_EQ(clonedChild->Components->front()->PersistentID, 3);
  EXPECT_EQ(clonedChild->Components->front()->Parent.lock(), clonedChild);
}

struct UnlistedSceneObject : PersistentSceneObject<Id> {};

TEST_F(ProtobufSerializerTest, ATypeWithoutALayoutIsRefusedByNameBeforeAnythingIsWrittenOrRead) {
  const Bytes before{0xAB, 0xCD};
  Bytes stream = before;
  EXPECT_TRUE(ThrowsWith<VornEngine::InvalidOperationException>(
      [&] {
        front.Serialize(ModelValue::Of(std::make_shared<PersistentRuntimeTextAsset<Id>>()),
                        TypeOf<PersistentRuntimeTextAsset<Id>>(), stream);
      },
      "Arbelt.QvSL.PersistentRuntimeTextAsset<Int64> has no stored layout"));
  EXPECT_TRUE(ThrowsWith<VornEngine::InvalidOperationException>(
      [&] { front.Serialize(ModelValue::Of(std::make_shared<UnlistedSceneObject>()), TypeOf<PersistentObject<Id>>(), stream); },
      "UnlistedSceneObject has no stored layout"));
  EXPECT_EQ(stream, before);
  EXPECT_TRUE(ThrowsWith<VornEngine::InvalidOperationException>(
      [&] { front.DeserializeBytes(Bytes{}, TypeOf<NilContainer>()); },
      "Arbelt.QvSL.NilContainer has no stored layout"));
  EXPECT_THROW(Deserialize<std::shared_ptr<PersistentRuntimeTextAsset<Id>>>(front, Bytes{}),
               VornEngine::InvalidOperationException);
}

TEST_F(ProtobufSerializerTest, AFailedWriteLeavesTheCallersStreamAsItWas) {
  const Bytes before{0x01, 0x02, 0x03};
  Bytes stream = before;
  // The first colour is written before the absent second one fails.
  auto colour = std::make_shared<PersistentColor<Id>>();
  colour->r = 1;
  const auto colours = std::make_shared<List<PersistentColor<Id>>>(List<PersistentColor<Id>>{colour, nullptr});
  EXPECT_THROW(front.Serialize(ModelValue::Of(colours), TypeOf<List<PersistentColor<Id>>>(), stream),
               VornEngine::NullReferenceException);
  EXPECT_EQ(stream, before);
  // A nested record of an unlisted subclass fails deep inside the object record's subtype fields.
  struct UnlistedMainModule : PersistentParticleSystemNestedMainModule<Id> {};
  const auto particles = std::make_shared<PersistentParticleSystem<Id>>();
  particles->m_mainModule = std::make_shared<UnlistedMainModule>();
  EXPECT_THROW(Serialize(front, std::shared_ptr<PersistentObject<Id>>(particles), stream),
               VornEngine::InvalidOperationException);
  EXPECT_EQ(stream, before);
}

TEST_F(ProtobufSerializerTest, BadArgumentsAndBadBytesAreRefused) {
  const Bytes bytes = Serialize(front, Folder(5));
  EXPECT_THROW(front.Deserialize(bytes, nullptr), VornEngine::ArgumentNullException);
  EXPECT_THROW(front.Deserialize(bytes, nullptr, 1), VornEngine::ArgumentNullException);
  const auto length = static_cast<std::int64_t>(bytes.size());
  EXPECT_TRUE(ThrowsWith<VornEngine::EndOfStreamException>(
      [&] { front.Deserialize(bytes, &TypeOf<ProjectItem>(), length + 1); },
      std::to_string(length + 1) + " bytes was asked for; the stream holds " + std::to_string(length)));
  EXPECT_THROW(front.Deserialize(bytes, &TypeOf<ProjectItem>(), std::int64_t{1} << 31),
               VornEngine::ArgumentOutOfRangeException);
  // Cut inside its subtype field: the reader's failure reaches the caller.
  const Bytes asset = Serialize(front, std::shared_ptr<ProjectItem>(std::make_shared<AssetItem<Id>>()));
  EXPECT_THROW(front.Deserialize(asset, &TypeOf<ProjectItem>(), 4), Formats::WireDataException);
  // The typed templates check the class read.
  EXPECT_THROW(Deserialize<std::shared_ptr<AssetItem<Id>>>(front, bytes), VornEngine::InvalidCastException);
}

TEST_F(ProtobufSerializerTest, WithoutARegisteredModelTheErrorIsLoggedOnceAndEveryCallFails) {
  ProtobufSerializer::ModelLookup nothing("Tests.NoRecordModel");
  ProtobufSerializer missing(nothing);
  EXPECT_TRUE(ThrowsWith<VornEngine::InvalidOperationException>(
      [&] { missing.Serialize(ModelValue::Of(Folder(5)), TypeOf<ProjectItem>()); }, "No record model is registered"));
  Bytes stream{0x01};
  EXPECT_THROW(missing.Serialize(ModelValue::Of(Folder(5)), TypeOf<ProjectItem>(), stream),
               VornEngine::InvalidOperationException);
  EXPECT_EQ(stream, Bytes{0x01});
  EXPECT_THROW(missing.DeserializeBytes(Bytes{}, TypeOf<ProjectItem>()), VornEngine::InvalidOperationException);
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Error, ProtobufSerializer::MISSING_MODEL_MESSAGE));
  EXPECT_FALSE(TakeLog(VornEngine::LogType::Error, ProtobufSerializer::MISSING_MODEL_MESSAGE));
}

TEST_F(ProtobufSerializerTest, TwoThreadsShareOneFrontAndGetTheBytesOfOneThread) {
  // A lookup of its own, so the two threads also race for the first use.
  ProtobufSerializer::ModelLookup lookup(ProtobufSerializer::MODEL_NAME);
  ProtobufSerializer shared(lookup);
  auto sceneObject = std::make_shared<PersistentSceneObject<Id>>();
  sceneObject->name = "Cube";
  sceneObject->layer = 3;
  const std::shared_ptr<PersistentObject<Id>> object = sceneObject;
  const Bytes itemBytes = Serialize(front, Folder(42));
  const Bytes objectBytes = Serialize(front, object);
  auto run = [&shared](auto value, const Bytes& expected, bool& same) {
    same = true;
    for (int i = 0; i < 300 && same; ++i) {
      const Bytes bytes = Serialize(shared, value);
      same = bytes == expected && Serialize(shared, Deserialize<decltype(value)>(shared, bytes)) == expected;
    }
  };
  bool itemsSame = false;
  bool objectsSame = false;
  std::thread items(run, Folder(42), std::cref(itemBytes), std::ref(itemsSame));
  std::thread objects(run, object, std::cref(objectBytes), std::ref(objectsSame));
  items.join();
  objects.join();
  EXPECT_TRUE(itemsSame);
  EXPECT_TRUE(objectsSame);
}

}  // namespace
}  // namespace Arbelt::QvSL
