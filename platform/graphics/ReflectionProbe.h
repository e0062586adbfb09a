#pragma once
// A reflection probe, kept as data: renders are counted, no reflections are drawn.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Texture.h"

namespace VornEngine {

// Where the probe's picture comes from. The numbers are stored with scenes.
enum class ReflectionProbeMode {
  Baked = 0,
  Realtime = 1,
  Custom = 2,
};

class ReflectionProbe : public Behaviour {
 public:
  ReflectionProbe() = default;

  ReflectionProbeMode Mode() const { return m_mode; }
  void SetMode(ReflectionProbeMode mode) { m_mode = mode; }
  // The picture of a Custom probe; null once destroyed.
  Texture* CustomBakedTexture() const { return m_customBakedTexture.Get(); }
  void SetCustomBakedTexture(Texture* texture) { m_customBakedTexture = texture; }

  // Asks for the probe to be rendered again; returns the render's id, which rises from 1.
  int RenderProbe();
  // How many renders were asked for.
  int RenderCount() const { return m_renderCount; }

 private:
  ReflectionProbeMode m_mode = ReflectionProbeMode::Baked;
  Ref<Texture> m_customBakedTexture;
  int m_renderCount = 0;
};

}  // namespace VornEngine
