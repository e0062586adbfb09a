/*
 * Reads and writes the settings object that PerEngineAsset returns, looked up afresh on every
 * call, so no pointer is carried from one engine to the next. Colour and intensity are stored
 * exactly as given, neither clamped nor multiplied together.
 */
#include "platform/graphics/RenderSettings.h"

#include "platform/graphics/PerEngineAsset.h"

namespace VornEngine {

Material* RenderSettings::Skybox() { return PerEngineAsset<RenderSettings>().m_skybox.Get(); }

void RenderSettings::SetSkybox(Material* material) { PerEngineAsset<RenderSettings>().m_skybox = material; }

Color RenderSettings::AmbientLight() { return PerEngineAsset<RenderSettings>().m_ambientLight; }

void RenderSettings::SetAmbientLight(const Color& color) { PerEngineAsset<RenderSettings>().m_ambientLight = color; }

float RenderSettings::AmbientIntensity() { return PerEngineAsset<RenderSettings>().m_ambientIntensity; }

void RenderSettings::SetAmbientIntensity(float intensity) {
  PerEngineAsset<RenderSettings>().m_ambientIntensity = intensity;
}

}  // namespace VornEngine
