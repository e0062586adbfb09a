/*
 * Turns a few measurements into meshes of basic solids and surfaces. Each public function checks
 * its sizes, raises counts that are too low, then feeds outlines face by face to a ShapeBuilder of
 * its own, so calls share no state. The checks come first because the counts are used as divisors.
 * Faces that meet compute their common corners with the same helper and arguments, which lets the
 * builder group them by position. Winding is settled by AddRect's corner order, by an outward hint
 * to AddPolygon or, for the sphere, by the triangles themselves.
 */
#include "platform/plykit/ShapeGenerator.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <unordered_map>

#include "platform/engine/Exceptions.h"
#include "platform/plykit/ShapeBuilder.h"

namespace Plykit {

using VornEngine::Vector2;
using VornEngine::Vector3;

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kDegrees = kPi / 180.0f;

// Point k of n evenly spaced around a full or partial turn; on a full turn point n is point 0 exactly, so the
// closing corners of a ring land on the same coordinates.
float RingAngle(int k, int n, float degrees) {
  // With n = 4 and 360 degrees, k = 4 becomes 0. Otherwise the closing point would use the sine of
  // a rounded full turn, which isn't exactly 0. Below 360 degrees the last point is an end of its
  // own and must not wrap.
  if (degrees >= 360.0f) k %= n;
  return degrees * kDegrees * static_cast<float>(k) / static_cast<float>(n);
}

// A point on the ellipse of half-axes (rx, rz) in the XZ plane at height y.
Vector3 RingPoint(float radians, float rx, float rz, float y) {
  // Angle 0 lies on +X and a quarter turn on +Z.
  return {rx * std::cos(radians), y, rz * std::sin(radians)};
}

// The horizontal outward direction of a ring segment: its chord's midpoint seen from the axis.
Vector3 ChordOutward(const Vector3& a, const Vector3& b) { return {(a.x + b.x) * 0.5f, 0, (a.z + b.z) * 0.5f}; }

// The end of part i and the start of part i + 1 are the same expression, so neighbouring faces get
// identical coordinates.
float Step(float length, int i, int count) { return length * static_cast<float>(i) / static_cast<float>(count); }

}  // namespace

// ---- Boxes and stairs ----

PolyMesh ShapeGenerator::Cube(PivotLocation pivot, const Vector3& size) {
  CheckSize(size.x, "size.x");
  CheckSize(size.y, "size.y");
  CheckSize(size.z, "size.z");
  Vector3 h = size * 0.5f;
  Vector3 lo = -h;
  ShapeBuilder b;
  // The two corners of a rectangle agree on the facing axis and span the other two. All six faces
  // keep smoothing group 0, so the cube's edges stay hard.
  b.AddRect(Axis::Backward, lo, {h.x, h.y, lo.z});
  b.AddRect(Axis::Forward, {lo.x, lo.y, h.z}, h);
  b.AddRect(Axis::Up, {lo.x, h.y, lo.z}, h);
  b.AddRect(Axis::Down, lo, {h.x, lo.y, h.z});
  b.AddRect(Axis::Left, lo, {lo.x, h.y, h.z});
  b.AddRect(Axis::Right, {h.x, lo.y, lo.z}, h);
  return b.Build(pivot);
}

PolyMesh ShapeGenerator::Stair(PivotLocation pivot, const Vector3& size, int steps, bool buildSides) {
  CheckSize(size.x, "size.x");
  CheckSize(size.y, "size.y");
  CheckSize(size.z, "size.z");
  steps = RaiseCount(steps, 1, "steps");
  float w = size.x, h = size.y, d = size.z;
  ShapeBuilder b;
  // Step i is a riser at z0 and a tread at y1. With height 3, depth 3 and 3 steps, step 1 has its
  // riser at z = 1 from y = 1 to 2 and its tread at y = 2 from z = 1 to 2.
  for (int i = 0; i < steps; ++i) {
    float y0 = Step(h, i, steps), y1 = Step(h, i + 1, steps);
    float z0 = Step(d, i, steps), z1 = Step(d, i + 1, steps);
    b.AddRect(Axis::Backward, {0, y0, z0}, {w, y1, z0});
    b.AddRect(Axis::Up, {0, y1, z0}, {w, y1, z1});
  }
  // Without sides the result is an open strip of risers and treads, with no back or bottom either.
  if (!buildSides) return b.Build(pivot);
  for (float x : {0.0f, w}) {
    // The side is one outline: the floor corner at the front, two points per step, then the floor
    // corner at the back. Two steps give 1 + 4 + 1 = 6 points. From two steps on it is concave, so
    // it relies on AddPolygon's triangulation of longer outlines.
    std::vector<Vector3> profile{{x, 0, 0}};
    for (int i = 0; i < steps; ++i) {
      float y1 = Step(h, i + 1, steps);
      profile.push_back({x, y1, Step(d, i, steps)});
      profile.push_back({x, y1, Step(d, i + 1, steps)});
    }
    profile.push_back({x, 0, d});
    // Both sides list their points in the same order, so the hint has to turn one of them. The
    // width is above 0, so x == 0 can only be the left side.
    b.AddPolygon(profile, {x == 0 ? -1.0f : 1.0f, 0, 0});
  }
  b.AddRect(Axis::Forward, {0, 0, d}, {w, h, d});
  b.AddRect(Axis::Down, {0, 0, 0}, {w, 0, d});
  return b.Build(pivot);
}

PolyMesh ShapeGenerator::CurvedStair(PivotLocation pivot, float stairWidth, float height, float innerRadius,
                                     float circumference, int steps, bool buildSides) {
  CheckSize(stairWidth, "stairWidth");
  CheckSize(height, "height");
  CheckSize(innerRadius, "innerRadius");
  CheckSize(circumference, "circumference");
  steps = RaiseCount(steps, 1, "steps");
  float inner = innerRadius, outer = innerRadius + stairWidth;
  auto at = [](float radius, float radians, float y) {
    // Sine and cosine are swapped compared with RingPoint: angle 0 lies on +Z and the stair turns
    // towards +X.
    return Vector3{radius * std::sin(radians), y, radius * std::cos(radians)};
  };
  // The direction of climbing, the derivative of `at` by the angle. Risers face against it and the
  // back wall faces along it.
  auto tangent = [](float radians) { return Vector3{std::cos(radians), 0, -std::sin(radians)}; };
  // circumference is an angle in degrees, not a length. Unlike RingAngle this doesn't wrap a full
  // turn to 0, so the mean of a0 and a1 below is the middle of the step.
  auto angle = [&](int i) { return circumference * kDegrees * static_cast<float>(i) / static_cast<float>(steps); };
  ShapeBuilder b;
  for (int i = 0; i < steps; ++i) {
    float a0 = angle(i), a1 = angle(i + 1), mid = (a0 + a1) * 0.5f;
    float y0 = Step(height, i, steps), y1 = Step(height, i + 1, steps);
    Vector3 radial = at(1, mid, 0);
    Vector3 riser[4] = {at(inner, a0, y0), at(inner, a0, y1), at(outer, a0, y1), at(outer, a0, y0)};
    b.AddPolygon(riser, -tangent(a0));
    Vector3 tread[4] = {at(inner, a0, y1), at(inner, a1, y1), at(outer, a1, y1), at(outer, a0, y1)};
    b.AddPolygon(tread, Vector3::up);
    if (!buildSides) continue;
    // Each step's walls go down to y = 0 rather than to the step below, so the side is a row of
    // columns of growing height.
    Vector3 innerWall[4] = {at(inner, a0, 0), at(inner, a0, y1), at(inner, a1, y1), at(inner, a1, 0)};
    b.AddPolygon(innerWall, -radial);
    Vector3 outerWall[4] = {at(outer, a0, 0), at(outer, a0, y1), at(outer, a1, y1), at(outer, a1, 0)};
    b.AddPolygon(outerWall, radial);
    Vector3 bottom[4] = {at(inner, a0, 0), at(inner, a1, 0), at(outer, a1, 0), at(outer, a0, 0)};
    b.AddPolygon(bottom, Vector3::down);
  }
  // The last step leaves an open end of full height, closed here.
  if (buildSides) {
    float end = angle(steps);
    Vector3 back[4] = {at(inner, end, 0), at(inner, end, height), at(outer, end, height), at(outer, end, 0)};
    b.AddPolygon(back, tangent(end));
  }
  return b.Build(pivot);
}

PolyMesh ShapeGenerator::Prism(PivotLocation pivot, const Vector3& size, int sides) {
  CheckSize(size.x, "size.x");
  CheckSize(size.y, "size.y");
  CheckSize(size.z, "size.z");
  sides = RaiseCount(sides, 3, "sides");
  // The size gives the full axes of an ellipse that the corners lie on, so few sides may not fill
  // it. Three sides reach from -rx / 2 to rx in x, and a pivot at the box centre then lies rx / 4
  // from the prism's axis.
  float rx = size.x * 0.5f, rz = size.z * 0.5f, top = size.y * 0.5f;
  // Corner `sides` wraps to corner 0, so the last quad closes the ring.
  auto corner = [&](int k, float y) { return RingPoint(RingAngle(k, sides, 360), rx, rz, y); };
  ShapeBuilder b;
  for (int k = 0; k < sides; ++k) {
    Vector3 quad[4] = {corner(k, -top), corner(k, top), corner(k + 1, top), corner(k + 1, -top)};
    b.AddPolygon(quad, ChordOutward(quad[0], quad[3]));
  }
  // The height's sign doubles as the outward hint, up for the top and down for the bottom. Both
  // caps list their corners in the same order, so one of them gets turned.
  for (float y : {top, -top}) {
    std::vector<Vector3> cap;
    for (int k = 0; k < sides; ++k) cap.push_back(corner(k, y));
    b.AddPolygon(cap, {0, y, 0});
  }
  return b.Build(pivot);
}

PolyMesh ShapeGenerator::Plane(PivotLocation pivot, float width, float height, int widthCuts, int heightCuts,
                               Axis axis) {
  CheckSize(width, "width");
  CheckSize(height, "height");
  widthCuts = RaiseCount(widthCuts, 0, "widthCuts");
  heightCuts = RaiseCount(heightCuts, 0, "heightCuts");
  // Coordinates along the width and the height: X and Z facing up or down, X and Y facing forward or backward,
  // Z and Y facing right or left.
  int across = (axis == Axis::Right || axis == Axis::Left) ? 2 : 0;
  int along = (axis == Axis::Up || axis == Axis::Down) ? 2 : 1;
  // Cuts are the lines between cells, so 0 cuts still give one cell.
  int columns = widthCuts + 1, rows = heightCuts + 1;
  ShapeBuilder b;
  b.Reserve(columns * rows, 4 * columns * rows);
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < columns; ++i) {
      Vector3 lo, hi;
      // Width 4 with 3 cuts has 4 columns with edges at -2, -1, 0, 1 and 2. The single layer of
      // rectangles is visible from the `axis` side only.
      lo[across] = Step(width, i, columns) - width * 0.5f;
      hi[across] = Step(width, i + 1, columns) - width * 0.5f;
      lo[along] = Step(height, j, rows) - height * 0.5f;
      hi[along] = Step(height, j + 1, rows) - height * 0.5f;
      b.AddRect(axis, lo, hi);
    }
  return b.Build(pivot);
}

PolyMesh ShapeGenerator::Door(PivotLocation pivot, float totalWidth, float totalHeight, float ledgeHeight,
                              float legWidth, float depth) {
  CheckSize(totalWidth, "totalWidth");
  CheckSize(totalHeight, "totalHeight");
  CheckSize(ledgeHeight, "ledgeHeight");
  CheckSize(legWidth, "legWidth");
  CheckSize(depth, "depth");
  // Equality is refused as well, since it would leave an opening of no width.
  if (!(2 * legWidth < totalWidth))
    throw VornEngine::ArgumentOutOfRangeException("Two legs must be narrower than the door's total width",
                                                  "legWidth");
  if (!(ledgeHeight < totalHeight))
    throw VornEngine::ArgumentOutOfRangeException("The ledge must be lower than the door's total height",
                                                  "ledgeHeight");
  // ledgeHeight is the thickness of the lintel, not the height of the opening. A door 4 wide and 5
  // high with legs of 1 and a ledge of 1 gives x = 0, 1, 3, 4 and y = 0, 4, 5, so the opening is 2
  // wide and 4 high.
  float x[4] = {0, legWidth, totalWidth - legWidth, totalWidth};
  float y[3] = {0, totalHeight - ledgeHeight, totalHeight};
  float d = depth;
  ShapeBuilder b;
  // Front and back: the legs, then the lintel in three parts matching the legs' edges.
  for (auto [facing, z] : {std::pair{Axis::Backward, 0.0f}, std::pair{Axis::Forward, d}}) {
    b.AddRect(facing, {x[0], y[0], z}, {x[1], y[1], z});
    b.AddRect(facing, {x[2], y[0], z}, {x[3], y[1], z});
    for (int k = 0; k < 3; ++k) b.AddRect(facing, {x[k], y[1], z}, {x[k + 1], y[2], z});
  }
  // Split at the same x values as the lintel's front and back, so that edges meet whole and no
  // vertex falls in the middle of a neighbour's edge. The outer sides below are split at y[1] for
  // the same reason.
  for (int k = 0; k < 3; ++k) b.AddRect(Axis::Up, {x[k], y[2], 0}, {x[k + 1], y[2], d});
  for (auto [facing, side] : {std::pair{Axis::Left, x[0]}, std::pair{Axis::Right, x[3]}})
    for (int k = 0; k < 2; ++k) b.AddRect(facing, {side, y[k], 0}, {side, y[k + 1], d});
  // The lining of the opening: the left leg's inner side faces right, the right leg's faces left,
  // and the lintel's underside faces down.
  b.AddRect(Axis::Right, {x[1], y[0], 0}, {x[1], y[1], d});
  b.AddRect(Axis::Left, {x[2], y[0], 0}, {x[2], y[1], d});
  b.AddRect(Axis::Down, {x[1], y[1], 0}, {x[2], y[1], d});
  // Only the legs have a bottom; the floor between them stays open.
  b.AddRect(Axis::Down, {x[0], y[0], 0}, {x[1], y[0], d});
  b.AddRect(Axis::Down, {x[2], y[0], 0}, {x[3], y[0], d});
  return b.Build(pivot);
}

// ---- Round shapes ----

namespace {

// Rows of side quads around Y at the radius, bottom row first, facing away from the axis or towards it.
void AddWall(ShapeBuilder& b, int divisions, float radius, float height, int rows, bool facingAxis, int group) {
  auto corner = [&](int k, int j) {
    return RingPoint(RingAngle(k, divisions, 360), radius, radius, Step(height, j, rows) - height * 0.5f);
  };
  for (int j = 0; j < rows; ++j)
    for (int k = 0; k < divisions; ++k) {
      // Corner `divisions` wraps to corner 0, so the last quad of a row meets the first. Facing
      // the axis only flips the hint; the points stay the same.
      Vector3 quad[4] = {corner(k, j), corner(k, j + 1), corner(k + 1, j + 1), corner(k + 1, j)};
      Vector3 outward = ChordOutward(quad[0], quad[3]);
      b.AddPolygon(quad, facingAxis ? -outward : outward, group);
    }
}

void AddCap(ShapeBuilder& b, int divisions, float radius, float y, const Vector3& outward) {
  std::vector<Vector3> cap;
  cap.reserve(divisions);
  // Uses the wall's angles and radius, so the rim has the same x and z as the wall's corners. The
  // cap is one polygon in smoothing group 0, which keeps the rim hard.
  for (int k = 0; k < divisions; ++k) cap.push_back(RingPoint(RingAngle(k, divisions, 360), radius, radius, y));
  b.AddPolygon(cap, outward);
}

}  // namespace

PolyMesh ShapeGenerator::Cylinder(PivotLocation pivot, int axisDivisions, float radius, float height, int heightCuts,
                                  int smoothing) {
  CheckSize(radius, "radius");
  CheckSize(height, "height");
  axisDivisions = RaiseCount(axisDivisions, 3, "axisDivisions");
  heightCuts = RaiseCount(heightCuts, 0, "heightCuts");
  ShapeBuilder b;
  // -1 stands for the default, group 1, which rounds the side. 0 is passed on and gives flat side
  // faces.
  AddWall(b, axisDivisions, radius, height, heightCuts + 1, false, smoothing == -1 ? 1 : smoothing);
  AddCap(b, axisDivisions, radius, height * 0.5f, Vector3::up);
  AddCap(b, axisDivisions, radius, -height * 0.5f, Vector3::down);
  return b.Build(pivot);
}

PolyMesh ShapeGenerator::Pipe(PivotLocation pivot, float radius, float height, float thickness, int subdivAxis,
                              int subdivHeight) {
  CheckSize(radius, "radius");
  CheckSize(height, "height");
  // Must come before the clamp, which would let NaN through.
  CheckFinite(thickness, "thickness");
  thickness = ClampValue(thickness, 0, radius, "thickness");
  subdivAxis = RaiseCount(subdivAxis, 3, "subdivAxis");
  subdivHeight = RaiseCount(subdivHeight, 0, "subdivHeight");
  // Without a wall, or with one filling the radius, the walls would coincide (or the inner one lie on the axis) as
  // faces without area, open along every edge; such a pipe is the cylinder it bounds.
  if (thickness == 0 || thickness == radius) return Cylinder(pivot, subdivAxis, radius, height, subdivHeight, -1);
  float inner = radius - thickness;
  ShapeBuilder b;
  // The walls keep different smoothing groups so that a thin wall's two sides never blend their normals.
  AddWall(b, subdivAxis, radius, height, subdivHeight + 1, false, 1);
  AddWall(b, subdivAxis, inner, height, subdivHeight + 1, true, 2);
  // The end rings join the two walls with one quad per segment, at the same angles as the walls.
  // As in Prism, the sign of y tells which way they face.
  for (float y : {height * 0.5f, -height * 0.5f})
    for (int k = 0; k < subdivAxis; ++k) {
      float a0 = RingAngle(k, subdivAxis, 360), a1 = RingAngle(k + 1, subdivAxis, 360);
      Vector3 quad[4] = {RingPoint(a0, inner, inner, y), RingPoint(a0, radius, radius, y),
                         RingPoint(a1, radius, radius, y), RingPoint(a1, inner, inner, y)};
      b.AddPolygon(quad, {0, y, 0});
    }
  return b.Build(pivot);
}

PolyMesh ShapeGenerator::Cone(PivotLocation pivot, float radius, float height, int subdivAxis) {
  CheckSize(radius, "radius");
  CheckSize(height, "height");
  subdivAxis = RaiseCount(subdivAxis, 3, "subdivAxis");
  ShapeBuilder b;
  // The base lies at y = 0 while building; Build moves the cone to its pivot.
  Vector3 apex{0, height, 0};
  for (int k = 0; k < subdivAxis; ++k) {
    Vector3 a = RingPoint(RingAngle(k, subdivAxis, 360), radius, radius, 0);
    Vector3 c = RingPoint(RingAngle(k + 1, subdivAxis, 360), radius, radius, 0);
    Vector3 triangle[3] = {a, apex, c};
    // The hint has no upward part, but the slanted side leans outwards, so its sign is enough.
    // With all sides in group 1, the apex corners, grouped by position, share one normal summed
    // over every side face.
    b.AddPolygon(triangle, ChordOutward(a, c), 1);
  }
  AddCap(b, subdivAxis, radius, 0, Vector3::down);
  return b.Build(pivot);
}

PolyMesh ShapeGenerator::Arch(PivotLocation pivot, float angle, float radius, float width, float depth,
                              int radialCuts, bool insideFaces, bool outsideFaces, bool frontFaces, bool backFaces,
                              bool endCaps) {
  // The clamp below has no upper limit, so infinity and NaN have to be stopped here.
  CheckFinite(angle, "angle");
  CheckSize(radius, "radius");
  CheckSize(width, "width");
  CheckSize(depth, "depth");
  // A zero angle would give faces without area.
  angle = ClampValue(angle, 0.01f, std::numeric_limits<float>::infinity(), "angle");
  radialCuts = RaiseCount(radialCuts, 1, "radialCuts");
  // radius is the outer radius and width is taken off inwards: radius 2 and width 0.5 give an
  // inner radius of 1.5. A width above the radius gives 0 instead of a negative radius.
  float inner = std::max(radius - width, 0.0f), front = -depth * 0.5f, back = depth * 0.5f;
  // The arch stands in the XY plane, from +X towards +Y, and its depth runs along Z.
  auto at = [](float r, float radians, float z) { return Vector3{r * std::cos(radians), r * std::sin(radians), z}; };
  auto theta = [&](int k) { return RingAngle(k, radialCuts, angle); };
  ShapeBuilder b;
  for (int k = 0; k < radialCuts; ++k) {
    float a0 = theta(k), a1 = theta(k + 1);
    Vector3 radial = at(1, (a0 + a1) * 0.5f, 0);
    if (insideFaces) {
      Vector3 quad[4] = {at(inner, a0, front), at(inner, a0, back), at(inner, a1, back), at(inner, a1, front)};
      b.AddPolygon(quad, -radial);
    }
    if (outsideFaces) {
      Vector3 quad[4] = {at(radius, a0, front), at(radius, a0, back), at(radius, a1, back), at(radius, a1, front)};
      b.AddPolygon(quad, radial);
    }
    for (auto [on, z] : {std::pair{frontFaces, front}, std::pair{backFaces, back}}) {
      if (!on) continue;
      Vector3 quad[4] = {at(inner, a0, z), at(radius, a0, z), at(radius, a1, z), at(inner, a1, z)};
      // front is negative and back positive, so z itself points away from the arch.
      b.AddPolygon(quad, {0, 0, z});
    }
  }
  if (endCaps) {
    float end = theta(radialCuts);
    // The start cap faces against the direction of the sweep and the end cap along it. For an arch
    // of 90 degrees the end direction is (-1, 0, 0), up to rounding.
    for (auto [a, outward] : {std::pair{0.0f, Vector3{0, -1, 0}},
                              std::pair{end, Vector3{-std::sin(end), std::cos(end), 0}}}) {
      Vector3 quad[4] = {at(inner, a, front), at(inner, a, back), at(radius, a, back), at(radius, a, front)};
      b.AddPolygon(quad, outward);
    }
  }
  return b.Build(pivot);
}

namespace {

using Triangle = std::array<int, 3>;

// The icosahedron on the unit sphere, each triangle wound outward.
void Icosahedron(std::vector<Vector3>& points, std::vector<Triangle>& triangles) {
  // The golden ratio, about 1.618. It makes the 12 points below the corners of a regular
  // icosahedron, which are then scaled to length 1.
  const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
  points = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0}, {0, -1, t}, {0, 1, t},
            {0, -1, -t}, {0, 1, -t}, {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
  for (Vector3& p : points) p = p.Normalized();
  triangles = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
               {11, 10, 2}, {10, 7, 6}, {7, 1, 8},   {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
               {3, 8, 9},  {4, 9, 5},  {2, 4, 11},  {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
  // The solid surrounds the origin, so the sum of a triangle's corners points outwards. A normal
  // against it means the winding is inward, and swapping two corners reverses it.
  for (Triangle& tri : triangles) {
    Vector3 centre = points[tri[0]] + points[tri[1]] + points[tri[2]];
    Vector3 normal = Vector3::Cross(points[tri[1]] - points[tri[0]], points[tri[2]] - points[tri[0]]);
    if (Vector3::Dot(normal, centre) < 0) std::swap(tri[1], tri[2]);
  }
}

// Every triangle split in four in place, the new corners pushed back onto the unit sphere.
void SplitInFour(std::vector<Vector3>& points, std::vector<Triangle>& triangles) {
  std::unordered_map<std::uint64_t, int> midpoints;
  midpoints.reserve(triangles.size() * 2);
  auto midpoint = [&](int a, int b) {
    // The smaller index goes into the high half, so edge (5, 2) and edge (2, 5) share a key. The
    // two triangles on an edge thus get the same midpoint instead of two copies.
    std::uint64_t key = (static_cast<std::uint64_t>(std::min(a, b)) << 32) | static_cast<std::uint32_t>(std::max(a, b));
    // The next free index is offered as the value; if the edge is already known, the stored index
    // is kept and no point is added.
    auto [it, added] = midpoints.try_emplace(key, static_cast<int>(points.size()));
    if (added) points.push_back(((points[a] + points[b]) * 0.5f).Normalized());
    return it->second;
  };
  std::vector<Triangle> split;
  split.reserve(triangles.size() * 4);
  for (const Triangle& t : triangles) {
    int ab = midpoint(t[0], t[1]), bc = midpoint(t[1], t[2]), ca = midpoint(t[2], t[0]);
    // The three corner triangles and the middle one keep the parent's winding. Sphere depends on
    // this, since it gives no outward hint.
    split.push_back({t[0], ab, ca});
    split.push_back({ab, t[1], bc});
    split.push_back({ca, bc, t[2]});
    split.push_back({ab, bc, ca});
  }
  triangles = std::move(split);
}

// Longitude and latitude UVs; a triangle across the seam keeps its u values together, and a corner on a pole
// (where longitude is undefined) takes the mean u of the other corners.
std::array<Vector2, 3> SphericalUVs(const std::array<Vector3, 3>& corners) {
  std::array<Vector2, 3> uvs;
  std::array<bool, 3> pole;
  for (int k = 0; k < 3; ++k) {
    const Vector3& d = corners[k];
    float length = d.Magnitude();
    // Relative to the length, so the test works alike for any radius: a corner counts as a pole
    // within a millionth of the radius from the axis.
    pole[k] = d.x * d.x + d.z * d.z <= 1e-12f * length * length;
    // u is 0.5 towards +Z and the seam lies towards -Z; v runs from 0 at the bottom to 1 at the
    // top. The clamp is needed because rounding may push the ratio past 1, where asin gives NaN.
    uvs[k] = {0.5f + std::atan2(d.x, d.z) / (2 * kPi), 0.5f + std::asin(std::clamp(d.y / length, -1.0f, 1.0f)) / kPi};
  }
  // Starting values outside the range of u: if every corner were a pole, hi - lo would be -3 and
  // nothing would be shifted.
  float lo = 2, hi = -1;
  for (int k = 0; k < 3; ++k)
    if (!pole[k]) lo = std::min(lo, uvs[k].x), hi = std::max(hi, uvs[k].x);
  // A span over half a turn means the triangle crosses the seam. Values 0.25, 0.75 and 1.0 span
  // 0.75, so 0.25 becomes 1.25; u can therefore exceed 1.
  if (hi - lo > 0.5f)
    for (int k = 0; k < 3; ++k)
      if (!pole[k] && uvs[k].x < 0.5f) uvs[k].x += 1;
  // Summed after the seam shift, so a pole's u lands beside the shifted values.
  float sum = 0;
  int count = 0;
  for (int k = 0; k < 3; ++k)
    if (!pole[k]) sum += uvs[k].x, ++count;
  for (int k = 0; k < 3; ++k)
    if (pole[k] && count > 0) uvs[k].x = sum / static_cast<float>(count);
  return uvs;
}

}  // namespace

PolyMesh ShapeGenerator::Sphere(PivotLocation pivot, float radius, int subdivisions, bool weldVertices,
                                bool manualUVs) {
  CheckSize(radius, "radius");
  subdivisions = RaiseCount(subdivisions, 0, "subdivisions");
  std::vector<Vector3> points;
  std::vector<Triangle> triangles;
  Icosahedron(points, triangles);
  // Each round multiplies the triangles by four: 20, 80, 320. The cost grows quickly with
  // subdivisions, and no upper limit is set here.
  for (int s = 0; s < subdivisions; ++s) SplitInFour(points, triangles);
  ShapeBuilder b;
  b.Reserve(static_cast<int>(triangles.size()), static_cast<int>(3 * triangles.size()));
  for (const Triangle& t : triangles) {
    std::array<Vector3, 3> corners = {points[t[0]] * radius, points[t[1]] * radius, points[t[2]] * radius};
    std::array<Vector2, 3> uvs;
    // UVs are worked out per triangle, not per point, so a point on the seam can have a different
    // u in each face.
    if (manualUVs) uvs = SphericalUVs(corners);
    // An empty span tells AddPolygon that the face has no manual UVs.
    b.AddPolygon(corners, Vector3::zero, 1, manualUVs ? std::span<const Vector2>(uvs) : std::span<const Vector2>());
  }
  // All faces are in smoothing group 1, but normals blend only within shared groups. Without
  // welding each corner is alone in its group, so the sphere looks faceted.
  return b.Build(pivot, weldVertices);
}

PolyMesh ShapeGenerator::Torus(PivotLocation pivot, int rows, int columns, float innerRadius, float outerRadius,
                               bool smooth, float horizontalCircumference, float verticalCircumference,
                               bool manualUVs) {
  CheckSize(innerRadius, "innerRadius");
  CheckSize(outerRadius, "outerRadius");
  CheckSize(horizontalCircumference, "horizontalCircumference");
  CheckSize(verticalCircumference, "verticalCircumference");
  // A closed ring needs three segments; an open one is valid with one.
  rows = RaiseCount(rows, verticalCircumference >= 360 ? 3 : 1, "rows");
  // The test matches the one in RingAngle, so the higher minimum applies exactly when the ring
  // wraps.
  columns = RaiseCount(columns, horizontalCircumference >= 360 ? 3 : 1, "columns");
  auto at = [&](int c, int r) {
    float phi = RingAngle(c, columns, horizontalCircumference);
    float psi = RingAngle(r, rows, verticalCircumference);
    // innerRadius reaches from the axis to the middle of the tube and outerRadius is the tube's
    // own radius. With 3 and 1, the ring lies between 2 and 4 from the axis.
    float ring = innerRadius + outerRadius * std::cos(psi);
    return Vector3{ring * std::cos(phi), outerRadius * std::sin(psi), ring * std::sin(phi)};
  };
  auto uv = [&](int c, int r) {
    // Not wrapped, unlike the angles: with 4 columns the closing quad runs from u = 0.75 to 1, not
    // back to 0.
    return Vector2{static_cast<float>(c) / static_cast<float>(columns), static_cast<float>(r) / static_cast<float>(rows)};
  };
  ShapeBuilder b;
  b.Reserve(rows * columns, 4 * rows * columns);
  for (int c = 0; c < columns; ++c)
    for (int r = 0; r < rows; ++r) {
      Vector3 quad[4] = {at(c, r), at(c, r + 1), at(c + 1, r + 1), at(c + 1, r)};
      Vector2 uvs[4] = {uv(c, r), uv(c, r + 1), uv(c + 1, r + 1), uv(c + 1, r)};
      // The tube's own normal at the quad's middle angles.
      float phi = horizontalCircumference * kDegrees * (static_cast<float>(c) + 0.5f) / static_cast<float>(columns);
      // The middle angle comes from c + 0.5 and r + 0.5 rather than from the mean of two RingAngle
      // values, because the closing one wraps to 0: the mean of 270 and 0 degrees would be 135
      // instead of 315, and the hint would point the wrong way.
      float psi = verticalCircumference * kDegrees * (static_cast<float>(r) + 0.5f) / static_cast<float>(rows);
      Vector3 outward{std::cos(psi) * std::cos(phi), std::sin(psi), std::cos(psi) * std::sin(phi)};
      b.AddPolygon(quad, outward, smooth ? 1 : 0,
                   manualUVs ? std::span<const Vector2>(uvs) : std::span<const Vector2>());
    }
  return b.Build(pivot);
}

}  // namespace Plykit
