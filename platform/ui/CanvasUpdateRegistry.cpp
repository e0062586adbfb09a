/*
 * Collects rebuild requests between frames and works them off in one fixed sequence when the
 * engine raises its canvas hook. Elements and layout roots enter the queues through the Register
 * methods; PerformUpdate moves a queue into a local batch before running it, so new requests made
 * by a rebuild never disturb the list being walked. Everything lives in one State reached through
 * Current, including the two flags that mark which phase is running. Layout may take several
 * passes, graphics get exactly one, so a request for graphics is refused during that phase.
 */
#include "platform/ui/CanvasUpdateRegistry.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/engine/Connection.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace VornEngine::UI {
namespace {
// Layouts that keep marking each other are given this many passes in one update; the rest waits a frame.
constexpr int kMaxLayoutPasses = 8;

// One request for layout. Just one of the two references is set, and which one decides how
// RunLayoutPass handles the entry.
struct LayoutEntry {
  Ref<Component> element;   // an ICanvasElement component, or
  Ref<RectTransform> root;  // a layout root
  int depth = 0;
};

struct State {
  ScopedConnection hook;  // disconnected once the engine that raised it is gone
  std::vector<LayoutEntry> layoutQueue;
  // Instance ids of what waits in the queue beside it, so a repeated request is found without a
  // search. Queue and set must be changed together; an id left behind would block later requests.
  std::unordered_set<int> layoutQueued;
  std::vector<Ref<Component>> graphicQueue;
  std::unordered_set<int> graphicQueued;
  std::vector<Ref<Canvas>> canvases;
  std::vector<Ref<CanvasScaler>> scalers;
  Event<> clipping;
  bool rebuildingLayout = false;
  bool rebuildingGraphics = false;
  // Zero while no element's layout step runs.
  int runningElement = 0;  // instance id of the element whose rebuild is running
};

State& Current() {
  static std::unique_ptr<State> state;
  // A disconnected hook means the engine it belonged to is gone, so the whole state is replaced,
  // and queues, registered canvases and clipping listeners go with it. Do not hold a State
  // reference beyond the call that fetched it.
  if (!state || !state->hook.IsConnected()) {
    state = std::make_unique<State>();
    state->hook = Engine::Current().CanvasHook().Subscribe([] { CanvasUpdateRegistry::PerformUpdate(); });
  }
  return *state;
}

Component& AsComponent(ICanvasElement& element) {
  // A cross-cast: ICanvasElement is not itself a component, yet the queues need an instance id and
  // a weak reference, which the component provides.
  auto* component = dynamic_cast<Component*>(&element);
  if (!component) throw ArgumentException("A canvas element must be a component.", "element");
  return *component;
}

// Number of ancestors: 0 for an object at the top of the hierarchy, 2 for a grandchild.
int Depth(const Component& component) {
  int depth = 0;
  for (const VornEngine::Transform* t = component.Transform()->Parent(); t; t = t->Parent()) ++depth;
  return depth;
}

// Keeps one element's exception from stopping the rest of the update. It also lets PerformUpdate
// reach the lines that lower its phase flags; with a flag left raised, later updates would be
// turned away.
template <class Call>
void Guarded(Call call) {
  try {
    call();
  } catch (const std::exception& e) {
    Debug::LogException(e);
  }
}

template <class T>
void Forget(std::vector<Ref<T>>& list, T& item) {
  list.erase(std::remove(list.begin(), list.end(), Ref<T>(&item)), list.end());
}

template <class T>
void Keep(std::vector<Ref<T>>& list, T& item) {
  // Adding an item twice keeps one entry, so a single Forget is enough to remove it.
  if (std::find(list.begin(), list.end(), Ref<T>(&item)) == list.end()) list.emplace_back(&item);
}

// Returns whether the request stands, not whether it was added: a duplicate gives true because the
// earlier entry will serve it. Refusing the running element stops a layout that marks itself from
// using up every pass.
bool QueueLayout(State& s, LayoutEntry entry, int id) {
  if (id == s.runningElement) return false;
  if (!s.layoutQueued.insert(id).second) return true;
  s.layoutQueue.push_back(std::move(entry));
  return true;
}

void RunLayoutPass(State& s, std::vector<LayoutEntry> batch) {
  for (LayoutEntry& entry : batch) {
    if (Component* c = entry.element ? static_cast<Component*>(entry.element.Get()) : entry.root.Get()) {
      // Measured now rather than when queued, since objects may have been moved to another parent
      // in between. Destroyed entries keep depth 0 and are skipped below.
      entry.depth = Depth(*c);
    }
  }
  // Parents go before children, so a child is laid out against a size its parent has already
  // settled. Entries of equal depth keep the order they were queued in.
  std::stable_sort(batch.begin(), batch.end(), [](const LayoutEntry& a, const LayoutEntry& b) { return a.depth < b.depth; });
  // Steps form the outer loop: every entry finishes Prelayout before the first one starts Layout.
  // References are resolved again in each step because a rebuild may destroy an entry that comes
  // later.
  for (CanvasUpdate step : {CanvasUpdate::Prelayout, CanvasUpdate::Layout, CanvasUpdate::PostLayout}) {
    for (const LayoutEntry& entry : batch) {
      if (Component* c = entry.element.Get()) {
        s.runningElement = c->InstanceId();
        Guarded([&] { dynamic_cast<ICanvasElement&>(*c).Rebuild(step); });
      } else if (RectTransform* root = entry.root.Get(); root && step == CanvasUpdate::Layout) {
        Guarded([&] { LayoutRebuilder::Rebuild(*root); });
      }
      s.runningElement = 0;
    }
  }
  for (const LayoutEntry& entry : batch) {
    // Runs with no running element set, so an element may queue itself again from here and gets
    // another pass.
    if (Component* c = entry.element.Get()) Guarded([&] { dynamic_cast<ICanvasElement&>(*c).LayoutComplete(); });
  }
}
}  // namespace

// ---- Queues ----

void CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(ICanvasElement& element) {
  TryRegisterCanvasElementForLayoutRebuild(element);
}

bool CanvasUpdateRegistry::TryRegisterCanvasElementForLayoutRebuild(ICanvasElement& element) {
  Component& component = AsComponent(element);
  return QueueLayout(Current(), {.element = Ref<Component>(&component)}, component.InstanceId());
}

void CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(ICanvasElement& element) {
  if (!TryRegisterCanvasElementForGraphicRebuild(element)) {
    Debug::LogError("'" + AsComponent(element).Name() +
                    "' asked for a graphic rebuild while graphics are being rebuilt; it was not queued.");
  }
}

bool CanvasUpdateRegistry::TryRegisterCanvasElementForGraphicRebuild(ICanvasElement& element) {
  Component& component = AsComponent(element);
  State& s = Current();
  // The batch has already been taken by then and graphics have no second pass. Outside that phase
  // a repeated request counts as accepted.
  if (s.rebuildingGraphics) return false;
  if (s.graphicQueued.insert(component.InstanceId()).second) s.graphicQueue.emplace_back(&component);
  return true;
}

void CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(ICanvasElement& element) {
  Component& component = AsComponent(element);
  State& s = Current();
  int id = component.InstanceId();
  // The set tells whether anything is waiting, so the queue is searched only when there is
  // something to remove.
  if (s.layoutQueued.erase(id) > 0) {
    std::erase_if(s.layoutQueue, [&](const LayoutEntry& e) { return e.element.InstanceId() == id; });
  }
  if (s.graphicQueued.erase(id) > 0) {
    std::erase_if(s.graphicQueue, [&](const Ref<Component>& e) { return e.InstanceId() == id; });
  }
}

bool CanvasUpdateRegistry::RegisterLayoutRoot(RectTransform& root) {
  return QueueLayout(Current(), {.root = Ref<RectTransform>(&root)}, root.InstanceId());
}

// ---- State ----

bool CanvasUpdateRegistry::IsRebuildingLayout() { return Current().rebuildingLayout; }
bool CanvasUpdateRegistry::IsRebuildingGraphics() { return Current().rebuildingGraphics; }

// ---- Update ----

void CanvasUpdateRegistry::PerformUpdate() {
  State& s = Current();
  // A rebuild that forces a canvas update lands here. Running it nested would take the queues away
  // from the update in progress.
  if (s.rebuildingLayout || s.rebuildingGraphics) {
    Debug::LogWarning("The canvases were asked to update during their own update; the request was ignored.");
    return;
  }
  // Walks a copy, because code run by a scaler may enable or disable others and so change the
  // registered list.
  for (const Ref<CanvasScaler>& scaler : std::vector<Ref<CanvasScaler>>(s.scalers)) {
    if (CanvasScaler* sc = scaler.Get(); sc && sc->IsActiveAndEnabled()) Guarded([&] { sc->UpdateScale(); });
  }
  std::vector<Canvas*> roots;
  for (const Ref<Canvas>& canvas : std::vector<Ref<Canvas>>(s.canvases)) {
    if (Canvas* c = canvas.Get(); c && c->IsActiveAndEnabled() && c->IsRootCanvas()) {
      // Placement comes after the scalers so that it works with this frame's scale factor.
      Guarded([&] { c->UpdateRootPlacement(); });
      if (c->CoversScreen()) roots.push_back(c);
    }
  }
  // Screen canvases draw by layer, order, then place in the hierarchy: the path of sibling indexes from the root.
  auto path = [](const Canvas* c) {
    std::vector<int> indexes;
    for (const VornEngine::Transform* t = c->Transform(); t; t = t->Parent()) indexes.push_back(t->GetSiblingIndex());
    std::reverse(indexes.begin(), indexes.end());
    return indexes;
  };
  std::stable_sort(roots.begin(), roots.end(), [&](const Canvas* a, const Canvas* b) {
    if (a->SortingLayerValue() != b->SortingLayerValue()) return a->SortingLayerValue() < b->SortingLayerValue();
    if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
    // Paths compare number by number from the root: {0, 2} sorts before its child {0, 2, 1}, and
    // both before {0, 3}.
    return path(a) < path(b);
  });
  for (std::size_t i = 0; i < roots.size(); ++i) roots[i]->m_renderOrder = static_cast<int>(i);

  s.rebuildingLayout = true;
  for (int pass = 0; pass < kMaxLayoutPasses && !s.layoutQueue.empty(); ++pass) {
    std::vector<LayoutEntry> batch = std::move(s.layoutQueue);
    s.layoutQueue.clear();
    // Emptied before the pass runs, so an element of this batch can be queued again by another
    // one's layout and run in the next pass.
    s.layoutQueued.clear();
    RunLayoutPass(s, std::move(batch));
  }
  s.rebuildingLayout = false;

  // Neither phase flag is up here. Graphics queued by a listener still run in this update, since
  // that queue is taken afterwards; layouts queued here wait for the next one.
  Guarded([&] { s.clipping.Raise(); });

  s.rebuildingGraphics = true;
  std::vector<Ref<Component>> graphics = std::move(s.graphicQueue);
  s.graphicQueue.clear();
  s.graphicQueued.clear();
  for (CanvasUpdate step : {CanvasUpdate::PreRender, CanvasUpdate::LatePreRender}) {
    for (const Ref<Component>& element : graphics) {
      if (Component* c = element.Get()) Guarded([&] { dynamic_cast<ICanvasElement&>(*c).Rebuild(step); });
    }
  }
  // The flag is still raised during these calls, so asking for another graphic rebuild from
  // GraphicUpdateComplete is refused as well.
  for (const Ref<Component>& element : graphics) {
    if (Component* c = element.Get()) Guarded([&] { dynamic_cast<ICanvasElement&>(*c).GraphicUpdateComplete(); });
  }
  s.rebuildingGraphics = false;
}

// The event is part of the state, so subscriptions end with the engine and must be made again
// under a new one.
Event<>& CanvasUpdateRegistry::ClippingStep() { return Current().clipping; }

// ---- Canvases ----

void CanvasUpdateRegistry::AddCanvas(Canvas& canvas) { Keep(Current().canvases, canvas); }
void CanvasUpdateRegistry::RemoveCanvas(Canvas& canvas) { Forget(Current().canvases, canvas); }
void CanvasUpdateRegistry::AddScaler(CanvasScaler& scaler) { Keep(Current().scalers, scaler); }
void CanvasUpdateRegistry::RemoveScaler(CanvasScaler& scaler) { Forget(Current().scalers, scaler); }

}  // namespace VornEngine::UI
