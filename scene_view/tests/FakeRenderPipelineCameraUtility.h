/*
 * Takes the place of the render pipeline's camera utility in tests: while the object exists, code
 * that resolves the interface through IOC reaches it. Its methods touch no camera; they append to
 * two public lists that a test reads back, camera pairs in one and call names in the other. Order
 * is kept within each list but not between them.
 */
#pragma once
// A pipeline camera utility that only remembers what it was asked, registered for the lifetime of the object.

#include <string>
#include <vector>

#include "core/IOC.h"
#include "scene_view/base/IRenderPipelineCameraUtility.h"

namespace Arbelt::QvCommon::Tests {

class FakeRenderPipelineCameraUtility final : public IRenderPipelineCameraUtility {
 public:
  FakeRenderPipelineCameraUtility() { IOC::Register<IRenderPipelineCameraUtility>(this); }
  ~FakeRenderPipelineCameraUtility() override { IOC::Unregister<IRenderPipelineCameraUtility>(this); }
  // IOC is given this object's own address. A copy would skip the registering constructor, yet its
  // destructor would still unregister.
  FakeRenderPipelineCameraUtility(const FakeRenderPipelineCameraUtility&) = delete;
  FakeRenderPipelineCameraUtility& operator=(const FakeRenderPipelineCameraUtility&) = delete;

  VornEngine::Event<VornEngine::Camera*, bool>& PostProcessingEnabled() override { return m_postProcessingEnabled; }
  void Stack(VornEngine::Camera* baseCamera, VornEngine::Camera* overlayCamera) override {
    stacked.push_back({baseCamera, overlayCamera});
  }
  void RequiresDepthTexture(VornEngine::Camera*, bool) override { calls.push_back("RequiresDepthTexture"); }
  // Stays false even after EnablePostProcessing was called with true.
  bool IsPostProcessingEnabled(VornEngine::Camera*) override { return false; }
  void EnablePostProcessing(VornEngine::Camera*, bool value) override {
    calls.push_back(value ? "EnablePostProcessing on" : "EnablePostProcessing off");
  }
  void SetBackgroundColor(VornEngine::Camera*, const VornEngine::Color& color) override {
    // Only exact white and clear get a name; another colour is recorded as "other".
    calls.push_back(color == VornEngine::Color::white   ? "SetBackgroundColor white"
                    : color == VornEngine::Color::clear ? "SetBackgroundColor clear"
                                                        : "SetBackgroundColor other");
  }
  void ResetCullingMask(VornEngine::Camera*) override { calls.push_back("ResetCullingMask"); }

  std::vector<std::pair<VornEngine::Camera*, VornEngine::Camera*>> stacked;
  std::vector<std::string> calls;

 private:
  VornEngine::Event<VornEngine::Camera*, bool> m_postProcessingEnabled;
};

}  // namespace Arbelt::QvCommon::Tests
