/*
 * Supplies the identifier types a process starts with and puts all settings back to their
 * defaults.
 */
#include "project_store/base/QvSLSettings.h"

#include "platform/formats/Guid.h"

namespace Arbelt::QvSL {
namespace {

// Shared by the initialiser and the reset, so both give the same order.
std::vector<std::type_index> DefaultIDTypes() { return {typeid(Formats::Guid), typeid(std::int64_t)}; }

}  // namespace

std::vector<std::type_index> QvSLSettings::m_registeredIDTypes = DefaultIDTypes();

// Repeats the header's initialisers: a default changed there must change here too.
void QvSLSettings::ResetForTests() {
  RuntimeInitializeOnLoad = true;
  SaveIncludedObjectsOnly = false;
  CreateSeparateTypeModelForEachBuiltTarget = false;
  IsCustomSerializationEnabled = false;
  SerializeAssetLibraryPrefabs = false;
  PersistentPrefabReadsPerBatch = INT_MAX;
  PersistentPrefabWritesPerBatch = INT_MAX;
  ProjectReadsPerBatch = INT_MAX;
  ProjectFindDeepDependenciesPerBatch = INT_MAX;
  m_registeredIDTypes = DefaultIDTypes();
}

}  // namespace Arbelt::QvSL
