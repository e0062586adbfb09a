#pragma once
// The dependency holder of a store keyed by CustomID. The records, type map and storage are the Guid store's, so
// the saved files carry each identifier as its Guid; the application meets CustomIDs at the store's typed edge: the
// identifier map (IIDMap<CustomID>) and the identifier source (IIDGenerator<CustomID>) it resolves from IOC, both
// views of what the Guid store uses. The store is the one with the library layer, so the callback form comes too.
//
// Its identifier factory makes a fresh identifier for any object, not asking the object; an object already mapped
// keeps its identifier on a re-save because the records look it up in the map first. Main thread only.

#include <functional>
#include <memory>
#include <vector>

#include "platform/formats/Guid.h"
#include "project_store/ProjectAsyncWithAssetLibraries.h"
#include "project_store/QvSLDeps.h"
#include "samples/persistence/CustomIDGenerator.h"

namespace Arbelt::QvSL {

class QvSLDepsCustomID : public QvSLDeps<Formats::Guid> {
 public:
  QvSLDepsCustomID();

  IAssetDB<Formats::Guid>* AssetDB() override;
  ProjectAsyncImpl<Formats::Guid>* ProjectAsync() override;
  CustomIDGenerator* CustomIDGen() { return m_customIDGen.get(); }
  // The asset database as the application sees it: its identifiers as CustomIDs.
  IIDMap<Demo::CustomID>* CustomIDMap();

 protected:
  void AwakeOverride() override;
  void OnDestroyOverride() override;

 private:
  std::shared_ptr<CustomIDGenerator> m_customIDGen;
  std::shared_ptr<QvSL::AssetDB<Formats::Guid>> m_assetDB;
  std::shared_ptr<IIDMap<Demo::CustomID>> m_customIDMap;
  std::vector<std::function<void()>> m_unregisterCustom;
  // Last, so that it goes before the services it stands on.
  std::shared_ptr<ProjectAsyncWithAssetLibraries<Formats::Guid>> m_projectAsync;
};

}  // namespace Arbelt::QvSL
