/*
 * Loads static, built-in, scene and bundled asset libraries into an open project, gives their
 * objects lasting store identifiers, and turns chosen library entries into saved project items.
 * Whatever its kind, a library is first obtained from the resources or built from a bundle, then
 * registered, which reconciles its stored identifier map and, on request, enters its objects in
 * the asset database. Importing has two stages: a tree of entries is built from a library's
 * content, then selected entries are planned, saved and announced. Both stages read the identifier
 * map back from the store, so registration must have written it first. Two maps keyed by ordinal,
 * one of loaded libraries and one of open bundles, decide how a library is released.
 */
#include "project_store/ProjectAsyncWithAssetLibraries.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>
#include <span>
#include <utility>

#include <fmt/format.h>

#include "core/IOC.h"
#include "core/PathHelper.h"
#include "platform/engine/Component.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Dispatcher.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScopeGuard.h"
#include "platform/engine/TaskCompletionSource.h"
#include "platform/engine/TextAsset.h"
#include "platform/formats/BinaryReader.h"
#include "platform/formats/BinaryWriter.h"
#include "platform/graphics/AssetBundle.h"
#include "platform/reflection/Registry.h"
#include "project_store/AssetBundleLoader.h"
#include "project_store/BundleIdentifiers.h"
#include "project_store/BundleLibrary.h"
#include "project_store/Error.h"
#include "project_store/ImportAssetItem.h"
#include "project_store/ImportSteps.h"
#include "project_store/ImportTree.h"
#include "project_store/LoadSteps.h"
#include "project_store/MappingInfo.h"
#include "project_store/RuntimeBinaryAsset.h"
#include "project_store/StorageException.h"
#include "project_store/StorageItems.h"
#include "project_store/base/StoreID.h"

namespace Arbelt::QvSL {
namespace {

// A library's identifier map as a value: the pair count, then each persistent identifier with its store identifier.
void WriteID(Formats::BinaryWriter& writer, std::int64_t id) {
  // The low half goes first and ReadID relies on that order: 0x0000000100000002 is written as 2,
  // then 1. Going through unsigned keeps the shift free of sign bits for negative identifiers.
  writer.WriteInt32(static_cast<std::int32_t>(static_cast<std::uint64_t>(id) & 0xFFFFFFFFu));
  writer.WriteInt32(static_cast<std::int32_t>(static_cast<std::uint64_t>(id) >> 32));
}
void WriteID(Formats::BinaryWriter& writer, const Formats::Guid& id) { writer.WriteGuid(id); }
void ReadID(Formats::BinaryReader& reader, std::int64_t& id) {
  // Each half passes through uint32 before it is widened. A low half stored as -1 must become
  // 0xFFFFFFFF; widened as a signed number it would fill the high half with ones as well.
  const auto low = static_cast<std::uint32_t>(reader.ReadInt32());
  const auto high = static_cast<std::uint32_t>(reader.ReadInt32());
  id = static_cast<std::int64_t>((static_cast<std::uint64_t>(high) << 32) | low);
}
void ReadID(Formats::BinaryReader& reader, Formats::Guid& id) { id = reader.ReadGuid(); }

// The pairs are copied into a vector because WriteArray is given an optional array. They follow
// the map's own iteration order, so two equal unordered maps may yield different bytes; compare
// the maps, not the bytes.
template <class Map>
std::vector<std::uint8_t> WriteIDs(const Map& ids) {
  std::vector<std::uint8_t> bytes;
  Formats::BinaryWriter writer(bytes);
  writer.WriteArray(std::optional<std::vector<typename Map::value_type>>(std::in_place, ids.begin(), ids.end()),
                    [](Formats::BinaryWriter& out, const auto& entry) {
                      out.WriteInt32(entry.first);
                      WriteID(out, entry.second);
                    });
  return bytes;
}

// Damaged bytes are InvalidDataException or EndOfStreamException: the library's objects must not be numbered anew
// while the project's assets still refer to them by the old identifiers.
template <class TID>
std::unordered_map<std::int32_t, TID> ReadIDs(std::span<const std::uint8_t> bytes) {
  Formats::BinaryReader reader(bytes);
  std::unordered_map<std::int32_t, TID> ids;
  // Twelve bytes is the size of an entry with a 64-bit identifier, four for the persistent one and
  // eight for the store's. A Guid entry is longer, so twelve is a lower bound for both kinds. An
  // absent count gives an empty map.
  const std::optional<std::size_t> count = reader.ReadCount(4 + 8);
  for (std::size_t i = 0; count && i < *count; ++i) {
    const std::int32_t persistentID = reader.ReadInt32();
    ReadID(reader, ids[persistentID]);
  }
  return ids;
}

// Loading and saving both build their key here, so the two agree: ordinal 3 gives
// "AssetLibrary_3". Changing the format would cut existing projects off from their stored maps,
// and their libraries would be numbered anew.
std::string IDsKey(int ordinal) { return fmt::format("AssetLibrary_{0}", ordinal); }

// An import entry carries the identifier of the store's kind.
void SetEntryID(ProjectItem& entry, std::int64_t id) { entry.m_itemID = id; }
void SetEntryID(ProjectItem& entry, const Formats::Guid& id) { entry.m_ItemGUID = id; }

}  // namespace

// Puts the ordinal in the upper 16 bits and the local number in the lower 16: ordinal 2 with local
// 5 gives 2 * 65536 + 5 = 131077. Local numbers must stay within 0 to 65535, or they run into the
// next ordinal's range. The sum is done unsigned because a large ordinal would overflow a signed
// int; 40000 wraps to a negative but still distinct result.
template <class TID>
std::int32_t ProjectAsyncWithAssetLibraries<TID>::ToPersistentID(std::int32_t ordinal, std::int32_t localID) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(ordinal) * 65536u + static_cast<std::uint32_t>(localID));
}

template <class TID>
std::int32_t ProjectAsyncWithAssetLibraries<TID>::AssignBundleOrdinal(VornEngine::AssetBundle& bundle,
                                                                    const std::string& name) {
  std::shared_ptr<QvSL::ProjectInfo> info = this->ProjectInfo();
  if (!info) throw VornEngine::InvalidOperationException("Unable to load asset bundle. Open project first");
  return m_catalog.AssignBundleOrdinal(*info, bundle, name);
}

template <class TID>
VornEngine::Task<std::vector<std::string>> ProjectAsyncWithAssetLibraries<TID>::GetStaticAssetLibrariesAsync(Token ct) {
  co_await VornEngine::Dispatcher::Yield();
  Token token = this->WorkingToken(ct);
  token.ThrowIfCancellationRequested();
  std::vector<std::string> names;
  for (const auto& [ordinal, name] : AssetLibraryIDToLibraryName()) names.push_back(name);
  co_return names;
}

// The catalog takes the descriptions before the base class handles the event, so they are already
// in place for whatever that handling sets off. LoadLibraryAsync finds a bundled library through
// them.
template <class TID>
void ProjectAsyncWithAssetLibraries<TID>::OnAssetBundleInfoLoaded(
    const std::vector<std::shared_ptr<AssetBundleInfo>>& bundles) {
  m_catalog.SetBundleDescriptions(bundles);
  ProjectAsyncImpl<TID>::OnAssetBundleInfoLoaded(bundles);
}

// Release erases the entry it is given, which is what ends the loop over the loaded libraries. It
// also takes that library's bundle out of the bundle map, so the second loop meets just the
// bundles left over and none is unloaded twice.
template <class TID>
void ProjectAsyncWithAssetLibraries<TID>::UnloadUnregister() {
  ProjectAsyncImpl<TID>::UnloadUnregister();
  while (!m_loadedAssetLibraries.empty()) Release(m_loadedAssetLibraries.begin()->first);
  // Bundles opened for import trees whose libraries were never loaded.
  for (auto& [ordinal, bundle] : m_assetLibraryIDToAssetBundle) bundle->Unload(true);
  m_assetLibraryIDToAssetBundle.clear();
  m_catalog.Forget();
}

// Lets go of one library's memory, and does nothing for an ordinal that is not loaded. Without a
// bundle the library is a resource asset and is unloaded as one; with a bundle, the bundle goes
// together with its objects, then the library built around it. Database registrations are not
// touched here; UnloadAssetLibraryAsync removes them beforehand.
template <class TID>
void ProjectAsyncWithAssetLibraries<TID>::Release(std::int32_t ordinal) {
  auto loaded = m_loadedAssetLibraries.find(ordinal);
  if (loaded == m_loadedAssetLibraries.end()) return;
  AssetLibraryAsset* library = loaded->second.Get();
  m_loadedAssetLibraries.erase(loaded);
  auto bundle = m_assetLibraryIDToAssetBundle.find(ordinal);
  if (bundle == m_assetLibraryIDToAssetBundle.end()) {
    VornEngine::Resources::UnloadAsset(library);
    return;
  }
  bundle->second->Unload(true);
  m_assetLibraryIDToAssetBundle.erase(bundle);
  // A bundle's library is made by this layer, not by the bundle.
  if (library) VornEngine::Object::DestroyImmediate(library);
}

template <class TID>
VornEngine::Task<typename ProjectAsyncWithAssetLibraries<TID>::IDMap>
ProjectAsyncWithAssetLibraries<TID>::LoadIDsForAssetLibraryAsync(int ordinal, AssetLibraryAsset*, Token ct) {
  Reflection::Value value;
  try {
    value = co_await this->GetValueAsync(IDsKey(ordinal), &Reflection::TypeOf<RuntimeBinaryAsset>(), ct);
  } catch (const StorageException& failure) {
    // Not found is the normal state of a library that this project has not used yet: the empty map
    // makes registration request an identifier for each object. Other storage errors must pass
    // through, since treating them as empty would renumber objects that saved assets refer to.
    if (failure.ErrorCode() != Error::E_NotFound) throw;
    co_return IDMap();
  }
  auto* stored = dynamic_cast<RuntimeBinaryAsset*>(value.EngineObject());
  // The object read from the store belongs to this method. The map is decoded into the result
  // before the guard destroys it, so nothing returned points into it.
  VornEngine::ScopeGuard made([stored] { VornEngine::Object::DestroyImmediate(stored); });
  co_return stored && stored->Data ? ReadIDs<TID>(*stored->Data) : IDMap();
}

template <class TID>
VornEngine::Task<> ProjectAsyncWithAssetLibraries<TID>::SaveIDsForAssetLibraryAsync(int ordinal, IDMap ids, Token ct) {
  auto* stored = VornEngine::DataAsset::Create<RuntimeBinaryAsset>();
  // The guard lives in the coroutine's frame, so the temporary asset outlasts the awaited write
  // and is destroyed whether the write succeeds or throws.
  VornEngine::ScopeGuard made([stored] { VornEngine::Object::DestroyImmediate(stored); });
  stored->Data = WriteIDs(ids);
  co_await this->SetValueAsync(IDsKey(ordinal), &Reflection::TypeOf<RuntimeBinaryAsset>(), Reflection::Value(stored),
                               ct);
}

// Brings the stored identifier map into line with the library's present content. Say ordinal 1 has
// 65537 and 65538 stored, and the library now holds 65538 and 65539: 65537 is dropped, 65538 keeps
// its identifier, and 65539 gets a new one. With addToAssetDB false it stops once the map is
// saved, which is all an import tree needs.
template <class TID>
VornEngine::Task<> ProjectAsyncWithAssetLibraries<TID>::RegisterAssetLibraryAsync(int ordinal,
                                                                                AssetLibraryAsset* library,
                                                                                bool addToAssetDB, Token ct) {
  if (!library) throw VornEngine::ArgumentNullException("The library asset is missing.", "asset");
  Token token = this->WorkingToken(ct);
  VornEngine::Ref<AssetLibraryAsset> held = library;
  // Entered before the first await, so the ordinal counts as loaded while registration is still
  // waiting on the store, and LoadAssetLibraryAsync refuses to load it a second time.
  if (addToAssetDB) m_loadedAssetLibraries[ordinal] = held;
  // Set ahead of LoadIDMappingTo, because the persistent identifiers in the mapping must agree
  // with those that ToPersistentID later computes from this same ordinal.
  library->SetOrdinal(ordinal);
  MappingInfo mapping;
  library->LoadIDMappingTo(mapping, true, true);
  // The mapping's own listing keeps the library's order, so new identifiers are handed out in it.
  const std::vector<std::int32_t> persistentIDs = mapping.LibToIDs[held].PersistentIDs;

  IDMap ids = co_await LoadIDsForAssetLibraryAsync(ordinal, library, token);
  token.ThrowIfCancellationRequested();
  std::erase_if(ids, [&](const auto& entry) { return !mapping.PersistentIDtoObj.contains(entry.first); });
  std::vector<std::int32_t> missing;
  for (std::int32_t persistentID : persistentIDs) {
    if (!ids.contains(persistentID)) missing.push_back(persistentID);
  }
  if (!missing.empty()) {
    const std::vector<TID> fresh = co_await this->GenerateIdentifiersAsync(static_cast<int>(missing.size()), token);
    token.ThrowIfCancellationRequested();
    // A surplus is refused as well as a shortage, and before anything is saved. The loop below
    // pairs the two lists by index, so a shorter one would be read past its end.
    if (fresh.size() != missing.size()) {
      throw VornEngine::InvalidOperationException("The identifier source gave too few identifiers for the library.");
    }
    for (std::size_t i = 0; i < missing.size(); ++i) ids[missing[i]] = fresh[i];
  }
  // Saved before any object is registered, so an identifier that reaches the asset database is
  // already in the store and will be the same the next time the library is loaded.
  co_await SaveIDsForAssetLibraryAsync(ordinal, ids, token);
  if (!addToAssetDB) co_return;
  IAssetDB<TID>& db = this->AssetDB();
  for (std::int32_t persistentID : persistentIDs) {
    const TID id = ids.at(persistentID);
    // An earlier registration under this identifier is removed first, so that the identifier ends
    // up at the object of the library just loaded.
    db.UnregisterStaticResource(id);
    db.RegisterStaticResource(ordinal, id, mapping.PersistentIDtoObj.at(persistentID).Get());
  }
}

// Fetches the asset without registering it; the caller does that next. A missing asset gives null,
// which callers treat as an ordinary outcome, while an asset of another type or an ordinal already
// loaded throws.
template <class TID>
VornEngine::Task<AssetLibraryAsset*> ProjectAsyncWithAssetLibraries<TID>::LoadAssetLibraryAsync(std::string name,
                                                                                              int ordinal, Token ct) {
  if (IsLibraryLoaded(ordinal)) {
    throw VornEngine::ArgumentException(fmt::format("AssetLibrary with the same id {0} already loaded", ordinal),
                                        "ordinal");
  }
  Token token = this->WorkingToken(ct);
  // The engine's own asynchronous load waits for a frame, and a store operation may be awaited on the main thread
  // outside the frame loop (a set-up's wait): one yield defers the load the same way without needing frames.
  co_await VornEngine::Dispatcher::Yield();
  token.ThrowIfCancellationRequested();
  VornEngine::Ref<VornEngine::Object> object = VornEngine::Resources::Load<VornEngine::Object>(name);
  if (!object) {
    // Later built-in libraries and all scene libraries go missing without a message here, because
    // LoadChainAsync probes ordinals until one is absent and that absence just marks the end of
    // the chain.
    if (ordinal == AssetLibraryInfo::BUILTIN_FIRST) {
      VornEngine::Debug::LogWarningFormat(
          "Asset Library was not found : {0}. Click Tools->Qv SaveLoad->Update Libraries.", name);
    } else if (!IsBuiltinLibrary(ordinal) && !IsSceneLibrary(ordinal)) {
      VornEngine::Debug::LogWarningFormat("Asset Library was not found : {0}", name);
    }
    co_return nullptr;
  }
  auto* library = dynamic_cast<AssetLibraryAsset*>(object.Get());
  if (!library) {
    throw VornEngine::InvalidCastException("Asset Library " + name + " is a " +
                                           Reflection::Registry::TypeOfObject(*object).FullName() +
                                           ", not an AssetLibraryAsset.");
  }
  co_return library;
}

// Loads consecutive ordinals up to the first gap. If 10 and 11 exist and 12 does not, 10 and 11
// are registered and the walk ends quietly; the warning appears if 10 itself is missing. A loaded
// first ordinal is taken to mean that the chain has already been walked. The message pointer is
// kept across awaits, so pass a string literal.
template <class TID>
VornEngine::Task<> ProjectAsyncWithAssetLibraries<TID>::LoadChainAsync(std::int32_t first, std::int32_t last,
                                                                     const char* firstMissing, Token ct) {
  if (IsLibraryLoaded(first)) co_return;
  for (std::int32_t ordinal = first; ordinal <= last; ++ordinal) {
    AssetLibraryAsset* library = co_await LoadAssetLibraryAsync(LibraryName(ordinal), ordinal, ct);
    if (!library) {
      if (ordinal == first) VornEngine::Debug::LogWarning(firstMissing);
      co_return;
    }
    co_await RegisterAssetLibraryAsync(ordinal, library, true, ct);
  }
}

template <class TID>
VornEngine::Task<> ProjectAsyncWithAssetLibraries<TID>::LoadBuiltinLibraryAsync(Token ct) {
  return LoadChainAsync(AssetLibraryInfo::BUILTIN_FIRST, AssetLibraryInfo::BUILTIN_LAST,
                        "Builtin library was not loaded", std::move(ct));
}

template <class TID>
VornEngine::Task<> ProjectAsyncWithAssetLibraries<TID>::LoadLibraryWithSceneDependenciesAsync(Token ct) {
  Token token = this->WorkingToken(ct);
  co_await LoadBuiltinLibraryAsync(token);
  co_await LoadChainAsync(AssetLibraryInfo::SCENELIB_FIRST, AssetLibraryInfo::SCENELIB_LAST,
                          "Library with scene dependencies was not loaded", token);
}

template <class TID>
VornEngine::Task<> ProjectAsyncWithAssetLibraries<TID>::ResolveDependenciesAsync(ProjectItems items,
                                                                               std::unordered_set<TID> unresolved,
                                                                               Token ct) {
  std::vector<std::int32_t> ordinals;
  std::unordered_set<std::int32_t> seen;
  for (const ItemPtr& item : items) {
    const std::optional<std::vector<std::int32_t>> libraries = item ? item->GetAssetLibraryIDs() : std::nullopt;
    for (std::int32_t ordinal : libraries.value_or(std::vector<std::int32_t>())) {
      const bool library = IsStaticLibrary(ordinal) || IsBuiltinLibrary(ordinal) || IsSceneLibrary(ordinal) ||
                           IsBundledLibrary(ordinal);
      // The loaded test comes before the insertion, and insert reports true just once per ordinal.
      // Each library is therefore requested once, in order of first mention; a repeat would make
      // LoadLibraryAsync log an error and return false.
      if (library && !IsLibraryLoaded(ordinal) && seen.insert(ordinal).second) ordinals.push_back(ordinal);
    }
  }
  co_await LoadAssetLibrariesAsync(std::move(ordinals), ct);
  ct.ThrowIfCancellationRequested();
  if (unresolved.empty()) co_return;
  // This has to follow the loading above, because registration is what puts a library's objects
  // into the asset database. The callback makes a project item from an object's own name and
  // extension, with no parent.
  CacheLibraryObjects<TID>(this->AssetDB(), this->TypeMap(), this->ProjectState(), unresolved,
                           [this](const TID& id, Formats::Guid typeGuid, VornEngine::Object& object) {
                             return this->Storage().CreateAssetItem(id, typeGuid, object.Name(),
                                                                    this->GetExt(&object), nullptr);
                           });
}

template <class TID>
VornEngine::Task<> ProjectAsyncWithAssetLibraries<TID>::LoadAssetLibrariesAsync(std::vector<std::int32_t> ordinals,
                                                                              Token ct) {
  for (std::int32_t ordinal : ordinals) {
    const std::string name = LibraryName(ordinal);
    // A library that returns false is logged and the rest are still tried, whereas an exception,
    // such as a bundle that was never imported, ends the loop.
    if (!co_await LoadLibraryAsync(ordinal, ct)) {
      VornEngine::Debug::LogWarning("Asset Library '" + name + "' was not loaded");
    }
  }
}

// Loads and registers one library of any kind. False means that it was loaded already, that its
// static ordinal has no name, or that its asset or bundle could not be found. A bundled ordinal
// without a description throws instead, since there is then no bundle name to open.
template <class TID>
VornEngine::Task<bool> ProjectAsyncWithAssetLibraries<TID>::LoadLibraryAsync(std::int32_t ordinal, Token ct) {
  Token token = this->WorkingToken(ct);
  if (IsLibraryLoaded(ordinal)) {
    VornEngine::Debug::LogError("Already loaded");
    co_return false;
  }
  if (IsStaticLibrary(ordinal) && !AssetLibraryIDToLibraryName().contains(ordinal)) {
    VornEngine::Debug::LogError("Unable to load static library " + std::to_string(ordinal));
    co_return false;
  }
  if (!IsBundledLibrary(ordinal)) {
    AssetLibraryAsset* library = co_await LoadAssetLibraryAsync(LibraryName(ordinal), ordinal, token);
    if (!library) co_return false;
    co_await RegisterAssetLibraryAsync(ordinal, library, true, token);
    co_return true;
  }
  auto described = m_catalog.BundleDescriptions().find(ordinal);
  if (described == m_catalog.BundleDescriptions().end()) {
    throw VornEngine::InvalidOperationException(
        fmt::format("asset bundle with asset library ID = {0} was not imported", ordinal));
  }
  // The shared pointer is copied out of the catalog because the awaits below let other code run,
  // and a change to the descriptions could invalidate the iterator.
  const std::shared_ptr<AssetBundleInfo> description = described->second;
  const std::string name = description->UniqueName.value_or(std::string());
  std::shared_ptr<VornEngine::AssetBundle> bundle = co_await LoadBundleAsync(name);
  token.ThrowIfCancellationRequested();
  if (!bundle) {
    VornEngine::Debug::LogError("Unable to load asset bundle " + name);
    co_return false;
  }
  // Recorded before registration so that Release finds the bundle under this ordinal. Without the
  // entry it would treat the library as a resource asset and leave the bundle open.
  m_assetLibraryIDToAssetBundle[ordinal] = bundle;
  AssetLibraryAsset* library = ToAssetLibraryAsset(*bundle, *description);
  co_await RegisterAssetLibraryAsync(ordinal, library, true, token);
  co_return true;
}

// Turns the loader's callback into a task. The callback holds its own copy of the completion
// source, so it can still deliver after this function has returned, and TrySetResult lets a
// repeated call pass without effect. A bundle that cannot be opened may arrive as null, which both
// callers test for.
template <class TID>
VornEngine::Task<std::shared_ptr<VornEngine::AssetBundle>> ProjectAsyncWithAssetLibraries<TID>::LoadBundleAsync(
    const std::string& name) {
  IAssetBundleLoader* loader = &RegisteredOrShipped(m_shippedBundles);
  VornEngine::TaskCompletionSource<std::shared_ptr<VornEngine::AssetBundle>> opened;
  loader->Load(name, [opened](std::shared_ptr<VornEngine::AssetBundle> bundle) mutable {
    opened.TrySetResult(std::move(bundle));
  });
  return opened.GetTask();
}

// The stored map tells which identifiers to withdraw, so it is read while the library is still
// loaded. Unregistering comes before Release; otherwise the database would for a while name
// objects that are already destroyed.
template <class TID>
VornEngine::Task<> ProjectAsyncWithAssetLibraries<TID>::UnloadAssetLibraryAsync(std::int32_t ordinal, Token ct) {
  if (!IsLibraryLoaded(ordinal)) co_return;
  Token token = this->WorkingToken(ct);
  const IDMap ids = co_await LoadIDsForAssetLibraryAsync(ordinal, m_loadedAssetLibraries.at(ordinal).Get(), token);
  IAssetDB<TID>& db = this->AssetDB();
  for (const auto& [persistentID, id] : ids) db.UnregisterStaticResource(id);
  Release(ordinal);
}

// ---- Import trees ----

template <class TID>
VornEngine::Task<typename ProjectAsyncWithAssetLibraries<TID>::ItemPtr>
ProjectAsyncWithAssetLibraries<TID>::LoadImportItemsAsync(std::string path, bool isBuiltIn, Token ct) {
  // Builds the tree a user picks import entries from. For a static library the path is its listed
  // name; otherwise it is a bundle's name, whose description is read from the project or created
  // on first use. The caller hands the tree to UnloadImportItems when done with it.
  if (!this->IsOpened()) {
    throw VornEngine::InvalidOperationException("Unable to load asset library. Open project first");
  }
  Token token = this->WorkingToken(ct);
  co_await LoadLibraryWithSceneDependenciesAsync(token);
  token.ThrowIfCancellationRequested();
  if (isBuiltIn) {
    std::optional<std::int32_t> ordinal;
    for (const auto& [candidate, name] : AssetLibraryIDToLibraryName()) {
      if (name == path) {
        ordinal = candidate;
        break;
      }
    }
    if (!ordinal) throw VornEngine::InvalidOperationException("No static asset library is named " + path);
    AssetLibraryAsset* library = IsLibraryLoaded(*ordinal) ? m_loadedAssetLibraries.at(*ordinal).Get()
                                                           : co_await LoadAssetLibraryAsync(path, *ordinal, token);
    if (!library) throw VornEngine::InvalidOperationException("Unable to load asset library " + path);
    // Registered without the asset database: the purpose is to have an identifier for each object
    // in the store, where the tree builder looks them up next. That builder also unloads the asset
    // again, as the library does not count as loaded.
    if (!IsLibraryLoaded(*ordinal)) co_await RegisterAssetLibraryAsync(*ordinal, library, false, token);
    co_return co_await LoadImportItemsFromAssetLibraryAsync(*ordinal, library, token);
  }

  // Tested ahead of everything else on the bundle route: 20998 goes on and 20999 throws, whether
  // or not the bundle has been described before.
  if (this->ProjectInfo()->BundleIdentifier >= 20999) {
    throw VornEngine::InvalidOperationException("Unable to load asset bundle. Bundle identifiers exhausted");
  }
  std::shared_ptr<AssetBundleInfo> description;
  try {
    description = co_await this->Storage().LoadAsync(this->ProjectState().ProjectPath(), path, token);
  } catch (const StorageException& failure) {
    // A description that is not found means the project meets this bundle for the first time. The
    // pointer stays null, and an ordinal is assigned further down once the bundle is open.
    if (failure.ErrorCode() != Error::E_NotFound) throw;
  }
  token.ThrowIfCancellationRequested();
  // The project's own description of that ordinal, so one object stands for it.
  if (description) {
    auto known = m_catalog.BundleDescriptions().find(description->Ordinal);
    if (known != m_catalog.BundleDescriptions().end() && known->second->UniqueName == description->UniqueName) {
      description = known->second;
    }
  }
  std::shared_ptr<VornEngine::AssetBundle> bundle;
  if (description) {
    auto loaded = m_assetLibraryIDToAssetBundle.find(description->Ordinal);
    if (loaded != m_assetLibraryIDToAssetBundle.end()) bundle = loaded->second;
  }
  if (!bundle) bundle = co_await LoadBundleAsync(path);
  token.ThrowIfCancellationRequested();
  if (!bundle) throw VornEngine::InvalidOperationException("Unable to load asset bundle " + path);
  if (!description) {
    description = std::make_shared<AssetBundleInfo>();
    description->UniqueName = path;
    description->Ordinal = AssignBundleOrdinal(*bundle, path);
    // Kept in the catalog because a later import of the chosen entries goes through
    // LoadLibraryAsync, which looks the bundle up by this ordinal. The description reaches the
    // project's storage in the next call.
    m_catalog.BundleDescriptions()[description->Ordinal] = description;
    VornEngine::Debug::Log("Asset bundle " + path + " has been assigned ID " + std::to_string(description->Ordinal));
  }
  co_return co_await LoadImportItemsFromAssetBundleAsync(description, bundle, token);
}

// Numbers the bundle's assets and saves the description before the tree is made, so the numbers
// hold in later sessions. An Identifier of 32767 is still accepted; 32768 throws before the save,
// leaving the stored description as it was. If the library is already loaded, its objects are used
// and the bundle stays open.
template <class TID>
VornEngine::Task<typename ProjectAsyncWithAssetLibraries<TID>::ItemPtr>
ProjectAsyncWithAssetLibraries<TID>::LoadImportItemsFromAssetBundleAsync(
    std::shared_ptr<AssetBundleInfo> description, std::shared_ptr<VornEngine::AssetBundle> bundle, Token ct) {
  if (!bundle) throw VornEngine::ArgumentNullException("The asset bundle is missing.", "assetBundle");
  GenerateIdentifiers(*bundle, *description);
  if (description->Identifier > 32767) {
    throw VornEngine::InvalidOperationException("Unable to load asset bundle. Asset identifier exhausted");
  }
  co_await this->Storage().SaveAsync(this->ProjectState().ProjectPath(), description, this->ProjectInfo(), ct);
  ct.ThrowIfCancellationRequested();
  const std::int32_t ordinal = description->Ordinal;
  if (IsLibraryLoaded(ordinal)) {
    co_return co_await LoadImportItemsFromAssetLibraryAsync(ordinal, m_loadedAssetLibraries.at(ordinal).Get(), ct);
  }
  // The tree keeps the objects made from the bundle (UnloadImportItems lets them go); the library made here only
  // lends its content to the tree.
  VornEngine::Ref<AssetLibraryAsset> library = ToAssetLibraryAsset(*bundle, *description);
  VornEngine::ScopeGuard made([library] {
    if (library) VornEngine::Object::DestroyImmediate(library.Get());
  });
  // False closes the bundle but leaves the objects made from it alive, which the tree's entries
  // point to. True, as in Release, would destroy them too.
  bundle->Unload(false);
  co_await RegisterAssetLibraryAsync(ordinal, library.Get(), false, ct);
  co_return co_await LoadImportItemsFromAssetLibraryAsync(ordinal, library.Get(), ct);
}

template <class TID>
VornEngine::Task<typename ProjectAsyncWithAssetLibraries<TID>::ItemPtr>
ProjectAsyncWithAssetLibraries<TID>::LoadImportItemsFromAssetLibraryAsync(int ordinal, AssetLibraryAsset* library,
                                                                          Token ct) {
  if (!library) throw VornEngine::ArgumentNullException("The library asset is missing.", "asset");
  VornEngine::Ref<AssetLibraryAsset> held = library;
  auto root = std::make_shared<ProjectItem>();
  const IDMap ids = co_await LoadIDsForAssetLibraryAsync(ordinal, library, ct);
  ct.ThrowIfCancellationRequested();
  if (!held) throw VornEngine::InvalidOperationException("The library asset was destroyed while it was read.");
  const std::shared_ptr<AssetLibraryInfo>& content = held->AssetLibrary();
  // The tree starts at the second folder, index 1, so a library with no folders or just one yields
  // a bare root rather than null.
  if (content && content->Folders && content->Folders->size() > 1) {
    content->BuildTree();
    IStorageAsync<TID>& storage = this->Storage();
    BuildImportTree<TID>(
        root, (*content->Folders)[1],
        {.state = this->ProjectState(),
         .types = this->TypeMap(),
         .idOf = [&ids, ordinal](std::int32_t local) -> std::optional<TID> {
           // Persistent identifiers, not local ones, are the map's keys, so the ordinal is added
           // before the lookup. Capturing the map by reference works because BuildImportTree runs
           // to its end without an await.
           auto id = ids.find(ToPersistentID(ordinal, local));
           return id == ids.end() ? std::nullopt : std::optional<TID>(id->second);
         },
         .itemID = [&storage](const ProjectItem::Ptr& item) { return storage.GetID(item); },
         .makeEntry = [ordinal](const ImportCandidate<TID>& candidate) {
           auto entry = std::make_shared<ImportAssetItem>();
           entry->Object = &candidate.object;
           entry->AssetInfo = candidate.asset;
           entry->AssetLibraryID = ordinal;
           entry->Status = candidate.status;
           entry->SetTypeGuid(candidate.typeGuid);
           SetEntryID(*entry, candidate.id);
           return entry;
         }});
  }
  // An asset fetched just for this tree is unloaded here. A loaded library is still in use, and
  // one made from a bundle is destroyed by the guard in LoadImportItemsFromAssetBundleAsync.
  if (!IsLibraryLoaded(ordinal) && !IsBundledLibrary(ordinal)) VornEngine::Resources::UnloadAsset(held.Get());
  co_return root;
}

// Releases what a tree's entries hold, unless their library is loaded, in which case the objects
// belong to it. Each entry's reference is cleared either way, so a second call on the same tree
// finds nothing left to release.
template <class TID>
void ProjectAsyncWithAssetLibraries<TID>::UnloadImportItems(ItemPtr root) {
  if (!root) return;
  ProjectItem::Foreach(root, [this](const ItemPtr& item) {
    auto* entry = dynamic_cast<ImportAssetItem*>(item.get());
    if (!entry) return;
    VornEngine::Object* object = entry->Object.Get();
    if (object && !IsLibraryLoaded(entry->AssetLibraryID)) {
      // Scene objects and components of a library outside a bundle are not passed to UnloadAsset;
      // they merely lose the entry's reference. Bundle objects were made for the tree, so they are
      // destroyed whatever their type.
      const bool part = dynamic_cast<VornEngine::SceneObject*>(object) || dynamic_cast<VornEngine::Component*>(object);
      if (IsBundledLibrary(entry->AssetLibraryID)) {
        DestroyBundleEntry(object, entry->AssetInfo.get());
      } else if (!part) {
        VornEngine::Resources::UnloadAsset(object);
      }
    }
    entry->Object = nullptr;
  });
}

// ---- Import ----

template <class TID>
VornEngine::Task<ProjectItems> ProjectAsyncWithAssetLibraries<TID>::ImportAsync(ProjectItems importItems, Token ct) {
  // Checks the whole selection before loading anything, so an invalid entry or a mix of libraries
  // changes nothing. Items that are not import entries, such as folders, are skipped, and a
  // selection without entries gives an empty result. A library loaded for this import is unloaded
  // afterwards; one that was loaded before stays.
  if (!this->IsOpened()) throw VornEngine::InvalidOperationException("Unable to import assets. Open project first");
  Token token = this->WorkingToken(ct);
  ITypeMap<>& types = this->TypeMap();
  std::set<std::int32_t> libraries;
  ProjectItems entries;
  for (const ItemPtr& item : importItems) {
    auto* entry = dynamic_cast<ImportAssetItem*>(item.get());
    if (!entry) continue;
    if (!types.ToType(entry->GetTypeGuid()) || !entry->AssetInfo) {
      throw VornEngine::InvalidOperationException("Type of ImportItem is invalid");
    }
    libraries.insert(entry->AssetLibraryID);
    entries.push_back(item);
  }
  if (entries.empty()) co_return ProjectItems();
  if (libraries.size() > 1) throw VornEngine::InvalidOperationException("Unabled to import more than one AssetLibrary");
  const std::int32_t ordinal = *libraries.begin();
  if (IsLibraryLoaded(ordinal)) co_return co_await CompleteImportAssetsAsync(std::move(entries), ordinal, false, token);
  if (!co_await LoadLibraryAsync(ordinal, token)) {
    throw VornEngine::InvalidOperationException(fmt::format("Unabled to load AssetLibrary with {0} id", ordinal));
  }
  co_return co_await CompleteImportAssetsAsync(std::move(entries), ordinal, true, token);
}

// Plans each entry, saves the plan in one request, then removes outdated files and announces the
// result. The library must be loaded on entry, as the at() below throws otherwise, and the entries
// must be ImportAssetItem objects, which ImportAsync ensures and the static_cast depends on.
template <class TID>
VornEngine::Task<ProjectItems> ProjectAsyncWithAssetLibraries<TID>::CompleteImportAssetsAsync(ProjectItems entries,
                                                                                              int ordinal,
                                                                                              bool unloadWhenDone,
                                                                                              Token ct) {
  IProjectAsyncState<TID>& state = this->ProjectState();
  IStorageAsync<TID>& storage = this->Storage();
  const IDMap ids = co_await LoadIDsForAssetLibraryAsync(ordinal, m_loadedAssetLibraries.at(ordinal).Get(), ct);
  ct.ThrowIfCancellationRequested();
  StorageItems<TID> accessors(storage);
  ImportSteps<TID> steps(accessors, state, this->AssetDB());
  for (const ItemPtr& entryItem : entries) {
    auto& entry = static_cast<ImportAssetItem&>(*entryItem);
    auto mapped = ids.find(ToPersistentID(ordinal, entry.AssetInfo->PersistentID()));
    if (mapped == ids.end()) {
      // Entries earlier in the list have been planned by now, so their steps are taken back before
      // the throw and the import fails as a whole.
      steps.Undo();
      throw VornEngine::InvalidOperationException("The library has no identifier for " + entry.NameExt());
    }
    std::optional<std::vector<TID>> parts;
    // The parts stay unset for an asset without prefab parts, which is distinct from an empty
    // list. Parts with no stored identifier are left out, so the list can be shorter than
    // PrefabParts and must not be matched to it by index.
    if (!entry.AssetInfo->PrefabParts.empty()) {
      parts.emplace();
      for (const PrefabPartInfo& part : entry.AssetInfo->PrefabParts) {
        auto partID = ids.find(ToPersistentID(ordinal, part.PersistentID));
        if (partID != ids.end()) parts->push_back(partID->second);
      }
    }
    steps.Plan({.source = entryItem, .id = mapped->second, .parts = std::move(parts), .object = entry.Object.Get()});
  }

  // Saved first: the storage replaces each file whole, so a failing save leaves every old file as it was. Only then
  // go the old files the save did not rewrite (an overwritten asset whose name changed).
  ProjectItems saved;
  std::exception_ptr failure;
  try {
    if (!steps.FolderNames().empty()) {
      co_await storage.CreateFoldersAsync(state.ProjectPath(), steps.FolderParents(), steps.FolderNames(), ct);
    }
    saved = co_await this->SaveRoad(steps.SaveRequest(), ct);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    steps.Undo();
    std::rethrow_exception(failure);
  }
  std::vector<std::string> stale = steps.StalePaths();
  if (!stale.empty()) co_await storage.DeleteAsync(state.ProjectPath(), std::move(stale), ct);
  ct.ThrowIfCancellationRequested();
  // Unloaded after the save, because the planned items refer to the library's objects and the save
  // still needs them alive.
  if (unloadWhenDone) co_await UnloadAssetLibraryAsync(ordinal, ct);
  this->Raise(this->ImportCompleted(), saved);
  co_return saved;
}

// The member definitions live in this source file, so these two identifier types are the ones that
// link. Another type would need its own line here and its own WriteID, ReadID and SetEntryID
// overloads.
template class ProjectAsyncWithAssetLibraries<std::int64_t>;
template class ProjectAsyncWithAssetLibraries<Formats::Guid>;

}  // namespace Arbelt::QvSL
