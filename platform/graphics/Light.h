#pragma once
// A light on a scene object: directional lights shine along the object's +Z, point and spot lights from its
// position. It lights only the layers in its culling mask. Only directional lights cast shadows (DirectionalShadows);
// the shadow settings of point and spot lights are stored only.

#include <cstdint>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/LayerDistances.h"
#include "platform/graphics/LightBakingOutput.h"
#include "platform/graphics/LightShadowCasterMode.h"
#include "platform/graphics/LightShadows.h"
#include "platform/graphics/LightType.h"
#include "platform/graphics/Texture.h"

namespace VornEngine {

// How the light is applied; stored only, every light is drawn per pixel.
enum class LightRenderMode {
  Auto = 0,
  ForcePixel = 1,
  ForceVertex = 2,
};

// The size of a directional light's shadow map: 512, 1024, 2048 and 4096 texels; the quality settings give 2048.
enum class LightShadowResolution {
  FromQualitySettings = -1,
  Low = 0,
  Medium = 1,
  High = 2,
  VeryHigh = 3,
};

class Light : public Behaviour {
 public:
  Light();
  ~Light() override;
  // Copies the settings (as Instantiate does); the creation order stays this light's own.
  Light& operator=(const Light& other);

  // ---- Kind and colour ----
  LightType Type() const { return m_type; }
  void SetType(LightType type) { m_type = type; }
  VornEngine::Color Color() const { return m_color; }
  void SetColor(const VornEngine::Color& color) { m_color = color; }
  float Intensity() const { return m_intensity; }
  void SetIntensity(float intensity) { m_intensity = intensity; }
  float BounceIntensity() const { return m_bounceIntensity; }
  void SetBounceIntensity(float intensity) { m_bounceIntensity = intensity; }
  // Point and spot lights reach no further than this.
  float Range() const { return m_range; }
  void SetRange(float range) { m_range = range; }
  // The full cone angle of a spot light, in degrees.
  float SpotAngle() const { return m_spotAngle; }
  void SetSpotAngle(float degrees) { m_spotAngle = degrees; }
  int CullingMask() const { return m_cullingMask; }
  void SetCullingMask(int mask) { m_cullingMask = mask; }
  // Whether the light lights objects on the layer.
  bool LightsLayer(int layer) const;

  // ---- Shadows ----
  // Bias is the world distance a receiver moves towards the light before it is compared; normal bias moves it
  // along its normal by that many shadow-map texels. The near plane is stored only.
  LightShadows Shadows() const { return m_shadows; }
  void SetShadows(LightShadows shadows) { m_shadows = shadows; }
  float ShadowStrength() const { return m_shadowStrength; }
  void SetShadowStrength(float strength) { m_shadowStrength = strength; }
  LightShadowResolution ShadowResolution() const { return m_shadowResolution; }
  void SetShadowResolution(LightShadowResolution resolution) { m_shadowResolution = resolution; }
  float ShadowBias() const { return m_shadowBias; }
  void SetShadowBias(float bias) { m_shadowBias = bias; }
  float ShadowNormalBias() const { return m_shadowNormalBias; }
  void SetShadowNormalBias(float bias) { m_shadowNormalBias = bias; }
  float ShadowNearPlane() const { return m_shadowNearPlane; }
  void SetShadowNearPlane(float distance) { m_shadowNearPlane = distance; }

  // ---- Cookie, flare and mode (stored only) ----
  // Null once the texture is destroyed.
  Texture* Cookie() const { return m_cookie.Get(); }
  void SetCookie(Texture* cookie) { m_cookie = cookie; }
  float CookieSize() const { return m_cookieSize; }
  void SetCookieSize(float size) { m_cookieSize = size; }
  DataAsset* Flare() const { return m_flare.Get(); }
  void SetFlare(DataAsset* flare) { m_flare = flare; }
  LightRenderMode RenderMode() const { return m_renderMode; }
  void SetRenderMode(LightRenderMode mode) { m_renderMode = mode; }

  // ---- Kept for saved scenes only: nothing drawn reads them ----
  // In kelvin; the colour alone tints the light.
  float ColorTemperature() const { return m_stored.colorTemperature; }
  void SetColorTemperature(float kelvin) { m_stored.colorTemperature = kelvin; }
  // A shadow-map size in texels, -1 for the resolution setting's.
  int ShadowCustomResolution() const { return m_stored.shadowCustomResolution; }
  void SetShadowCustomResolution(int texels) { m_stored.shadowCustomResolution = texels; }
  // One per layer (LayerDistances).
  std::vector<float> LayerShadowCullDistances() const { return m_stored.layerShadowCullDistances.Get(); }
  void SetLayerShadowCullDistances(const std::vector<float>& distances);
  LightBakingOutput BakingOutput() const { return m_stored.bakingOutput; }
  void SetBakingOutput(const LightBakingOutput& output) { m_stored.bakingOutput = output; }
  VornEngine::LightShadowCasterMode LightShadowCasterMode() const { return m_stored.lightShadowCasterMode; }
  void SetLightShadowCasterMode(VornEngine::LightShadowCasterMode mode) { m_stored.lightShadowCasterMode = mode; }

  // ---- Every light ----
  std::uint64_t CreationOrder() const { return m_creationOrder; }
  // Every live light in creation order, enabled or not.
  static const std::vector<Light*>& AllLights();

 private:
  std::uint64_t m_creationOrder;
  LightType m_type = LightType::Point;
  VornEngine::Color m_color = VornEngine::Color::white;
  float m_intensity = 1;
  float m_bounceIntensity = 1;
  float m_range = 10;
  float m_spotAngle = 30;
  int m_cullingMask = -1;
  LightShadows m_shadows = LightShadows::None;
  float m_shadowStrength = 1;
  LightShadowResolution m_shadowResolution = LightShadowResolution::FromQualitySettings;
  float m_shadowBias = 0.05f;
  float m_shadowNormalBias = 0.4f;
  float m_shadowNearPlane = 0.2f;
  Ref<Texture> m_cookie;
  float m_cookieSize = 10;
  Ref<DataAsset> m_flare;
  LightRenderMode m_renderMode = LightRenderMode::Auto;
  // The settings kept for saved scenes only, copied as one.
  struct StoredOnly {
    float colorTemperature = 6570;
    int shadowCustomResolution = -1;
    LayerDistances layerShadowCullDistances;
    LightBakingOutput bakingOutput;
    VornEngine::LightShadowCasterMode lightShadowCasterMode = VornEngine::LightShadowCasterMode::Default;
  } m_stored;
};

}  // namespace VornEngine
