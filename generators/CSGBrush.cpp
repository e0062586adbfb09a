#include "generators/CSGBrush.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Mesh.h"

namespace LibCSG {

using VornEngine::Mesh;
using VornEngine::SceneObject;
using VornEngine::Vector2;
using VornEngine::Vector3;

namespace {

// The largest vertex count a 16-bit index list can address.
constexpr std::size_t kMaxUInt16Vertices = 65535;

}  // namespace

CSGBrush::CSGBrush(const std::string& name) {
  SceneObject* object = SceneObject::Create();
  if (!name.empty()) object->SetName(name);
  obj = object;
}

CSGBrush::CSGBrush(SceneObject* object) : obj(object) {}

void CSGBrush::build_from_mesh(const Mesh& mesh, int startingSubmeshIndex) {
  const std::vector<int> triangles = mesh.Triangles();
  const std::vector<Vector3> positions = mesh.Vertices();
  const std::vector<Vector2> uvs = mesh.Uv();
  const int faceCount = static_cast<int>(triangles.size() / 3);
  for (int k = 0; k < faceCount; ++k) {
    for (int c = 0; c < 3; ++c) {
      const int index = triangles[3 * k + c];
      if (index < 0 || index >= static_cast<int>(positions.size())) {
        throw VornEngine::ArgumentOutOfRangeException("Mesh \"" + mesh.Name() + "\": triangle " + std::to_string(k) +
                                                      " has vertex index " + std::to_string(index) + " of " +
                                                      std::to_string(positions.size()) + " vertices.");
      }
    }
  }

  std::vector<int> submeshOfTriangle(faceCount, -1);
  int running = 0;
  for (int s = 0; s < mesh.SubMeshCount(); ++s) {
    const int count = static_cast<int>(mesh.GetTriangles(s).size() / 3);
    for (int t = 0; t < count && running < faceCount; ++t) submeshOfTriangle[running++] = s;
  }

  const bool hasUVs = uvs.size() == positions.size() && !uvs.empty();
  faces.assign(faceCount, Face());
  for (int k = 0; k < faceCount; ++k) {
    Face& face = faces[k];
    face.submeshIndex = submeshOfTriangle[k] + startingSubmeshIndex;
    for (int c = 0; c < 3; ++c) {
      const int index = triangles[3 * k + (2 - c)];
      face.vertices[c] = positions[index];
      face.uvs[c] = hasUVs ? uvs[index] : Vector2();
    }
  }
}

Mesh* CSGBrush::getMesh(Mesh* m) const {
  if (!m) m = Mesh::Create();
  std::vector<Vector3> vertices;
  std::vector<Vector2> uvs;
  vertices.reserve(faces.size() * 3);
  uvs.reserve(faces.size() * 3);
  // A face in no submesh (a negative index) joins submesh 0 rather than naming a submesh that cannot exist.
  std::map<int, std::vector<int>> submeshes;
  for (const Face& face : faces) {
    std::vector<int>& indices = submeshes[std::max(face.submeshIndex, 0)];
    for (int c = 2; c >= 0; --c) {
      indices.push_back(static_cast<int>(vertices.size()));
      vertices.push_back(face.vertices[c]);
      uvs.push_back(face.uvs[c]);
    }
  }

  m->Clear();
  if (vertices.size() > kMaxUInt16Vertices) m->SetIndexFormat(VornEngine::IndexFormat::UInt32);
  m->SetVertices(vertices);
  m->SetUVs(0, uvs);
  m->SetSubMeshCount(submeshes.empty() ? 0 : submeshes.rbegin()->first + 1);
  for (const auto& [submesh, indices] : submeshes) m->SetTriangles(indices, submesh);
  m->RecalculateNormals();
  return m;
}

void CSGBrush::regen_face_aabbs() {
  const VornEngine::Transform& transform = *obj->Transform();
  for (Face& face : faces) {
    AABB box(transform.TransformPoint(face.vertices[0]), Vector3());
    box.expand_to(transform.TransformPoint(face.vertices[1]));
    box.expand_to(transform.TransformPoint(face.vertices[2]));
    face.aabb = box;
  }
}

bool CSGBrush::is_snapable(const Vector3& point1, const Vector3& point2, float distance) {
  return (point1 - point2).SqrMagnitude() < distance * distance;
}

bool CSGBrush::is_equal_approx(const Vector3& a, const Vector3& b) {
  return std::fabs(a.x - b.x) < CMP_EPSILON && std::fabs(a.y - b.y) < CMP_EPSILON &&
         std::fabs(a.z - b.z) < CMP_EPSILON;
}

bool CSGBrush::is_equal_approx(const Vector2& a, const Vector2& b) {
  return std::fabs(a.x - b.x) < CMP_EPSILON && std::fabs(a.y - b.y) < CMP_EPSILON;
}

Vector2 CSGBrush::interpolate_segment_uv(const std::array<Vector2, 2>& segment, const std::array<Vector2, 2>& uvs,
                                         const Vector2& point) {
  if (is_equal_approx(segment[0], segment[1])) return uvs[0];
  const float distance = (point - segment[0]).Magnitude();
  const float length = (segment[1] - segment[0]).Magnitude();
  const float t = std::min(distance / length, 1.0f);
  return uvs[0] + (uvs[1] - uvs[0]) * t;
}

Vector2 CSGBrush::interpolate_triangle_uv(const std::array<Vector2, 3>& vertices, const std::array<Vector2, 3>& uvs,
                                          const Vector2& point) {
  for (int i = 0; i < 3; ++i) {
    if (is_equal_approx(point, vertices[i])) return uvs[i];
  }
  const Vector2 edge1 = vertices[1] - vertices[0];
  const Vector2 edge2 = vertices[2] - vertices[0];
  const Vector2 w = point - vertices[0];
  const float d11 = Vector2::Dot(edge1, edge1);
  const float d12 = Vector2::Dot(edge1, edge2);
  const float d22 = Vector2::Dot(edge2, edge2);
  const float w1 = Vector2::Dot(w, edge1);
  const float w2 = Vector2::Dot(w, edge2);
  const float den = d11 * d22 - d12 * d12;
  if (den == 0.0f) return uvs[0];
  const float b1 = (d22 * w1 - d12 * w2) / den;
  const float b2 = (d11 * w2 - d12 * w1) / den;
  return uvs[0] * (1.0f - b1 - b2) + uvs[1] * b1 + uvs[2] * b2;
}

bool CSGBrush::ray_intersects_triangle(const Vector3& from, const Vector3& dir, const std::array<Vector3, 3>& vertices,
                                       float tolerance, Vector3& result) {
  const Vector3 e1 = vertices[1] - vertices[0];
  const Vector3 e2 = vertices[2] - vertices[0];
  const Vector3 h = Vector3::Cross(dir, e2);
  const float a = Vector3::Dot(e1, h);
  // Parallel when the sine between the ray and the triangle's plane is below the epsilon. Measured against the
  // edges' lengths: an absolute bound skipped every triangle smaller than about a millimetre square (the slivers a
  // cut makes), so a ray through one counted a crossing too few and its face landed on the wrong side.
  if (a == 0.0f || std::fabs(a) < CMP_EPSILON * e1.Magnitude() * e2.Magnitude() * dir.Magnitude()) return false;
  const float f = 1.0f / a;
  const Vector3 s = from - vertices[0];
  const float u = f * Vector3::Dot(s, h);
  const double tol = tolerance;
  if (static_cast<double>(u) < -tol || static_cast<double>(u) > 1.0 + tol) return false;
  const Vector3 q = Vector3::Cross(s, e1);
  const float v = f * Vector3::Dot(dir, q);
  if (static_cast<double>(v) < -tol || static_cast<double>(u + v) > 1.0 + tol) return false;
  const float t = f * Vector3::Dot(e2, q);
  if (t >= tolerance) {
    result = from + dir * t;
    return true;
  }
  return false;
}

bool CSGBrush::is_point_in_triangle(const Vector3& point, const std::array<Vector3, 3>& vertices, int shifted) {
  const float det = Vector3::Dot(vertices[0], Vector3::Cross(vertices[1], vertices[2]));
  if (std::fabs(det) < CMP_EPSILON) {
    if (shifted > 2) return false;
    Vector3 shift;
    shift[shifted] = 1.0f;
    return is_point_in_triangle(point + shift, {vertices[0] + shift, vertices[1] + shift, vertices[2] + shift},
                                shifted + 1);
  }
  const float l0 = Vector3::Dot(point, Vector3::Cross(vertices[1], vertices[2])) / det;
  const float l1 = Vector3::Dot(point, Vector3::Cross(vertices[2], vertices[0])) / det;
  const float l2 = Vector3::Dot(point, Vector3::Cross(vertices[0], vertices[1])) / det;
  if (std::fabs(l0 + l1 + l2 - 1.0f) >= CMP_EPSILON) return false;
  return l0 >= 0.0f && l1 >= 0.0f && l2 >= 0.0f;
}

bool CSGBrush::is_triangle_degenerate(const std::array<Vector2, 3>& v, float tolerance) {
  // From the edges rather than the corners' products, the same value in exact arithmetic: products of coordinates
  // a unit in size are rounded to about 1e-7, so a cut's piece a few ten-thousandths wide a unit from the plane's
  // origin could come out clockwise and be dropped, leaving a hole.
  const Vector2 ab = v[1] - v[0];
  const Vector2 ac = v[2] - v[0];
  return ab.x * ac.y - ab.y * ac.x < tolerance;
}

bool CSGBrush::are_segments_parallel(const std::array<Vector2, 2>& segment1, const std::array<Vector2, 2>& segment2,
                                     float tolerance) {
  const Vector2 d1 = segment1[1] - segment1[0];
  const Vector2 d2 = segment2[1] - segment2[0];
  const float l1 = Vector2::Dot(d1, d1);
  const float l2 = Vector2::Dot(d2, d2);
  if (l1 < tolerance || l2 < tolerance) return true;
  // The squared distance the shorter one's end strays from the longer one's line, |d1 x d2|^2 / max(l1, l2). Taken
  // as min(l1, l2) - (d1 . d2)^2 / max(l1, l2), the two terms cancel: at unit lengths their difference is below a
  // float's step, so segments a ten-thousandth of a radian apart counted as parallel and the face between them was
  // dropped from the cut.
  const float cross = d1.x * d2.y - d1.y * d2.x;
  return cross * cross / std::max(l1, l2) < tolerance;
}

}  // namespace LibCSG
