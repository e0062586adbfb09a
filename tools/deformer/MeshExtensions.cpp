/*
 * Measures a mesh along one axis and finds the vertex pairs that meet when copies are laid end to
 * end. FindContacts files the vertices by rounded position, then looks each one up again after
 * moving it by the mesh's length, which spares comparing every vertex with every other.
 */
#include "tools/deformer/MeshExtensions.h"

#include <cmath>
#include <functional>
#include <unordered_map>

#include "platform/graphics/Mesh.h"

namespace Arbelt::MeshDeformer3 {

using VornEngine::Vector3;

namespace {

// Compared with a squared distance, so it stands for 1e-5, a tenth of the hash's rounding step of
// 1e-4.
constexpr float kSamePosition = 1e-10f;

// Four decimals, halves to even (the default rounding mode).
double Rounded(float value) { return std::nearbyint(static_cast<double>(value) * 10000.0); }

}  // namespace

// A tiny negative component rounds to -0, which hashes like 0 because the two compare equal.
Vector3ToHash::Vector3ToHash(const Vector3& v) : m_v(v) {
  const std::hash<double> hash;
  std::size_t seed = hash(Rounded(v.x));
  for (const float component : {v.y, v.z}) seed = seed * 31 + hash(Rounded(component));
  m_hashCode = seed;
}

bool Vector3ToHash::operator==(const Vector3ToHash& other) const {
  return (m_v - other.m_v).SqrMagnitude() < kSamePosition;
}

void MeshExtensions::GetBounds(const VornEngine::Mesh* mesh, Axis axis, Vector3& from, Vector3& to) {
  if (mesh) {
    from = mesh->Bounds().Min();
    to = mesh->Bounds().Max();
  } else {
    from = {-0.5f, -0.5f, -0.5f};
    to = {0.5f, 0.5f, 0.5f};
  }
  const int kept = static_cast<int>(axis);
  for (int i = 0; i < 3; ++i) {
    if (i == kept) continue;
    from[i] = 0;
    to[i] = 0;
  }
}

float MeshExtensions::GetSize(const VornEngine::Mesh* mesh, Axis axis) {
  Vector3 from;
  Vector3 to;
  GetBounds(mesh, axis, from, to);
  // Only the axis component is left, so the magnitude is the extent along it; without a mesh it is
  // 1.
  return (to - from).Magnitude();
}

std::vector<Contact> MeshExtensions::FindContacts(const VornEngine::Mesh& mesh, Axis axis, float threshold) {
  Vector3 from;
  Vector3 to;
  GetBounds(&mesh, axis, from, to);
  return FindContacts(mesh, from, to, axis, threshold);
}

std::vector<Contact> MeshExtensions::FindContacts(const VornEngine::Mesh& mesh, const Vector3& from,
                                                  const Vector3& to, Axis /*axis*/, float threshold) {
  const std::vector<Vector3>& vertices = mesh.VertexData();
  const std::vector<Vector3> normals = mesh.Normals();
  std::vector<Contact> contacts;
  // The normals are indexed by vertex below, so the counts must match.
  if (normals.size() != vertices.size()) return contacts;
  std::unordered_map<Vector3ToHash, std::vector<int>, Vector3ToHash::Hasher> byPosition(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    // Vertices split at a hard edge share a position, hence a list.
    byPosition[Vector3ToHash(vertices[i])].push_back(static_cast<int>(i));
  }
  const Vector3 length = to - from;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const auto found = byPosition.find(Vector3ToHash(vertices[i] + length));
    if (found == byPosition.end()) continue;
    for (const int j : found->second) {
      // For unit normals the dot product is the cosine of their angle: a threshold of 0.9 accepts
      // less than about 26 degrees.
      if (Vector3::Dot(normals[i], normals[static_cast<std::size_t>(j)]) > threshold) {
        contacts.push_back({static_cast<int>(i), j});
      }
    }
  }
  return contacts;
}

}  // namespace Arbelt::MeshDeformer3
