#include "core/RegisterCoreRenderingTypes.h"

#include "core/ActionOptionsModal.h"
#include "core/ObjectToTexture.h"
#include "core/ObjectWireframe.h"
#include "core/TakeSnapshot.h"
#include "platform/reflection/ModuleBuilder.h"

namespace Arbelt::QvCommon {

void RegisterCoreRenderingTypes() {
  constexpr const char* kNamespace = "Arbelt.QvCommon";
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Arbelt.QvCommon");
  module.Component<ObjectToTexture, VornEngine::ScriptBehaviour>(kNamespace, "ObjectToTexture")
      .Field("objectImageLayer", &ObjectToTexture::objectImageLayer)
      .Field("DestroyScripts", &ObjectToTexture::DestroyScripts)
      .Field("snapshotTextureWidth", &ObjectToTexture::snapshotTextureWidth)
      .Field("snapshotTextureHeight", &ObjectToTexture::snapshotTextureHeight);
  module.Component<TakeSnapshot, VornEngine::ScriptBehaviour>(kNamespace, "TakeSnapshot");
  module.Component<ObjectWireframe, VornEngine::ScriptBehaviour>(kNamespace, "ObjectWireframe")
      .Field("m_showWireframeOnly", &ObjectWireframe::m_showWireframeOnly);
  module.Component<ActionOptionsModal, VornEngine::ScriptBehaviour>(kNamespace, "ActionOptionsModal")
      .Field("ActionOptionsModalObject", &ActionOptionsModal::ActionOptionsModalObject)
      .Field("ActionOptionsToolbar", &ActionOptionsModal::ActionOptionsToolbar);
}

}  // namespace Arbelt::QvCommon
