/*
 * Turns a dragged value into something an object field can hold. GetObjectType tells which type a
 * drop would give without loading anything, while Load produces the object and hands it to the
 * callback. GetObjectType looks for a scene object first and Load for an asset item first. The
 * loader is registered as the fallback from OnCreate to OnDestroy, and ResolveOrAdd asks for a
 * registered loader before it adds one.
 */
#include "inspector/ObjectEditorLoader.h"

#include <exception>
#include <memory>
#include <string>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "editor_shell/IWindowManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "platform/reflection/Registry.h"
#include "project_store/IProjectAsync.h"
#include "project_store/ProjectItem.h"

namespace Arbelt::DaRevadi {

namespace {

// The scene object a drag object stands for: itself, or an exposed object's; none for anything else.
VornEngine::SceneObject* DraggedSceneObject(const Reflection::Value& dragObject) {
  VornEngine::Object* object = dragObject.EngineObject();
  // When the value holds no engine object and the pointer is null, both casts give null, so no
  // separate check is needed.
  if (auto* exposed = dynamic_cast<QvCommon::ExposeToEditor*>(object)) return exposed->SceneObject();
  return dynamic_cast<VornEngine::SceneObject*>(object);
}

// A project item that is an asset, or none.
std::shared_ptr<QvSL::ProjectItem> AssetItemOf(const Reflection::Value& dragObject) {
  std::shared_ptr<QvSL::ProjectItem> item = dragObject.SharedAs<QvSL::ProjectItem>();
  return QvSL::ProjectItem::IsAssetItem(item.get()) ? item : nullptr;
}

// The first component, in GetComponents() order, whose runtime type is the given type or derives
// from it. Null entries are skipped, and null means no match.
VornEngine::Component* ComponentOfType(VornEngine::SceneObject& sceneObject, const Reflection::TypeInfo& type) {
  for (VornEngine::Component* component : sceneObject.GetComponents())
    if (component && type.IsAssignableFrom(Reflection::Registry::TypeOfObject(*component))) return component;
  return nullptr;
}

bool IsComponentType(const Reflection::TypeInfo* type) {
  return type && Reflection::TypeOf<VornEngine::Component>().IsAssignableFrom(*type);
}

}  // namespace

void ObjectEditorLoader::OnCreate() { QvCommon::IOC::RegisterFallback<IObjectEditorLoader>(this); }

void ObjectEditorLoader::OnDestroy() { QvCommon::IOC::UnregisterFallback<IObjectEditorLoader>(this); }

const Reflection::TypeInfo* ObjectEditorLoader::GetObjectType(const Reflection::Value& dragObject,
                                                              const Reflection::TypeInfo* memberInfoType) {
  if (dragObject.IsEmpty()) return nullptr;
  if (VornEngine::SceneObject* sceneObject = DraggedSceneObject(dragObject)) {
    // The member's component type is reported only when the object has such a component. Otherwise
    // the answer is the scene object type, which differs from the member's type.
    if (IsComponentType(memberInfoType) && ComponentOfType(*sceneObject, *memberInfoType)) return memberInfoType;
    return &Reflection::TypeOf<VornEngine::SceneObject>();
  }
  if (std::shared_ptr<QvSL::ProjectItem> item = AssetItemOf(dragObject)) {
    auto* project = QvCommon::IOC::Resolve<QvSL::IProjectAsync>();
    return project ? project->Utils().ToType(item) : nullptr;
  }
  return nullptr;
}

IObjectEditorLoader* ObjectEditorLoader::ResolveOrAdd(QvCommon::IQvE* editor) {
  // Asking first keeps a second loader from being added beside a registered one.
  if (IObjectEditorLoader* loader = QvCommon::IOC::Resolve<IObjectEditorLoader>()) return loader;
  VornEngine::Transform* root = editor ? editor->Root() : nullptr;
  return root ? root->SceneObject()->AddComponent<ObjectEditorLoader>() : nullptr;
}

// The value and the callback are taken by value because the coroutine can suspend while the asset
// loads, when a caller's reference might be gone. The callback is not called without a project
// store, after a failed load, or for a value that is neither an asset item nor a scene object.
VornEngine::Task<> ObjectEditorLoader::Load(Reflection::Value dragObject, const Reflection::TypeInfo* memberInfoType,
                                            LoadedCallback callback) {
  if (std::shared_ptr<QvSL::ProjectItem> item = AssetItemOf(dragObject)) {
    auto* project = QvCommon::IOC::Resolve<QvSL::IProjectAsync>();
    if (!project) co_return;
    QvSL::VornObjects loaded;
    std::string error;
    QvSL::ProjectItems items{item};
    try {
      loaded = co_await project->Safe().LoadAsync(std::move(items), VornEngine::CancellationToken());
    } catch (const std::exception& e) {
      error = e.what();
      // Failure is recognised below by a non-empty text, so an exception with an empty message
      // needs a text of its own.
      if (error.empty()) error = "Unable to load object";
    }
    if (!error.empty()) {
      if (auto* wm = QvCommon::IOC::Resolve<QvCommon::IWindowManager>()) wm->MessageBox("Unable to load object", error, {});
      VornEngine::Debug::LogError(error);
      co_return;
    }
    // A load that succeeds with no objects still calls back, with null. Of several objects only
    // the first is passed on, and memberInfoType plays no part here.
    if (callback) callback(loaded.empty() ? nullptr : loaded.front().Get());
    co_return;
  }
  if (VornEngine::SceneObject* sceneObject = DraggedSceneObject(dragObject)) {
    if (callback) callback(GetGameObjectOrComponent(*sceneObject, memberInfoType));
  }
}

VornEngine::Object* ObjectEditorLoader::GetGameObjectOrComponent(VornEngine::SceneObject& sceneObject,
                                                                 const Reflection::TypeInfo* memberInfoType) {
  // This test must come before the component search: a member of the general Object type would
  // otherwise match the first component, since components are Objects too.
  if (!memberInfoType || memberInfoType->IsAssignableFrom(Reflection::TypeOf<VornEngine::SceneObject>()))
    return &sceneObject;
  if (VornEngine::Component* component = ComponentOfType(sceneObject, *memberInfoType)) return component;
  return &sceneObject;
}

}  // namespace Arbelt::DaRevadi
