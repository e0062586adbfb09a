#pragma once
// Paints with the brush where a finger points. Each position is cast from the camera through the screen point; the
// nearest hit on an object with a PaintableTexture gets a dab (paintable mesh settings come from its PaintableMesh).
// While the paint finger moves, dabs are spaced at most a quarter of the radius apart along the way since the last
// frame, at most kMaxDabsPerFrame a frame, and the changed blocks are uploaded once at the end. held false ends the
// stroke and paints nothing. The preview finger only shows where the brush would paint, as a circle of the brush's
// size across the ray at that point ("Brush Preview", an object of its own), and changes no pixels.

#include <optional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/Camera.h"
#include "platform/painting/SphereBrush.h"

namespace Painting {

class PaintableTexture;

class PaintPointer : public VornEngine::Behaviour {
 public:
  static constexpr int kMaxDabsPerFrame = 32;

  VornEngine::Ref<VornEngine::Camera> Camera;
  VornEngine::Ref<SphereBrush> Brush;

  // ---- The paint finger ----
  // pressure in 0..1 scales the strength. True when pixels changed.
  bool Move(VornEngine::Vector2 screenPoint, float pressure, bool held);

  // ---- The preview finger ----
  void MovePreview(VornEngine::Vector2 screenPoint);
  void ReleasePreview();
  // Where the brush would paint, while the preview finger is on a paintable object.
  const std::optional<VornEngine::Vector3>& PreviewPoint() const { return m_previewPoint; }
  // The circle's object, made on the first preview; null before.
  VornEngine::SceneObject* PreviewObject() const { return m_preview.Get(); }

 protected:
  void OnDestroy() override;

 private:
  struct Hit {
    VornEngine::Vector3 point;
    VornEngine::Vector3 direction;
    PaintableTexture* target = nullptr;
  };
  std::optional<Hit> Cast(VornEngine::Vector2 screenPoint) const;
  bool DabAt(const Hit& hit, float pressure);
  void ShowPreview(const std::optional<Hit>& hit);

  std::optional<VornEngine::Vector2> m_lastScreen;
  std::optional<VornEngine::Vector3> m_lastPoint;
  std::optional<VornEngine::Vector3> m_previewPoint;
  VornEngine::Ref<VornEngine::SceneObject> m_preview;
};

}  // namespace Painting
