#pragma once
// What a ray cast reports about the surface it met.

#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace VornEngine {

class Collider;
class Rigidbody;
class Transform;

class RaycastHit {
 public:
  // ---- What was hit ----
  // Null when nothing was hit or the collider has been destroyed since.
  VornEngine::Collider* Collider() const { return m_named ? m_collider.Get() : nullptr; }
  VornEngine::Transform* Transform() const;
  VornEngine::Rigidbody* Rigidbody() const;

  // ---- Where ----
  const Vector3& Point() const { return m_point; }
  void SetPoint(const Vector3& point) { m_point = point; }
  // Unit, facing the ray's side of the surface.
  const Vector3& Normal() const;
  void SetNormal(const Vector3& normal) {
    m_normal = normal;
    m_normalToScale = false;
  }
  // From the ray's origin, in world units.
  float Distance() const { return m_distance; }
  void SetDistance(float distance) { m_distance = distance; }

  // ---- Mesh surface ----
  // Into the mesh's joined triangle list divided by three; -1 for other kinds.
  int TriangleIndex() const { return m_triangleIndex; }
  // Weights of the triangle's three corners at the point.
  const Vector3& BarycentricCoordinate() const { return m_barycentric; }
  void SetBarycentricCoordinate(const Vector3& weights) { m_barycentric = weights; }
  // uv0 and uv1 at the point; zero when the mesh has none.
  const Vector2& TextureCoord() const { return m_textureCoord; }
  const Vector2& TextureCoord2() const { return m_textureCoord2; }

 private:
  // Colliders fill in who was hit and the mesh details.
  friend class VornEngine::Collider;
  // Everything but who was hit, as a new hit has it.
  void ClearSurface() {
    m_point = Vector3{};
    m_normal = Vector3{};
    m_normalToScale = false;
    m_distance = 0;
    m_triangleIndex = -1;
    m_barycentric = Vector3{};
    m_textureCoord = Vector2{};
    m_textureCoord2 = Vector2{};
  }

  // A miss keeps the handle of the collider hit before and clears m_named: a caller casting ray after ray into one
  // hit would otherwise drop the handle on each miss and take it again on the next hit, two atomic updates.
  Ref<VornEngine::Collider> m_collider;
  bool m_named = false;
  Vector3 m_point;
  // A mesh hit leaves its normal unscaled until it is read (m_normalToScale): scaling it to unit length is a
  // chain of two divisions and a root, a good part of a whole cast, and most casts (picking, painting) never read
  // it. Set or read, it is unit.
  mutable Vector3 m_normal;
  mutable bool m_normalToScale = false;
  float m_distance = 0;
  int m_triangleIndex = -1;
  Vector3 m_barycentric;
  Vector2 m_textureCoord;
  Vector2 m_textureCoord2;
};

}  // namespace VornEngine
