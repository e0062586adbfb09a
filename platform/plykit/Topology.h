#pragma once

namespace Plykit {

// How a compiled submesh lists its corners.
enum class Topology { Triangles, Quads };

}  // namespace Plykit
