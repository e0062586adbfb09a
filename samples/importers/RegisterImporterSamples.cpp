#include "samples/importers/RegisterImporterSamples.h"

#include <utility>

#include "core/KnownAssemblies.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "samples/importers/JpegImporter.h"
#include "view_models/RegisterViewModelsTypes.h"

namespace Tavrin::Samples {

void RegisterImporterSamples() {
  static bool registered = false;
  if (std::exchange(registered, true)) return;
  Arbelt::DaRevadi::ViewModels::RegisterViewModelsTypes();
  constexpr const char* kModule = "Samples.Importers";
  Reflection::Registry::Module(kModule)
      .Class<JpegImporter>("Tavrin.Samples", "JpegImporter")
      .Base<Arbelt::DaRevadi::Models::ProjectFileImporterAsync>();
  Arbelt::QvCommon::KnownAssemblies::Add(kModule);
}

}  // namespace Tavrin::Samples
