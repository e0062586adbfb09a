#include "generators/RegisterGeneratorTypes.h"

#include "generators/Font3D.h"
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
}

}  // namespace Tavrin
