/*
 * Runs a Guid-keyed store while giving the application CustomIDs. Two adapters do the translation:
 * one unwraps generated CustomIDs for the store, the other wraps the store's identifier map for
 * the application. The holder builds the database, the map view and the project service on first
 * request and keeps them in shared pointers, so later requests meet the same objects.
 * AwakeOverride adds the CustomID views to IOC beside the base's registrations, and
 * OnDestroyOverride takes them away again.
 */
#include "samples/persistence/QvSLDepsCustomID.h"

#include <utility>

#include "core/IOC.h"
#include "project_store/AssetDB.h"

namespace Arbelt::QvSL {

using Demo::CustomID;
using QvCommon::IOC;

namespace {

// The Guid store's identifier source: the application's, unwrapped.
class GuidsOfCustomIDs final : public IIDGenerator<Formats::Guid> {
 public:
  explicit GuidsOfCustomIDs(std::shared_ptr<IIDGenerator<CustomID>> source) : m_source(std::move(source)) {}

  VornEngine::Task<std::vector<Formats::Guid>> GenerateAsync(int count, VornEngine::CancellationToken ct) override {
    // The result has the source's length and order, so the n-th Guid is the one inside the n-th
    // CustomID.
    const std::vector<CustomID> ids = co_await m_source->GenerateAsync(count, std::move(ct));
    std::vector<Formats::Guid> guids;
    guids.reserve(ids.size());
    for (const CustomID& id : ids) guids.push_back(id.Guid);
    co_return guids;
  }

 private:
  std::shared_ptr<IIDGenerator<CustomID>> m_source;
};

// The Guid store's identifier map with its identifiers wrapped.
class CustomIDsOfGuids final : public IIDMap<CustomID> {
 public:
  // Shares ownership of the map and keeps no state of its own, so a mapping made through either
  // side is seen by the other.
  explicit CustomIDsOfGuids(std::shared_ptr<IIDMap<Formats::Guid>> map) : m_map(std::move(map)) {}

  CustomID CreateID(VornEngine::Object* object) override { return {m_map->CreateID(object)}; }
  CustomID NullID() const override { return {m_map->NullID()}; }
  bool IsNullID(CustomID id) const override { return m_map->IsNullID(id.Guid); }
  bool IsStaticResourceID(CustomID id) const override { return m_map->IsStaticResourceID(id.Guid); }
  bool IsDynamicResourceID(CustomID id) const override { return m_map->IsDynamicResourceID(id.Guid); }
  bool IsMapped(CustomID id) const override { return m_map->IsMapped(id.Guid); }
  bool IsMapped(VornEngine::Object* object) const override { return m_map->IsMapped(object); }
  CustomID ToID(VornEngine::Object* object) override { return {m_map->ToID(object)}; }
  VornEngine::Object* FromID(CustomID id, const Reflection::TypeInfo& type) override {
    return m_map->FromID(id.Guid, type);
  }
  bool TryToReplaceID(VornEngine::Object* object, CustomID id) override {
    return m_map->TryToReplaceID(object, id.Guid);
  }

 private:
  std::shared_ptr<IIDMap<Formats::Guid>> m_map;
};

// Registers a fallback answering what `give` returns, and how to take exactly it away.
template <class I, class Give>
void AddFallbackTo(std::vector<std::function<void()>>& unregister, Give give) {
  // The factory goes into the closure as well, so that unregistering names the same factory that
  // was registered and leaves other fallbacks for the interface alone.
  auto factory = IOC::Factory<I>::FromLambda([give]() -> I* { return give(); });
  IOC::RegisterFallback<I>(factory);
  unregister.push_back([factory] { IOC::UnregisterFallback<I>(factory); });
}

}  // namespace

// The adapter wraps the very generator that CustomIDGen hands out, so the store and the
// application draw identifiers from one source. m_customIDGen must be set first.
QvSLDepsCustomID::QvSLDepsCustomID() : m_customIDGen(std::make_shared<CustomIDGenerator>()) {
  m_idGen = std::make_shared<GuidsOfCustomIDs>(m_customIDGen);
}

IAssetDB<Formats::Guid>* QvSLDepsCustomID::AssetDB() {
  if (!m_assetDB)
    m_assetDB =
        std::make_shared<QvSL::AssetDB<Formats::Guid>>([](VornEngine::Object*) { return CustomID::NewID().Guid; });
  return m_assetDB.get();
}

IIDMap<CustomID>* QvSLDepsCustomID::CustomIDMap() {
  if (!m_customIDMap) {
    // Called for its effect: it fills m_assetDB, which the adapter then shares. Without it a map
    // requested before the database would wrap a null pointer.
    AssetDB();
    m_customIDMap = std::make_shared<CustomIDsOfGuids>(m_assetDB);
  }
  return m_customIDMap.get();
}

ProjectAsyncImpl<Formats::Guid>* QvSLDepsCustomID::ProjectAsync() {
  if (!m_projectAsync) m_projectAsync = std::make_shared<ProjectAsyncWithAssetLibraries<Formats::Guid>>();
  return m_projectAsync.get();
}

void QvSLDepsCustomID::AwakeOverride() {
  QvSLDeps<Formats::Guid>::AwakeOverride();
  // Both lambdas capture this holder, so the registrations must not outlast it; OnDestroyOverride
  // removes them through m_unregisterCustom.
  AddFallbackTo<IIDGenerator<CustomID>>(m_unregisterCustom, [this] { return CustomIDGen(); });
  AddFallbackTo<IIDMap<CustomID>>(m_unregisterCustom, [this] { return CustomIDMap(); });
}

void QvSLDepsCustomID::OnDestroyOverride() {
  // The project service is disposed of first, while the database and generator it works with still
  // exist. It is null if nobody ever asked for it.
  if (m_projectAsync) m_projectAsync->Dispose();
  QvSLDeps<Formats::Guid>::OnDestroyOverride();
  for (const std::function<void()>& unregister : m_unregisterCustom) unregister();
  m_unregisterCustom.clear();
  // Type-erased shared pointers let services of four types go through one loop. Those never
  // requested are null and skipped; the generator, made in the constructor, is always handed over.
  for (std::shared_ptr<const void> service :
       {std::shared_ptr<const void>(m_customIDGen), std::shared_ptr<const void>(m_assetDB),
        std::shared_ptr<const void>(m_customIDMap), std::shared_ptr<const void>(m_projectAsync)}) {
    if (service) Retire(std::move(service));
  }
}

}  // namespace Arbelt::QvSL
