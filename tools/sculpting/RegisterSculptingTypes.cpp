#include "tools/sculpting/RegisterSculptingTypes.h"

#include "platform/reflection/ModuleBuilder.h"
#include "tools/sculpting/Carvix_HeightmapBrushSrc.h"
#include "tools/sculpting/Carvix_InputSample.h"
#include "tools/sculpting/Carvix_Model.h"
#include "tools/sculpting/Carvix_Realtime.h"
#include "tools/sculpting/Carvix_Thread.h"
#include "tools/sculpting/SculptStatus.h"

namespace Carvix {

namespace {
constexpr const char* kNamespace = "Carvix";
}  // namespace

void RegisterSculptingTypes() {
  SculptStatus::threadDone = true;
  SculptStatus::threadProgress = 0.0f;
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Carvix");
  module.Component<Carvix_Model, VornEngine::ScriptBehaviour>(kNamespace, "Carvix_Model");
  module.Component<Carvix_Thread, VornEngine::ScriptBehaviour>(kNamespace, "Carvix_Thread");
  module.Component<Carvix_Realtime, VornEngine::ScriptBehaviour>(kNamespace, "Carvix_Realtime")
      .Field("mainCamera", &Carvix_Realtime::mainCamera)
      .Field("targetBrush", &Carvix_Realtime::targetBrush);
  module.Component<Carvix_InputSample, VornEngine::ScriptBehaviour>(kNamespace, "Carvix_InputSample");
  module.Component<Carvix_HeightmapBrushSrc, VornEngine::DataAsset>(kNamespace, "Carvix_HeightmapBrushSrc");
}

}  // namespace Carvix
