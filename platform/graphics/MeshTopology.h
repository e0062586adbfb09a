#pragma once
// How a submesh's indices are read. The numbers are stored in files and compared by callers, so they never change.

namespace VornEngine {

enum class MeshTopology { Triangles = 0, Quads = 2, Lines = 3, LineStrip = 4, Points = 5 };

}  // namespace VornEngine
