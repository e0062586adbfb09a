// The camera's immediate renders go through the render loop, so they cull, sort and run buffers exactly as a loop
// frame does.

#include "platform/graphics/Camera.h"
#include "platform/graphics/RenderLoop.h"

namespace VornEngine {

void Camera::Render() { RenderLoop::RenderCamera(*this); }

void Camera::RenderWithReplacement(Shader* shader, std::string_view tag) {
  RenderLoop::RenderCamera(*this, shader, tag);
}

}  // namespace VornEngine
