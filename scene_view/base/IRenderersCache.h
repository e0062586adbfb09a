/*
 * Declares the contract between code that adds and removes renderers, singly or in lists, and
 * drawing code that reads them back through Renderers and MaterialOverride. It is purely abstract
 * and holds no state.
 */
#pragma once
// Whole renderers to be drawn by editor cameras, optionally with one material in place of their own.

#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Renderer.h"

namespace VornEngine {
class Material;
}  // namespace VornEngine

namespace Arbelt::QvCommon {

class IRenderersCache {
 public:
  virtual ~IRenderersCache() = default;

  virtual VornEngine::Event<>& Refreshed() = 0;
  virtual bool IsEmpty() const = 0;
  virtual VornEngine::Material* MaterialOverride() const = 0;
  virtual void SetMaterialOverride(VornEngine::Material* material) = 0;
  // This is a reference, not a copy, so adding or removing renderers while looping over it can
  // invalidate the loop.
  virtual const std::vector<VornEngine::Ref<VornEngine::Renderer>>& Renderers() const = 0;
  virtual void Add(const std::vector<VornEngine::Renderer*>& renderers, bool forceRender,
                   bool forceMatrixRecalculationPerRender) = 0;
  virtual void Remove(const std::vector<VornEngine::Renderer*>& renderers) = 0;
  virtual void Add(VornEngine::Renderer* renderer, bool forceRender, bool forceMatrixRecalcuationPerRender) = 0;
  virtual void Remove(VornEngine::Renderer* renderer) = 0;
  virtual void Refresh() = 0;
  virtual void Clear() = 0;
  virtual void Destroy() = 0;
};

}  // namespace Arbelt::QvCommon
