#pragma once
// The project store's process-wide switches and batch sizes, read by its set-up, storage and records. Set on the
// main thread before the store starts; nothing guards them.

#include <algorithm>
#include <climits>
#include <cstdint>
#include <typeindex>
#include <vector>

namespace Arbelt::QvSL {

class QvSLSettings {
 public:
  // The start-up hook may create the store's holder on demand.
  static inline bool RuntimeInitializeOnLoad = true;
  // Only scene roots marked for inclusion are saved and cleared.
  static inline bool SaveIncludedObjectsOnly = false;
  // A switch of the tools that build the record model; the running store never reads it.
  static inline bool CreateSeparateTypeModelForEachBuiltTarget = false;
  // Records may write their own binary blocks. Off by default: a mesh saved as its block loses its blend shapes,
  // which the block's format has no place for.
  static inline bool IsCustomSerializationEnabled = false;
  // Object templates that come from asset libraries are saved whole.
  static inline bool SerializeAssetLibraryPrefabs = false;
  // Records handled between two yields of a long read or write; 0 or below means "never yield" (see ShouldYield).
  static inline std::int32_t PersistentPrefabReadsPerBatch = INT_MAX;
  static inline std::int32_t PersistentPrefabWritesPerBatch = INT_MAX;
  static inline std::int32_t ProjectReadsPerBatch = INT_MAX;
  static inline std::int32_t ProjectFindDeepDependenciesPerBatch = INT_MAX;

  // True when a loop that has handled `done` items (counted from 1) should yield under this batch size. A batch
  // size of 0 or below never yields, rather than dividing by zero.
  static bool ShouldYield(std::int64_t done, std::int32_t perBatch) {
    return perBatch > 0 && done > 0 && done % perBatch == 0;
  }

  // ---- Identifier types (the serializer builds one record model per type) ----
  template <class T>
  static void RegisterID() {
    if (std::find(m_registeredIDTypes.begin(), m_registeredIDTypes.end(), typeid(T)) == m_registeredIDTypes.end())
      m_registeredIDTypes.emplace_back(typeid(T));
  }
  template <class T>
  static void UnregisterID() {
    std::erase(m_registeredIDTypes, std::type_index(typeid(T)));
  }
  static void ClearIDs() { m_registeredIDTypes.clear(); }
  // A copy, in registration order.
  static std::vector<std::type_index> IDTypes() { return m_registeredIDTypes; }

  // Restores every default, as in a fresh process.
  static void ResetForTests();

 private:
  static std::vector<std::type_index> m_registeredIDTypes;
};

}  // namespace Arbelt::QvSL
