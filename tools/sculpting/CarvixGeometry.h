#pragma once
// The package's own shapes: each generator makes a new engine mesh with positions, triangles and one UV channel,
// its normals and bounds recalculated. Counts are clamped first: at most 200; grid resolutions below 3 become 2 and
// round divisions below 4 become 3. A size of 0 is allowed and gives a collapsed mesh; its zero-length normals point
// up, so no non-finite value reaches a model or a saved file.

#include <string>

namespace VornEngine {
class Mesh;
}

namespace Carvix::Geometry {

// r × r vertices in the XZ plane, width along x and length along z.
struct CarvixGeometry_Plane {
  static VornEngine::Mesh* GetPrimitive(int resolution, float length, float width, const std::string& meshName);
};

// Six r × r faces that share no vertices.
struct CarvixGeometry_Cube {
  static VornEngine::Mesh* GetPrimitive(int resolution, float length, float width, float height,
                                        const std::string& meshName);
};

// Rows from the top pole down; the spans are in degrees, around and from the top.
struct CarvixGeometry_Sphere {
  static VornEngine::Mesh* GetPrimitive(int segments, int stack, float radius, float slicesMax, float verticalMax,
                                        const std::string& meshName);
};

// A ring in the XZ plane with a tube around it.
struct CarvixGeometry_Torus {
  static VornEngine::Mesh* GetPrimitive(int segments, int stack, float radius, float thickness,
                                        const std::string& meshName);
};

// Two capped rings on the y axis, the side with a UV seam of its own.
struct CarvixGeometry_Cone {
  static VornEngine::Mesh* GetPrimitive(int resolution, float height, float topRadius, float botRadius,
                                        const std::string& meshName);
};

}  // namespace Carvix::Geometry
