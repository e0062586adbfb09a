/*
 * Registers the module's component types under their names, once per process. The first call runs
 * the registration of the engine, reflection, graphics, physics, UI and core libraries, then opens
 * the module and adds the types to it. A static flag in the function turns later calls into
 * no-ops.
 */
#include "generators/RegisterGeneratorTypes.h"

#include <utility>

#include "core/RegisterCoreTypes.h"
#include "generators/FPSWords.h"
#include "generators/Font3D.h"
#include "generators/GraphicsDM.h"
#include "generators/InGameText.h"
#include "generators/MousePosition.h"
#include "generators/MousePositionWords.h"
#include "generators/StaticWriter.h"
#include "generators/Writer.h"
#include "generators/bobbingSpinning.h"
#include "platform/engine/RegisterEngineTypes.h"
#include "platform/graphics/RegisterGraphicsTypes.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/RegisterReflectionTypes.h"
#include "platform/ui/RegisterUITypes.h"

namespace Tavrin {

void RegisterGeneratorTypes() {
  static bool registered = false;
  // exchange sets the flag before any work starts and hands back the old value, so a call made
  // while the first is still running returns at once.
  if (std::exchange(registered, true)) return;
  VornEngine::RegisterEngineTypes();
  Reflection::RegisterReflectionTypes();
  VornEngine::RegisterGraphicsTypes();
  VornEngine::RegisterPhysicsTypes();
  VornEngine::UI::RegisterUITypes();
  Arbelt::QvCommon::RegisterCoreTypes();
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Tavrin");
  // The second template argument is the base class: DataAsset for the font, ScriptBehaviour for
  // the rest. The names are written out as strings, so renaming a class does not change the name
  // it is registered under.
  module.Component<Font3D, VornEngine::DataAsset>("Tavrin", "Font3D");
  module.Component<StaticWriter, VornEngine::ScriptBehaviour>("Tavrin", "StaticWriter");
  module.Component<Writer, VornEngine::ScriptBehaviour>("Tavrin", "Writer");
  module.Component<bobbingSpinning, VornEngine::ScriptBehaviour>("Tavrin", "bobbingSpinning");
  module.Component<GraphicsDM, VornEngine::ScriptBehaviour>("Tavrin", "GraphicsDM");
  module.Component<FPSWords, VornEngine::ScriptBehaviour>("Tavrin", "FPSWords");
  module.Component<MousePositionWords, VornEngine::ScriptBehaviour>("Tavrin", "MousePositionWords");
  module.Component<InGameText, VornEngine::ScriptBehaviour>("Tavrin", "InGameText");
  module.Component<MousePosition, VornEngine::ScriptBehaviour>("Tavrin", "MousePosition");
}

}  // namespace Tavrin
