#pragma once

namespace Arbelt::QvCommon {

enum class MultiSelectionMode : int { Single = 0, Multi = 1 };

}  // namespace Arbelt::QvCommon
