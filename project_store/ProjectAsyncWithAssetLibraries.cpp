#include "project_store/ProjectAsyncWithAssetLibraries.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <span>
#include <utility>

#include <fmt/format.h>

#include "core/IOC.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Dispatcher.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ScopeGuard.h"
#include "platform/engine/TaskCompletionSource.h"
#include "platform/engine/TextAsset.h"
#include "platform/formats/BinaryReader.h"
#include "platform/formats/BinaryWriter.h"
#include "platform/graphics/AssetBundle.h"
#include "platform/reflection/Registry.h"
#include "project_store/AssetBundleLoader.h"
#include "project_store/BundleLibrary.h"
#include "project_store/Error.h"
#include "project_store/MappingInfo.h"
#include "project_store/RuntimeBinaryAsset.h"
#include "project_store/StorageException.h"

namespace Arbelt::QvSL {
namespace {

bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// A library's identifier map as a value: the pair count, then each persistent identifier with its store identifier.
void WriteID(Formats::BinaryWriter& writer, std::int64_t id) {
  writer.WriteInt32(static_cast<std::int32_t>(static_cast<std::uint64_t>(id) & 0xFFFFFFFFu));
  writer.WriteInt32(static_cast<std::int32_t>(static_cast<std::uint64_t>(id) >> 32));
}
void WriteID(Formats::BinaryWriter& writer, const Formats::Guid& id) { writer.WriteGuid(id); }
void ReadID(Formats::BinaryReader& reader, std::int64_t& id) {
  const auto low = static_cast<std::uint32_t>(reader.ReadInt32());
  const auto high = static_cast<std::uint32_t>(reader.ReadInt32());
  id = static_cast<std::int64_t>((static_cast<std::uint64_t>(high) << 32) | low);
}
void ReadID(Formats::BinaryReader& reader, Formats::Guid& id) { id = reader.ReadGuid(); }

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
  const std::optional<std::size_t> count = reader.ReadCount(4 + 8);
  for (std::size_t i = 0; count && i < *count; ++i) {
    const std::int32_t persistentID = reader.ReadInt32();
    ReadID(reader, ids[persistentID]);
  }
  return ids;
}

std::string IDsKey(int ordinal) { return fmt::format("AssetLibrary_{0}", ordinal); }

}  // namespace

template <class TID>
std::string ProjectAsyncWithAssetLibraries<TID>::BuiltInLibraryName() {
  return IsBlank(m_builtInLibraryName) ? "BuiltInAssets/BuiltInAssetLibrary" : m_builtInLibraryName;
}

template <class TID>
std::string ProjectAsyncWithAssetLibraries<TID>::SceneDepsAssetLibraryName() {
  if (!IsBlank(m_sceneDepsLibraryName)) return m_sceneDepsLibraryName;
  return "Scenes/" + VornEngine::SceneManager::GetActiveScene().Name() + "/SceneAssetLibrary";
}

template <class TID>
bool ProjectAsyncWithAssetLibraries<TID>::IsStaticLibrary(std::int32_t ordinal) {
  return static_cast<std::uint32_t>(ordinal) < 21000;
}
template <class TID>
bool ProjectAsyncWithAssetLibraries<TID>::IsBuiltinLibrary(std::int32_t ordinal) {
  return static_cast<std::uint32_t>(ordinal) - 21000u < 35u;
}
template <class TID>
bool ProjectAsyncWithAssetLibraries<TID>::IsSceneLibrary(std::int32_t ordinal) {
  return static_cast<std::uint32_t>(ordinal) - 21035u < 2500u;
}
template <class TID>
bool ProjectAsyncWithAssetLibraries<TID>::IsBundledLibrary(std::int32_t ordinal) {
  return static_cast<std::uint32_t>(ordinal) - 23535u < 21000u;
}

template <class TID>
std::int32_t ProjectAsyncWithAssetLibraries<TID>::ToPersistentID(std::int32_t ordinal, std::int32_t localID) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(ordinal) * 65536u + static_cast<std::uint32_t>(localID));
}

template <class TID>
std::string ProjectAsyncWithAssetLibraries<TID>::LibraryName(std::int32_t ordinal) {
  // The first library of a chain has the bare name; the k-th after it the name followed by k + 1.
  auto chained = [ordinal](std::string name, std::int32_t first) {
    return ordinal == first ? name : name + std::to_string(ordinal - first + 1);
  };
  if (IsStaticLibrary(ordinal)) {
    const auto& names = AssetLibraryIDToLibraryName();
    auto found = names.find(ordinal);
    return found == names.end() ? std::string() : found->second;
  }
  if (IsBuiltinLibrary(ordinal)) return chained(BuiltInLibraryName(), 21000);
  if (IsSceneLibrary(ordinal)) return chained(SceneDepsAssetLibraryName(), 21035);
  if (IsBundledLibrary(ordinal)) {
    auto found = m_assetLibraryIDToAssetBundleInfo.find(ordinal);
    if (found != m_assetLibraryIDToAssetBundleInfo.end()) return found->second->UniqueName.value_or(std::string());
  }
  return {};
}

template <class TID>
std::int32_t ProjectAsyncWithAssetLibraries<TID>::AssignBundleOrdinal(VornEngine::AssetBundle& bundle,
                                                                    const std::string& name) {
  constexpr std::int32_t kFirst = 23535;
  std::shared_ptr<QvSL::ProjectInfo> info = this->ProjectInfo();
  if (!info) throw VornEngine::InvalidOperationException("Unable to load asset bundle. Open project first");
  auto taken = [this](std::int32_t ordinal) { return m_assetLibraryIDToAssetBundleInfo.contains(ordinal); };
  if (auto* id = dynamic_cast<VornEngine::TextAsset*>(bundle.LoadAsset("BundleID"))) {
    std::string text = id->Text();
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    std::int32_t number = -1;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool whole = error == std::errc() && end == text.data() + text.size();
    if (whole && number >= 0 && IsBundledLibrary(kFirst + std::min(number, 21000)) && !taken(kFirst + number)) {
      return kFirst + number;
    }
    VornEngine::Debug::LogWarning(fmt::format(
        "The asset bundle {0} gives the number \"{1}\", which is out of range or taken: the project's next one is "
        "used.",
        name, text));
  }
  while (info->BundleIdentifier < 20999 && taken(kFirst + info->BundleIdentifier)) ++info->BundleIdentifier;
  if (info->BundleIdentifier >= 20999) {
    throw VornEngine::InvalidOperationException("Unable to load asset bundle. Bundle identifiers exhausted");
  }
  return kFirst + info->BundleIdentifier++;
}

template <class TID>
const std::map<std::int32_t, std::string>& ProjectAsyncWithAssetLibraries<TID>::AssetLibraryIDToLibraryName() {
  static const std::map<std::int32_t, std::string> none;
  if (m_assetLibraryIDToLibraryName) return *m_assetLibraryIDToLibraryName;
  AssetLibrariesListAsset* list = StaticAssetLibraries();
  if (!list) list = VornEngine::Resources::Load<AssetLibrariesListAsset>("Lists/AssetLibrariesList");
  if (!list) return none;
  std::map<std::int32_t, std::string>& names = m_assetLibraryIDToLibraryName.emplace();
  for (const AssetLibraryListEntry& entry : list->List) {
    const std::size_t suffix = entry.Library.rfind(".asset");
    names.try_emplace(entry.Ordinal, entry.Library.substr(0, suffix));
  }
  return names;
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

template <class TID>
void ProjectAsyncWithAssetLibraries<TID>::OnAssetBundleInfoLoaded(
    const std::vector<std::shared_ptr<AssetBundleInfo>>& bundles) {
  m_assetLibraryIDToAssetBundleInfo.clear();
  for (const std::shared_ptr<AssetBundleInfo>& bundle : bundles) {
    if (!bundle) continue;
    auto [kept, added] = m_assetLibraryIDToAssetBundleInfo.try_emplace(bundle->Ordinal, bundle);
    if (!added) {
      VornEngine::Debug::LogWarning(fmt::format(
          "The asset bundle description {0}.qvbundle has the ordinal {1} of {2}.qvbundle: it is left out.",
          bundle->UniqueName.value_or(""), bundle->Ordinal, kept->second->UniqueName.value_or("")));
    }
  }
  ProjectAsyncImpl<TID>::OnAssetBundleInfoLoaded(bundles);
}

template <class TID>
void ProjectAsyncWithAssetLibraries<TID>::UnloadUnregister() {
  ProjectAsyncImpl<TID>::UnloadUnregister();
  m_assetLibraryIDToLibraryName.reset();
  while (!m_loadedAssetLibraries.empty()) Release(m_loadedAssetLibraries.begin()->first);
  // Bundles opened for import trees whose libraries were never loaded.
  for (auto& [ordinal, bundle] : m_assetLibraryIDToAssetBundle) bundle->Unload(true);
  m_assetLibraryIDToAssetBundle.clear();
  m_assetLibraryIDToAssetBundleInfo.clear();
}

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
    if (failure.ErrorCode() != Error::E_NotFound) throw;
    co_return IDMap();
  }
  auto* stored = dynamic_cast<RuntimeBinaryAsset*>(value.EngineObject());
  VornEngine::ScopeGuard made([stored] { VornEngine::Object::DestroyImmediate(stored); });
  co_return stored && stored->Data ? ReadIDs<TID>(*stored->Data) : IDMap();
}

template <class TID>
VornEngine::Task<> ProjectAsyncWithAssetLibraries<TID>::SaveIDsForAssetLibraryAsync(int ordinal, IDMap ids, Token ct) {
  auto* stored = VornEngine::DataAsset::Create<RuntimeBinaryAsset>();
  VornEngine::ScopeGuard made([stored] { VornEngine::Object::DestroyImmediate(stored); });
  stored->Data = WriteIDs(ids);
  co_await this->SetValueAsync(IDsKey(ordinal), &Reflection::TypeOf<RuntimeBinaryAsset>(), Reflection::Value(stored),
                               ct);
}

template <class TID>
VornEngine::Task<> ProjectAsyncWithAssetLibraries<TID>::RegisterAssetLibraryAsync(int ordinal,
                                                                                AssetLibraryAsset* library,
                                                                                bool addToAssetDB, Token ct) {
  if (!library) throw VornEngine::ArgumentNullException("The library asset is missing.", "asset");
  Token token = this->WorkingToken(ct);
  VornEngine::Ref<AssetLibraryAsset> held = library;
  if (addToAssetDB) m_loadedAssetLibraries[ordinal] = held;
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
    if (fresh.size() != missing.size()) {
      throw VornEngine::InvalidOperationException("The identifier source gave too few identifiers for the library.");
    }
    for (std::size_t i = 0; i < missing.size(); ++i) ids[missing[i]] = fresh[i];
  }
  co_await SaveIDsForAssetLibraryAsync(ordinal, ids, token);
  if (!addToAssetDB) co_return;
  IAssetDB<TID>& db = this->AssetDB();
  for (std::int32_t persistentID : persistentIDs) {
    const TID id = ids.at(persistentID);
    db.UnregisterStaticResource(id);
    db.RegisterStaticResource(ordinal, id, mapping.PersistentIDtoObj.at(persistentID).Get());
  }
}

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
      if (library && !IsLibraryLoaded(ordinal) && seen.insert(ordinal).second) ordinals.push_back(ordinal);
    }
  }
  co_await LoadAssetLibrariesAsync(std::move(ordinals), ct);
  ct.ThrowIfCancellationRequested();
  if (unresolved.empty()) co_return;
  IAssetDB<TID>& db = this->AssetDB();
  ITypeMap<>& types = this->TypeMap();
  IProjectAsyncState<TID>& state = this->ProjectState();
  const Reflection::TypeInfo& anyObject = Reflection::TypeOf<VornEngine::Object>();
  for (const TID& id : unresolved) {
    VornEngine::Object* object = db.FromID(id, anyObject);
    if (!object) continue;
    const Formats::Guid typeGuid = types.ToGuid(&Reflection::Registry::TypeOfObject(*object));
    if (typeGuid.IsEmpty()) continue;
    state.AddProjectItemToCache(
        id, this->Storage().CreateAssetItem(id, typeGuid, object->Name(), this->GetExt(object), nullptr));
  }
}

template <class TID>
VornEngine::Task<> ProjectAsyncWithAssetLibraries<TID>::LoadAssetLibrariesAsync(std::vector<std::int32_t> ordinals,
                                                                              Token ct) {
  for (std::int32_t ordinal : ordinals) {
    const std::string name = LibraryName(ordinal);
    if (!co_await LoadLibraryAsync(ordinal, ct)) {
      VornEngine::Debug::LogWarning("Asset Library '" + name + "' was not loaded");
    }
  }
}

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
  auto described = m_assetLibraryIDToAssetBundleInfo.find(ordinal);
  if (described == m_assetLibraryIDToAssetBundleInfo.end()) {
    throw VornEngine::InvalidOperationException(
        fmt::format("asset bundle with asset library ID = {0} was not imported", ordinal));
  }
  const std::shared_ptr<AssetBundleInfo> description = described->second;
  const std::string name = description->UniqueName.value_or(std::string());
  std::shared_ptr<VornEngine::AssetBundle> bundle = co_await LoadBundleAsync(name);
  token.ThrowIfCancellationRequested();
  if (!bundle) {
    VornEngine::Debug::LogError("Unable to load asset bundle " + name);
    co_return false;
  }
  m_assetLibraryIDToAssetBundle[ordinal] = bundle;
  AssetLibraryAsset* library = ToAssetLibraryAsset(*bundle, *description);
  co_await RegisterAssetLibraryAsync(ordinal, library, true, token);
  co_return true;
}

template <class TID>
VornEngine::Task<std::shared_ptr<VornEngine::AssetBundle>> ProjectAsyncWithAssetLibraries<TID>::LoadBundleAsync(
    const std::string& name) {
  IAssetBundleLoader* loader = QvCommon::IOC::Resolve<IAssetBundleLoader>();
  if (!loader) {
    if (!m_shippedBundles) m_shippedBundles = std::make_unique<AssetBundleLoader>();
    loader = m_shippedBundles.get();
  }
  VornEngine::TaskCompletionSource<std::shared_ptr<VornEngine::AssetBundle>> opened;
  loader->Load(name, [opened](std::shared_ptr<VornEngine::AssetBundle> bundle) mutable {
    opened.TrySetResult(std::move(bundle));
  });
  return opened.GetTask();
}

template <class TID>
VornEngine::Task<> ProjectAsyncWithAssetLibraries<TID>::UnloadAssetLibraryAsync(std::int32_t ordinal, Token ct) {
  if (!IsLibraryLoaded(ordinal)) co_return;
  Token token = this->WorkingToken(ct);
  const IDMap ids = co_await LoadIDsForAssetLibraryAsync(ordinal, m_loadedAssetLibraries.at(ordinal).Get(), token);
  IAssetDB<TID>& db = this->AssetDB();
  for (const auto& [persistentID, id] : ids) db.UnregisterStaticResource(id);
  Release(ordinal);
}

template class ProjectAsyncWithAssetLibraries<std::int64_t>;
template class ProjectAsyncWithAssetLibraries<Formats::Guid>;

}  // namespace Arbelt::QvSL
