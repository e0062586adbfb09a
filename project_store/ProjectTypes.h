#pragma once
// The shapes the store's interfaces hand around: items by std::shared_ptr, engine objects held in results and arrays
// by Ref, thumbnails as optional bytes (null and empty differ).

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "project_store/ProjectItem.h"

namespace Arbelt::QvSL {

using ProjectItems = std::vector<std::shared_ptr<ProjectItem>>;
using VornObjects = std::vector<VornEngine::Ref<VornEngine::Object>>;
using PreviewBytes = std::optional<std::vector<std::uint8_t>>;

}  // namespace Arbelt::QvSL
