/*
 * Describes the snapshot, wireframe and options-panel components to the type registry, along with
 * two enums of the material helper. RegisterCoreTypes calls it after the platform layers and the
 * interaction types, and it adds to the same module as they do.
 */
#include "core/RegisterCoreRenderingTypes.h"

#include "core/ActionOptionsModal.h"
#include "core/ObjectToTexture.h"
#include "core/ObjectWireframe.h"
#include "core/StandardMaterialUtils.h"
#include "core/TakeSnapshot.h"
#include "platform/reflection/ModuleBuilder.h"

namespace Arbelt::QvCommon {

void RegisterCoreRenderingTypes() {
  constexpr const char* kNamespace = "Arbelt.QvCommon";
  ::Reflection::ModuleBuilder module = ::Reflection::Registry::Module("Arbelt.QvCommon");
  using Standard = StandardMaterialUtils;
  // The enum is nested in a class, so its registered name carries the class name and a dot. The
  // text of each value is paired by hand, and a value added to the enum needs a pair here to get a
  // name.
  module.Enum<Standard::BlendMode>(kNamespace, "StandardMaterialUtils.BlendMode",
                                   {{"Opaque", Standard::BlendMode::Opaque},
                                    {"Cutout", Standard::BlendMode::Cutout},
                                    {"Fade", Standard::BlendMode::Fade},
                                    {"Transparent", Standard::BlendMode::Transparent}});
  module.Enum<Standard::UVSec>(kNamespace, "StandardMaterialUtils.UVSec",
                               {{"UV0", Standard::UVSec::UV0}, {"UV1", Standard::UVSec::UV1}});
  // The layer, the script switch and the texture size are entered as fields, so they can be
  // reached by name through the registry.
  module.Component<ObjectToTexture, VornEngine::ScriptBehaviour>(kNamespace, "ObjectToTexture")
      .Field("objectImageLayer", &ObjectToTexture::objectImageLayer)
      .Field("DestroyScripts", &ObjectToTexture::DestroyScripts)
      .Field("snapshotTextureWidth", &ObjectToTexture::snapshotTextureWidth)
      .Field("snapshotTextureHeight", &ObjectToTexture::snapshotTextureHeight);
  module.Component<TakeSnapshot, VornEngine::ScriptBehaviour>(kNamespace, "TakeSnapshot");
  module.Component<ObjectWireframe, VornEngine::ScriptBehaviour>(kNamespace, "ObjectWireframe")
      .Field("m_showWireframeOnly", &ObjectWireframe::m_showWireframeOnly);
  // Both names repeat the members' spelling, and the string and the member pointer have to be
  // changed together.
  module.Component<ActionOptionsModal, VornEngine::ScriptBehaviour>(kNamespace, "ActionOptionsModal")
      .Field("ActionOptionsModalObject", &ActionOptionsModal::ActionOptionsModalObject)
      .Field("ActionOptionsToolbar", &ActionOptionsModal::ActionOptionsToolbar);
}

}  // namespace Arbelt::QvCommon
