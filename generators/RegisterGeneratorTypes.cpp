#include "generators/RegisterGeneratorTypes.h"

#include "generators/FPSWords.h"
#include "generators/Font3D.h"
#include "generators/GraphicsDM.h"
#include "generators/InGameText.h"
#include "generators/MousePosition.h"
#include "generators/MousePositionWords.h"
#include "generators/StaticWriter.h"
#include "generators/Writer.h"
#include "generators/bobbingSpinning.h"
#include "platform/reflection/ModuleBuilder.h"

namespace Tavrin {

void RegisterGeneratorTypes() {
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Tavrin");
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
