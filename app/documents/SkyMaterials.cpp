#include "app/documents/SkyMaterials.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/engine/Color.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Texture2D.h"

namespace Tavrin {

namespace {

using VornEngine::Color;

// Large enough for a soft sky behind the model, small enough to draw at start without a visible pause.
constexpr int kPanoramaWidth = 256;
constexpr int kPanoramaHeight = 128;

// A picture sky as colours at the zenith, the horizon and the ground, a sun or moon glow, clouds and stars.
struct Panorama {
  Color zenith;
  Color horizon;
  Color ground;
  Color glow;
  float glowElevation;  // radians
  float glowSharpness;  // higher is a smaller glow
  float clouds;         // 0 none … 1 overcast
  float stars;          // share of texels holding a star
};

// Clear day, overcast, dusk, night.
constexpr Panorama kPanoramas[] = {
    {{0.16f, 0.38f, 0.78f, 1},
     {0.70f, 0.82f, 0.95f, 1},
     {0.32f, 0.30f, 0.27f, 1},
     {1, 0.97f, 0.85f, 1},
     0.7f,
     48,
     0.1f,
     0},
    {{0.55f, 0.58f, 0.62f, 1},
     {0.78f, 0.79f, 0.80f, 1},
     {0.30f, 0.30f, 0.29f, 1},
     {0.85f, 0.85f, 0.85f, 1},
     0.9f,
     4,
     0.8f,
     0},
    {{0.18f, 0.14f, 0.36f, 1},
     {0.98f, 0.52f, 0.24f, 1},
     {0.14f, 0.10f, 0.10f, 1},
     {1, 0.70f, 0.35f, 1},
     0.05f,
     24,
     0.25f,
     0},
    {{0.01f, 0.02f, 0.06f, 1},
     {0.06f, 0.09f, 0.18f, 1},
     {0.02f, 0.02f, 0.03f, 1},
     {0.75f, 0.80f, 0.90f, 1},
     0.6f,
     400,
     0,
     0.01f},
};

// 0 to 1 from a cell's coordinates; the same cell always gives the same value, so the skies are the same each start.
float CellNoise(int x, int y) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(y) * 0xd8163841u;
  h ^= h >> 13;
  h *= 0x85ebca6bu;
  h ^= h >> 16;
  return static_cast<float>(h & 0xffff) / 65535.0f;
}

// Value noise over square cells, wrapping round the panorama's width so that its seam does not show.
float SmoothNoise(int x, int y, int cell) {
  const int columns = kPanoramaWidth / cell;
  const int x0 = x / cell;
  const int y0 = y / cell;
  const float fx = static_cast<float>(x % cell) / static_cast<float>(cell);
  const float fy = static_cast<float>(y % cell) / static_cast<float>(cell);
  auto at = [&](int i, int j) { return CellNoise(i % columns, j); };
  auto smooth = [](float t) { return t * t * (3 - 2 * t); };
  auto row = [&](int j) { return std::lerp(at(x0, j), at(x0 + 1, j), smooth(fx)); };
  return std::lerp(row(y0), row(y0 + 1), smooth(fy));
}

Color SkyTexel(const Panorama& sky, int x, int y) {
  const float pi = std::numbers::pi_v<float>;
  // Rows run bottom-up: the first looks straight down. The glow sits at azimuth 0.
  const float elevation = (static_cast<float>(y) + 0.5f) / kPanoramaHeight * pi - pi / 2;
  const float azimuth = (static_cast<float>(x) + 0.5f) / kPanoramaWidth * 2 * pi;
  Color c;
  if (elevation < 0) {
    c = Color::Lerp(sky.horizon, sky.ground, -elevation * 6);
  } else {
    c = Color::Lerp(sky.horizon, sky.zenith, std::pow(elevation / (pi / 2), 0.6f));
    const float cloud = SmoothNoise(x, y * 2, 16) * 0.6f + SmoothNoise(x, y * 2, 4) * 0.4f;
    const float cover = std::clamp((cloud - (1 - sky.clouds)) * 3, 0.0f, 1.0f) * sky.clouds;
    c = Color::Lerp(c, Color::Lerp(sky.horizon, Color::white, 0.5f), cover);
    if (CellNoise(x, y) < sky.stars) c = Color::Lerp(c, Color::white, 0.8f);
  }
  const float cosAngle = std::cos(elevation) * std::cos(sky.glowElevation) * std::cos(azimuth) +
                         std::sin(elevation) * std::sin(sky.glowElevation);
  c = Color::Lerp(c, sky.glow, std::pow(std::max(0.0f, cosAngle), sky.glowSharpness));
  c.a = 1;
  return c;
}

VornEngine::Texture2D* Draw(const Panorama& sky) {
  std::vector<Color> texels;
  texels.reserve(static_cast<std::size_t>(kPanoramaWidth) * kPanoramaHeight);
  for (int y = 0; y < kPanoramaHeight; ++y) {
    for (int x = 0; x < kPanoramaWidth; ++x) texels.push_back(SkyTexel(sky, x, y));
  }
  VornEngine::Texture2D* texture =
      VornEngine::Texture2D::Create(kPanoramaWidth, kPanoramaHeight, VornEngine::TextureFormat::RGBA32, false);
  texture->SetPixels(texels);
  texture->Apply();
  return texture;
}

VornEngine::Material* Sky(const char* shader) { return VornEngine::Material::Create(VornEngine::Shader::Find(shader)); }

}  // namespace

std::vector<VornEngine::Material*> SkyMaterials() {
  std::vector<VornEngine::Material*> skies{Sky("Tavrin/Skybox/Plain"), Sky("Tavrin/Skybox/SingleColor"),
                                           Sky("Tavrin/Skybox/TwoColorGradient"),
                                           Sky("Tavrin/Skybox/ThreeColorGradient")};
  for (const Panorama& panorama : kPanoramas) {
    VornEngine::Material* picture = Sky("Tavrin/Skybox/Picture");
    picture->SetTexture("_MainTex", Draw(panorama));
    skies.push_back(picture);
  }
  return skies;
}

}  // namespace Tavrin
