#pragma once
// Makes one material slot of the renderer on this object paintable. The renderer shows the shared paint texture of
// its (material, property) through a property block on that slot, so the material itself is left alone; the block
// goes when this component does. Modified is raised once in every frame in which the paint texture's pixels
// changed, whoever painted them.

#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"

namespace VornEngine {
class Material;
class Renderer;
class Texture2D;
}  // namespace VornEngine

namespace Painting {

class PaintCanvas;

class PaintableTexture : public VornEngine::Behaviour {
 public:
  struct PaintSlot {
    int MaterialIndex = 0;
    std::string Property = "_MainTex";
  };

  int Width = 1024;
  int Height = 1024;
  PaintSlot Slot;

  // The renderer's shared material at the slot, or null.
  VornEngine::Material* Material() const;
  // A new readable RGBA32 copy of what was painted for material on the slot's property (the material's own
  // texture, or white, when nothing was); the caller owns it. Null without a material.
  VornEngine::Texture2D* ReadableCopy(VornEngine::Material* material) const;
  // Puts the picture's pixels into the paint texture (resampled when its size differs), as an undo does.
  void Restore(VornEngine::Texture2D& picture);

  VornEngine::Event<PaintableTexture*> Modified;

  // The paint texture of the current material, joined (and shown) on first use; null without a material.
  PaintCanvas* Canvas();

 protected:
  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  void Show(bool show);

  std::shared_ptr<PaintCanvas> m_canvas;
  std::uint64_t m_seenChanges = 0;
};

}  // namespace Painting
