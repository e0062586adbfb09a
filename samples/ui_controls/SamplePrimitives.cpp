/*
 * Builds sphere, capsule and cube meshes in code and wraps them in scene objects. Cube and
 * RoundSolid each fill a MeshData, whose lists CreatePrimitive then hands to a Mesh. Both add
 * their triangles through AddQuad, which fixes the winding, so vertices laid out against its
 * corner order would turn the faces inside out.
 */
#include "samples/ui_controls/SamplePrimitives.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"

namespace Tavrin::Samples {

namespace {

using VornEngine::Vector2;
using VornEngine::Vector3;

struct MeshData {
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uv;
  std::vector<int> triangles;

  // A quad of the four vertices from `first` on (lower left, lower right, upper left, upper right as seen from the
  // side it faces), clockwise as seen from that side.
  void AddQuad(int first, int stride) {
    // The stride leads from the lower pair of vertices to the upper. With first 0 and stride 2 the
    // triangles are 0, 3, 1 and 3, 0, 2, sharing the diagonal from 0 to 3.
    const int a0 = first, a1 = first + 1, b0 = first + stride, b1 = first + stride + 1;
    triangles.insert(triangles.end(), {a0, b1, a1, b1, a0, b0});
  }
};

// Each face has four vertices of its own, 24 in all, because a corner shared between faces could
// hold only one normal and the edges would look rounded.
MeshData Cube() {
  MeshData mesh;
  for (const Vector3& normal : {Vector3::back, Vector3::forward, Vector3::left, Vector3::right, Vector3::up,
                                Vector3::down}) {
    // On the top and bottom faces the y axis is parallel to the normal, and the cross product
    // below would be zero.
    const Vector3 up = std::abs(normal.y) > 0.5f ? Vector3::forward : Vector3::up;
    const Vector3 right = Vector3::Cross(up, -normal);
    const int first = static_cast<int>(mesh.vertices.size());
    for (const Vector2 corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{0, 1}, Vector2{1, 1}}) {
      mesh.vertices.push_back(normal * 0.5f + right * (corner.x - 0.5f) + up * (corner.y - 0.5f));
      mesh.normals.push_back(normal);
      mesh.uv.push_back(corner);
    }
    mesh.AddQuad(first, 2);
  }
  return mesh;
}

// Rings of latitude from the bottom pole to the top one, radius 0.5; a capsule's halves stand `halfLength` above and
// below the middle, its equator ring doubled so the straight part between them is one band.
MeshData RoundSolid(float halfLength) {
  constexpr int kRings = 16;  // even: a ring lies on the equator
  constexpr int kSegments = 24;
  std::vector<std::pair<float, float>> rings;  // latitude, y offset
  for (int i = 0; i <= kRings; ++i) {
    const float latitude = std::numbers::pi_v<float> * (static_cast<float>(i) / kRings - 0.5f);
    if (i == kRings / 2 && halfLength > 0.0f) {
      rings.emplace_back(0.0f, -halfLength);
      rings.emplace_back(0.0f, halfLength);
    } else {
      rings.emplace_back(latitude, i < kRings / 2 ? -halfLength : halfLength);
    }
  }
  MeshData mesh;
  for (std::size_t r = 0; r < rings.size(); ++r) {
    const auto [latitude, offset] = rings[r];
    // The last vertex repeats the first one's position with u = 1 instead of 0, so the texture
    // does not run backwards over the closing segment; a ring thus has 25 vertices for 24
    // segments.
    for (int s = 0; s <= kSegments; ++s) {
      const float longitude = 2.0f * std::numbers::pi_v<float> * static_cast<float>(s) / kSegments;
      const Vector3 normal{std::cos(latitude) * std::cos(longitude), std::sin(latitude),
                           std::cos(latitude) * std::sin(longitude)};
      mesh.vertices.push_back(normal * 0.5f + Vector3{0.0f, offset, 0.0f});
      mesh.normals.push_back(normal);
      mesh.uv.push_back({static_cast<float>(s) / kSegments, static_cast<float>(r) / (rings.size() - 1)});
      // Joins this ring to the one below. The quad's upper right vertex is added only in the next
      // step, which does no harm because just its index is stored here.
      if (r > 0 && s < kSegments) mesh.AddQuad(static_cast<int>((r - 1) * (kSegments + 1)) + s, kSegments + 1);
    }
  }
  return mesh;
}

}  // namespace

VornEngine::SceneObject* CreatePrimitive(PrimitiveShape shape) {
  // Indexed by the enum's value, so the order must follow PrimitiveShape.
  static constexpr const char* kNames[] = {"Sphere", "Capsule", "Cube"};
  const char* name = kNames[static_cast<int>(shape)];
  // For the capsule, 0.5 plus the radius of 0.5 reaches 1 above and below the middle; 0 leaves a
  // plain sphere.
  MeshData data = shape == PrimitiveShape::Cube ? Cube() : RoundSolid(shape == PrimitiveShape::Capsule ? 0.5f : 0.0f);
  VornEngine::Mesh* mesh = VornEngine::Mesh::Create();
  mesh->SetName(name);
  mesh->SetVertices(std::move(data.vertices));
  mesh->SetNormals(std::move(data.normals));
  mesh->SetUv(data.uv);
  mesh->SetTriangles(std::move(data.triangles));

  VornEngine::SceneObject* object = VornEngine::SceneObject::Create(name);
  object->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(mesh);
  object->AddComponent<VornEngine::MeshRenderer>()->SetSharedMaterial(VornEngine::Material::GetDefaultMaterial());
  switch (shape) {
    case PrimitiveShape::Sphere: object->AddComponent<VornEngine::SphereCollider>(); break;
    case PrimitiveShape::Capsule: object->AddComponent<VornEngine::CapsuleCollider>(); break;
    case PrimitiveShape::Cube: object->AddComponent<VornEngine::BoxCollider>(); break;
  }
  return object;
}

}  // namespace Tavrin::Samples
