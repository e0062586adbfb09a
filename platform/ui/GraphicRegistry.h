#pragma once
// Which graphics each canvas holds and in which order they draw. Graphics join the nearest enabled canvas above
// them while they are active. The order is the hierarchy's, depth first, through nested canvases that sort with
// their parent; a canvas that overrides sorting (or a root) draws its own list. It is worked out at most once a
// frame, or again after a graphic, canvas or mask came or went, and gives every graphic its depth: its place in
// its draw list, -1 when it is not drawn (inactive, or culled by a mask).
//
// The state belongs to the running engine and starts empty with a new one.

#include <cstdint>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/ui/Canvas.h"

namespace VornEngine {
class Transform;
}

namespace VornEngine::UI {

class Graphic;
class RectTransform;

class GraphicRegistry {
 public:
  // ---- Membership (called by Graphic and the masks) ----
  static void RegisterGraphicForCanvas(Canvas& canvas, Graphic& graphic);
  static void UnregisterGraphicForCanvas(Canvas& canvas, Graphic& graphic);
  // Something that changes order or culling without joining or leaving happened (a mask, a canvas's sorting).
  static void MarkOrderChanged();

  // ---- Queries ----
  // The graphics whose nearest canvas is this one: drawn ones in depth order, then the undrawn ones.
  static const std::vector<Ref<Graphic>>& GetGraphicsForCanvas(const Canvas& canvas);
  // What a draw root (a root canvas, or one that overrides sorting) draws, in depth order.
  static const std::vector<Ref<Graphic>>& DrawListFor(const Canvas& drawRoot);
  // The canvases that draw lists of their own, in no particular order.
  static const std::vector<Ref<Canvas>>& DrawRoots();
  // Grows whenever the order is worked out again with a different result.
  static std::uint64_t OrderVersion();
  // The canvas whose list holds graphics under this one: itself when it is a root or overrides sorting.
  static Canvas& DrawRootOf(Canvas& canvas);

 private:
  struct State;
  static State& Current();
  static void Refresh(State& s);
  static void Collect(const VornEngine::Transform& node, const Canvas& drawRoot, const RectTransform& space,
                      std::vector<Ref<Graphic>>& list, int& depth);
};

}  // namespace VornEngine::UI
