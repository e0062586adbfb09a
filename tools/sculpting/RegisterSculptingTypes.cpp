/*
 * Enters the sculpting types in the reflection registry, after the libraries they build on have
 * entered theirs. A function-local flag makes the work happen once per process. Everything goes
 * into one module through the same builder, with names given as strings next to the C++ types.
 */
#include "tools/sculpting/RegisterSculptingTypes.h"

#include <utility>

#include "core/RegisterCoreTypes.h"
#include "handles/RegisterHandlesTypes.h"
#include "modelling_tool/base/RegisterModellingToolBaseTypes.h"
#include "platform/engine/RegisterEngineTypes.h"
#include "platform/graphics/RegisterGraphicsTypes.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/plykit/RegisterPlykitTypes.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/RegisterReflectionTypes.h"
#include "platform/ui/RegisterUITypes.h"
#include "scene_view/RegisterSceneViewTypes.h"
#include "tools/sculpting/Carvix_HeightmapBrushSrc.h"
#include "tools/sculpting/Carvix_InputSample.h"
#include "tools/sculpting/Carvix_Model.h"
#include "tools/sculpting/Carvix_ProceduralPrimitives.h"
#include "tools/sculpting/Carvix_Realtime.h"
#include "tools/sculpting/Carvix_Thread.h"

namespace Carvix {

namespace {
constexpr const char* kNamespace = "Carvix";
}  // namespace

void RegisterSculptingTypes() {
  static bool registered = false;
  // The flag is set before any work is done, so a nested call made during registration returns at
  // once instead of recursing. It is a plain bool without a lock, so two threads must not call
  // this at the same time.
  if (std::exchange(registered, true)) return;
  // Dependencies run before the module is filled, so that base and field types from other
  // libraries can be registered before the entries below refer to them.
  VornEngine::RegisterEngineTypes();
  Reflection::RegisterReflectionTypes();
  VornEngine::RegisterGraphicsTypes();
  VornEngine::RegisterPhysicsTypes();
  Plykit::RegisterPlykitTypes();
  VornEngine::UI::RegisterUITypes();
  Arbelt::QvCommon::RegisterCoreTypes();
  Arbelt::QvHandles::RegisterHandlesTypes();
  Arbelt::QvCommon::RegisterSceneViewTypes();
  Arbelt::DeDudaziv::RegisterModellingToolBaseTypes();
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Carvix");
  // The string is the registered name and is separate from the C++ identifier: renaming the class
  // alone leaves the registered name as it was.
  module.Component<Carvix_Model, VornEngine::ScriptBehaviour>(kNamespace, "Carvix_Model");
  module.Component<Carvix_Thread, VornEngine::ScriptBehaviour>(kNamespace, "Carvix_Thread");
  // Fields are listed by hand through member pointers, so a new member isn't registered until a
  // line is added for it.
  module.Component<Carvix_Realtime, VornEngine::ScriptBehaviour>(kNamespace, "Carvix_Realtime")
      .Field("mainCamera", &Carvix_Realtime::mainCamera)
      .Field("targetBrush", &Carvix_Realtime::targetBrush);
  module.Component<Carvix_InputSample, VornEngine::ScriptBehaviour>(kNamespace, "Carvix_InputSample");
  // Each enumerator is paired with its name by hand; a value added to PrimitiveType needs its own
  // entry here.
  module.Enum<PrimitiveType>(kNamespace, "PrimitiveType",
                             {{"Plane", PrimitiveType::Plane},
                              {"Cube", PrimitiveType::Cube},
                              {"Sphere", PrimitiveType::Sphere},
                              {"Torus", PrimitiveType::Torus},
                              {"Cone", PrimitiveType::Cone}});
  module.Component<Carvix_ProceduralPrimitives, VornEngine::ScriptBehaviour>(kNamespace, "Carvix_ProceduralPrimitives")
      .Field("primitiveType", &Carvix_ProceduralPrimitives::primitiveType)
      .Field("updateEveryFrame", &Carvix_ProceduralPrimitives::updateEveryFrame)
      .Field("model", &Carvix_ProceduralPrimitives::model)
      .Field("meshFilter", &Carvix_ProceduralPrimitives::meshFilter);
  // Based on DataAsset, unlike the script behaviours above, though registered through the same
  // call.
  module.Component<Carvix_HeightmapBrushSrc, VornEngine::DataAsset>(kNamespace, "Carvix_HeightmapBrushSrc");
}

}  // namespace Carvix
