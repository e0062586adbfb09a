#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/IOC.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/LogType.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Texture2D.h"
#include "platform/graphics/TextureFormat.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/TypeOf.h"
#include "project_store/PersistentRuntimeTextAsset.h"
#include "project_store/RuntimeTextAsset.h"
#include "project_store/VornObjectFactory.h"
#include "project_store/tests/AssetDBFixture.h"
#include "scene_view/base/RenderPipelineInfo.h"
#include "serializer/base/PersistentSceneObject.h"
#include "serializer/base/PersistentSurrogateBase.h"

namespace Arbelt::QvSL {
namespace {

using QvCommon::IOC;
using Reflection::TypeInfo;
using Reflection::TypeOf;
using VornEngine::LogType;
using VornEngine::Object;

// A class the registry knows but cannot make: no parameterless constructor.
class Unmakeable {
 public:
  explicit Unmakeable(int) {}
};
// A class the type map names as a record type, though it is none.
class NotARecord {};

// A record that makes a chosen object itself.
class MakingRecord : public PersistentSurrogateBase {
 public:
  explicit MakingRecord(Object* made) : m_made(made) {}
  bool CanInstantiate(const TypeInfo*) override { return canInstantiate; }
  Reflection::Value Instantiate(const TypeInfo*) override {
    ++instantiated;
    return Reflection::Value(m_made);
  }
  bool canInstantiate = true;
  int instantiated = 0;

 private:
  Object* m_made;
};

// Only the record types matter to the factory.
class RecordTypesMap : public ITypeMap<std::int64_t> {
 public:
  const TypeInfo* ToPersistentType(const TypeInfo* vornType) override {
    auto it = records.find(vornType);
    return it != records.end() ? it->second : nullptr;
  }
  const TypeInfo* ToVornType(const TypeInfo*) override { return nullptr; }
  const TypeInfo* ToType(Formats::Guid) override { return nullptr; }
  Formats::Guid ToGuid(const TypeInfo*) override { return {}; }
  void RegisterRuntimeSerializableType(const TypeInfo*, Formats::Guid) override {}
  void UnregisterRuntimeSerialzableType(const TypeInfo*) override {}
  void Register(const TypeInfo*, const TypeInfo*, Formats::Guid, Formats::Guid) override {}
  void Unregister(const TypeInfo*, const TypeInfo*) override {}

  std::map<const TypeInfo*, const TypeInfo*> records;
};

class VornObjectFactoryTest : public TestIds::AssetDBFixture<std::int64_t> {
 protected:
  void SetUp() override {
    AssetDBFixture::SetUp();
    Reflection::ModuleBuilder module = Reflection::Registry::Module("VornObjectFactoryTests");
    module.Class<Unmakeable>("Tests", "Unmakeable");
    module.Class<NotARecord>("Tests", "NotARecord");
  }
  void TearDown() override {
    for (Object* made : made) Object::DestroyImmediate(made);
    AssetDBFixture::TearDown();
  }
  template <class T = Object>
  T* Kept(Object* object) {
    if (object != nullptr) made.push_back(object);
    return dynamic_cast<T*>(object);
  }

  VornObjectFactory factory;  // made before the type map is registered: it resolves the map on first use
  RecordTypesMap typeMap;
  std::vector<Object*> made;
};

TEST_F(VornObjectFactoryTest, TellsWhichTypesItCanMakeWithAndWithoutARecord) {
  auto record = std::make_shared<MakingRecord>(nullptr);
  struct Case {
    const TypeInfo* type;
    bool withoutRecord;
    bool withRecord;
  };
  const Case cases[] = {
      {nullptr, false, false},
      {&TypeOf<VornEngine::Material>(), true, true},
      {&TypeOf<VornEngine::Texture2D>(), true, true},
      {&TypeOf<VornEngine::Mesh>(), true, true},
      {&TypeOf<VornEngine::SceneObject>(), true, true},
      {&TypeOf<RuntimeTextAsset>(), true, true},     // a data asset
      {&TypeOf<VornEngine::Shader>(), false, true},  // only its record could say yes
      {&TypeOf<Unmakeable>(), false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type != nullptr ? c.type->FullName() : "null");
    EXPECT_EQ(factory.CanCreateInstance(c.type, nullptr), c.withoutRecord);
    EXPECT_EQ(factory.CanCreateInstance(c.type, record), c.withRecord);
  }
  record->canInstantiate = false;
  EXPECT_FALSE(factory.CanCreateInstance(&TypeOf<Unmakeable>(), record));
}

TEST_F(VornObjectFactoryTest, MakesTheEngineAssetKindsItKnowsAndDataAssetsNamedAfterTheirType) {
  auto* otherMaterial = Kept(VornEngine::Material::Create(static_cast<VornEngine::Shader*>(nullptr)));
  auto record = std::make_shared<MakingRecord>(otherMaterial);

  // A material is a copy of the pipeline's default material, whatever the record would make.
  auto* material = Kept<VornEngine::Material>(factory.CreateInstance(&TypeOf<VornEngine::Material>(), record));
  ASSERT_NE(material, nullptr);
  EXPECT_NE(material, QvCommon::RenderPipelineInfo::DefaultMaterial());
  EXPECT_EQ(material->Shader(), QvCommon::RenderPipelineInfo::DefaultMaterial()->Shader());
  EXPECT_EQ(record->instantiated, 0);

  auto* texture = Kept<VornEngine::Texture2D>(factory.CreateInstance(&TypeOf<VornEngine::Texture2D>(), nullptr));
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->Width(), 1);
  EXPECT_EQ(texture->Height(), 1);
  EXPECT_EQ(texture->Format(), VornEngine::TextureFormat::ARGB32);
  EXPECT_EQ(texture->MipmapCount(), 1);  // a full chain of a 1 x 1 texture is one level
  // A record that makes textures makes it; one that cannot is passed over.
  auto* saved = Kept(VornEngine::Texture2D::Create(4, 4));
  auto textureRecord = std::make_shared<MakingRecord>(saved);
  EXPECT_EQ(factory.CreateInstance(&TypeOf<VornEngine::Texture2D>(), textureRecord), saved);
  textureRecord->canInstantiate = false;
  auto* plain = Kept<VornEngine::Texture2D>(factory.CreateInstance(&TypeOf<VornEngine::Texture2D>(), textureRecord));
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->Width(), 1);

  auto* asset = Kept<RuntimeTextAsset>(factory.CreateInstance(&TypeOf<RuntimeTextAsset>(), nullptr));
  ASSERT_NE(asset, nullptr);
  EXPECT_EQ(asset->Name(), "RuntimeTextAsset");
  // A scene object is made by the engine, with or without its record.
  EXPECT_NE(Kept<VornEngine::SceneObject>(factory.CreateInstance(&TypeOf<VornEngine::SceneObject>(), nullptr)),
            nullptr);
  EXPECT_NE(Kept<VornEngine::SceneObject>(factory.CreateInstance(&TypeOf<VornEngine::SceneObject>(),
                                                                 std::make_shared<PersistentSceneObject<std::int64_t>>())),
            nullptr);
  // Any other type with a record: the record makes it.
  EXPECT_EQ(factory.CreateInstance(&TypeOf<Unmakeable>(), record), otherMaterial);
}

TEST_F(VornObjectFactoryTest, LogsAndAnswersNullForWhatItCannotMake) {
  EXPECT_EQ(factory.CreateInstance(nullptr, nullptr), nullptr);
  ExpectLog(LogType::Error, "type is null");
  auto record = std::make_shared<MakingRecord>(nullptr);
  EXPECT_EQ(factory.CreateInstance(&TypeOf<VornEngine::Shader>(), record), nullptr);
  ExpectLog(LogType::Warning, "Unable to instantiate Shader");
  EXPECT_EQ(record->instantiated, 0);

  EXPECT_EQ(factory.CreateInstance(&TypeOf<Unmakeable>(), nullptr), nullptr);
  ExpectLog(LogType::Error, "has no parameterless constructor");
  ExpectLog(LogType::Warning,
            "Collecting scene dependencies could fix this exeption. Tools->Qv Save Load->Collect Scene Dependencies");
}

TEST_F(VornObjectFactoryTest, TheOneArgumentFormsAskWithARecordOfTheMappedRecordType) {
  IOC::Register<ITypeMap<std::int64_t>>(&typeMap);
  typeMap.records[&TypeOf<Unmakeable>()] = &TypeOf<PersistentRuntimeTextAsset<std::int64_t>>();
  // The text asset's record answers through the default rule: a type it cannot make.
  EXPECT_FALSE(factory.CanCreateInstance(&TypeOf<Unmakeable>()));
  // No record type: asked without a record.
  EXPECT_TRUE(factory.CanCreateInstance(&TypeOf<VornEngine::Mesh>()));
  EXPECT_FALSE(factory.CanCreateInstance(&TypeOf<NotARecord>()));

  // A record type that is no record is the one failure that passes.
  typeMap.records[&TypeOf<Unmakeable>()] = &TypeOf<NotARecord>();
  EXPECT_THROW(factory.CanCreateInstance(&TypeOf<Unmakeable>()), VornEngine::InvalidCastException);
  EXPECT_THROW(factory.CreateInstance(&TypeOf<Unmakeable>()), VornEngine::InvalidCastException);
  IOC::Unregister<ITypeMap<std::int64_t>>(&typeMap);
}

}  // namespace
}  // namespace Arbelt::QvSL
