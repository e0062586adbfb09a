/*
 * Keeps the graphics registered under each canvas and works out their draw order on demand.
 * Registering, unregistering and marking only edit membership and raise a flag; the list and
 * version queries go through Refresh, which redoes the work when the flag is up or the frame has
 * changed. A refresh purges dead references, finds the draw roots, numbers the graphics by walking
 * each root's hierarchy, then sorts each canvas's members by those numbers. The lists handed out
 * are references into shared state, which the next refresh rewrites.
 */
#include "platform/ui/GraphicRegistry.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "platform/engine/Connection.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasBatcher.h"
#include "platform/ui/Clipping.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/MaskableGraphic.h"
#include "platform/ui/RectTransform.h"

namespace VornEngine::UI {
namespace {

struct CanvasEntry {
  Ref<Canvas> canvas;
  std::vector<Ref<Graphic>> members;  // registration order
  std::vector<Ref<Graphic>> ordered;  // depth order, undrawn last
};

}  // namespace

struct GraphicRegistry::State {
  ScopedConnection alive;  // empty once the engine that made the state is gone
  std::unordered_map<int, CanvasEntry> canvases;  // by instance id
  std::unordered_map<int, std::vector<Ref<Graphic>>> drawLists;  // by draw root instance id
  std::vector<Ref<Canvas>> drawRoots;
  bool changed = true;
  int orderedFrame = -1;
  std::uint64_t version = 0;
  std::vector<Ref<Graphic>> previousOrder;  // to tell a real change from the same result
};

GraphicRegistry::State& GraphicRegistry::Current() {
  static std::unique_ptr<State> state;
  if (!state || !state->alive.IsConnected()) {
    state = std::make_unique<State>();
    // The callback does nothing: the subscription is held so that its loss tells the next call to
    // build a fresh state.
    state->alive = Engine::Current().CanvasHook().Subscribe([] {});
  }
  return *state;
}

namespace {
const std::vector<Ref<Graphic>> kNone;
}  // namespace

// Visits the draw root's subtree depth first: nested canvases that override sorting draw lists of their own.
void GraphicRegistry::Collect(const VornEngine::Transform& node, const Canvas& drawRoot, const RectTransform& space,
             std::vector<Ref<Graphic>>& list, int& depth) {
  const VornEngine::SceneObject& object = *node.SceneObject();
  if (!object.ActiveInHierarchy()) return;
  // The draw root may itself override sorting, so it is exempt; without that check its own walk
  // would end here with an empty list.
  if (const Canvas* canvas = object.GetComponent<Canvas>();
      canvas && canvas != &drawRoot && canvas->Enabled() && canvas->OverrideSorting()) {
    return;
  }
  for (Graphic* graphic : object.GetComponents<Graphic>()) {
    if (!graphic->IsActive() || !graphic->m_registeredCanvas) continue;
    bool culled = false;
    if (auto* maskable = dynamic_cast<MaskableGraphic*>(graphic); maskable && maskable->Maskable()) {
      // Clip and graphic are compared in the draw root's space. With no clip, or no rectangle to
      // test, the graphic counts as visible.
      if (std::optional<Rect> clip = Clipping::ClipRectFor(object, space); clip && graphic->RectTransform()) {
        culled = !Clipping::Overlaps(Clipping::RectIn(*graphic->RectTransform(), space), *clip);
      }
      maskable->SetCulled(culled);
    }
    // A culled graphic takes no number, so a depth is also the index in the list: with the second
    // of three culled, the depths are 0, -1 and 1 and the list holds two.
    graphic->m_depth = culled ? -1 : depth++;
    if (!culled) list.emplace_back(graphic);
  }
  // Children come after their parent's own graphics, and later siblings after earlier ones. The
  // count is shared by reference, so the numbering runs on across the whole subtree.
  for (int i = 0; i < node.ChildCount(); ++i) Collect(*node.GetChild(i), drawRoot, space, list, depth);
}

void GraphicRegistry::Refresh(State& s) {
  if (!s.changed && s.orderedFrame == Time::FrameCount()) return;
  // Lowered before the work, so a change marked while the walk runs is kept for the next query.
  s.changed = false;
  s.orderedFrame = Time::FrameCount();

  // Forget canvases that are gone, and graphics that left.
  for (auto it = s.canvases.begin(); it != s.canvases.end();) {
    if (!it->second.canvas) {
      for (Ref<Graphic>& g : it->second.members) {
        if (Graphic* graphic = g.Get()) graphic->m_depth = -1;
      }
      it = s.canvases.erase(it);
    } else {
      auto& members = it->second.members;
      members.erase(std::remove(members.begin(), members.end(), nullptr), members.end());
      ++it;
    }
  }

  s.drawRoots.clear();
  for (auto& [id, entry] : s.canvases) {
    Canvas& root = GraphicRegistry::DrawRootOf(*entry.canvas.Get());
    if (std::find(s.drawRoots.begin(), s.drawRoots.end(), Ref<Canvas>(&root)) == s.drawRoots.end()) {
      s.drawRoots.emplace_back(&root);
    }
    // Members start as undrawn and only those the walk reaches get a number, so this reset must
    // finish before the first Collect.
    for (Ref<Graphic>& g : entry.members) g->m_depth = -1;
  }

  std::vector<Ref<Graphic>> all;
  for (auto& [id, list] : s.drawLists) list.clear();
  for (const Ref<Canvas>& root : s.drawRoots) {
    // A root without a rectangle gives no space to clip in: its list stays empty and its graphics
    // keep -1.
    auto* space = dynamic_cast<RectTransform*>(root->Transform());
    std::vector<Ref<Graphic>>& list = s.drawLists[root->InstanceId()];
    int depth = 0;
    if (space) Collect(*root->Transform(), *root.Get(), *space, list, depth);
    all.insert(all.end(), list.begin(), list.end());
  }

  for (auto& [id, entry] : s.canvases) {
    entry.ordered = entry.members;
    std::stable_sort(entry.ordered.begin(), entry.ordered.end(), [](const Ref<Graphic>& a, const Ref<Graphic>& b) {
      // Undrawn members compare as the largest number: depths 2, -1, 0 come out as 0, 2, -1. The
      // sort is stable, so several undrawn ones stay in registration order.
      const int da = a->Depth() < 0 ? INT32_MAX : a->Depth();
      const int db = b->Depth() < 0 ? INT32_MAX : b->Depth();
      return da < db;
    });
  }
  if (all != s.previousOrder) {
    s.previousOrder = std::move(all);
    ++s.version;
  }
}

void GraphicRegistry::RegisterGraphicForCanvas(Canvas& canvas, Graphic& graphic) {
  CanvasBatcher::Attach();
  State& s = Current();
  CanvasEntry& entry = s.canvases[canvas.InstanceId()];
  entry.canvas = &canvas;
  if (std::find(entry.members.begin(), entry.members.end(), Ref<Graphic>(&graphic)) == entry.members.end()) {
    entry.members.emplace_back(&graphic);
  }
  s.changed = true;
}

void GraphicRegistry::UnregisterGraphicForCanvas(Canvas& canvas, Graphic& graphic) {
  State& s = Current();
  auto it = s.canvases.find(canvas.InstanceId());
  if (it == s.canvases.end()) return;
  auto& members = it->second.members;
  members.erase(std::remove(members.begin(), members.end(), Ref<Graphic>(&graphic)), members.end());
  // An entry goes with its last member, so a canvas without graphics of its own adds no draw root
  // at the next refresh.
  if (members.empty()) s.canvases.erase(it);
  s.changed = true;
}

void GraphicRegistry::MarkOrderChanged() { Current().changed = true; }

const std::vector<Ref<Graphic>>& GraphicRegistry::GetGraphicsForCanvas(const Canvas& canvas) {
  State& s = Current();
  Refresh(s);
  auto it = s.canvases.find(canvas.InstanceId());
  return it == s.canvases.end() ? kNone : it->second.ordered;
}

const std::vector<Ref<Graphic>>& GraphicRegistry::DrawListFor(const Canvas& drawRoot) {
  State& s = Current();
  Refresh(s);
  auto it = s.drawLists.find(drawRoot.InstanceId());
  return it == s.drawLists.end() ? kNone : it->second;
}

const std::vector<Ref<Canvas>>& GraphicRegistry::DrawRoots() {
  State& s = Current();
  Refresh(s);
  return s.drawRoots;
}

std::uint64_t GraphicRegistry::OrderVersion() {
  State& s = Current();
  Refresh(s);
  return s.version;
}

Canvas& GraphicRegistry::DrawRootOf(Canvas& canvas) {
  Canvas* current = &canvas;
  while (!current->IsRootCanvas() && !current->OverrideSorting()) {
    // The search starts at the parent's object, so the canvas being left is not found again. For C
    // inside B inside root A, where only B overrides sorting, C climbs once and gives B.
    const VornEngine::Transform* parent = current->Transform()->Parent();
    Canvas* above = parent ? Canvas::FindFor(*parent->SceneObject()) : nullptr;
    if (!above) break;
    current = above;
  }
  return *current;
}

}  // namespace VornEngine::UI
