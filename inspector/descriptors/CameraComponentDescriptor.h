#pragma once
// The camera's block: the projection (through one CameraPropertyConverter per camera, rebuilding the block when
// changed), then, when the edited cameras agree on it, the orthographic size or the field of view, and the culling
// mask as flags of the named layers.

#include "inspector/ComponentDescriptorBase.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Camera.h"

namespace Arbelt::DaRevadi {

class CameraComponentDescriptor : public ComponentDescriptorBase<VornEngine::Camera> {
 public:
  enum class Projection { Perspective = 0, Orthographic = 1 };

  class CameraPropertyConverter {
   public:
    VornEngine::Camera* Component() const { return m_component.Get(); }
    void SetComponent(VornEngine::Camera* camera) { m_component = camera; }
    // Perspective without a camera; writing without one does nothing.
    CameraComponentDescriptor::Projection Projection() const;
    void SetProjection(CameraComponentDescriptor::Projection projection);

   private:
    VornEngine::Ref<VornEngine::Camera> m_component;
  };

  Reflection::Value CreateConverter(ComponentEditor* editor) override;
  std::vector<PropertyDescriptor> GetProperties(ComponentEditor* editor, const Reflection::Value& converter) override;
};

}  // namespace Arbelt::DaRevadi
