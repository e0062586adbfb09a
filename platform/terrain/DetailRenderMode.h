#pragma once

namespace VornEngine {

// How a terrain detail is drawn: as camera-facing grass quads, as a lit mesh, or as a mesh that sways like grass.
enum class DetailRenderMode { GrassBillboard = 0, VertexLit = 1, Grass = 2 };

}  // namespace VornEngine
