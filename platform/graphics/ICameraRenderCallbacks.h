#pragma once
// Implemented by components that want to hear when the camera on their object renders: right before it binds its
// target, and after its last command buffer, while immediate drawing is allowed.

namespace VornEngine {

class ICameraRenderCallbacks {
 public:
  virtual ~ICameraRenderCallbacks() = default;
  virtual void OnPreRender() = 0;
  virtual void OnPostRender() = 0;
};

}  // namespace VornEngine
