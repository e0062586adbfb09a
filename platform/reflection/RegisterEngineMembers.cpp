/*
 * Gives the engine's scene types the named properties and methods through which the registry
 * reaches them, and registers two enums with their entry names. The classes themselves come from
 * the engine's type table, so that table is mirrored first; one module builder then adds the
 * members, each base class before the classes derived from it.
 */
#include "platform/reflection/RegisterEngineMembers.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/HideFlags.h"
#include "platform/engine/LogType.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/reflection/ModuleBuilder.h"

namespace Reflection {

void RegisterEngineMembers() {
  using namespace VornEngine;
  // Mirroring first puts the engine classes into the registry with their bases and flags, so the
  // calls below add members to entries that already exist.
  Registry::SyncEngineTypes();
  // The module name has to equal the one in the engine's table: Registry::Declare throws when a
  // known C++ type comes back under another module.
  ModuleBuilder core = Registry::Module("VornEngine.CoreModule");
  // ParseEnum compares text with an enum's entry names, ignoring case, so after a rename here text
  // with the old name no longer parses.
  core.Enum<VornEngine::HideFlags>("VornEngine", "HideFlags",
                                   {{"None", HideFlags::None},
                                    {"HiddenInHierarchy", HideFlags::HiddenInHierarchy},
                                    {"HiddenInInspector", HideFlags::HiddenInInspector},
                                    {"NotSavedInEditor", HideFlags::NotSavedInEditor},
                                    {"NotEditable", HideFlags::NotEditable},
                                    {"NotSavedInBuild", HideFlags::NotSavedInBuild},
                                    {"NotUnloadedWhenUnused", HideFlags::NotUnloadedWhenUnused},
                                    {"NotSaved", HideFlags::NotSaved},
                                    {"HiddenAndNotSaved", HideFlags::HiddenAndNotSaved}},
                                   true);

  // Consoles and their adapters take a message's kind through the binding layer.
  core.Enum<VornEngine::LogType>("VornEngine", "LogType",
                                 {{"Error", LogType::Error},
                                  {"Assert", LogType::Assert},
                                  {"Warning", LogType::Warning},
                                  {"Log", LogType::Log},
                                  {"Exception", LogType::Exception}});

  core.Class<Object>("VornEngine", "Object")
      .Property("name", &Object::Name, &Object::SetName)
      .Property("hideFlags", &Object::HideFlags, &Object::SetHideFlags);

  // Shared by SetActive and, further down, by Behaviour's "enabled"; the other members keep the
  // default options.
  MemberOptions invocable;
  invocable.invocable = true;
  // "activeSelf" and "transform" are given a getter only; the active state is changed through the
  // method SetActive.
  core.Class<SceneObject>("VornEngine", "SceneObject")
      .Base<Object>()
      .Property("layer", &SceneObject::Layer, &SceneObject::SetLayer)
      .Property("tag", &SceneObject::Tag, &SceneObject::SetTag)
      .Property("isStatic", &SceneObject::IsStatic, &SceneObject::SetIsStatic)
      .Property("activeSelf", &SceneObject::ActiveSelf)
      .Property("transform", &SceneObject::Transform)
      .Method("SetActive", &SceneObject::SetActive, invocable);

  core.Class<Component>("VornEngine", "Component")
      .Base<Object>()
      .Property("sceneObject", &Component::SceneObject)
      .Property("transform", &Component::Transform);

  core.Class<Behaviour>("VornEngine", "Behaviour")
      .Base<Component>()
      .Property("enabled", &Behaviour::Enabled, &Behaviour::SetEnabled, invocable);

  // Local and world values each get a setter, "parent" does not.
  core.Class<Transform>("VornEngine", "Transform")
      .Base<Component>()
      .Property("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition)
      .Property("localRotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
      .Property("localScale", &Transform::LocalScale, &Transform::SetLocalScale)
      .Property("localEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
      .Property("position", &Transform::Position, &Transform::SetPosition)
      .Property("rotation", &Transform::Rotation, &Transform::SetRotation)
      .Property("eulerAngles", &Transform::EulerAngles, &Transform::SetEulerAngles)
      .Property("parent", &Transform::Parent);
}

}  // namespace Reflection
