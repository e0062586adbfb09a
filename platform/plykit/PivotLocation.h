#pragma once

namespace Plykit {

// Where a generated shape's origin sits: the centre of its bounding box, or the box's minimum corner.
enum class PivotLocation { Center = 0, FirstCorner = 1 };

}  // namespace Plykit
