#pragma once
// Shows the frame rate as a drawn word, measured over half-second periods of real time.

#include "generators/GraphicsDM.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Tavrin {

class FPSWords : public VornEngine::ScriptBehaviour {
 public:
  static constexpr float fpsMeasurePeriod = 0.5f;
  static constexpr const char* display = "{0} FPS";

  VornEngine::Ref<GraphicsDM> myText;
  int m_FpsAccumulator = 0;
  float m_FpsNextPeriod = 0.0f;
  int m_CurrentFps = 0;

 protected:
  void OnFirstFrame() override;
  void OnUpdate() override;
};

}  // namespace Tavrin
