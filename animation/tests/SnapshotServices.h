#pragma once
// What the undo snapshots need, for the tests that take them: the record serializer, a type map naming only the two
// animation records, and an asset database in which the tests' clips are saved assets; and the clip row most of
// them animate.

#include <cstdint>

#include "animation/RuntimeAnimation.h"
#include "animation/RuntimeAnimationClip.h"
#include "core/IOC.h"
#include "platform/formats/Guid.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/reflection/TypeOf.h"
#include "project_store/AssetDB.h"
#include "project_store/ProtobufSerializer.h"
#include "project_store/base/ITypeMap.h"
#include "serializer/base/PersistentRuntimeAnimation.h"
#include "serializer/base/PersistentRuntimeAnimationClip.h"

namespace Arbelt::DaRevadi::Testing {

// The object's local position as a clip row, without children yet.
inline QvCommon::RuntimeAnimationProperty PositionProperty(VornEngine::SceneObject& object) {
  QvCommon::RuntimeAnimationProperty position;
  position.ComponentTypeName = "VornEngine.Transform,VornEngine.CoreModule";
  position.PropertyName = "localPosition";
  position.AnimationPropertyName = "m_LocalPosition";
  position.Component = Reflection::Value(object.Transform());
  return position;
}

class AnimationRecordTypes : public QvSL::ITypeMap<std::int64_t> {
 public:
  const Reflection::TypeInfo* ToPersistentType(const Reflection::TypeInfo* type) override {
    if (type == &Reflection::TypeOf<QvCommon::RuntimeAnimation>())
      return &Reflection::TypeOf<QvSL::PersistentRuntimeAnimation<std::int64_t>>();
    if (type == &Reflection::TypeOf<QvCommon::RuntimeAnimationClip>())
      return &Reflection::TypeOf<QvSL::PersistentRuntimeAnimationClip<std::int64_t>>();
    return nullptr;
  }
  const Reflection::TypeInfo* ToVornType(const Reflection::TypeInfo*) override { return nullptr; }
  const Reflection::TypeInfo* ToType(Formats::Guid) override { return nullptr; }
  Formats::Guid ToGuid(const Reflection::TypeInfo*) override { return {}; }
  void RegisterRuntimeSerializableType(const Reflection::TypeInfo*, Formats::Guid) override {}
  void UnregisterRuntimeSerialzableType(const Reflection::TypeInfo*) override {}
  void Register(const Reflection::TypeInfo*, const Reflection::TypeInfo*, Formats::Guid, Formats::Guid) override {}
  void Unregister(const Reflection::TypeInfo*, const Reflection::TypeInfo*) override {}
};

struct SnapshotServices {
  void Register() {
    QvCommon::IOC::Register<QvSL::ITypeMap<std::int64_t>>(&typeMap);
    QvCommon::IOC::Register<QvSL::IAssetDB<std::int64_t>>(&db);
    QvCommon::IOC::Register<QvSL::ISerializer>(&serializer);
  }
  void Unregister() {
    db.UnregisterDynamicResources();
    QvCommon::IOC::Unregister<QvSL::ISerializer>(&serializer);
    QvCommon::IOC::Unregister<QvSL::IAssetDB<std::int64_t>>(&db);
    QvCommon::IOC::Unregister<QvSL::ITypeMap<std::int64_t>>(&typeMap);
  }
  // The clip becomes a saved asset of the project, so a component's record can name it.
  void Save(VornEngine::Object* clip) { db.RegisterDynamicResource(++lastId, clip); }

  AnimationRecordTypes typeMap;
  QvSL::AssetDB<std::int64_t> db{[](VornEngine::Object*) { return std::int64_t(999); }};
  QvSL::ProtobufSerializer serializer;
  std::int64_t lastId = 0;
};

}  // namespace Arbelt::DaRevadi::Testing
