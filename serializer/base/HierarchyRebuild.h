#pragma once
// Rebuilding a saved hierarchy's objects and components from its descriptor tree, before any record is written
// into them: the scene record's write and the project's load road (which registers what it built before the
// template's write) both start here. Main thread only.

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "project_store/base/IAssetDB.h"
#include "project_store/base/ITypeMap.h"
#include "serializer/base/PersistentDescriptor.h"

namespace Arbelt::QvSL {

// Component types that reuse an existing component when the object already has one of a partner type: the
// particle-system renderer comes with its particle system.
const std::unordered_map<std::type_index, std::vector<std::type_index>>& ComponentDependencies();

// Builds the descriptor's object (inactive, attached to `parent` or to its parent descriptor's object without
// keeping world coordinates), its components and its children's subtrees, entering each identifier into `objects`
// (with no object for a component whose type is unknown or refused), and into `decomposition` when given and not
// there yet; new objects are appended to `created` when given. A duplicate identifier, a parent descriptor whose
// object is missing or is no scene object are ArgumentExceptions for "descriptor"; what was built stays.
template <class TID>
void CreateGameObjectWithComponents(ITypeMap<>& typeMap, const PersistentDescriptor<TID>& descriptor,
                                    typename IAssetDB<TID>::ObjectMap& objects,
                                    VornEngine::Transform* parent = nullptr,
                                    std::vector<VornEngine::SceneObject*>* created = nullptr,
                                    typename IAssetDB<TID>::ObjectMap* decomposition = nullptr);

}  // namespace Arbelt::QvSL
