/*
 * Collects pointers to draws held in the recording, without copying them; they stay valid only
 * while the recording's vectors are neither changed nor destroyed.
 */
#include "platform/graphics/RecordedFrame.h"

namespace VornEngine {

std::vector<const RecordedDraw*> RecordedCameraRender::DrawsAt(RenderStage stage) const {
  std::vector<const RecordedDraw*> found;
  for (const RecordedDraw& draw : draws) {
    // An empty stage equals no real stage, so such draws are left out.
    if (draw.stage == stage) found.push_back(&draw);
  }
  return found;
}

std::vector<const RecordedDraw*> RecordedFrame::AllDraws() const {
  std::vector<const RecordedDraw*> found;
  for (const RecordedCameraRender& camera : cameras) {
    for (const RecordedDraw& draw : camera.draws) found.push_back(&draw);
  }
  for (const RecordedDraw& draw : draws) found.push_back(&draw);
  return found;
}

}  // namespace VornEngine
