/*
 * Names two snapping modes held as int, BoundingBox being zero.
 */
#pragma once

namespace Arbelt::QvCommon {

enum class SnappingMode : int { BoundingBox = 0, Vertex = 1 };

}  // namespace Arbelt::QvCommon
