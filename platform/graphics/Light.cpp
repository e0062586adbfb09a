/*
 * Keeps a light in the shared live list from construction to destruction and copies settings from
 * one light to another.
 */
#include "platform/graphics/Light.h"

#include "platform/graphics/LiveComponentList.h"

namespace VornEngine {

Light::Light() : m_creationOrder(LiveComponentList<Light>::Add(this)) {}

Light::~Light() { LiveComponentList<Light>::Remove(this); }

// Fields are copied by hand, so a new setting needs a line here unless it goes into m_stored.
Light& Light::operator=(const Light& other) {
  Behaviour::operator=(other);
  m_type = other.m_type;
  m_color = other.m_color;
  m_intensity = other.m_intensity;
  m_bounceIntensity = other.m_bounceIntensity;
  m_range = other.m_range;
  m_spotAngle = other.m_spotAngle;
  m_cullingMask = other.m_cullingMask;
  m_shadows = other.m_shadows;
  m_shadowStrength = other.m_shadowStrength;
  m_shadowResolution = other.m_shadowResolution;
  m_shadowBias = other.m_shadowBias;
  m_shadowNormalBias = other.m_shadowNormalBias;
  m_shadowNearPlane = other.m_shadowNearPlane;
  m_cookie = other.m_cookie;
  m_cookieSize = other.m_cookieSize;
  m_flare = other.m_flare;
  m_renderMode = other.m_renderMode;
  m_stored = other.m_stored;
  return *this;
}

void Light::SetLayerShadowCullDistances(const std::vector<float>& distances) {
  m_stored.layerShadowCullDistances.Set(distances, Name());
}

bool Light::LightsLayer(int layer) const {
  // Checked before the shift, which is undefined for a negative count or one of 32 and more.
  if (layer < 0 || layer > 31) return false;
  // Mask 5 and layer 2 give 5 >> 2 = 1, so the layer is lit; layer 1 gives 2, whose lowest bit is
  // 0.
  return (static_cast<unsigned>(m_cullingMask) >> layer & 1u) != 0;
}

// This is the shared list itself: making or freeing a light while walking it invalidates the
// iteration.
const std::vector<Light*>& Light::AllLights() { return LiveComponentList<Light>::Live(); }

}  // namespace VornEngine
