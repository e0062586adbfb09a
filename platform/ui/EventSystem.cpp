/*
 * Runs one frame of UI input through a list of enabled event systems shared by the process, of
 * which only the front one does any work. Each frame it updates the modules found on its own
 * object, settles which of them is current and lets that one process input. Ray casts gather hits
 * from the registered ray casters and sort them with one comparer, topmost first. Selection
 * changes pass through a single guarded path, so handlers can't nest one change inside another.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/ScopedFlag.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/BaseInputModule.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/RaycastResult.h"
#include "platform/ui/RaycasterManager.h"

namespace VornEngine::UI {
namespace {
// Enabled event systems in the order they were enabled; the first is current. Each leaves at disable.
std::vector<Ref<EventSystem>>& Systems() {
  // The list outlives the scenes, so entries whose event system was destroyed are swept out on
  // every access; callers can then take the front entry without testing it.
  static std::vector<Ref<EventSystem>> systems;
  systems.erase(std::remove_if(systems.begin(), systems.end(), [](const Ref<EventSystem>& s) { return !s; }),
                systems.end());
  return systems;
}

}  // namespace

// The selection, the module list, the current module and the selecting flag are left as they are
// in the target, since they refer to running state of one particular object.
EventSystem& EventSystem::operator=(const EventSystem& other) {
  UIBehaviour::operator=(other);
  m_firstSelected = other.m_firstSelected;
  m_sendNavigationEvents = other.m_sendNavigationEvents;
  m_pixelDragThreshold = other.m_pixelDragThreshold;
  return *this;
}

// ---- Current ----

EventSystem* EventSystem::Current() {
  auto& systems = Systems();
  return systems.empty() ? nullptr : systems.front().Get();
}

void EventSystem::SetCurrent(EventSystem* eventSystem) {
  auto& systems = Systems();
  auto it = std::find(systems.begin(), systems.end(), Ref<EventSystem>(eventSystem));
  if (!eventSystem || it == systems.end()) return;
  // Moves the one entry to the front and keeps the others in order: [A, B, C] with C chosen
  // becomes [C, A, B], so A is next in line when C is disabled.
  std::rotate(systems.begin(), it, it + 1);
}

void EventSystem::OnEnable() {
  auto& systems = Systems();
  if (std::find(systems.begin(), systems.end(), Ref<EventSystem>(this)) == systems.end()) systems.emplace_back(this);
  UpdateModules();
}

void EventSystem::OnDisable() {
  // The module is told before this system leaves the list, so its hook still runs with the system
  // registered.
  if (BaseInputModule* module = m_currentInputModule.Get()) module->DeactivateModule();
  m_currentInputModule = nullptr;
  auto& systems = Systems();
  systems.erase(std::remove(systems.begin(), systems.end(), Ref<EventSystem>(this)), systems.end());
}

// ---- Selection ----

void EventSystem::SetSelectedObject(VornEngine::SceneObject* selected) {
  BaseEventData data(this);
  SetSelectedObject(selected, data);
}

void EventSystem::SetSelectedObject(VornEngine::SceneObject* selected, BaseEventData& pointer) {
  // A select or deselect handler that calls back in here ends at this test; the change already
  // under way goes on unaffected.
  if (m_selecting) {
    Debug::LogError("Attempting to select " + (selected ? selected->Name() : std::string("nothing")) +
                    " while already selecting an object.");
    return;
  }
  VornEngine::ScopedFlag guard(m_selecting);
  DoSetSelectedObject(selected, pointer);
}

void EventSystem::DoSetSelectedObject(VornEngine::SceneObject* selected, BaseEventData& pointer) {
  if (m_selected == selected) return;
  // During OnDeselect the selection still reads as the old object, during OnSelect as the new one.
  // Both get the same event data, and a null on either side is skipped by Execute.
  ExecuteEvents::Execute(m_selected.Get(), pointer, &IDeselectHandler::OnDeselect);
  m_selected = selected;
  ExecuteEvents::Execute(m_selected.Get(), pointer, &ISelectHandler::OnSelect);
}

// ---- Modules ----

void EventSystem::UpdateModules() {
  // Rebuilt from scratch in component order, which is also the order of preference in OnUpdate. No
  // replacement is picked here when the current module drops out; the next OnUpdate does that.
  m_systemInputModules.clear();
  for (BaseInputModule* module : SceneObject()->GetComponents<BaseInputModule>())
    if (module->IsActive()) m_systemInputModules.emplace_back(module);
  // A module that left (disabled, destroyed) stops being current.
  if (BaseInputModule* current = m_currentInputModule.Get();
      !current || std::find(m_systemInputModules.begin(), m_systemInputModules.end(),
                            m_currentInputModule) == m_systemInputModules.end()) {
    if (current) current->DeactivateModule();
    m_currentInputModule = nullptr;
  }
}

// The old module is deactivated before the new one is activated, and the member is assigned last,
// so CurrentInputModule still returns the old module inside both hooks.
void EventSystem::ChangeEventModule(BaseInputModule* module) {
  if (m_currentInputModule == module) return;
  if (BaseInputModule* old = m_currentInputModule.Get()) old->DeactivateModule();
  if (module) module->ActivateModule();
  m_currentInputModule = module;
}

// Updates every listed module, not just the current one, before OnUpdate asks them whether they
// want to take over.
void EventSystem::TickModules() {
  // Copied: a module's hooks may enable or disable modules, which rebuilds the list.
  const std::vector<Ref<BaseInputModule>> modules = m_systemInputModules;
  for (const Ref<BaseInputModule>& module : modules)
    if (module) module->UpdateModule();
}

// A module that becomes current runs in the same frame, so the input that woke it is not lost.
void EventSystem::OnUpdate() {
  if (Current() != this) return;
  TickModules();
  BaseInputModule* chosen = nullptr;
  // The first supported module that asks for control wins, even over a current one that is content
  // to go on. With [A, B] and B current, A takes over as soon as it asks; if neither asks, B
  // stays.
  for (const Ref<BaseInputModule>& module : m_systemInputModules) {
    if (module && module->IsModuleSupported() && module->ShouldActivateModule()) {
      chosen = module.Get();
      break;
    }
  }
  // Only when nothing is current and nobody asked does the first supported module get the role by
  // default.
  if (!chosen && !m_currentInputModule) {
    for (const Ref<BaseInputModule>& module : m_systemInputModules) {
      if (module && module->IsModuleSupported()) {
        chosen = module.Get();
        break;
      }
    }
  }
  if (chosen) ChangeEventModule(chosen);
  if (BaseInputModule* current = m_currentInputModule.Get()) current->Process();
}

// ---- Ray casts ----

void EventSystem::RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& raycastResults) {
  raycastResults.clear();
  const std::vector<Ref<BaseRaycaster>>& raycasters = RaycasterManager::GetRaycasters();
  // By index: a ray caster may enable another while casting.
  for (std::size_t i = 0; i < raycasters.size(); ++i) {
    BaseRaycaster* raycaster = raycasters[i].Get();
    if (raycaster && raycaster->IsActive()) raycaster->Raycast(eventData, raycastResults);
  }
  // Stable, and safe with a ranking that is not a strict order across cameras and overlays.
  std::stable_sort(raycastResults.begin(), raycastResults.end(), &EventSystem::RaycastComparer);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  BaseInputModule* module = m_currentInputModule.Get();
  return module && module->IsPointerOverGameObject(pointerId);
}

// Camera depth and the two priorities rank whole ray casters, so they count only between hits of
// different ones; the depth step is skipped when either has no camera. Then the first differing
// key decides: two hits on layer 0 with orders 30000 and 29999 are settled by order, whatever
// their depth. Distance and index are reversed: nearer and earlier come first.
bool EventSystem::RaycastComparer(const RaycastResult& a, const RaycastResult& b) {
  BaseRaycaster* moduleA = a.module.Get();
  BaseRaycaster* moduleB = b.module.Get();
  if (moduleA != moduleB && moduleA && moduleB) {
    const Camera* cameraA = moduleA->EventCamera();
    const Camera* cameraB = moduleB->EventCamera();
    if (cameraA && cameraB && cameraA->Depth() != cameraB->Depth()) return cameraA->Depth() > cameraB->Depth();
    if (moduleA->SortOrderPriority() != moduleB->SortOrderPriority())
      return moduleA->SortOrderPriority() > moduleB->SortOrderPriority();
    if (moduleA->RenderOrderPriority() != moduleB->RenderOrderPriority())
      return moduleA->RenderOrderPriority() > moduleB->RenderOrderPriority();
  }
  if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  if (a.depth != b.depth) return a.depth > b.depth;
  if (a.distance != b.distance) return a.distance < b.distance;
  return a.index < b.index;
}

}  // namespace VornEngine::UI
