/*
 * Bridges ILayersLoader to the static load of LayersEditor; creation registers this instance and
 * destruction unregisters the same one.
 */
#include "inspector/LayersLoader.h"

#include "core/IOC.h"
#include "inspector/LayersEditor.h"

namespace Arbelt::DaRevadi {

VornEngine::Task<> LayersLoader::LoadLayersAsync() { return LayersEditor::LoadLayersAsync(nullptr); }

void LayersLoader::OnCreate() { QvCommon::IOC::RegisterFallback<ILayersLoader>(this); }

void LayersLoader::OnDestroy() { QvCommon::IOC::UnregisterFallback<ILayersLoader>(this); }

}  // namespace Arbelt::DaRevadi
