#pragma once
// The scene's sky and ambient light, read by the render loop. Each engine starts from the defaults.

#include "platform/engine/Color.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Material.h"

namespace VornEngine {

class RenderSettings : public DataAsset {
 public:
  // For the type table only; the values are reached through the statics.
  RenderSettings() = default;

  // ---- Sky ----
  // Null: cameras that clear to the sky clear to their background colour.
  static Material* Skybox();
  static void SetSkybox(Material* material);

  // ---- Ambient light ----
  static Color AmbientLight();
  static void SetAmbientLight(const Color& color);
  static float AmbientIntensity();
  static void SetAmbientIntensity(float intensity);

 private:
  Ref<Material> m_skybox;
  Color m_ambientLight{0.212f, 0.227f, 0.259f, 1};
  float m_ambientIntensity = 1;
};

}  // namespace VornEngine
