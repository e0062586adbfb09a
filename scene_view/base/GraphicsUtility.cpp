/*
 * Computes the vertex and index lists of handle and gizmo shapes and passes them to engine meshes,
 * scales sizes to the screen and records draws. The solid builders start from NamedMesh, the line
 * builders end in LineMesh, and the circles are arcs over a full turn. The two billboard functions
 * instead fill a mesh the caller supplies, going through the static lists that they share. The arc
 * and cylinder builders divide by the point count, so it must be at least 1.
 */
#include "scene_view/base/GraphicsUtility.h"

#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/CommandBuffer.h"
#include "platform/graphics/Mesh.h"

namespace Arbelt::QvCommon {

using VornEngine::Color;
using VornEngine::Mesh;
using VornEngine::MeshTopology;
using VornEngine::Vector2;
using VornEngine::Vector3;

namespace {

constexpr float kTwoPi = 6.2831855f;
constexpr float kDegToRad = 0.017453292f;

Mesh* NamedMesh(const char* name) {
  Mesh* mesh = Mesh::Create();
  if (name) mesh->SetName(name);
  return mesh;
}

// Indices are read in pairs, each pair one separate segment, so a point shared by two edges is
// listed twice.
Mesh* LineMesh(const std::vector<Vector3>& vertices, const std::vector<int>& lines) {
  Mesh* mesh = NamedMesh(nullptr);
  mesh->SetVertices(vertices);
  mesh->SetIndices(lines, MeshTopology::Lines, 0);
  return mesh;
}

}  // namespace

// The contents matter only within one call: each billboard function clears the lists it fills, and
// clearing a vector keeps its capacity.
std::vector<Vector2> GraphicsUtility::s_vector2List;
std::vector<Vector3> GraphicsUtility::s_vector3List;
std::vector<Color> GraphicsUtility::s_colorList;
std::vector<int> GraphicsUtility::s_indexList;

// Takes the world height visible at the position's depth, per pixel, times 90. An orthographic
// size of 5 on a view 900 pixels high gives 10 / 900 * 90 = 1.
float GraphicsUtility::GetScreenScale(const Vector3& position, const VornEngine::Camera& camera) {
  const float h = static_cast<float>(camera.PixelHeight());
  float s;
  if (camera.Orthographic()) {
    s = camera.OrthographicSize() * 2.0f;
  } else {
    const VornEngine::Transform& transform = *camera.Transform();
    const Vector3 v = position - transform.Position();
    // Depth along the view axis gives all points of a plane facing the camera the same scale.
    // Stereo uses the straight distance, which is never negative.
    const float d = camera.StereoEnabled() ? v.Magnitude() : Vector3::Dot(v, transform.Forward());
    s = 2.0f * d * std::tan(camera.FieldOfView() * 0.5f * kDegToRad);
  }
  return s / h * 90.0f;
}

// Corner p0..p7 of the box: the bottom four (y = -hy), then the top four, each ring going +z-x, +z+x, -z+x, -z-x.
// Faces list their corners so that the triangles (3, 1, 0) and (3, 2, 1) of each face look outward.
Mesh* GraphicsUtility::CreateCube(const Color& color, const Vector3& center, float scale, float cubeLength,
                                  float cubeWidth, float cubeHeight) {
  // cubeWidth runs along y and cubeHeight along z.
  const float hx = scale * cubeLength * 0.5f;
  const float hy = scale * cubeWidth * 0.5f;
  const float hz = scale * cubeHeight * 0.5f;
  const Vector3 p0 = center + Vector3{-hx, -hy, hz};
  const Vector3 p1 = center + Vector3{hx, -hy, hz};
  const Vector3 p2 = center + Vector3{hx, -hy, -hz};
  const Vector3 p3 = center + Vector3{-hx, -hy, -hz};
  const Vector3 p4 = center + Vector3{-hx, hy, hz};
  const Vector3 p5 = center + Vector3{hx, hy, hz};
  const Vector3 p6 = center + Vector3{hx, hy, -hz};
  const Vector3 p7 = center + Vector3{-hx, hy, -hz};
  // Each corner is repeated for its three faces, so RecalculateNormals yields flat faces instead
  // of normals averaged across the edges.
  const std::vector<Vector3> vertices = {
      p0, p1, p2, p3,  // bottom
      p7, p4, p0, p3,  // left
      p4, p5, p1, p0,  // front
      p6, p7, p3, p2,  // back
      p5, p6, p2, p1,  // right
      p7, p6, p5, p4,  // top
  };
  std::vector<int> triangles;
  triangles.reserve(36);
  for (int face = 0; face < 6; ++face) {
    const int b = face * 4;
    triangles.insert(triangles.end(), {b + 3, b + 1, b, b + 3, b + 2, b + 1});
  }
  Mesh* mesh = NamedMesh("cube");
  mesh->SetVertices(vertices);
  mesh->SetTriangles(triangles);
  mesh->SetColors(std::vector<Color>(vertices.size(), color));
  mesh->RecalculateNormals();
  return mesh;
}

Mesh* GraphicsUtility::CreateQuad(float quadWidth, float quadHeight) {
  const float w = quadWidth * 0.5f;
  const float h = quadHeight * 0.5f;
  Mesh* mesh = NamedMesh("quad");
  mesh->SetVertices({{-w, h, 0}, {w, h, 0}, {w, -h, 0}, {-w, -h, 0}});
  // Both coordinates run against the axes: the corner at (-w, h) gets (1, 0) and the one at (w,
  // -h) gets (0, 1).
  mesh->SetUv({{1, 0}, {0, 0}, {0, 1}, {1, 1}});
  mesh->SetTriangles({3, 1, 0, 3, 2, 1});
  mesh->RecalculateNormals();
  return mesh;
}

Mesh* GraphicsUtility::CreateCircle(float radius, int pointsCount) {
  return CreateArc(Vector3{0, 0, 0}, radius, pointsCount, 0, kTwoPi);
}

// Vertex 0 is the centre and 1 to n + 1 are the rim, both end angles included, so a full turn has
// two rim points in one place. A toAngle below fromAngle reverses the winding.
Mesh* GraphicsUtility::CreateArc(const Vector3& offset, float radius, int pointsCount, float fromAngle,
                                 float toAngle) {
  const int n = pointsCount;
  const float step = (toAngle - fromAngle) / static_cast<float>(n);
  std::vector<Vector3> vertices;
  std::vector<Vector2> uvs;
  vertices.reserve(n + 2);
  uvs.reserve(n + 2);
  vertices.push_back(offset);
  uvs.push_back({0.5f, 0.5f});
  for (int k = 1; k <= n + 1; ++k) {
    const float a = fromAngle + static_cast<float>(k - 1) * step;
    const float c = std::cos(a);
    const float s = std::sin(a);
    vertices.push_back(offset + Vector3{radius * c, radius * s, 0});
    // Maps the unit circle onto the texture whatever the radius and offset, with v flipped: angle
    // 0 gets (1, 0.5), a quarter turn (0.5, 0).
    uvs.push_back({(c + 1.0f) / 2.0f, 1.0f - (s + 1.0f) / 2.0f});
  }
  std::vector<int> triangles;
  triangles.reserve(3 * n);
  for (int i = 2; i <= n + 1; ++i) triangles.insert(triangles.end(), {0, i - 1, i});
  Mesh* mesh = NamedMesh(nullptr);
  mesh->SetVertices(vertices);
  mesh->SetUv(uvs);
  mesh->SetTriangles(triangles);
  return mesh;
}

// Base ring, tip (once per segment), base ring again, base centre: the sides and the bottom keep apart vertices.
Mesh* GraphicsUtility::CreateCone(const Color& color, float scale) {
  // The segment angle is 2 pi / 12, and the offsets 12, 24 and 36 and the size 37 below also
  // assume 12 segments; change them together.
  constexpr int kSegments = 12;
  constexpr float kSegmentAngle = 0.5235988f;
  const float h = scale * 0.2f;
  const float r = h / 2.6f;
  std::vector<Vector3> vertices(37);
  for (int i = 0; i < kSegments; ++i) {
    const float a = static_cast<float>(i) * kSegmentAngle;
    const Vector3 ring{r * std::cos(a), -h, r * std::sin(a)};
    vertices[i] = ring;
    // The tip height is fixed while the base scales: at scale 1 the base lies at y = -0.2 with a
    // radius of about 0.077.
    vertices[12 + i] = Vector3{0, 0.01f, 0};
    vertices[24 + i] = ring;
  }
  vertices[36] = Vector3{0, -h, 0};
  std::vector<int> triangles;
  triangles.reserve(6 * kSegments);
  for (int i = 0; i < kSegments; ++i) {
    // The last segment wraps to close the ring: i = 11 gives the triangles 11, 23, 0 and 36, 35,
    // 24.
    const int next = i == kSegments - 1 ? 0 : i + 1;
    triangles.insert(triangles.end(), {i, 12 + i, next, 36, 24 + i, 24 + next});
  }
  Mesh* mesh = NamedMesh("Cone");
  mesh->SetVertices(vertices);
  mesh->SetTriangles(triangles);
  mesh->SetColors(std::vector<Color>(vertices.size(), color));
  return mesh;
}

Mesh* GraphicsUtility::CreateWireQuad(float width, float height) {
  const float w = width * 0.5f;
  const float h = height * 0.5f;
  return LineMesh({{-w, -h, 0}, {w, -h, 0}, {w, h, 0}, {-w, h, 0}}, {0, 1, 1, 2, 2, 3, 3, 0});
}

// Corners 0-3 the z = -1 square, 4-7 the z = 1 square, each counter-clockwise from (-1, -1).
Mesh* GraphicsUtility::CreateWireCubeMesh() {
  return LineMesh({{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}},
                  {0, 1, 1, 2, 2, 3, 3, 0, 4, 5, 5, 6, 6, 7, 7, 4, 0, 4, 1, 5, 2, 6, 3, 7});
}

Mesh* GraphicsUtility::CreateWireCircle(float radius, int pointsCount) {
  return CreateWireArc(Vector3{0, 0, 0}, radius, pointsCount, 0, kTwoPi);
}

Mesh* GraphicsUtility::CreateWireArc(const Vector3& offset, float radius, int pointsCount, float fromAngle,
                                     float toAngle) {
  const int n = pointsCount;
  const float step = (toAngle - fromAngle) / static_cast<float>(n);
  std::vector<Vector3> vertices;
  vertices.reserve(n + 1);
  for (int k = 0; k <= n; ++k) {
    const float a = fromAngle + static_cast<float>(k) * step;
    vertices.push_back(offset + Vector3{radius * std::cos(a), radius * std::sin(a), 0});
  }
  std::vector<int> lines;
  lines.reserve(2 * n);
  // No segment leads back to the first point; a full circle closes because its two end points
  // coincide.
  for (int i = 0; i < n; ++i) lines.insert(lines.end(), {i, i + 1});
  return LineMesh(vertices, lines);
}

Mesh* GraphicsUtility::CreateWireCylinder(float radius, float length, int pointsCount, float fromAngle,
                                          float toAngle) {
  const int n = pointsCount;
  const float step = (toAngle - fromAngle) / static_cast<float>(n);
  std::vector<Vector3> vertices;
  std::vector<int> lines;
  vertices.reserve(2 * n);
  lines.reserve(2 * n);
  // Stops one step short of toAngle, so a full turn gets no doubled line: with n = 4 the lines
  // stand at 0, 90, 180 and 270 degrees. Over a half turn the last one stands at 135.
  for (int k = 0; k < n; ++k) {
    const float a = fromAngle + static_cast<float>(k) * step;
    const Vector3 p{radius * std::cos(a), radius * std::sin(a), 0};
    vertices.push_back(p);
    vertices.push_back(p + Vector3{0, 0, length});
    lines.insert(lines.end(), {2 * k, 2 * k + 1});
  }
  return LineMesh(vertices, lines);
}

void GraphicsUtility::CreatePointBillboardMesh(const std::vector<Vector3>& positions, const std::vector<int>& indexes,
                                               const std::vector<Color>* colors, Mesh& target) {
  const int count = static_cast<int>(indexes.size());
  s_vector3List.clear();
  s_vector2List.clear();
  s_colorList.clear();
  s_indexList.clear();
  const std::size_t capacity = static_cast<std::size_t>(4) * static_cast<std::size_t>(count);
  s_vector3List.reserve(capacity);
  s_vector2List.reserve(capacity);
  s_colorList.reserve(capacity);
  s_indexList.reserve(capacity);
  for (int i = 0; i < count; ++i) {
    const int index = indexes[i];
    const Vector3& p = positions[index];
    s_vector3List.insert(s_vector3List.end(), {p, p, p, p});
    s_vector2List.insert(s_vector2List.end(), {k_Billboard0, k_Billboard1, k_Billboard2, k_Billboard3});
    if (colors) {
      const Color& c = (*colors)[index];
      s_colorList.insert(s_colorList.end(), {c, c, c, c});
    }
    // The corner offsets are numbered in a zigzag, so 3 comes before 2 to walk round the outline:
    // (-1, -1), (-1, 1), (1, 1), (1, -1). Plain order would cross the quad over itself.
    s_indexList.insert(s_indexList.end(), {4 * i, 4 * i + 1, 4 * i + 3, 4 * i + 2});
  }
  target.Clear();
  // The capacity is also the vertex count: 16383 points make 65532 vertices and keep 16-bit
  // indices, 16384 points make 65536 and switch to 32-bit.
  target.SetIndexFormat(capacity >= 65536 ? VornEngine::IndexFormat::UInt32 : VornEngine::IndexFormat::UInt16);
  target.SetVertices(s_vector3List);
  target.SetUVs(0, s_vector2List);
  target.SetColors(s_colorList);
  target.SetSubMeshCount(1);
  target.SetIndices(s_indexList, MeshTopology::Quads, 0, true);
}

// Replaces positions only, so the target must have been built from the same number of points with
// indexes 0, 1, 2 and so on in order. After a build with indexes {2, 0, 1}, the first quad would
// jump from positions[2] to positions[0].
void GraphicsUtility::UpdatePointBillboardMeshVertices(const std::vector<Vector3>& positions, Mesh& target) {
  s_vector3List.clear();
  s_vector3List.reserve(positions.size() * 4);
  for (const Vector3& p : positions) s_vector3List.insert(s_vector3List.end(), {p, p, p, p});
  target.SetVertices(s_vector3List);
}

void GraphicsUtility::DrawMesh(VornEngine::CommandBuffer& commandBuffer, Mesh* mesh,
                               const VornEngine::Matrix4x4& matrix, VornEngine::Material* material,
                               const VornEngine::MaterialPropertyBlock* propertyBlock) {
  commandBuffer.DrawMesh(mesh, matrix, material, 0, 0, propertyBlock);
}

}  // namespace Arbelt::QvCommon
