#include <gtest/gtest.h>

#include <string>

#include "project_store/IPlayerPrefsStorage.h"
#include "project_store/ISerializer.h"
#include "project_store/NilContainer.h"
#include "project_store/PlayerPrefsStorage.h"
#include "project_store/ProtobufSerializer.h"
#include "project_store/RegisterProjectStoreTypes.h"
#include "project_store/RuntimeBinaryAsset.h"
#include "project_store/RuntimeTextAsset.h"
#include "platform/reflection/TypeOf.h"
#include "platform/reflection/Registry.h"
#include "serializer/base/RegisterSerializerBaseTypes.h"
#include "platform/reflection/TypeInfo.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvSL {
namespace {

using ProjectStoreTypesTest = Tavrin::Testing::EngineTest;

TEST_F(ProjectStoreTypesTest, TheFileSystemStoragesOfBothIdentifierTypesAreKnownAsTheirInterfaces) {
  RegisterSerializerBaseTypes();
  RegisterProjectStoreTypes();
  for (const char* id : {"Int64", "Guid"}) {
    const auto* storage =
        Reflection::Registry::FindTypeByFullName(std::string("Arbelt.QvSL.FileSystemStorageAsync<") + id + ">");
    const auto* contract =
        Reflection::Registry::FindTypeByFullName(std::string("Arbelt.QvSL.IStorageAsync<") + id + ">");
    ASSERT_TRUE(storage && contract) << id;
    EXPECT_TRUE(contract->IsAssignableFrom(*storage)) << id;
  }
}

TEST_F(ProjectStoreTypesTest, TheRecordsOverIntegerIdentifiersAreKnownByName) {
  RegisterSerializerBaseTypes();
  RegisterProjectStoreTypes();
  auto find = [](const std::string& name) { return Reflection::Registry::FindTypeByFullName("Arbelt.QvSL." + name); };
  for (const char* name :
       {"PersistentVornEventBase<Int64>", "PersistentVornEvent<Int64>", "PersistentQuaternion<Int64>",
        "PersistentRuntimeBinaryAsset<Int64>", "PersistentRuntimeSerializableObject<Int64>",
        "PersistentRuntimeTextAsset<Int64>", "PersistentVector3<Int64>", "PersistentVector4<Int64>"})
    EXPECT_NE(find(name), nullptr) << name;
  const Reflection::TypeInfo* event = find("PersistentVornEvent<Int64>");
  const Reflection::TypeInfo* base = find("PersistentVornEventBase<Int64>");
  ASSERT_TRUE(event && base);
  EXPECT_TRUE(event->IsSubclassOf(*base));
}

TEST_F(ProjectStoreTypesTest, ThePlainAssetsAreDataAssetsMadeWithTheirExtensions) {
  RegisterProjectStoreTypes();
  auto* text = VornEngine::DataAsset::Create<RuntimeTextAsset>();
  auto* binary = VornEngine::DataAsset::Create<RuntimeBinaryAsset>();
  EXPECT_EQ(text->Ext, ".txt");
  EXPECT_EQ(binary->Ext, ".bin");
  EXPECT_EQ(Reflection::Registry::FindTypeByFullName("Arbelt.QvSL.RuntimeTextAsset"), &Reflection::TypeOf<RuntimeTextAsset>());
  EXPECT_NE(Reflection::Registry::FindTypeByFullName("Arbelt.QvSL.ImportStatus"), nullptr);
  for (const char* name : {"Arbelt.QvSL.AssetLibraryAsset", "Arbelt.QvSL.AssetLibrariesListAsset",
                           "Arbelt.QvSL.RuntimePrefab", "Arbelt.QvSL.RuntimeScene"}) {
    const Reflection::TypeInfo* type = Reflection::Registry::FindTypeByFullName(name);
    EXPECT_TRUE(type && type->IsDataAsset()) << name;
  }
  const Reflection::TypeInfo* scene = Reflection::Registry::FindTypeByFullName("Arbelt.QvSL.RuntimeScene");
  const Reflection::TypeInfo* prefab = Reflection::Registry::FindTypeByFullName("Arbelt.QvSL.RuntimePrefab");
  EXPECT_TRUE(scene && prefab && scene->IsSubclassOf(*prefab));
  VornEngine::Object::DestroyImmediate(text);
  VornEngine::Object::DestroyImmediate(binary);
}

TEST_F(ProjectStoreTypesTest, TheSerializerAndTheSettingsStoreAreMadeByNameAsTheirInterfaces) {
  RegisterProjectStoreTypes();
  auto make = [](const char* name) {
    const Reflection::TypeInfo* type = Reflection::Registry::FindTypeByFullName(std::string("Arbelt.QvSL.") + name);
    return type ? type->Create() : Reflection::Value();
  };
  const auto serializer = make("ProtobufSerializer").SharedAs<ISerializer>();
  EXPECT_NE(std::dynamic_pointer_cast<ProtobufSerializer>(serializer), nullptr);
  const auto storage = make("PlayerPrefsStorage").SharedAs<IPlayerPrefsStorage>();
  EXPECT_NE(std::dynamic_pointer_cast<PlayerPrefsStorage<>>(storage), nullptr);
  EXPECT_TRUE(make("NilContainer").Is<NilContainer>());
}

}  // namespace
}  // namespace Arbelt::QvSL
