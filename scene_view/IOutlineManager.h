#pragma once
// The selection outline of a scene window: which selection it follows and which renderers it outlines.

#include <vector>

namespace VornEngine {
class Renderer;
}  // namespace VornEngine

namespace Arbelt::QvCommon {

class IRuntimeSelection;

class IOutlineManager {
 public:
  virtual ~IOutlineManager() = default;

  virtual IRuntimeSelection* Selection() const = 0;
  virtual void SetSelection(IRuntimeSelection* selection) = 0;
  virtual bool ContainsRenderer(const VornEngine::Renderer* renderer) const = 0;
  virtual void AddRenderers(const std::vector<VornEngine::Renderer*>& renderers) = 0;
  virtual void RemoveRenderers(const std::vector<VornEngine::Renderer*>& renderers) = 0;
  virtual void RecreateCommandBuffer() = 0;
};

}  // namespace Arbelt::QvCommon
