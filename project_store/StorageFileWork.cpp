#include "project_store/StorageFileWork.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <exception>
#include <filesystem>
#include <span>
#include <type_traits>
#include <utility>

#include "core/IOC.h"
#include "platform/device/Files.h"
#include "platform/engine/AppFolders.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Dispatcher.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/ThreadPool.h"
#include "platform/formats/BinaryReader.h"
#include "platform/formats/BinaryWriter.h"
#include "platform/formats/DateTime.h"
#include "platform/formats/ZipReader.h"
#include "platform/formats/ZipWriter.h"
#include "platform/reflection/TypeOf.h"
#include "project_store/AssetLibraryInfo.h"
#include "project_store/CustomSerializationHeader.h"
#include "project_store/Error.h"
#include "project_store/LegacyAssetItem.h"
#include "project_store/PersistentRuntimeBinaryAsset.h"
#include "project_store/PersistentRuntimeTextAsset.h"
#include "project_store/StorageException.h"
#include "project_store/base/QvSLSettings.h"
#include "serializer/base/ICustomSerialization.h"
#include "serializer/base/PersistentObject.h"

namespace Arbelt::QvSL {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Device::Files;
using VornEngine::Debug;

Formats::DateTime UtcNow() {
  return Formats::DateTime::FromSystemTime(std::chrono::system_clock::now(), Formats::DateTimeKind::Utc);
}

Formats::DateTime LastWriteTimeUtc(const std::string& path) {
  return Formats::DateTime::FromSystemTime(Files::GetLastWriteTimeUtc(path), Formats::DateTimeKind::Utc);
}

template <class T>
void WriteRecord(ISerializer& serializer, const std::shared_ptr<T>& record, const std::string& path) {
  Files::WriteAllBytesAtomic(path, Serialize(serializer, record));
}

// The record in the file, or null (with the log, and the reason in error when asked) when it cannot be read.
template <class T>
std::shared_ptr<T> TryLoad(ISerializer& serializer, const std::string& path, std::string* error = nullptr) {
  try {
    std::shared_ptr<T> record = Deserialize<std::shared_ptr<T>>(serializer, Files::ReadAllBytes(path));
    return record ? record : std::make_shared<T>();
  } catch (const std::exception& e) {
    Debug::LogErrorFormat("Unable to read meta file: {0} -> got exception: {1} ", path, e.what());
    if (error) *error = e.what();
    return nullptr;
  }
}

// A missing or unreadable file gives a new default record.
template <class T>
std::shared_ptr<T> LoadRecord(ISerializer& serializer, const std::string& path) {
  std::shared_ptr<T> record = Files::FileExists(path) ? TryLoad<T>(serializer, path) : nullptr;
  return record ? record : std::make_shared<T>();
}

// Load, then the name and extension from the meta file's name ("Readme.txt.qvmeta": "Readme", ".txt"); null with a
// warning when they fail the name rules, so no item of the tree names its own folder or a path outside it.
template <class T>
std::shared_ptr<T> LoadItem(ISerializer& serializer, const std::string& metaPath) {
  std::string nameExt = Files::GetFileName(metaPath);
  nameExt.resize(nameExt.size() - std::strlen(StoragePaths::MetaExt));
  const std::size_t dot = nameExt.rfind('.');
  std::string name = nameExt.substr(0, dot);
  std::string ext = dot == std::string::npos ? std::string() : nameExt.substr(dot);
  if (nameExt.empty() || !ProjectItem::IsValidName(name) || !ProjectItem::IsValidExt(ext)) {
    Debug::LogWarningFormat("Skipped {0}: its name is not a valid item name", metaPath);
    return nullptr;
  }
  std::shared_ptr<T> item = LoadRecord<T>(serializer, metaPath);
  item->m_name = std::move(name);
  item->Ext = std::move(ext);
  return item;
}

template <class TID>
TID IdentifierOf(const ProjectItem& item) {
  if constexpr (std::is_same_v<TID, std::int64_t>) {
    return item.ItemID();
  } else {
    return item.ItemGUID();
  }
}

// A text or binary asset record is its file's content; null for any other record.
template <class TID>
std::optional<Bytes> FileAssetBytes(const PersistentSurrogateBase* record) {
  if (auto* text = dynamic_cast<const PersistentRuntimeTextAsset<TID>*>(record)) {
    const std::string content = text->Text.value_or(std::string());
    return Bytes(content.begin(), content.end());
  }
  if (auto* binary = dynamic_cast<const PersistentRuntimeBinaryAsset<TID>*>(record))
    return binary->Data.value_or(Bytes());
  return std::nullopt;
}

// A new text or binary asset record filled from the file when that is the type asked for (exactly); else null.
template <class TID>
std::shared_ptr<PersistentSurrogateBase> ReadFileAsset(const std::string& path, const Reflection::TypeInfo* type) {
  auto fill = [&](auto record) {
    record->name = Files::GetFileName(path);
    record->Ext = Files::GetExtension(path);
    return record;
  };
  if (type == Reflection::FindTypeOf<PersistentRuntimeTextAsset<TID>>()) {
    auto record = fill(std::make_shared<PersistentRuntimeTextAsset<TID>>());
    record->Text = Files::ReadAllText(path);
    return record;
  }
  if (type == Reflection::FindTypeOf<PersistentRuntimeBinaryAsset<TID>>()) {
    auto record = fill(std::make_shared<PersistentRuntimeBinaryAsset<TID>>());
    record->Data = Files::ReadAllBytes(path);
    return record;
  }
  return nullptr;
}

// The bytes of a data file or value file, and the custom data offset to record for them (none for text and binary
// assets). With custom serialization on, a record with its own block writes its standard record only when it
// allows it, then the header and the block.
template <class TID>
std::pair<Bytes, std::optional<std::int64_t>> RecordFile(ISerializer& serializer,
                                                         const std::shared_ptr<PersistentSurrogateBase>& record,
                                                         bool customSerialization) {
  if (std::optional<Bytes> content = FileAssetBytes<TID>(record.get())) return {std::move(*content), std::nullopt};
  auto* custom = customSerialization ? dynamic_cast<ICustomSerialization*>(record.get()) : nullptr;
  Bytes bytes;
  if (custom == nullptr || custom->AllowStandardSerialization()) {
    serializer.Serialize(ModelValue::Of(record), Reflection::TypeOf<PersistentObject<TID>>(), bytes);
  }
  const auto offset = static_cast<std::int64_t>(bytes.size());
  if (custom != nullptr) {
    Formats::BinaryWriter writer(bytes);
    CustomSerializationHeader::Default().Write(writer);
    custom->Serialize(writer);
  }
  return {std::move(bytes), offset};
}

std::shared_ptr<PersistentSurrogateBase> AsRecord(const ModelValue& value, const Reflection::TypeInfo& type) {
  std::shared_ptr<PersistentSurrogateBase> record = value.As<PersistentSurrogateBase>();
  if (record == nullptr) throw VornEngine::InvalidCastException(type.FullName() + " is not a record type");
  return record;
}

// The record of a data file by the custom data offset (-1: the whole file; 0: none was written, a default record;
// n: the first n bytes), then the record's own block when a valid header follows. The offset comes from a file
// too: one outside the data is refused before anything is read.
template <class TID>
std::shared_ptr<PersistentSurrogateBase> ReadDataFile(ISerializer& serializer, const std::string& path,
                                                      const Reflection::TypeInfo* type, std::int64_t offset) {
  if (auto record = ReadFileAsset<TID>(path, type)) return record;
  const Bytes bytes = Files::ReadAllBytes(path);
  const auto size = static_cast<std::int64_t>(bytes.size());
  if (offset < -1 || offset > size) {
    throw VornEngine::InvalidDataException(
        fmt::format("The custom data offset {0} lies outside the file's {1} bytes", offset, size));
  }
  const std::span<const std::uint8_t> all(bytes);
  const std::size_t end = offset == -1 ? bytes.size() : static_cast<std::size_t>(offset);
  auto record = AsRecord(serializer.Deserialize(all.first(end), type), *type);
  // Without a standard record the block holds everything: the record is an empty one of the asked type, which no
  // bytes read through its chain root do not give (they give the root's own record).
  if (end == 0 && type->HasParameterlessConstructor()) {
    // A record made by registry type is reached as the record contract.
    auto made = std::dynamic_pointer_cast<PersistentSurrogateBase>(type->Create().SharedAs<IPersistentSurrogate<>>());
    if (made) record = std::move(made);
  }
  if (end < bytes.size()) {
    Formats::BinaryReader reader(all.subspan(end));
    if (CustomSerializationHeader::Read(reader).IsValid()) {
      auto* custom = dynamic_cast<ICustomSerialization*>(record.get());
      if (custom == nullptr) {
        throw VornEngine::InvalidDataException(type->FullName() + " has no binary block, but the file holds one");
      }
      custom->Deserialize(reader);
    }
  }
  return record;
}

// A value file: a text or binary asset record filled from it, any other record read from the whole file.
template <class TID>
std::shared_ptr<PersistentSurrogateBase> ReadValueFile(ISerializer& serializer, const std::string& path,
                                                       const Reflection::TypeInfo* type) {
  if (auto record = ReadFileAsset<TID>(path, type)) return record;
  return AsRecord(serializer.Deserialize(Files::ReadAllBytes(path), type), *type);
}

// The folder's subfolders first (each with its record beside it, or a default folder named after it), then its
// assets: the meta files whose data file exists, converted to the current item form.
void WalkFolder(ISerializer& serializer, const std::string& folder, const std::shared_ptr<ProjectItem>& parent) {
  for (const std::string& directory : Files::GetDirectories(folder)) {
    const std::string name = Files::GetFileName(directory);
    if (!ProjectItem::IsValidName(name)) {
      Debug::LogWarningFormat("Skipped {0}: its name is not a valid item name", directory);
      continue;
    }
    const std::string meta = StoragePaths::Meta(directory);
    std::shared_ptr<ProjectItem> child;
    if (Files::FileExists(meta)) {
      child = LoadItem<ProjectItem>(serializer, meta);
      if (child == nullptr) continue;
    } else {
      child = std::make_shared<ProjectItem>(name);
    }
    child->Children.emplace();
    parent->AddChild(child);
    WalkFolder(serializer, directory, child);
  }
  for (const std::string& meta : Files::GetFiles(folder, std::string("*") + StoragePaths::MetaExt)) {
    if (!Files::FileExists(meta.substr(0, meta.size() - std::strlen(StoragePaths::MetaExt)))) continue;
    if (std::shared_ptr<ProjectItem> item = LoadItem<ProjectItem>(serializer, meta)) {
      parent->AddChild(LegacyAssetItem::ConvertToGenericAssetItem(item));
    }
  }
}

// The identifier counter that comes after a dynamic identifier (its ordinal's offset from the first dynamic ordinal
// in the high half, its local identifier in the low half, plus one); 0 for any other identifier.
std::int64_t CounterAfter(std::int64_t id) {
  constexpr std::uint64_t DYNAMIC_RESOURCE = std::uint64_t{1} << 36;
  const auto bits = static_cast<std::uint64_t>(id);
  const auto ordinal = static_cast<int>((bits >> 16) & 0xFFFFu);
  if ((bits & ~std::uint64_t{0xFFFFFFFF}) != DYNAMIC_RESOURCE || ordinal < AssetLibraryInfo::DYNAMICLIB_FIRST ||
      ordinal > AssetLibraryInfo::DYNAMICLIB_LAST) {
    return 0;
  }
  const std::int64_t high = std::int64_t{ordinal} - AssetLibraryInfo::DYNAMICLIB_FIRST;
  return (high << 16 | static_cast<std::int64_t>(bits & 0xFFFFu)) + 1;
}

// A record for a project whose saved one cannot be read: its counters start past every identifier the project's
// items hold and every bundle ordinal its bundle records hold, so no identifier in use is handed out again.
std::shared_ptr<ProjectInfo> RebuiltProjectRecord(ISerializer& serializer, const StoragePaths& paths,
                                                  const std::vector<std::shared_ptr<AssetBundleInfo>>& bundles,
                                                  std::string error) {
  auto info = std::make_shared<ProjectInfo>();
  info->ReadError = std::move(error);
  std::int64_t counter = info->AssetIdentifier;
  if (Files::DirectoryExists(paths.AssetsFolder())) {
    auto root = std::make_shared<ProjectItem>(std::string(StoragePaths::AssetsRootFolder));
    root->Children.emplace();
    WalkFolder(serializer, paths.AssetsFolder(), root);
    for (const auto& item : root->Flatten(true, false)) {
      auto* asset = dynamic_cast<AssetItem<std::int64_t>*>(item.get());
      if (asset == nullptr) continue;
      counter = std::max(counter, CounterAfter(asset->ID));
      for (const auto* ids : {&asset->DependencyIDs, &asset->EmbeddedIDs}) {
        for (std::int64_t id : ids->value_or(std::vector<std::int64_t>())) {
          counter = std::max(counter, CounterAfter(id));
        }
      }
    }
  }
  info->AssetIdentifier = static_cast<std::int32_t>(counter);
  for (const auto& bundle : bundles) {
    const std::int32_t ordinal = bundle->Ordinal;  // read from a file: checked before any arithmetic
    if (ordinal >= AssetLibraryInfo::BUNDLEDLIB_FIRST && ordinal <= AssetLibraryInfo::BUNDLEDLIB_LAST) {
      info->BundleIdentifier = std::max(info->BundleIdentifier, ordinal - AssetLibraryInfo::BUNDLEDLIB_FIRST + 1);
    }
  }
  Debug::LogWarningFormat("The project record {0} is damaged; its counters were rebuilt from the project's items: "
                          "asset identifier {1}, bundle identifier {2}",
                          paths.ProjectMeta(), info->AssetIdentifier, info->BundleIdentifier);
  return info;
}

// The project's bundle records; a damaged one is logged and left out rather than listed as an empty bundle of
// ordinal 0.
std::vector<std::shared_ptr<AssetBundleInfo>> ReadBundles(ISerializer& serializer, const StoragePaths& paths) {
  std::vector<std::shared_ptr<AssetBundleInfo>> bundles;
  for (const std::string& file : Files::GetFiles(paths.Project(), std::string("*") + StoragePaths::BundleExt)) {
    if (auto bundle = TryLoad<AssetBundleInfo>(serializer, file)) bundles.push_back(std::move(bundle));
  }
  return bundles;
}

// The saved project record, or the rebuilt one when it cannot be read (from the bundle records given, else read).
std::shared_ptr<ProjectInfo> ReadProjectRecord(ISerializer& serializer, const StoragePaths& paths,
                                               const std::vector<std::shared_ptr<AssetBundleInfo>>* bundles) {
  std::string error;
  if (auto info = TryLoad<ProjectInfo>(serializer, paths.ProjectMeta(), &error)) return info;
  return RebuiltProjectRecord(serializer, paths, bundles ? *bundles : ReadBundles(serializer, paths), std::move(error));
}

// A copied or imported project's record, named after its new project path and rewritten whole.
void RenameProjectRecord(ISerializer& serializer, const StoragePaths& paths, const std::string& projectPath) {
  const std::string meta = paths.ProjectMeta();
  std::shared_ptr<ProjectInfo> info =
      Files::FileExists(meta) ? ReadProjectRecord(serializer, paths, nullptr) : std::make_shared<ProjectInfo>();
  info->Name = Files::GetFileNameWithoutExtension(projectPath);
  info->LastWriteTime = Files::FileExists(meta) ? LastWriteTimeUtc(meta) : UtcNow();
  WriteRecord(serializer, info, meta);
}

// Deletes the hidden temporaries that kills left behind the atomic writes of the store's own files, and nothing else:
// in the project folder those of the project and bundle records, in the values folder those of values, and in every
// folder of the tree those of data files and their companions. A hidden item's own files can look the same
// (".x.qvmeta", or ".a.bcdefg" with its record beside it), so those stay. Links are neither followed nor removed.
void SweepTemporaries(const StoragePaths& paths) {
  VornEngine::RemoveStaleTemporaryFiles(paths.Project(), [](const std::filesystem::path&, const std::string& target) {
    return target == StoragePaths::ProjectMetaFile || target.ends_with(StoragePaths::BundleExt);
  });
  VornEngine::RemoveStaleTemporaryFiles(paths.ValuesFolder(),
                                        [](const std::filesystem::path&, const std::string&) { return true; });
  const auto notAnItem = [](const std::filesystem::path& temporary, const std::string&) {
    const std::string path = temporary.string();
    return !path.ends_with(StoragePaths::MetaExt) && !path.ends_with(StoragePaths::PreviewExt) &&
           !Files::FileExists(StoragePaths::Meta(path));
  };
  const std::filesystem::path assets = paths.AssetsFolder();
  VornEngine::RemoveStaleTemporaryFiles(assets, notAnItem);
  std::error_code error;
  for (std::filesystem::recursive_directory_iterator it(assets, error), end; !error && it != end; it.increment(error)) {
    std::error_code ignored;
    if (it->is_directory(ignored) && !it->is_symlink(ignored)) {
      VornEngine::RemoveStaleTemporaryFiles(it->path(), notAnItem);
    }
  }
}

// Every file with overwriting, then every subfolder the same way, depth first.
void CopyTree(const std::string& from, const std::string& to) {
  Files::CreateDirectory(to);
  for (const std::string& file : Files::GetFiles(from)) {
    Files::CopyFile(file, Files::ChildPath(to, Files::GetFileName(file)), true);
  }
  for (const std::string& directory : Files::GetDirectories(from)) {
    CopyTree(directory, Files::ChildPath(to, Files::GetFileName(directory)));
  }
}

// Every entry to move or rename must be there before the first one moves: a missing one is the call's failure,
// never a success that moved nothing.
void RequireSources(const std::vector<std::pair<std::string, std::string>>& moves) {
  for (const auto& move : moves) {
    if (!Files::FileExists(move.first) && !Files::DirectoryExists(move.first)) {
      throw StorageException(Error::E_NotFound, "Not Found: " + move.first);
    }
  }
}

// The paths an entry occupies: itself with its record and thumbnail.
std::array<std::string, 3> EntryPaths(const std::string& path) {
  return {path, StoragePaths::Meta(path), StoragePaths::Preview(path)};
}

// Every target of a call must be free before the first entry moves, its companions included: a taken one found
// half-way would leave a moved data file beside companions that stayed. A target that is its own source (a case-only
// rename on a file system that ignores case) is not taken.
void RequireFreeTargets(const std::vector<std::pair<std::string, std::string>>& moves) {
  for (const auto& [from, to] : moves) {
    if (from == to) continue;
    const auto sources = EntryPaths(from);
    const auto targets = EntryPaths(to);
    for (std::size_t i = 0; i < targets.size(); ++i) {
      std::error_code error;
      if (!std::filesystem::exists(std::filesystem::symlink_status(targets[i], error))) continue;
      if (std::filesystem::equivalent(sources[i], targets[i], error)) continue;
      throw VornEngine::IOException("The file \"" + targets[i] + "\" already exists.");
    }
  }
}

// A file with its record and thumbnail, or a folder with its own record beside it.
void MoveEntry(const std::string& from, const std::string& to) {
  if (Files::FileExists(from)) {
    Files::MoveFile(from, to);
  } else if (Files::DirectoryExists(from)) {
    Files::MoveDirectory(from, to);
  } else {
    throw StorageException(Error::E_NotFound, "Not Found: " + from);
  }
  for (const std::string& companion : {StoragePaths::Meta(from), StoragePaths::Preview(from)}) {
    if (Files::FileExists(companion)) Files::MoveFile(companion, to + companion.substr(from.size()));
  }
}

void DeleteEntry(const std::string& path) {
  if (Files::FileExists(path)) {
    Files::DeleteFile(path);
  } else if (Files::DirectoryExists(path)) {
    Files::DeleteDirectory(path);
  } else {
    return;
  }
  Files::DeleteFile(StoragePaths::Meta(path));
  Files::DeleteFile(StoragePaths::Preview(path));
}

void RequireSameLength(std::size_t expected, std::size_t actual, const char* argument) {
  if (expected != actual) throw VornEngine::ArgumentException("The arrays differ in length.", argument);
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

}  // namespace

template <StoreID TID>
StorageFileWork<TID>::StorageFileWork(std::string rootPath, ISerializer* serializer)
    : m_rootPath(std::move(rootPath)), m_serializer(serializer) {}

template <StoreID TID>
ISerializer& StorageFileWork<TID>::Serializer() const {
  if (m_serializer == nullptr) throw VornEngine::InvalidOperationException("No serializer was registered");
  return *m_serializer;
}

// ---- Projects ----

template <StoreID TID>
auto StorageFileWork<TID>::GetProjects() const -> Work<std::vector<InfoPtr>> {
  return [root = m_rootPath, &serializer = Serializer()] {
    std::vector<InfoPtr> projects;
    if (!Files::DirectoryExists(root)) return projects;
    for (const std::string& folder : Files::GetDirectories(root)) {
      const std::string name = Files::GetFileName(folder);
      if (!ProjectItem::IsValidName(name)) {
        Debug::LogWarningFormat("Skipped {0}: its name is not a valid project name", folder);
        continue;
      }
      const std::string meta = Files::ChildPath(folder, StoragePaths::ProjectMetaFile);
      if (!Files::FileExists(meta)) continue;
      // A damaged record is listed with its error: the project is still there and opens with rebuilt counters.
      std::string error;
      InfoPtr info = TryLoad<ProjectInfo>(serializer, meta, &error);
      if (!info) {
        info = std::make_shared<ProjectInfo>();
        info->ReadError = std::move(error);
      }
      info->Name = name;
      info->LastWriteTime = LastWriteTimeUtc(meta);
      projects.push_back(std::move(info));
    }
    return projects;
  };
}

template <StoreID TID>
auto StorageFileWork<TID>::CreateProject(std::string projectPath) const -> Work<InfoPtr> {
  const StoragePaths paths = PathsOf(projectPath);
  StoragePaths::RequireTypable(projectPath, 0, "projectPath");
  if (Files::DirectoryExists(paths.Project()) || Files::FileExists(paths.Project())) {
    throw StorageException(Error::E_AlreadyExist, "Project with the same name already exists " + projectPath);
  }
  return [paths, projectPath, &serializer = Serializer()] {
    Files::CreateDirectory(paths.Project());
    auto info = std::make_shared<ProjectInfo>();
    info->Name = Files::GetFileNameWithoutExtension(projectPath);
    info->LastWriteTime = UtcNow();
    WriteRecord(serializer, info, paths.ProjectMeta());
    return info;
  };
}

template <StoreID TID>
auto StorageFileWork<TID>::GetOrCreateProject(std::string projectPath) const
    -> Work<std::pair<InfoPtr, std::vector<BundlePtr>>> {
  const StoragePaths paths = PathsOf(projectPath);
  if (!Files::FileExists(paths.ProjectMeta())) StoragePaths::RequireTypable(projectPath, 0, "projectPath");
  return [paths, projectPath, &serializer = Serializer()] {
    std::pair<InfoPtr, std::vector<BundlePtr>> result;
    const std::string meta = paths.ProjectMeta();
    SweepTemporaries(paths);
    if (!Files::FileExists(meta)) {
      Files::CreateDirectory(paths.Project());
      result.first = std::make_shared<ProjectInfo>();
      result.first->Name = projectPath;
      result.first->LastWriteTime = UtcNow();
      WriteRecord(serializer, result.first, meta);
      return result;
    }
    result.second = ReadBundles(serializer, paths);
    result.first = ReadProjectRecord(serializer, paths, &result.second);
    result.first->Name = projectPath;
    result.first->LastWriteTime = LastWriteTimeUtc(meta);
    return result;
  };
}

template <StoreID TID>
auto StorageFileWork<TID>::CopyProject(std::string projectPath, std::string targetPath) const -> Work<void> {
  const StoragePaths source = PathsOf(projectPath);
  const StoragePaths target = StoragePaths(m_rootPath, targetPath);
  StoragePaths::RequireTypable(targetPath, 0, "targetPath");
  if (targetPath == projectPath) {
    throw VornEngine::ArgumentException("A project cannot be copied onto itself.", "targetPath");
  }
  return [source, target, targetPath, &serializer = Serializer()] {
    CopyTree(source.Project(), target.Project());
    RenameProjectRecord(serializer, target, targetPath);
  };
}

template <StoreID TID>
auto StorageFileWork<TID>::ExportProject(std::string projectPath, std::string targetPath) const -> Work<void> {
  const StoragePaths paths = PathsOf(projectPath);
  return [paths, targetPath] { Formats::ZipWriter::CreateFromFolder(paths.Project(), targetPath); };
}

template <StoreID TID>
auto StorageFileWork<TID>::ImportProject(std::string projectPath, std::string sourcePath) const -> Work<void> {
  const StoragePaths paths = PathsOf(projectPath);
  StoragePaths::RequireTypable(projectPath, 0, "projectPath");
  return [paths, projectPath, sourcePath, &serializer = Serializer()] {
    if (Files::DirectoryExists(paths.Project()) || Files::FileExists(paths.Project())) {
      throw StorageException(Error::E_AlreadyExist, "Project with the same name already exists " + projectPath);
    }
    Formats::ZipReader::Open(sourcePath).ExtractTo(paths.Project());
    RenameProjectRecord(serializer, paths, projectPath);
  };
}

template <StoreID TID>
auto StorageFileWork<TID>::DeleteProject(std::string projectPath) const -> Work<void> {
  const StoragePaths paths = PathsOf(projectPath);
  return [paths] { Files::DeleteDirectory(paths.Project()); };
}

template <StoreID TID>
auto StorageFileWork<TID>::GetProjectTree(std::string projectPath) const -> Work<ItemPtr> {
  const StoragePaths paths = PathsOf(projectPath);
  return [paths, &serializer = Serializer()] {
    const std::string assets = paths.AssetsFolder();
    Files::CreateDirectory(assets);
    ItemPtr root = std::make_shared<ProjectItem>(std::string(StoragePaths::AssetsRootFolder));
    root->m_itemID = 0;
    root->Children.emplace();
    WalkFolder(serializer, assets, root);
    return root;
  };
}

// ---- Thumbnails ----

template <StoreID TID>
auto StorageFileWork<TID>::GetPreviews(std::string projectPath, Paths assetPaths) const -> Work<Previews> {
  const StoragePaths paths = PathsOf(projectPath);
  std::vector<std::string> files;
  for (const std::string& path : assetPaths) files.push_back(StoragePaths::Preview(paths.Item(path, "assetPaths")));
  return [files = std::move(files), &serializer = Serializer()] {
    Previews previews;
    for (const std::string& file : files) {
      previews.push_back(Files::FileExists(file) ? LoadRecord<Preview<TID>>(serializer, file) : nullptr);
    }
    return previews;
  };
}

template <StoreID TID>
auto StorageFileWork<TID>::GetPreviewsPerFolder(std::string projectPath, Paths folderPaths,
                                                std::string searchPattern) const
    -> Work<std::vector<Previews>> {
  const StoragePaths paths = PathsOf(projectPath);
  std::vector<std::string> folders;
  for (const std::string& path : folderPaths) folders.push_back(paths.Item(path, "folderPaths"));
  const std::string pattern = "*" + StoragePaths::CleanPreviewPattern(searchPattern) + "*" + StoragePaths::PreviewExt;
  return [folders = std::move(folders), pattern, &serializer = Serializer()] {
    std::vector<Previews> result;
    for (const std::string& folder : folders) {
      Previews& previews = result.emplace_back();
      if (!Files::DirectoryExists(folder)) continue;
      for (const std::string& file : Files::GetFiles(folder, pattern)) {
        previews.push_back(LoadRecord<Preview<TID>>(serializer, file));
      }
    }
    return result;
  };
}

// ---- Items and records ----

template <StoreID TID>
auto StorageFileWork<TID>::Save(std::string projectPath, Paths folderPaths, ProjectItems items,
                                Records persistentObjects,
                               InfoPtr projectInfo, bool previewOnly, OnAssetFailure onAssetFailure) const
    -> Work<void> {
  const StoragePaths paths = PathsOf(projectPath);
  if (!previewOnly) RequireSameLength(items.size(), persistentObjects.size(), "projectItems");
  if (!projectInfo) throw VornEngine::ArgumentNullException("No project record to save.", "projectInfo");
  if (!items.empty() && folderPaths.empty()) {
    throw VornEngine::ArgumentException("Items need at least one folder path.", "folderPaths");
  }
  if (folderPaths.size() < items.size()) folderPaths.resize(items.size(), folderPaths.back());
  // Every path is made and checked before the first file is written.
  struct Entry {
    std::string folder;
    std::string data;
  };
  std::vector<Entry> entries;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!items[i]) throw VornEngine::ArgumentNullException("An item to save is missing.", "projectItems");
    if (!previewOnly && !persistentObjects[i]) {
      throw VornEngine::ArgumentNullException("A record to save is missing.", "persistentObjects");
    }
    const ProjectItem& item = *items[i];
    const std::string ext = item.Ext.value_or("");
    Entry& entry = entries.emplace_back(Entry{paths.Item(folderPaths[i], "folderPaths"),
                                              paths.DataFile(folderPaths[i], item.Name().value_or(""), ext)});
    if (!Files::FileExists(entry.data)) {
      StoragePaths::RequireTypable(item.Name().value_or(""), ext.size() + StoragePaths::CompanionRoom, "name");
    }
  }
  return [paths, entries = std::move(entries), items = std::move(items), records = std::move(persistentObjects),
                 projectInfo = std::move(projectInfo), previewOnly, onAssetFailure,
                 customSerialization = QvSLSettings::IsCustomSerializationEnabled, &serializer = Serializer()] {
    Files::CreateDirectory(paths.Project());
    std::exception_ptr failure;
    for (std::size_t i = 0; i < entries.size() && !failure; ++i) {
      ProjectItem& item = *items[i];
      const std::string& data = entries[i].data;
      try {
        Files::CreateDirectory(entries[i].folder);
        const std::string preview = StoragePaths::Preview(data);
        if (const ProjectItem::Bytes& bytes = item.GetPreview()) {
          auto record = std::make_shared<Preview<TID>>();
          record->ID = IdentifierOf<TID>(item);
          record->PreviewData = bytes;
          WriteRecord(serializer, record, preview);
        } else {
          Files::DeleteFile(preview);
        }
        if (previewOnly) continue;
        auto [bytes, offset] = RecordFile<TID>(serializer, records[i], customSerialization);
        Files::WriteAllBytesAtomic(data, bytes);
        if (offset) item.SetCustomDataOffset(*offset);
        WriteRecord(serializer, items[i], StoragePaths::Meta(data));
      } catch (const std::exception& e) {
        if (onAssetFailure == OnAssetFailure::Fail) throw;
        Debug::LogErrorFormat("Unable to create asset: {0} -> got exception: {1} ", Files::GetFileName(data), e.what());
        failure = std::make_exception_ptr(StorageException(Error::E_Exception, e.what()));
      }
    }
    WriteRecord(serializer, projectInfo, paths.ProjectMeta());
    if (failure) std::rethrow_exception(failure);
  };
}

template <StoreID TID>
auto StorageFileWork<TID>::Save(std::string projectPath, BundlePtr assetBundleInfo,
                                InfoPtr projectInfo) const -> Work<void> {
  const StoragePaths paths = PathsOf(projectPath);
  if (!assetBundleInfo) throw VornEngine::ArgumentNullException("No bundle record to save.", "assetBundleInfo");
  if (!projectInfo) throw VornEngine::ArgumentNullException("No project record to save.", "projectInfo");
  const std::string file = paths.Bundle(assetBundleInfo->UniqueName.value_or(""));
  return [paths, file, assetBundleInfo, projectInfo, &serializer = Serializer()] {
    Files::CreateDirectory(paths.Project());
    WriteRecord(serializer, assetBundleInfo, file);
    WriteRecord(serializer, projectInfo, paths.ProjectMeta());
  };
}

template <StoreID TID>
auto StorageFileWork<TID>::Load(std::string projectPath, ProjectItems items,
                                std::vector<const Reflection::TypeInfo*> types,
                               Token ct) const -> Work<Records> {
  const StoragePaths paths = PathsOf(projectPath);
  RequireSameLength(items.size(), types.size(), "types");
  struct Entry {
    std::string data;
    std::int64_t offset;
    const Reflection::TypeInfo* type;
  };
  std::vector<Entry> entries;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!items[i]) throw VornEngine::ArgumentNullException("An item to load is missing.", "items");
    if (!types[i]) throw VornEngine::ArgumentNullException("A record type is missing.", "types");
    entries.push_back({paths.Item(items[i]->ToString(), "items"), items[i]->GetCustomDataOffset(), types[i]});
  }
  return [entries = std::move(entries), ct, &serializer = Serializer()] {
    Records records;
    for (const Entry& entry : entries) {
      ct.ThrowIfCancellationRequested();
      // A missing file is told by the read itself, which saves each asset a look-up of its own.
      try {
        try {
          records.push_back(ReadDataFile<TID>(serializer, entry.data, entry.type, entry.offset));
        } catch (const VornEngine::FileNotFoundException&) {
          throw StorageException(Error::E_NotFound, "Not Found");
        } catch (const VornEngine::DirectoryNotFoundException&) {
          throw StorageException(Error::E_NotFound, "Not Found");
        }
      } catch (const std::exception&) {
        throw StorageException(Error::E_Exception, "Unable to load asset: " + entry.data, std::current_exception());
      }
    }
    return records;
  };
}

template <StoreID TID>
auto StorageFileWork<TID>::Load(std::string projectPath, std::string bundleName) const -> Work<BundlePtr> {
  const std::string file = PathsOf(projectPath).Bundle(bundleName);
  return [file, &serializer = Serializer()] {
    if (!Files::FileExists(file)) throw StorageException(Error::E_NotFound, "Not Found");
    BundlePtr bundle = Deserialize<BundlePtr>(serializer, Files::ReadAllBytes(file));
    return bundle ? bundle : std::make_shared<AssetBundleInfo>();
  };
}

template <StoreID TID>
auto StorageFileWork<TID>::Move(std::string projectPath, Paths paths, Paths names,
                                std::string targetPath) const -> Work<void> {
  const StoragePaths project = PathsOf(projectPath);
  RequireSameLength(paths.size(), names.size(), "names");
  const std::string target = project.Item(targetPath, "targetPath");
  std::vector<std::pair<std::string, std::string>> moves;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    moves.emplace_back(project.Child(project.Item(paths[i], "paths"), names[i], "names"),
                       project.Child(target, names[i], "names"));
  }
  return [moves = std::move(moves)] {
    RequireSources(moves);
    RequireFreeTargets(moves);
    for (const auto& [from, to] : moves) MoveEntry(from, to);
  };
}

template <StoreID TID>
auto StorageFileWork<TID>::Delete(std::string projectPath, Paths paths) const -> Work<void> {
  const StoragePaths project = PathsOf(projectPath);
  std::vector<std::string> files;
  for (const std::string& path : paths) files.push_back(project.Item(path, "paths"));
  return [files = std::move(files)] {
    for (const std::string& file : files) DeleteEntry(file);
  };
}

template <StoreID TID>
auto StorageFileWork<TID>::Rename(std::string projectPath, Paths paths, Paths oldNames,
                                  Paths names) const -> Work<void> {
  const StoragePaths project = PathsOf(projectPath);
  RequireSameLength(paths.size(), oldNames.size(), "oldNames");
  RequireSameLength(paths.size(), names.size(), "names");
  std::vector<std::pair<std::string, std::string>> renames;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    const std::string folder = project.Item(paths[i], "paths");
    StoragePaths::RequireTypable(names[i], StoragePaths::CompanionRoom, "names");
    renames.emplace_back(project.Child(folder, oldNames[i], "oldNames"), project.Child(folder, names[i], "names"));
  }
  return [project, renames = std::move(renames)] {
    RequireSources(renames);
    RequireFreeTargets(renames);
    for (const auto& [from, to] : renames) {
      if (from == to) continue;
      if (Files::DirectoryExists(from) && EqualIgnoringCase(from, to)) {
        // A case-only rename goes through a name of its own, for file systems that ignore case.
        const std::string step = Files::ChildPath(project.Project(), Formats::Guid::NewGuid().ToString());
        MoveEntry(from, step);
        MoveEntry(step, to);
      } else {
        MoveEntry(from, to);
      }
    }
  };
}

template <StoreID TID>
auto StorageFileWork<TID>::CreateFolders(std::string projectPath, Paths paths, Paths names) const -> Work<void> {
  const StoragePaths project = PathsOf(projectPath);
  RequireSameLength(paths.size(), names.size(), "names");
  std::vector<std::string> folders;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    StoragePaths::RequireTypable(names[i], 0, "names");
    folders.push_back(project.Child(project.Item(paths[i], "paths"), names[i], "names"));
  }
  return [folders = std::move(folders)] {
    for (const std::string& folder : folders) Files::CreateDirectory(folder);
  };
}

// ---- Values ----

template <StoreID TID>
auto StorageFileWork<TID>::GetValue(std::string projectPath, std::string key,
                                    const Reflection::TypeInfo* type) const -> Work<Record> {
  const StoragePaths paths = PathsOf(projectPath);
  const std::string file = paths.Value(key);
  if (type == nullptr) throw VornEngine::ArgumentNullException("No record type.", "type");
  return [paths, file, key, type, &serializer = Serializer()] {
    Files::CreateDirectory(paths.ValuesFolder());
    if (!Files::FileExists(file)) throw StorageException(Error::E_NotFound, "Value " + key + " was not found");
    return ReadValueFile<TID>(serializer, file, type);
  };
}

template <StoreID TID>
auto StorageFileWork<TID>::GetValues(std::string projectPath, std::string searchPattern,
                                     const Reflection::TypeInfo* type) const
    -> Work<Records> {
  const StoragePaths paths = PathsOf(projectPath);
  StoragePaths::CheckPattern(searchPattern, "searchPattern");
  if (type == nullptr) throw VornEngine::ArgumentNullException("No record type.", "type");
  return [paths, searchPattern, type, &serializer = Serializer()] {
    Files::CreateDirectory(paths.ValuesFolder());
    Records records;
    for (const std::string& file : Files::GetFiles(paths.ValuesFolder(), searchPattern)) {
      records.push_back(ReadValueFile<TID>(serializer, file, type));
    }
    return records;
  };
}

template <StoreID TID>
auto StorageFileWork<TID>::SetValue(std::string projectPath, std::string key,
                                    Record persistentObject) const -> Work<void> {
  const StoragePaths paths = PathsOf(projectPath);
  const std::string file = paths.Value(key);
  StoragePaths::RequireTypable(key, StoragePaths::TemporaryRoom, "key");
  if (!persistentObject) throw VornEngine::ArgumentNullException("No record to store.", "persistentObject");
  return [paths, file, persistentObject, &serializer = Serializer()] {
    Files::CreateDirectory(paths.ValuesFolder());
    Files::WriteAllBytesAtomic(file, RecordFile<TID>(serializer, persistentObject, false).first);
  };
}

template <StoreID TID>
auto StorageFileWork<TID>::DeleteValue(std::string projectPath, std::string key) const -> Work<void> {
  const std::string file = PathsOf(projectPath).Value(key);
  return [file] { Files::DeleteFile(file); };
}

template class StorageFileWork<std::int64_t>;
template class StorageFileWork<Formats::Guid>;

}  // namespace Arbelt::QvSL
