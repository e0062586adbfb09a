#pragma once
// Routes input to the UI: holds the selection, runs the current input module once a frame and casts pointer
// positions against every enabled ray caster. The first enabled event system is the current one; only it runs.

#include <vector>

#include "platform/engine/Ref.h"
#include "platform/ui/UIBehaviour.h"

namespace VornEngine::UI {

class BaseEventData;
class BaseInputModule;
class PointerEventData;
struct RaycastResult;

class EventSystem : public UIBehaviour {
 public:
  EventSystem() = default;
  // A clone takes the settings and the first selection, never the running state.
  EventSystem& operator=(const EventSystem& other);

  // ---- Current ----
  // Null when none is enabled.
  static EventSystem* Current();
  // Moves an enabled event system to the front; a disabled one or null changes nothing.
  static void SetCurrent(EventSystem* eventSystem);

  // ---- Selection ----
  VornEngine::SceneObject* SelectedObject() const { return m_selected.Get(); }
  // Deselects the old object and selects the new one (null: none); the same object does nothing. A call made while
  // a change is under way (from a select or deselect handler) is refused with a logged error.
  void SetSelectedObject(VornEngine::SceneObject* selected);
  void SetSelectedObject(VornEngine::SceneObject* selected, BaseEventData& pointer);
  bool AlreadySelecting() const { return m_selecting; }
  // Set in a saved scene: what is selected when the event system starts.
  VornEngine::SceneObject* FirstSelectedObject() const { return m_firstSelected.Get(); }
  void SetFirstSelectedObject(VornEngine::SceneObject* object) { m_firstSelected = object; }

  // ---- Settings ----
  bool SendNavigationEvents() const { return m_sendNavigationEvents; }
  void SetSendNavigationEvents(bool send) { m_sendNavigationEvents = send; }
  // Pixels a pointer must move after a press before a drag begins; negative is taken as 0.
  int PixelDragThreshold() const { return m_pixelDragThreshold; }
  void SetPixelDragThreshold(int pixels) { m_pixelDragThreshold = pixels < 0 ? 0 : pixels; }

  // ---- Modules ----
  BaseInputModule* CurrentInputModule() const { return m_currentInputModule.Get(); }
  // Finds the input modules on this object again; modules call it when they are enabled or disabled.
  void UpdateModules();

  // ---- Ray casts ----
  // Clears the list, then fills it with every enabled ray caster's hits under the pointer, topmost first.
  void RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& raycastResults);
  // Whether the pointer's last ray cast hit something; -1 (the left mouse button) when no id is given.
  bool IsPointerOverGameObject(int pointerId = -1) const;
  // The order RaycastAll sorts in: true when a is above b.
  static bool RaycastComparer(const RaycastResult& a, const RaycastResult& b);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  void TickModules();
  void ChangeEventModule(BaseInputModule* module);
  void DoSetSelectedObject(VornEngine::SceneObject* selected, BaseEventData& pointer);

  std::vector<Ref<BaseInputModule>> m_systemInputModules;
  Ref<BaseInputModule> m_currentInputModule;
  Ref<VornEngine::SceneObject> m_selected;
  Ref<VornEngine::SceneObject> m_firstSelected;
  bool m_sendNavigationEvents = true;
  int m_pixelDragThreshold = 10;
  bool m_selecting = false;
};

}  // namespace VornEngine::UI
