/*
 * Gives records their two shared services: the identifier map, whose pointer each record keeps
 * after its first successful lookup, and the reference cache, which is common to every record of
 * one identifier type.
 */
#include "serializer/base/PersistentSurrogate.h"

#include <string>

#include "core/IOC.h"
#include "platform/engine/Exceptions.h"

namespace Arbelt::QvSL {

template <StoreID TID>
IAssetDB<TID>& PersistentSurrogate<TID>::AssetDB() {
  if (m_assetDB == nullptr) {
    // A failed lookup leaves the pointer null, so the next call asks again.
    m_assetDB = QvCommon::IOC::Resolve<IAssetDB<TID>>();
    if (m_assetDB == nullptr) {
      throw VornEngine::InvalidOperationException(
          std::string("A record cannot translate identifiers: no identifier map of type ") +
          Reflection::TypeOf<TID>().Name() + " is registered.");
    }
  }
  return *m_assetDB;
}

template <StoreID TID>
std::unordered_map<Reflection::Value, Reflection::Value>& PersistentSurrogate<TID>::ReferencesCache() {
  static std::unordered_map<Reflection::Value, Reflection::Value> cache;
  return cache;
}

template class PersistentSurrogate<std::int64_t>;
template class PersistentSurrogate<Formats::Guid>;

}  // namespace Arbelt::QvSL
