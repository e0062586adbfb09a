#pragma once
// The package's twelve shape generators. Each returns a refreshed mesh whose faces own their vertices, wind
// outward and come in the order listed with each generator; arguments follow the pivot in the order the shape
// options pass them. Sizes must be positive and finite (ArgumentOutOfRangeException naming the parameter); counts
// too small for a valid shape are raised, with an Info log. Angles are in degrees.

#include "platform/engine/Vector3.h"
#include "platform/plykit/Axis.h"
#include "platform/plykit/PivotLocation.h"
#include "platform/plykit/PolyMesh.h"

namespace Plykit {

class ShapeGenerator {
 public:
  // ---- Boxes and stairs ----
  // Six quads -Z, +Z, +Y, -Y, -X, +X; face k on vertices 4k..4k+3 (lower-left, upper-left, upper-right,
  // lower-right seen from outside), triangles (0, 1, 2), (0, 2, 3).
  static PolyMesh Cube(PivotLocation pivot = PivotLocation::Center, const VornEngine::Vector3& size = {1, 1, 1});
  // Width along X, climbing +Y while running +Z. Per step a riser (-Z) and a tread (+Y); with sides then the left
  // and right profile faces, the back (+Z) and the bottom (-Y). Steps >= 1.
  static PolyMesh Stair(PivotLocation pivot = PivotLocation::Center, const VornEngine::Vector3& size = {2, 2.5f, 4},
                        int steps = 6, bool buildSides = true);
  // Around +Y, angles from +Z towards +X. Per step a riser, a tread and, with sides, its inner wall, outer wall and
  // bottom; with sides then one back wall at the end angle. Steps >= 1.
  static PolyMesh CurvedStair(PivotLocation pivot = PivotLocation::Center, float stairWidth = 2, float height = 2.5f,
                              float innerRadius = 2, float circumference = 180, int steps = 8, bool buildSides = true);
  // n side quads, then the top and the bottom n-gon. Sides >= 3.
  static PolyMesh Prism(PivotLocation pivot = PivotLocation::Center, const VornEngine::Vector3& size = {1, 1, 1},
                        int sides = 3);
  // (widthCuts + 1) x (heightCuts + 1) one-sided quads facing the axis, row by row along the height.
  static PolyMesh Plane(PivotLocation pivot = PivotLocation::Center, float width = 1, float height = 1,
                        int widthCuts = 0, int heightCuts = 0, Axis axis = Axis::Up);
  // An upside-down U frame of 22 quads, depth along Z: front and back (two legs, the lintel in three parts each),
  // top in three parts, each outer side in two, two inner sides, the opening's top, two leg bottoms. Needs
  // 2 x legWidth < totalWidth and ledgeHeight < totalHeight.
  static PolyMesh Door(PivotLocation pivot = PivotLocation::Center, float totalWidth = 3, float totalHeight = 2.5f,
                       float ledgeHeight = 0.5f, float legWidth = 0.75f, float depth = 1);

  // ---- Round shapes ----
  // (heightCuts + 1) rows of side quads, bottom row first, then the top and bottom caps. Smoothing -1 puts the
  // sides in group 1; another value is the sides' group. Caps are flat. Divisions >= 3.
  static PolyMesh Cylinder(PivotLocation pivot = PivotLocation::Center, int axisDivisions = 8, float radius = 1,
                           float height = 2, int heightCuts = 2, int smoothing = -1);
  // Outer side rows (group 1), inner side rows facing the axis (group 2), then the top and bottom rings (flat).
  // Thickness is clamped to [0, radius]; 0 (no wall) or the whole radius (no hole) gives the cylinder of that
  // radius, height and divisions (sides in group 1).
  static PolyMesh Pipe(PivotLocation pivot = PivotLocation::Center, float radius = 1, float height = 2,
                       float thickness = 0, int subdivAxis = 8, int subdivHeight = 2);
  // n side triangles with apexes of their own (group 1), then the bottom n-gon.
  static PolyMesh Cone(PivotLocation pivot = PivotLocation::Center, float radius = 0.5f, float height = 1,
                       int subdivAxis = 8);
  // An arc in the XY plane from +X counter-clockwise, depth along Z; per segment its inside, outside, front (-Z)
  // and back (+Z) quads as switched on, then the two end caps. Angle >= 0.01, cuts >= 1.
  static PolyMesh Arch(PivotLocation pivot = PivotLocation::Center, float angle = 180, float radius = 2,
                       float width = 1, float depth = 1, int radialCuts = 9, bool insideFaces = true,
                       bool outsideFaces = true, bool frontFaces = true, bool backFaces = true, bool endCaps = true);
  // An icosahedron whose triangles are split in four `subdivisions` times, corners on the radius: 20 x 4^s
  // triangles in group 1. Each split triangle (a, b, c) is followed by its children (a, ab, ca), (ab, b, bc),
  // (ca, bc, c), (ab, bc, ca) in place.
  static PolyMesh Sphere(PivotLocation pivot = PivotLocation::Center, float radius = 0.5f, int subdivisions = 2,
                         bool weldVertices = true, bool manualUVs = false);
  // `innerRadius` from the centre to the tube's centre line, `outerRadius` the tube's. rows x columns quads,
  // column by column; partial circumferences leave open ends.
  static PolyMesh Torus(PivotLocation pivot = PivotLocation::Center, int rows = 12, int columns = 16,
                        float innerRadius = 1, float outerRadius = 0.3f, bool smooth = true,
                        float horizontalCircumference = 360, float verticalCircumference = 360,
                        bool manualUVs = true);
};

}  // namespace Plykit
