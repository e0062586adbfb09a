/*
 * Compares kinds once, at creation; under any other pipeline the object keeps its state.
 */
#include "scene_view/base/RenderPipelineSetActive.h"

#include "scene_view/base/RenderPipelineInfo.h"

namespace Arbelt::QvCommon {

void RenderPipelineSetActive::OnCreate() {
  if (PipelineType == RenderPipelineInfo::Type()) SceneObject()->SetActive(IsActive);
}

}  // namespace Arbelt::QvCommon
