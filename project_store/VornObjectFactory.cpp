/*
 * Turns a registry type into an empty engine object, testing the special kinds first and leaving
 * the rest to the record or the registered constructor. The one-argument forms look up a record
 * through the type map and hand it to the two-argument forms, which decide. Asking and creating
 * run separate checks, so a new special kind has to be added to both.
 */
#include "project_store/VornObjectFactory.h"

#include <cstdint>
#include <exception>

#include "core/IOC.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Texture2D.h"
#include "platform/graphics/TextureFormat.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeOf.h"
#include "project_store/base/RegisteredTypeMap.h"
#include "scene_view/base/RenderPipelineInfo.h"
#include "serializer/base/PersistentSceneObject.h"

namespace Arbelt::QvSL {
namespace {

// Compares addresses, so only T itself matches: a type derived from Material is not a Material
// here, and null matches nothing.
template <class T>
bool Is(const Reflection::TypeInfo* type) {
  return type == &Reflection::TypeOf<T>();
}

}  // namespace

bool VornObjectFactory::CanCreateInstance(const Reflection::TypeInfo* type) {
  return CanCreateInstance(type, RecordFor(type));
}

bool VornObjectFactory::CanCreateInstance(const Reflection::TypeInfo* type,
                                          const std::shared_ptr<IPersistentSurrogate<>>& record) {
  if (type == nullptr) return false;
  // Every engine asset here is a data asset; a shader is the one that is never made.
  if (Is<VornEngine::Material>(type) || Is<VornEngine::Texture2D>(type) || Is<VornEngine::Mesh>(type) ||
      Is<VornEngine::PhysicMaterial>(type) || Is<VornEngine::SceneObject>(type) ||
      (type->IsDataAsset() && !Is<VornEngine::Shader>(type))) {
    return true;
  }
  // A false here does not bind CreateInstance, which without a record still tries the type's
  // registered constructor.
  return record != nullptr && record->CanInstantiate(type);
}

VornEngine::Object* VornObjectFactory::CreateInstance(const Reflection::TypeInfo* type) {
  // The lookup runs outside the try block of the two-argument form, so what it throws reaches the
  // caller instead of being logged. A null type passes through it as a null record and is reported
  // there.
  return CreateInstance(type, RecordFor(type));
}

VornEngine::Object* VornObjectFactory::CreateInstance(const Reflection::TypeInfo* type,
                                                      const std::shared_ptr<IPersistentSurrogate<>>& record) {
  if (type == nullptr) {
    VornEngine::Debug::LogError("type is null");
    return nullptr;
  }
  if (Is<VornEngine::Shader>(type)) {
    // Shaders are found by name or identifier, never made.
    VornEngine::Debug::LogWarning("Unable to instantiate Shader");
    return nullptr;
  }
  try {
    if (Is<VornEngine::Material>(type)) {
      // The record then sets the shader and the values; it is not asked here.
      return VornEngine::Material::Create(*QvCommon::RenderPipelineInfo::DefaultMaterial());
    }
    if (Is<VornEngine::Texture2D>(type)) {
      // A record able to make the texture goes first; the 1 x 1 placeholder is for the others.
      if (record != nullptr && record->CanInstantiate(type)) return record->Instantiate(type).EngineObject();
      // The record's write loads the saved image, which sets the real size.
      return VornEngine::Texture2D::Create(1, 1, VornEngine::TextureFormat::ARGB32, true);
    }
    // Has to stay below the Material and Texture2D cases: both are data assets too and would be
    // created here without their special start. A record is not consulted on this path, even one
    // that could instantiate the type.
    if (type->IsDataAsset()) return VornEngine::DataAsset::Create(type->CppType());
    // A scene object has no registered constructor: its record makes it through the engine, given or not.
    if (Is<VornEngine::SceneObject>(type) && record == nullptr) {
      return PersistentSceneObject<std::int64_t>().Instantiate(type).EngineObject();
    }
    // A scene object that came with a record ends up here and is made by that record.
    return (record != nullptr ? record->Instantiate(type) : type->Create()).EngineObject();
  } catch (const std::exception& error) {
    VornEngine::Debug::LogError(error.what());
    VornEngine::Debug::LogWarning(
        "Collecting scene dependencies could fix this exeption. Tools->Qv Save Load->Collect Scene Dependencies");
    return nullptr;
  }
}

// Goes from type to record type through the map, then builds a new record on each call, so no
// state is shared between two lookups.
std::shared_ptr<IPersistentSurrogate<>> VornObjectFactory::RecordFor(const Reflection::TypeInfo* type) {
  const Reflection::TypeInfo* recordType = type != nullptr ? TypeMap().ToPersistentType(type) : nullptr;
  if (recordType == nullptr) return nullptr;
  Reflection::Value made = recordType->Create();
  std::shared_ptr<IPersistentSurrogate<>> record = made.SharedAs<IPersistentSurrogate<>>();
  if (record == nullptr) {
    throw VornEngine::InvalidCastException("Unable to cast object of type '" + recordType->FullName() +
                                           "' to type 'Arbelt.QvSL.IPersistentSurrogate'.");
  }
  return record;
}

ITypeMap<>& VornObjectFactory::TypeMap() {
  // Only a successful lookup is kept: after a throw the pointer is still null and the next call
  // asks again. Once found, the map is not looked up again, so it must outlive the factory's use
  // of it.
  if (m_typeMap == nullptr) {
    m_typeMap = RegisteredTypeMap();
    if (m_typeMap == nullptr) {
      throw VornEngine::InvalidOperationException("The object factory needs the store's type map: none is registered.");
    }
  }
  return *m_typeMap;
}

}  // namespace Arbelt::QvSL
