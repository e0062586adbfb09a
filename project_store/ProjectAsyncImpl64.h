#pragma once
// ProjectAsyncImpl<>: the task-form store of 64-bit identifiers, over the library layer. Library objects and project
// assets share one identifier space (AssetDB<>'s bit layout); new project identifiers come from the open project's
// counter.

#include <cstdint>

#include "project_store/ProjectAsyncWithAssetLibraries.h"

namespace Arbelt::QvSL {

template <>
class ProjectAsyncImpl<void> : public ProjectAsyncWithAssetLibraries<std::int64_t> {};

}  // namespace Arbelt::QvSL
