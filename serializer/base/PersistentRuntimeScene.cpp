// The saved scene's binary block: the embedded assets that write a block of their own (a mesh), each with its
// index in the embedded assets and its record type's Guid, so that reading can put an asset the standard record
// left out back at its place. The block's counts and indices come from a file and are checked before use.
#include "serializer/base/PersistentRuntimeScene.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/reflection/Registry.h"
#include "project_store/base/QvSLSettings.h"

namespace Arbelt::QvSL {

namespace {

// A flag, an index and a Guid: the least an entry takes before its own body.
constexpr std::size_t kEntryHeaderBytes = 1 + 4 + 16;

}  // namespace

template <class TID>
void PersistentRuntimeScene<TID>::OnBeforeSerialization() {
  if (!QvSLSettings::IsCustomSerializationEnabled) return;
  m_customSerializationAssets.clear();
  m_customSerializationAssetIndices.clear();
  if (!this->EmbeddedAssets) return;
  const auto& assets = *this->EmbeddedAssets;
  for (std::size_t i = 0; i < assets.size(); ++i) {
    if (auto* custom = dynamic_cast<ICustomSerialization*>(assets[i].get())) {
      m_customSerializationAssets.emplace_back(assets[i], custom);
      m_customSerializationAssetIndices.push_back(static_cast<std::int32_t>(i));
    }
  }
}

template <class TID>
bool PersistentRuntimeScene<TID>::AllowStandardSerialization() const {
  return true;
}

template <class TID>
void PersistentRuntimeScene<TID>::Serialize(Formats::BinaryWriter& writer) {
  writer.WriteInt32(static_cast<std::int32_t>(m_customSerializationAssets.size()));
  for (std::size_t i = 0; i < m_customSerializationAssets.size(); ++i) {
    ICustomSerialization& asset = *m_customSerializationAssets[i];
    writer.WriteBoolean(asset.AllowStandardSerialization());
    writer.WriteInt32(m_customSerializationAssetIndices[i]);
    writer.WriteGuid(this->TypeMap().ToGuid(Reflection::Registry::Find(typeid(asset))));
    asset.Serialize(writer);
  }
  m_customSerializationAssets.clear();
  m_customSerializationAssetIndices.clear();
}

template <class TID>
void PersistentRuntimeScene<TID>::Deserialize(Formats::BinaryReader& reader) {
  if (Assets) {
    this->EmbeddedAssets = std::move(Assets);
    Assets.reset();
  }
  // Filled apart, so that a block that fails leaves the embedded assets as the standard record made them.
  std::vector<std::shared_ptr<PersistentObject<TID>>> assets =
      this->EmbeddedAssets ? *this->EmbeddedAssets : std::vector<std::shared_ptr<PersistentObject<TID>>>();
  const std::size_t offset = reader.Position();
  const std::optional<std::size_t> count = reader.ReadCount(kEntryHeaderBytes);
  if (!count) throw VornEngine::InvalidDataException("A scene block at byte " + std::to_string(offset) + " has no count");
  for (std::size_t entry = 0; entry < *count; ++entry) {
    const bool standard = reader.ReadBoolean();
    const std::int32_t index = reader.ReadInt32();
    const Formats::Guid typeGuid = reader.ReadGuid();
    const Reflection::TypeInfo* type = this->TypeMap().ToType(typeGuid);
    if (type == nullptr) throw VornEngine::InvalidOperationException("Unknown type guid " + typeGuid.ToString());
    // An asset the standard record left out is inserted (at most at the end); one it holds is read in place.
    const std::size_t places = assets.size() + (standard ? 0 : 1);
    if (index < 0 || static_cast<std::size_t>(index) >= places) {
      throw VornEngine::InvalidDataException("A scene block's entry " + std::to_string(entry) + " names the index " +
                                             std::to_string(index) + " of " + std::to_string(assets.size()) +
                                             " embedded assets");
    }
    const auto at = static_cast<std::size_t>(index);
    if (!standard) {
      auto made = type->Create().template SharedAs<PersistentObject<TID>>();
      if (!made) {
        throw VornEngine::InvalidDataException("A scene block's entry " + std::to_string(entry) + " names " +
                                               type->FullName() + ", which is no object record");
      }
      assets.insert(assets.begin() + static_cast<std::ptrdiff_t>(at), std::move(made));
    }
    auto* custom = dynamic_cast<ICustomSerialization*>(assets[at].get());
    if (custom == nullptr) {
      throw VornEngine::InvalidDataException("A scene block's entry " + std::to_string(entry) + " names the embedded asset " +
                                             std::to_string(index) + ", which has no block of its own");
    }
    custom->Deserialize(reader);
  }
  this->EmbeddedAssets = std::move(assets);
}

template class PersistentRuntimeScene<std::int64_t>;
template class PersistentRuntimeScene<Formats::Guid>;

}  // namespace Arbelt::QvSL
