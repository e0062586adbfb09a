#pragma once
// The hover highlight of the active scene window: the renderers of the editable object under the pointer, kept for
// whatever draws them.

#include <vector>

#include "platform/engine/Event.h"

namespace VornEngine {
class Renderer;
class SceneObject;
}  // namespace VornEngine

namespace Arbelt::QvCommon {

class IRuntimeHighlightComponent {
 public:
  virtual ~IRuntimeHighlightComponent() = default;

  // ---- Events ----
  // Whenever the highlighted set is replaced or emptied.
  virtual VornEngine::Event<>& HighlightChanged() = 0;

  // ---- State ----
  // A disabled highlight does not pick.
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool value) = 0;
  // Empty before the first frame.
  virtual std::vector<VornEngine::Renderer*> Rendererers() const = 0;

  // ---- Highlighting ----
  // Replaces the highlight with every active renderer of the object and its children.
  virtual void Highlight(VornEngine::SceneObject* object) = 0;
  virtual void ClearHighlight() = 0;
};

}  // namespace Arbelt::QvCommon
