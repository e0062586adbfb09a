/*
 * Applies TargetFrameRate once, in the first-frame step; nothing here reads the field again after
 * that.
 */
#include "app/editing_screen/TargetFrames.h"

#include "platform/engine/Application.h"
#include "platform/graphics/RenderLoop.h"

namespace Tavrin {

void TargetFrames::OnFirstFrame() {
  VornEngine::Application::SetTargetFrameRate(TargetFrameRate);
  VornEngine::RenderLoop::SetRenderFrameInterval(1);
}

}  // namespace Tavrin
