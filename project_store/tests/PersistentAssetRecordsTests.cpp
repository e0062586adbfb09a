/*
 * Copies text, binary and generic serializable assets into persistent records and back into engine
 * objects, for both identifier types. ReadFrom fills a record from a live object, Instantiate
 * makes an empty object of a given type, and WriteTo then copies the record's fields into it. The
 * fixture keeps the objects it makes along the way and destroys them at the end. The last test
 * also puts a type map into the IOC container, because the generic record asks it which types may
 * be restored.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/IOC.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/HideFlags.h"
#include "platform/formats/Guid.h"
#include "platform/reflection/TypeOf.h"
#include "project_store/PersistentRuntimeBinaryAsset.h"
#include "project_store/PersistentRuntimeTextAsset.h"
#include "project_store/RuntimeBinaryAsset.h"
#include "project_store/RuntimeTextAsset.h"
#include "project_store/base/ITypeMap.h"
#include "serializer/base/PersistentRuntimeSerializableObject.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvSL {
namespace {

using Formats::Guid;
using QvCommon::IOC;
using VornEngine::HideFlags;
using VornEngine::Object;

// Knows only the types registered as saved as they are, the way the store's map answers for them.
template <class TID>
class SerializableTypesMap : public ITypeMap<TID> {
 public:
  // A registered type maps to the one generic record type, any other to null. The set holds
  // TypeInfo addresses, so a type is recognised by its pointer and not by its name.
  const Reflection::TypeInfo* ToPersistentType(const Reflection::TypeInfo* vornType) override {
    return saved.contains(vornType) ? &Reflection::TypeOf<PersistentRuntimeSerializableObject<TID>>() : nullptr;
  }
  const Reflection::TypeInfo* ToVornType(const Reflection::TypeInfo*) override { return nullptr; }
  const Reflection::TypeInfo* ToType(Guid) override { return nullptr; }
  Guid ToGuid(const Reflection::TypeInfo*) override { return Guid(); }
  // The Guid is dropped, as no lookup here needs it, and registering the same type twice has no
  // further effect.
  void RegisterRuntimeSerializableType(const Reflection::TypeInfo* type, Guid) override { saved.insert(type); }
  void UnregisterRuntimeSerialzableType(const Reflection::TypeInfo* type) override { saved.erase(type); }
  void Register(const Reflection::TypeInfo*, const Reflection::TypeInfo*, Guid, Guid) override {}
  void Unregister(const Reflection::TypeInfo*, const Reflection::TypeInfo*) override {}

  std::unordered_set<const Reflection::TypeInfo*> saved;
};

template <class TID>
class PersistentAssetRecordsTest : public Tavrin::Testing::EngineTest {
 protected:
  void TearDown() override {
    for (Object* object : made) Object::DestroyImmediate(object);
    EngineTest::TearDown();
  }

  // The name and the NotSaved flag are the base fields that the tests later look for on the
  // restored object.
  template <class T>
  T* Make(std::string name) {
    T* asset = VornEngine::DataAsset::Create<T>();
    asset->SetName(std::move(name));
    asset->SetHideFlags(HideFlags::NotSaved);
    made.push_back(asset);
    return asset;
  }
  // A new empty object of the type, made by the record.
  template <class T>
  T* Instantiate(IPersistentSurrogate<>& record) {
    // The new object goes into made before it is cast, so its clean-up does not depend on the cast
    // giving a T.
    Reflection::Value object = record.Instantiate(&Reflection::TypeOf<T>());
    made.push_back(object.EngineObject());
    return object.ReferenceAs<T>();
  }

  std::vector<Object*> made;
};
using IdentifierTypes = ::testing::Types<std::int64_t, Guid>;
TYPED_TEST_SUITE(PersistentAssetRecordsTest, IdentifierTypes);

TYPED_TEST(PersistentAssetRecordsTest, TheRecordsAreRegisteredForBothIdentifierTypesBelowTheObjectRecord) {
  using TID = TypeParam;
  // Asks the registered type data and not the C++ inheritance, so a record registered under the
  // wrong base for one identifier type is noticed.
  const Reflection::TypeInfo& object = Reflection::TypeOf<PersistentObject<TID>>();
  EXPECT_TRUE(Reflection::TypeOf<PersistentRuntimeTextAsset<TID>>().IsSubclassOf(object));
  EXPECT_TRUE(Reflection::TypeOf<PersistentRuntimeBinaryAsset<TID>>().IsSubclassOf(object));
  EXPECT_TRUE(Reflection::TypeOf<PersistentRuntimeSerializableObject<TID>>().IsSubclassOf(object));
}

TYPED_TEST(PersistentAssetRecordsTest, TextAndBinaryAssetsGoIntoRecordsAndBackIntoNewObjects) {
  using TID = TypeParam;
  auto* text = this->template Make<RuntimeTextAsset>("Readme");
  text->Text = "Hello";
  text->Ext = ".md";
  // Makes the record and fills it in one step. The binary half below does the same with a record
  // on the stack and its own ReadFrom.
  auto textRecord = PersistentSurrogateBase::ReadSurrogateFrom<PersistentRuntimeTextAsset<TID>>(text);
  EXPECT_EQ(textRecord->name, "Readme");
  // The record stores the flags as a 32-bit integer, hence the cast.
  EXPECT_EQ(textRecord->hideFlags, static_cast<std::int32_t>(HideFlags::NotSaved));
  EXPECT_EQ(textRecord->Text, "Hello");
  EXPECT_EQ(textRecord->Ext, ".md");

  auto* restoredText = this->template Instantiate<RuntimeTextAsset>(*textRecord);
  ASSERT_NE(restoredText, nullptr);
  // WriteTo returns the object it has written to, boxed, and not a copy.
  EXPECT_EQ(textRecord->WriteTo(restoredText).EngineObject(), restoredText);
  EXPECT_EQ(restoredText->Name(), "Readme");
  EXPECT_EQ(restoredText->HideFlags(), HideFlags::NotSaved);
  EXPECT_EQ(restoredText->Text, "Hello");
  EXPECT_EQ(restoredText->Ext, ".md");

  auto* binary = this->template Make<RuntimeBinaryAsset>("Blob");
  binary->Data = std::vector<std::uint8_t>{1, 2, 3};
  PersistentRuntimeBinaryAsset<TID> binaryRecord;
  binaryRecord.ReadFrom(binary);
  auto* restoredBinary = this->template Instantiate<RuntimeBinaryAsset>(binaryRecord);
  PersistentSurrogateBase::WriteSurrogateTo(&binaryRecord, restoredBinary);
  EXPECT_EQ(restoredBinary->Name(), "Blob");
  EXPECT_EQ(restoredBinary->HideFlags(), HideFlags::NotSaved);
  EXPECT_EQ(restoredBinary->Data, (std::vector<std::uint8_t>{1, 2, 3}));
  // Nothing in this test sets Ext on a binary asset, so this is the default it starts with.
  EXPECT_EQ(restoredBinary->Ext, ".bin");

  // Null stays null both ways.
  binaryRecord.Data.reset();
  // The object still holds 1, 2, 3 from the first write, so a write that passed over null fields
  // would leave those bytes in place.
  binaryRecord.WriteTo(restoredBinary);
  EXPECT_EQ(restoredBinary->Data, std::nullopt);
}

TYPED_TEST(PersistentAssetRecordsTest, AnObjectOfAnotherTypeIsRefusedAndLeftAsItWas) {
  using TID = TypeParam;
  auto* binary = this->template Make<RuntimeBinaryAsset>("Blob");
  PersistentRuntimeTextAsset<TID> record;
  record.name = "Other";
  // The type is checked before a field is copied, in both directions. If the base fields went
  // first, the asset would now be called Other, or the record Blob.
  EXPECT_THROW(record.WriteTo(binary), VornEngine::InvalidCastException);
  EXPECT_EQ(binary->Name(), "Blob");
  EXPECT_THROW(record.ReadFrom(binary), VornEngine::InvalidCastException);
  EXPECT_EQ(record.name, "Other");
}

TYPED_TEST(PersistentAssetRecordsTest, ASerializableObjectIsRestoredAsItsOwnTypeOnlyWhenTheTypeMapSavesItSo) {
  using TID = TypeParam;
  SerializableTypesMap<TID> typeMap;
  typeMap.RegisterRuntimeSerializableType(&Reflection::TypeOf<RuntimeTextAsset>(), Guid::NewGuid());
  // The container is given the address of a local, so the registration must not outlive this test.
  IOC::Register<ITypeMap<TID>>(&typeMap);

  auto* saved = this->template Make<RuntimeTextAsset>("Notes");
  saved->Text = "kept apart";
  PersistentRuntimeSerializableObject<TID> record;
  record.ReadFrom(saved);
  // The record keeps the type as its qualified name, which ObjectType later turns back into type
  // data with the help of the map.
  EXPECT_EQ(record.AssemblyQualifiedName, Reflection::TypeOf<RuntimeTextAsset>().QualifiedName());
  EXPECT_EQ(record.name, "Notes");

  const Reflection::TypeInfo* type = record.ObjectType();
  ASSERT_EQ(type, &Reflection::TypeOf<RuntimeTextAsset>());
  EXPECT_TRUE(record.CanInstantiate(type));
  // Being able to make one type does not extend to others: the record answers for the type it
  // names.
  EXPECT_FALSE(record.CanInstantiate(&Reflection::TypeOf<RuntimeBinaryAsset>()));
  auto* restored = this->template Instantiate<RuntimeTextAsset>(record);
  ASSERT_NE(restored, nullptr);
  record.WriteTo(restored);
  // Only the base fields are written.
  EXPECT_EQ(restored->Name(), "Notes");
  EXPECT_EQ(restored->HideFlags(), HideFlags::NotSaved);
  // Text was set on the source, but this record has no place for it, so the new object keeps its
  // null.
  EXPECT_EQ(restored->Text, std::nullopt);

  // A name read from a file gives a type only when the map registered that type as saved as it is.
  const std::vector<std::string> refused{Reflection::TypeOf<RuntimeBinaryAsset>().QualifiedName(),
                                         "Arbelt.QvSL.NoSuchType, Arbelt.QvSL", ""};
  // Covers a real type that the map was not told of, a name that belongs to no type, and the empty
  // string.
  for (const std::string& name : refused) {
    record.AssemblyQualifiedName = name;
    EXPECT_EQ(record.ObjectType(), nullptr) << name;
    EXPECT_FALSE(record.CanInstantiate(&Reflection::TypeOf<RuntimeBinaryAsset>())) << name;
  }
  // A name that is not set at all is a case of its own beside the empty string above.
  record.AssemblyQualifiedName.reset();
  EXPECT_EQ(record.ObjectType(), nullptr);

  // The good name is put back first, so the null below can only come from the missing map.
  record.AssemblyQualifiedName = Reflection::TypeOf<RuntimeTextAsset>().QualifiedName();
  IOC::Unregister<ITypeMap<TID>>(&typeMap);
  EXPECT_EQ(record.ObjectType(), nullptr);  // no type map, no type
}

}  // namespace
}  // namespace Arbelt::QvSL
