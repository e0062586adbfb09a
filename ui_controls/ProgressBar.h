#pragma once
// A busy indicator of fading segments: each segment's alpha falls steadily and wraps back to full, the segments
// starting evenly staggered.

#include <vector>

#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/UIBehaviour.h"

namespace Arbelt::UIControls {

class ProgressBar : public VornEngine::UI::UIBehaviour {
 public:
  // ---- Settings ----
  std::vector<VornEngine::Ref<VornEngine::UI::Image>> Images;
  // One per image, or none.
  std::vector<VornEngine::Ref<VornEngine::UI::Outline>> Outlines;
  // Alpha lost per second.
  float Speed = 1.0f;
  bool IsInProgress = true;

  // One per image.
  const std::vector<float>& Alpha() const { return m_alpha; }

  ProgressBar& operator=(const ProgressBar& other);

 protected:
  void OnFirstFrame() override;
  void OnFixedStep() override;

 private:
  void ApplyAlpha(std::size_t segment) const;

  std::vector<float> m_alpha;
};

}  // namespace Arbelt::UIControls
