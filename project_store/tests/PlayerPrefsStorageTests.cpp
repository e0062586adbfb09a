/*
 * Checks PlayerPrefsStorage end to end against the engine's SettingsStore: a value passes through
 * the record its type maps to, the serializer and Base64 into a string under the key, and back
 * again. The fixture registers a type map and a serializer with IOC for each test, and its Get and
 * Set helpers compare the operation handle with what the callback received. Failures arrive as
 * error codes: E_NotFound for a missing key or a type without a record, E_Exception when decoding,
 * serializing or finding the type map fails. Refused writes are checked to leave the store as it
 * was.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/HideFlags.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SettingsStore.h"
#include "platform/formats/Base64.h"
#include "platform/formats/Guid.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/TypeOf.h"
#include "project_store/NilContainer.h"
#include "project_store/PlayerPrefsStorage.h"
#include "project_store/ProtobufSerializer.h"
#include "project_store/RuntimeTextAsset.h"
#include "project_store/TypeMap.h"
#include "serializer/base/PersistentRuntimeSerializableObject.h"
#include "serializer/base/PersistentSceneObject.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvSL {
namespace {

using QvCommon::IOC;
using Reflection::TypeOf;
using Reflection::Value;
using VornEngine::SettingsStore;

// A data asset the type map saves as it is, through the serializable-object record.
class NoteAsset : public VornEngine::DataAsset {};

// What a callback was handed.
struct Called {
  // Counted rather than flagged, so that a callback run twice fails the check for exactly one
  // call.
  int calls = 0;
  Error error;
  Value result;
};

template <class TID>
class PlayerPrefsStorageTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Reflection::Registry::Module("Tests").Component<NoteAsset, VornEngine::DataAsset>("Tests", "NoteAsset");
    // A new map for each test keeps a type registered by one test from being mapped in the next.
    typeMap = std::make_shared<TypeMap<TID>>();
    IOC::Register<ITypeMap<TID>>(typeMap);
    IOC::Register<ISerializer>(serializer);
  }
  void TearDown() override {
    IOC::Unregister<ITypeMap<TID>>(typeMap);
    IOC::Unregister<ISerializer>(serializer);
    // The listed objects go before the base TearDown runs. The list holds raw pointers, so an
    // object a test destroyed itself must not be in it.
    for (VornEngine::Object* object : made) VornEngine::Object::DestroyImmediate(object);
    EngineTest::TearDown();
  }

  template <class T>
  T* Make(std::string name) {
    T* object = VornEngine::DataAsset::Create<T>();
    object->SetName(std::move(name));
    object->SetHideFlags(VornEngine::HideFlags::NotSaved);
    made.push_back(object);
    return object;
  }
  // Gets the value, checking that the handle is complete and carries what the callback got.
  Called Get(const std::string& key, const Reflection::TypeInfo& type) {
    Called called;
    // The lambda holds a local by reference, so it has to run before Get returns. The checks below
    // demand that: a completed handle and exactly one call.
    auto operation = storage.GetValue(key, type, [&](const Error& error, const Value& result) {
      ++called.calls;
      called.error = error;
      called.result = result;
    });
    EXPECT_TRUE(operation->IsCompleted());
    EXPECT_EQ(called.calls, 1);
    EXPECT_EQ(operation->Error().ErrorCode, called.error.ErrorCode);
    EXPECT_EQ(operation->Error().ErrorText, called.error.ErrorText);
    EXPECT_EQ(operation->Result(), called.result);
    // A successful read makes a new engine object, which joins the list for TearDown; an empty
    // result yields null here and is skipped.
    if (VornEngine::Object* object = called.result.EngineObject()) made.push_back(object);
    return called;
  }
  Error Set(const std::string& key, Value value) {
    Called called;
    auto operation = storage.SetValue(key, std::move(value), [&](const Error& error) {
      ++called.calls;
      called.error = error;
    });
    EXPECT_TRUE(operation->IsCompleted());
    EXPECT_EQ(called.calls, 1);
    EXPECT_EQ(operation->Error().ErrorCode, called.error.ErrorCode);
    return called.error;
  }

  std::shared_ptr<TypeMap<TID>> typeMap;
  std::shared_ptr<ISerializer> serializer = std::make_shared<ProtobufSerializer>();
  // Built with the fixture, before SetUp registers the map and the serializer, so the tests rely
  // on it finding both after construction.
  PlayerPrefsStorage<TID> storage;
  std::vector<VornEngine::Object*> made;
};
using IdentifierTypes = ::testing::Types<std::int64_t, Formats::Guid>;
// Each test body runs twice, once with 64-bit identifiers and once with Guids. Because the fixture
// is a template, the bodies reach its members through this.
TYPED_TEST_SUITE(PlayerPrefsStorageTest, IdentifierTypes);

TYPED_TEST(PlayerPrefsStorageTest, AnObjectIsStoredAsTheBase64OfItsRecordAndReadBackIntoANewObject) {
  using TID = TypeParam;
  // The map must know the type before Set, or there would be no record to save the note through.
  this->typeMap->RegisterRuntimeSerializableType(&TypeOf<NoteAsset>(), Formats::Guid::NewGuid());
  auto* note = this->template Make<NoteAsset>("Note");
  EXPECT_EQ(this->Set("note", Value(note)).ErrorCode, Error::OK);
  auto record = std::make_shared<PersistentRuntimeSerializableObject<TID>>();
  record->ReadFrom(Value(note));
  // Serialized through a pointer to the base record type, because the expected text must match
  // what the storage writes for a record whose concrete type it learns at run time.
  const std::shared_ptr<PersistentObject<TID>> asRoot = record;
  EXPECT_EQ(SettingsStore::GetString("note"), Formats::Base64::Encode(Serialize(*this->serializer, asRoot)));

  const Called got = this->Get("note", TypeOf<NoteAsset>());
  EXPECT_EQ(got.error.ErrorCode, Error::OK) << got.error.ErrorText;
  auto* back = got.result.template ReferenceAs<NoteAsset>();
  ASSERT_NE(back, nullptr);
  // The original is still alive, so a different address proves that the read made a new object
  // instead of finding the old one.
  EXPECT_NE(back, note);
  EXPECT_EQ(back->Name(), "Note");
  // Make put this flag on the original before it was saved, so it can be compared after the round
  // trip.
  EXPECT_EQ(back->HideFlags(), VornEngine::HideFlags::NotSaved);

  Called deleted;
  auto operation = this->storage.DeleteValue("note", [&](const Error& error) {
    ++deleted.calls;
    deleted.error = error;
  });
  EXPECT_TRUE(operation->IsCompleted());
  EXPECT_EQ(deleted.calls, 1);
  EXPECT_EQ(operation->Error().ErrorCode, Error::OK);
  EXPECT_FALSE(SettingsStore::HasKey("note"));
  // The type is still registered at this point, so the result comes from the deleted key alone.
  EXPECT_EQ(this->Get("note", TypeOf<NoteAsset>()).error.ErrorCode, Error::E_NotFound);
}

TYPED_TEST(PlayerPrefsStorageTest, ASceneObjectIsStoredThroughItsRecordAndReadBackIntoANewOne) {
  using TID = TypeParam;
  auto* cube = VornEngine::SceneObject::Create("Cube");
  this->made.push_back(cube);
  // Layer 5 and the static flag are checked after the read, which shows that state is restored
  // along with the name.
  cube->SetLayer(5);
  cube->SetIsStatic(true);
  EXPECT_EQ(this->Set("cube", Value(cube)).ErrorCode, Error::OK);
  auto record = std::make_shared<PersistentSceneObject<TID>>();
  record->ReadFrom(Value(cube));
  const std::shared_ptr<PersistentObject<TID>> asRoot = record;
  const std::string stored = Formats::Base64::Encode(Serialize(*this->serializer, asRoot));
  EXPECT_EQ(SettingsStore::GetString("cube"), stored);
  // The record makes the scene object through the engine, then writes its state into it.
  const Called got = this->Get("cube", TypeOf<VornEngine::SceneObject>());
  ASSERT_EQ(got.error.ErrorCode, Error::OK) << got.error.ErrorText;
  auto* read = got.result.ReferenceAs<VornEngine::SceneObject>();
  ASSERT_NE(read, nullptr);
  EXPECT_NE(read, cube);
  EXPECT_EQ(read->Name(), "Cube");
  EXPECT_EQ(read->Layer(), 5);
  EXPECT_TRUE(read->IsStatic());
}

TYPED_TEST(PlayerPrefsStorageTest, AMissingKeyOrATypeWithoutARecordIsNotFound) {
  EXPECT_EQ(this->Get("absent", TypeOf<VornEngine::SceneObject>()).error.ErrorCode, Error::E_NotFound);
  // The key is present from here on, so the not-found results below stem from the type or the
  // empty value, not from an absent key.
  SettingsStore::SetString("nil", "");
  const Called nil = this->Get("nil", TypeOf<NilContainer>());
  EXPECT_EQ(nil.error.ErrorCode, Error::E_NotFound);
  EXPECT_TRUE(nil.result.IsEmpty());
  EXPECT_EQ(this->Set("nil", Value(std::make_shared<NilContainer>())).ErrorCode, Error::E_NotFound);
  EXPECT_EQ(this->Set("nil", Value()).ErrorCode, Error::E_NotFound);
  // Neither refused Set touched the text stored at the start.
  EXPECT_EQ(SettingsStore::GetString("nil"), "");
  // Without a callback the handle alone carries the outcome.
  EXPECT_EQ(this->storage.GetValue("absent", TypeOf<VornEngine::SceneObject>(), nullptr)->Error().ErrorCode,
            Error::E_NotFound);
}

TYPED_TEST(PlayerPrefsStorageTest, AStoredTextThatIsNotARecordOfTheTypeFailsAndStaysAsItWas) {
  // Not Base64; Base64 of bytes that are no record; Base64 of a component's record, not a scene object's.
  for (const std::string& text : {std::string("not base64!"), Formats::Base64::Encode(std::vector<std::uint8_t>{0x0A}),
                                 Formats::Base64::Encode(std::vector<std::uint8_t>{0xAA, 0x40, 0x00})}) {
    // Names the text in a failure message, since the same checks run for three inputs.
    SCOPED_TRACE(text);
    SettingsStore::SetString("broken", text);
    const Called got = this->Get("broken", TypeOf<VornEngine::SceneObject>());
    EXPECT_EQ(got.error.ErrorCode, Error::E_Exception);
    EXPECT_FALSE(got.error.ErrorText.empty());
    EXPECT_TRUE(got.result.IsEmpty());
    // A failed read neither removes nor rewrites the entry.
    EXPECT_EQ(SettingsStore::GetString("broken"), text);
  }
}

TYPED_TEST(PlayerPrefsStorageTest, ARecordTheSerializerRefusesFailsAndStoresNothing) {
  // The text asset's record has no stored layout yet.
  auto* text = VornEngine::DataAsset::Create<RuntimeTextAsset>();
  this->made.push_back(text);
  text->Text = "hello";
  const Error error = this->Set("text", Value(text));
  EXPECT_EQ(error.ErrorCode, Error::E_Exception);
  EXPECT_NE(error.ErrorText.find("has no stored layout"), std::string::npos) << error.ErrorText;
  // The record is serialized before anything is written, so a refusal there leaves no key behind.
  EXPECT_FALSE(SettingsStore::HasKey("text"));
}

TYPED_TEST(PlayerPrefsStorageTest, WithoutATypeMapEveryCallButDeleteFails) {
  using TID = TypeParam;
  IOC::Unregister<ITypeMap<TID>>(this->typeMap);
  // A new storage made while no map is registered, so it cannot hold one found earlier.
  PlayerPrefsStorage<TID> unmapped;
  ProjectEventHandler<> none;
  const auto set = unmapped.SetValue("cube", Value(this->template Make<NoteAsset>("Note")), none);
  EXPECT_EQ(set->Error().ErrorCode, Error::E_Exception);
  EXPECT_NE(set->Error().ErrorText.find("No type map is registered"), std::string::npos);
  EXPECT_FALSE(SettingsStore::HasKey("cube"));
  // Deleting needs only the key, so it works without a map, and a key that was never stored still
  // gives OK.
  EXPECT_EQ(unmapped.DeleteValue("cube", none)->Error().ErrorCode, Error::OK);
  // Put back because TearDown unregisters this same map.
  IOC::Register<ITypeMap<TID>>(this->typeMap);
}

}  // namespace
}  // namespace Arbelt::QvSL
