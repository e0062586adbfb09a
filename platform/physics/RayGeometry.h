#pragma once
// Ray tests on simple solids, shared by the collider kinds and the query's box pass. Distances are multiples of the
// direction, so a ray carried into a collider's local space (direction not renormalised) keeps its world distances.

#include "platform/engine/Bounds.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Vector3.h"

namespace VornEngine::RayGeometry {

// ---- Boxes ----
// Where the ray's line enters and leaves the box [min, max]; false when it misses the box altogether. enterAxis
// is the axis of the face it enters through (-1 when the line runs inside the box along its whole length).
bool SlabInterval(const Vector3& origin, const Vector3& direction, const Vector3& min, const Vector3& max,
                  float& enter, float& exit, int& enterAxis);
// The world box of a local box carried through a matrix.
Bounds TransformBounds(const Matrix4x4& localToWorld, const Bounds& local);

// ---- Spheres ----
// Whether the point lies inside the sphere (the surface is outside).
bool InsideSphere(const Vector3& point, const Vector3& center, float radius);
// The first distance >= 0 at which a ray with a unit direction, starting outside, meets the sphere.
bool SphereEntry(const Vector3& origin, const Vector3& unitDirection, const Vector3& center, float radius,
                 float& distance);

// ---- Nearest points ----
Vector3 ClosestOnSegment(const Vector3& point, const Vector3& start, const Vector3& end);
Vector3 ClosestOnTriangle(const Vector3& point, const Vector3& a, const Vector3& b, const Vector3& c);
// The signed distance from a point to a sphere and the outward normal there (up when the point is the centre).
void SphereDistance(const Vector3& point, const Vector3& center, float radius, float& distance, Vector3& normal);

// ---- Normals ----
// The unit vector along v, also for lengths far below Vector3's normalising threshold; zero for a zero or
// non-finite v.
Vector3 Unit(const Vector3& v);
// A local surface normal in world space, through the inverse transpose (worldToLocal transposed); unit.
Vector3 WorldNormal(const Matrix4x4& worldToLocal, const Vector3& localNormal);
// The same before it is scaled to unit length.
Vector3 WorldNormalDirection(const Matrix4x4& worldToLocal, const Vector3& localNormal);

}  // namespace VornEngine::RayGeometry
