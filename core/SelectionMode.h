#pragma once

namespace Arbelt::QvCommon {

// Root: a picked selection is replaced by its top-level objects.
enum class SelectionMode : int { Part = 0, Root = 1 };

}  // namespace Arbelt::QvCommon
