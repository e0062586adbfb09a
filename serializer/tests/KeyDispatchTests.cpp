// The record model's entry side: the root key of every known type, and what Serialize and Deserialize do with each
// kind of key and value.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "mesh/model/PKAutoUnwrapSettings.h"
#include "mesh/model/PKFace.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"
#include "platform/formats/Guid.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeInfo.h"
#include "project_store/AssetItem.h"
#include "project_store/LegacyAssetItem.h"
#include "project_store/ProjectItem.h"
#include "serializer/KeyTable.h"
#include "serializer/QvSLTypeModel.h"
#include "serializer/RegisterSerializerTypes.h"
#include "serializer/base/RegisterSerializerBaseTypes.h"
#include "serializer/tests/RecordBytes.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvSL {
namespace {

using Formats::Guid;
using Testing::Bytes;
using Testing::Hex;
using Id = std::int64_t;
using VornEngine::Vector3;

// The key lookup goes by exact type: this class derives from a listed record, yet it is not listed
// itself and gets -1, not its base's key.
class UnlistedMesh : public PersistentMesh<Guid> {};
// Its base ProjectItem has key 248, so a reference to it can be cast for that key although the
// table does not list it.
class UnlistedItem : public ProjectItem {};

// Sample types are checked against literal keys first, then totals are taken over the whole table,
// which notice a type added or dropped that no sample names.
TEST(KeyDispatchTest, EveryKnownTypeMapsToItsRootsKeyAndNothingElseDoes) {
  QvSLTypeModel model;
  struct Case {
    std::type_index type;
    int key;
  };
  // Types of one chain share the key of their root: LegacyAssetItem, AssetItem and ProjectItem
  // give 248. The identifier families can have separate roots, as PersistentMeshRenderer gives 388
  // with 64-bit identifiers and 264 with Guid ones.
  const Case cases[] = {
      {typeid(LegacyAssetItem), 248},
      {typeid(AssetItem<Id>), 248},
      {typeid(ProjectItem), 248},
      {typeid(PersistentMeshRenderer<Id>), 388},
      {typeid(PersistentMeshRenderer<Guid>), 264},
      {typeid(PersistentExposeToEditorVornEvent<Guid>), 271},
      {typeid(PersistentButtonNestedButtonClickedEvent<Id>), 392},
      {typeid(PrimitiveContract<std::int32_t[]>), 451},
      {typeid(PrimitiveContract<>), 451},
      {typeid(IntArray), 247},
      {typeid(Preview<>), 253},
      {typeid(PersistentBlendShapeFrame<Id>), 263},
      {typeid(List<Guid>), 467},
      {typeid(List<bool>), 452},
      {typeid(List<Formats::DateTime>), 470},
      {typeid(PersistentVector3<Guid>), 274},
      {typeid(Vector3), 275},
      {typeid(VornEngine::Vector2), 273},
      {typeid(PersistentVector2<Guid>), 272},
      {typeid(PersistentVector2<Id>), 393},
      {typeid(PersistentPKAutoUnwrapSettings<Guid>), 382},
      {typeid(PlykitIntegration::PKAutoUnwrapSettings), 383},
      {typeid(PersistentPKAutoUnwrapSettings<Id>), 448},
      {typeid(PlykitIntegration::PKFace), 385},
      {typeid(PersistentPKFace<Id>), 449},
      {typeid(PersistentRectOffset<Id>), 450},
      // Unlisted: a subclass of a listed record, a list of a kind outside the contracts' kinds.
      {typeid(UnlistedMesh), -1},
      {typeid(std::vector<std::int8_t>), -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type.name());
    EXPECT_EQ(model.GetKeyImpl(c.type), c.key);
  }
  // One type per key but the reserved ones, and 224 roots among them.
  const auto& known = KeyTable::KnownTypes();
  // Several types can name the same root, so a set is needed to count each root once.
  std::set<int> roots;
  for (const auto& [type, root] : known) roots.insert(root);
  int reserved = 0;
  // The comparison adds 1 for a key whose entry is reserved and 0 otherwise. Reserved keys have no
  // known type, so both totals below have to add them.
  for (int key = 0; key < KeyTable::KEY_COUNT; ++key) reserved += KeyTable::EntryOf(key).reserved != nullptr;
  // Keys run from 0 to 470, which makes 471 with the reserved ones. A type added to the table
  // changes this number, and the one below too if it starts a new chain.
  EXPECT_EQ(known.size() + reserved, 471u);
  EXPECT_EQ(roots.size() + reserved, 224u) << "a reserved value key is a root without a type yet";
}

TEST(KeyDispatchTest, KeysOutsideTheTableTouchNothing) {
  QvSLTypeModel model;
  const auto scene = std::make_shared<PersistentSceneObject<Guid>>();
  // The key just below the table, the first one past its end and one far beyond. The middle value
  // has to follow the table's size when keys are added.
  for (int key : {-1, 471, 100000}) {
    SCOPED_TRACE(key);
    Bytes bytes;
    Formats::WireWriter writer(bytes);
    model.Serialize(key, ModelValue::Of(scene), writer);
    EXPECT_TRUE(bytes.empty());
    const Bytes input = Hex("10 05");
    Formats::WireReader reader(input);
    EXPECT_TRUE(model.Deserialize(key, ModelValue(), reader).IsNothing());
    // Position 0 shows that the two input bytes were not consumed, so the empty result above comes
    // from the key and not from parsing.
    EXPECT_EQ(reader.Position(), 0u);
  }
}

// One record is written under two keys of its own chain, so a difference in the bytes can come
// only from the key.
TEST(KeyDispatchTest, ARootKeyWritesTheSubtypeFieldsAndALevelKeyOnlyItsOwnFields) {
  QvSLTypeModel model;
  auto scene = std::make_shared<PersistentSceneObject<Guid>>();
  scene->layer = 5;
  Bytes viaRoot;
  Formats::WireWriter rootWriter(viaRoot);
  model.Serialize(264, ModelValue::Of(scene), rootWriter);
  // The tag 8A 40 is field 1025, length-delimited, with 3 bytes inside: 80 10 is field 256 as a
  // varint and 05 is the layer. The root's routine wraps the subtype's fields in a sub-item.
  EXPECT_EQ(viaRoot, Hex("8A 40 03 80 10 05"));
  Bytes viaLevel;
  Formats::WireWriter levelWriter(viaLevel);
  model.Serialize(3, ModelValue::Of(scene), levelWriter);
  // These are the same three inner bytes without the wrapper, so nothing in them names the
  // subtype.
  EXPECT_EQ(viaLevel, Hex("80 10 05"));
}

// The dispatch's own failures are raised before the writer or reader is used.
TEST(KeyDispatchTest, FailuresNameTheirCauseAndTouchNothing) {
  QvSLTypeModel model;
  const auto mesh = std::make_shared<PersistentParticleSystem<Guid>>();
  struct Case {
    const char* name;
    int key;
    ModelValue value;
    const char* expected;  // the exception's type name
  };
  // The exception depends on the kind of key as well as on the value. With no value, the value
  // keys 273, 275 and 385 raise ArgumentNullException, while an empty reference under record key
  // 248 raises NullReferenceException. A value of the wrong type raises InvalidCastException under
  // both kinds of key.
  const Case cases[] = {
      {"a record of another chain", 24, ModelValue::Of(mesh), "InvalidCastException"},
      {"an item for an object key", 264, ModelValue::Of(std::make_shared<ProjectItem>()), "InvalidCastException"},
      {"a box for a record key", 248, ModelValue::Box(Vector3{}), "InvalidCastException"},
      {"nothing for a value key", 275, ModelValue(), "ArgumentNullException"},
      {"a box of another value", 275, ModelValue::Box(VornEngine::Vector4{}), "InvalidCastException"},
      {"nothing for the face key", 385, ModelValue(), "ArgumentNullException"},
      {"a vector for the face key", 385, ModelValue::Box(Vector3{}), "InvalidCastException"},
      {"an empty record reference", 248, ModelValue::Of(std::shared_ptr<ProjectItem>()), "NullReferenceException"},
      {"nothing for the 2D vector key", 273, ModelValue(), "ArgumentNullException"},
      {"a 3D vector for the 2D vector key", 273, ModelValue::Box(Vector3{}), "InvalidCastException"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes bytes;
    Formats::WireWriter writer(bytes);
    // The expected type is a name in the table, so it is compared through TypeName() and not with
    // EXPECT_THROW, which needs the type at compile time.
    try {
      model.Serialize(c.key, c.value, writer);
      ADD_FAILURE() << "nothing was raised";
    } catch (const VornEngine::Exception& e) {
      EXPECT_STREQ(e.TypeName(), c.expected) << e.what();
    }
    // ADD_FAILURE does not leave the test, so this check runs even for a case that raised nothing.
    EXPECT_TRUE(bytes.empty());
  }
  const Bytes input = Hex("10 05");
  Formats::WireReader reader(input);
  // Reading makes the same cast on the value given to it: the particle system is not a
  // ProjectItem, and the call fails before a byte is consumed.
  EXPECT_THROW(model.Deserialize(248, ModelValue::Of(mesh), reader), VornEngine::InvalidCastException);
  EXPECT_EQ(reader.Position(), 0u);
}

// Two checks stand between a value and its bytes. The cast accepts a class derived from
// ProjectItem, and the routine then refuses a dynamic type it does not know.
TEST(KeyDispatchTest, AnUnlistedSubclassPassesTheCastAndIsRefusedByTheRoutine) {
  QvSLTypeModel model;
  Bytes bytes;
  Formats::WireWriter writer(bytes);
  try {
    model.Serialize(248, ModelValue::Of(std::make_shared<UnlistedItem>()), writer);
    FAIL();
  } catch (const VornEngine::InvalidOperationException& e) {
    // A result of 0 from rfind with start position 0 means the message begins with this prefix.
    // The rest of the message is left open.
    EXPECT_EQ(std::string(e.what()).rfind("Unexpected sub-type: ", 0), 0u) << e.what();
  }
}

// With no value given, the bytes alone decide which type is created.
TEST(KeyDispatchTest, ReadingCreatesTheRecordOrTheSubtypeTheBytesName) {
  QvSLTypeModel model;
  const Bytes empty;
  Formats::WireReader emptyReader(empty);
  const ModelValue folder = model.Deserialize(248, ModelValue(), emptyReader);
  EXPECT_EQ(folder.Type(), std::type_index(typeid(ProjectItem)));

  // The tag A2 40 is field 1028, length-delimited, with 2 bytes inside: 10 is field 2 as a varint
  // and 07 its value. The sub-item selects AssetItem, and the value becomes its ID.
  const Bytes asset = Hex("A2 40 02 10 07");
  Formats::WireReader assetReader(asset);
  const auto read = model.Deserialize(248, ModelValue(), assetReader).As<AssetItem<Id>>();
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->ID, 7);

  // The same empty input that gave a plain ProjectItem under key 248 raises an exception under key
  // 451, where no subtype is named.
  Formats::WireReader contractReader(empty);
  EXPECT_THROW(model.Deserialize(451, ModelValue(), contractReader), VornEngine::InvalidOperationException);
}

// A value key reads onto the value in the box, or onto a zero vector when there is none, and
// fields missing from the bytes keep what was there.
TEST(KeyDispatchTest, BoxingReadersStartFromACopyAndReturnANewBox) {
  QvSLTypeModel model;
  const ModelValue given = ModelValue::Box(Vector3{1, 2, 3});
  struct Case {
    const char* name;
    ModelValue value;
    const char* hex;
    Vector3 expected;
  };
  // In the last row 8D 10 is field 257 as a 32-bit float and 00 00 A0 40 is 5, so y changes while
  // x and z stay 1 and 3.
  const Case cases[] = {
      {"nothing and no field", ModelValue(), "", Vector3{0, 0, 0}},
      {"a box and no field", given, "", Vector3{1, 2, 3}},
      {"a box and y = 5", given, "8D 10 00 00 A0 40", Vector3{1, 5, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes input = Hex(c.hex);
    Formats::WireReader reader(input);
    const ModelValue result = model.Deserialize(275, c.value, reader);
    ASSERT_NE(result.Unbox<Vector3>(), nullptr);
    EXPECT_EQ(*result.Unbox<Vector3>(), c.expected);
  }
  // The box was passed to two of the reads above and still holds its first values, so the results
  // were separate boxes.
  EXPECT_EQ(*given.Unbox<Vector3>(), (Vector3{1, 2, 3}));
  Bytes bytes;
  Formats::WireWriter writer(bytes);
  model.Serialize(275, given, writer);
  // Fields 256, 257 and 258 hold x, y and z as little-endian floats: 1, 2 and 3.
  EXPECT_EQ(bytes, Hex("85 10 00 00 80 3F 8D 10 00 00 00 40 95 10 00 00 40 40"));
}

using SerializerTypesTest = Tavrin::Testing::EngineTest;

// The model is found by its registered full name, created through reflection and used through its
// base class, so the name string here must match the registration.
TEST_F(SerializerTypesTest, TheStoreFindsTheModelByNameAsARecordModel) {
  RegisterSerializerBaseTypes();
  RegisterSerializerTypes();
  const Reflection::TypeInfo* model = Reflection::Registry::FindTypeByFullName("Arbelt.QvSL.QvSLTypeModel");
  const Reflection::TypeInfo* base = Reflection::Registry::Find(typeid(RecordModelBase));
  // Both lookups give pointers that are dereferenced below, so a missing registration has to end
  // the test here.
  ASSERT_TRUE(model && base);
  EXPECT_TRUE(base->IsAssignableFrom(*model));
  const auto created = model->Create().SharedAs<RecordModelBase>();
  ASSERT_NE(created, nullptr);
  // A known key, read through the base pointer, shows that the created object is a working model.
  EXPECT_EQ(created->GetKeyImpl(typeid(IntArray)), 247);
}

}  // namespace
}  // namespace Arbelt::QvSL
