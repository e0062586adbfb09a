/*
 * Builds a terrain from formulas alone: hills, stone on the high ground, a pit and a grove of
 * firs, then a camera and a sun. Hills gives both the height samples and the paint weights, so the
 * stone follows the relief even where the two maps differ in resolution. The rock layer is added
 * before its weights are written, and the tree prototype before the trees that use it.
 */
#include "samples/terrain/TerrainScene.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine/Color32.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Texture2D.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainData.h"
#include "platform/terrain/TerrainLayer.h"
#include "platform/terrain/TreeInstance.h"
#include "platform/terrain/TreePrototype.h"
#include "terrain/TerrainDataExt.h"

namespace Tavrin::Samples {

namespace {

using namespace VornEngine;
using Arbelt::QvTerrain::TerrainDataExt;

// The height, 0..1, at (u, v) across the terrain: three round hills.
float Hills(float u, float v) {
  struct Hill {
    float u, v, radius, height;
  };
  // Centres and radii are fractions of the terrain's side. The three heights add up to 1, so the
  // sum stays within range even where hills overlap.
  constexpr Hill kHills[] = {{0.3f, 0.6f, 0.18f, 0.45f}, {0.7f, 0.7f, 0.12f, 0.3f}, {0.6f, 0.3f, 0.22f, 0.25f}};
  float height = 0;
  for (const Hill& hill : kHills) {
    const float du = (u - hill.u) / hill.radius;
    const float dv = (v - hill.v) / hill.radius;
    // A bell curve: the full height at the centre and about 0.37 of it one radius away, so the
    // first hill falls from 0.45 to about 0.17.
    height += hill.height * std::exp(-(du * du + dv * dv));
  }
  return std::min(height, 1.0f);
}

// Grey speckled stone, tiling.
Texture2D* RockTexture() {
  constexpr int kSide = 32;
  Texture2D* texture = Texture2D::Create(kSide, kSide);
  std::vector<Color32> texels;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // The remainder keeps the shade within 110 to 159, so the blue channel, 8 higher, reaches at
      // most 167 and still fits a byte.
      const auto shade = static_cast<std::uint8_t>(110 + ((x * 7 + y * 13) ^ (x * y)) % 50);
      texels.push_back({shade, shade, static_cast<std::uint8_t>(shade + 8), 255});
    }
  }
  texture->SetPixels32(texels);
  texture->Apply();
  return texture;
}

// A four-sided cone from y = base to y = top, its widest half-width at the base.
Mesh* Cone(float base, float top, float halfWidth) {
  Mesh* mesh = Mesh::Create();
  const Vector3 apex{0, top, 0};
  const Vector3 corners[] = {{-halfWidth, base, -halfWidth}, {-halfWidth, base, halfWidth},
                             {halfWidth, base, halfWidth}, {halfWidth, base, -halfWidth}};
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  for (int side = 0; side < 4; ++side) {
    // Each side brings its own three vertices, so side 2 starts at index 6. Shared corners would
    // blend the normals and round off the edges.
    const int first = static_cast<int>(vertices.size());
    // Each side faces outwards: clockwise seen from outside.
    vertices.insert(vertices.end(), {corners[(side + 1) % 4], apex, corners[side]});
    triangles.insert(triangles.end(), {first, first + 1, first + 2});
  }
  mesh->SetVertices(vertices);
  mesh->SetTriangles(triangles);
  mesh->RecalculateNormals();
  return mesh;
}

SceneObject* Part(const char* name, Mesh* mesh, const Color& colour) {
  SceneObject* part = SceneObject::Create(name);
  part->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
  // A new material per part, so colouring the crown leaves the trunk brown.
  Material* material = Material::Create(Shader::Find("Standard"));
  material->SetColor("_Color", colour);
  part->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
  return part;
}

// A fir: a thin brown trunk under a green crown, kept inactive as the trees' template.
SceneObject* FirTemplate() {
  // The trunk ends at 4 and the crown starts at 2, so the trunk's tip is hidden inside the crown.
  SceneObject* fir = Part("Fir", Cone(0, 4, 0.4f), Color(0.4f, 0.25f, 0.1f, 1));
  SceneObject* crown = Part("Crown", Cone(2, 10, 2.5f), Color(0.1f, 0.45f, 0.15f, 1));
  crown->Transform()->SetParent(fir->Transform(), false);
  // The crown is already a child, so switching off the fir hides both parts.
  fir->SetActive(false);
  return fir;
}

}  // namespace

void BuildTerrainScene() {
  SceneObject* object = TerrainDataExt::CreateTerrain();
  auto* terrain = object->GetComponent<Terrain>();
  TerrainData* data = terrain->TerrainData();

  const int res = data->HeightmapResolution();
  std::vector<float> heights;
  heights.reserve(static_cast<std::size_t>(res) * static_cast<std::size_t>(res));
  for (int z = 0; z < res; ++z) {
    for (int x = 0; x < res; ++x) {
      // Dividing by res - 1 makes the last sample exactly 1, so the hills span the terrain from
      // edge to edge. Samples go row by row, x fastest.
      heights.push_back(Hills(static_cast<float>(x) / static_cast<float>(res - 1),
                              static_cast<float>(z) / static_cast<float>(res - 1)));
    }
  }
  TerrainDataExt::SetHeights(*terrain, 0, 0, res, heights);

  auto* rock = DataAsset::Create<TerrainLayer>();
  rock->SetDiffuseTexture(RockTexture());
  rock->SetTileSize({8, 8});
  // Works on a copy of the layer list and sets it back, which keeps the existing layers in front
  // of the rock.
  std::vector<TerrainLayer*> layers = data->TerrainLayers();
  layers.push_back(rock);
  data->SetTerrainLayers(layers);
  const int side = data->AlphamapResolution();
  std::vector<float> weights;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const float height = Hills(static_cast<float>(x) / static_cast<float>(side - 1),
                                 static_cast<float>(y) / static_cast<float>(side - 1));
      // Bare ground up to a height of 0.18, full stone from 0.305, a blend between: 0.24 gives
      // 0.48.
      const float stone = std::clamp((height - 0.18f) * 8.0f, 0.0f, 1.0f);
      // Two weights per texel that add up to 1, in layer order with rock second. This relies on
      // the terrain having come with exactly one layer.
      weights.push_back(1 - stone);
      weights.push_back(stone);
    }
  }
  TerrainDataExt::SetAlphamaps(*terrain, 0, 0, side, side, weights);

  // A square pit in the flat ground near the front edge.
  constexpr int kHole = 40;
  // Centred across x and an eighth of the way in along z; false marks a cell as open. With a
  // resolution of 513 the pit would start at (236, 64).
  TerrainDataExt::SetHoles(*terrain, res / 2 - kHole / 2, res / 8, kHole,
                           std::vector<bool>(static_cast<std::size_t>(kHole) * kHole, false));

  auto fir = std::make_shared<TreePrototype>();
  fir->objectTemplate = FirTemplate();
  // The prototypes are set before the instances, which name no prototype index and so use the
  // default one.
  data->SetTreePrototypes({fir});
  std::vector<TreeInstance> trees;
  for (int i = 0; i < 80; ++i) {
    // A golden-angle spiral: an even, unstudied spread.
    const float angle = static_cast<float>(i) * 2.39996f;
    // The square root keeps the density even as the spiral grows. The last tree lies about 0.18
    // from the centre, so the grove stays inside the terrain's 0 to 1 range.
    const float radius = 0.02f * std::sqrt(static_cast<float>(i));
    // Widths repeat after 7 trees and heights after 5, so the same pair of scales returns only
    // after 35.
    trees.push_back({.position = {0.72f + radius * std::cos(angle), 0, 0.35f + radius * std::sin(angle)},
                     .widthScale = 0.8f + 0.05f * static_cast<float>(i % 7),
                     .heightScale = 0.8f + 0.07f * static_cast<float>(i % 5),
                     .rotation = angle,
                     .color = {255, 255, 255, 255},
                     .lightmapColor = {255, 255, 255, 255}});
  }
  TerrainDataExt::SetTreeInstances(*terrain, trees, true);

  SceneObject* camera = SceneObject::Create("Camera");
  camera->Transform()->SetPosition({0, 150, -300});
  // The direction from the camera to a point 20 above the origin; its second vector must match the
  // position set above.
  camera->Transform()->SetRotation(Quaternion::LookRotation(Vector3(0, 20, 0) - Vector3(0, 150, -300)));
  auto* view = camera->AddComponent<Camera>();
  view->SetClearFlags(CameraClearFlags::SolidColor);
  view->SetBackgroundColor(Color(0.55f, 0.7f, 0.9f, 1));
  view->SetFarClipPlane(2000);

  SceneObject* sun = SceneObject::Create("Sun");
  sun->Transform()->SetRotation(Quaternion::Euler(50, 30, 0));
  sun->AddComponent<Light>()->SetType(LightType::Directional);
}

}  // namespace Tavrin::Samples
