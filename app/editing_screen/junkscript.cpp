/*
 * Packs a fixed set of sizes and shows the result as scaled copies of a template. The packer and
 * the placing loop share one list of rectangles, so each copy takes its size and its place from
 * the same entry.
 */
#include "app/editing_screen/junkscript.h"

#include <memory>
#include <utility>
#include <vector>

#include "mesh/RectPacker.h"
#include "platform/engine/Transform.h"

namespace Tavrin {

void junkscript::OnFirstFrame() {
  using Packer = Arbelt::PlykitIntegration::RectPacker;
  const std::pair<float, float> sizes[] = {{1.1f, 1}, {1.1f, 1}, {1.1f, 1}, {1.1f, 1}, {3.1f, 1},
                                           {2, 1.4f},  {2, 3.4f},  {4, 4.3f}};
  std::vector<std::shared_ptr<Packer::RectPackerRect>> rects;
  for (const auto& [w, h] : sizes) {
    auto rect = std::make_shared<Packer::RectPackerRect>();
    rect->W = w;
    rect->H = h;
    rects.push_back(std::move(rect));
  }
  const Packer packer(rects, Packer::SortBy::Height);
  if (!prefab) return;
  for (const auto& rect : rects) {
    VornEngine::SceneObject* copy = VornEngine::Object::Instantiate(prefab.Get(), Transform());
    copy->Transform()->SetLocalScale({rect->W, rect->H, 1});
    // A rectangle without a node still gets its scaled copy, left at the position it was
    // instantiated with.
    if (rect->Node) copy->Transform()->SetLocalPosition({rect->Node->X, rect->Node->Y, 0});
  }
}

}  // namespace Tavrin
