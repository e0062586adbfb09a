#pragma once
// Registers the sample importers in the module "Samples.Importers" and lists that module among the known ones, so
// the importer model finds them. Once a process.

namespace Tavrin::Samples {

void RegisterImporterSamples();

}  // namespace Tavrin::Samples
