#pragma once
// The object editors' loader (the fallback IObjectEditorLoader while it lives): scene objects give themselves or
// their component of the field's type, project items are loaded through the store's locked interface.

#include "core/IQvE.h"
#include "inspector/IObjectEditorLoader.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::DaRevadi {

class ObjectEditorLoader : public VornEngine::ScriptBehaviour, public IObjectEditorLoader {
 public:
  // A failed load shows the message box "Unable to load object" with the error's message and logs the error.
  VornEngine::Task<> Load(Reflection::Value dragObject, const Reflection::TypeInfo* memberInfoType,
                          LoadedCallback callback) override;
  const Reflection::TypeInfo* GetObjectType(const Reflection::Value& dragObject,
                                            const Reflection::TypeInfo* memberInfoType) override;

  // The registered loader; without one, a new loader added to the editor's root object (null without either).
  static IObjectEditorLoader* ResolveOrAdd(QvCommon::IQvE* editor);

  // The scene object itself when the member takes any engine object or a scene object; else its component of the
  // member's type when it has one, else the scene object.
  static VornEngine::Object* GetGameObjectOrComponent(VornEngine::SceneObject& sceneObject,
                                                      const Reflection::TypeInfo* memberInfoType);

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace Arbelt::DaRevadi
