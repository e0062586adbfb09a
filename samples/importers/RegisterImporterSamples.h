#pragma once
// Registers the sample importers in the module "Samples.Importers" and lists that module among the known ones, so
// the importer model finds them, once a process; registers their icons with the engine's resources on every call.

namespace Tavrin::Samples {

void RegisterImporterSamples();

}  // namespace Tavrin::Samples
