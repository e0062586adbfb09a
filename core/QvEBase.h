#pragma once
// The component that implements the editor runtime. At most one instance is registered: IOC's "Instance" entry of
// IQvE. Init puts a fallback factory for IQvE into IOC, so the first resolve with nothing registered builds a whole
// editor (an object "QvE" with a UI canvas, a Scene window and a UI event system). Every state and operation below is
// virtual and every internal use goes through the virtual form, so a subclass's override takes effect everywhere.

#include <memory>
#include <vector>

#include "core/CursorHelper.h"
#include "core/DisabledInput.h"
#include "core/DragDrop.h"
#include "core/IQvE.h"
#include "core/InterfaceRef.h"
#include "core/RuntimeTools.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/LogType.h"
#include "platform/engine/Ref.h"
#include "platform/ui/VornEvent.h"

namespace VornEngine::UI {
class InputField;
class Vesk_InputField;
}  // namespace VornEngine::UI

namespace Arbelt::QvCommon {

class InputLow;
class RuntimeSelection;

class QvEBase : public VornEngine::ScriptBehaviour, public virtual IQvE {
 public:
  QvEBase();
  ~QvEBase() override;
  // A clone takes the configuration over; its services are its own, made by its creation step.
  QvEBase& operator=(const QvEBase& other);

  // ---- The registered instance ----
  // IOC's IQvE entry named "Instance"; setting null unregisters the current one.
  static IQvE* Instance();
  static void SetInstance(IQvE* value);
  // Logs the version (once) and registers RegisterQvE as the fallback factory of IQvE unless it is there.
  static void Init();
  // Builds an editor when there is no Instance; returns Instance.
  static IQvE* RegisterQvE();

  // ---- Configuration (set on the component before its creation step) ----
  QvCommon::CameraLayerSettings m_cameraLayerSettings;
  bool m_createHierarchyRoot = false;
  // False: the do-nothing undo.
  bool m_useBuiltinUndo = true;
  // The initial open state; the creation step applies it through the setter.
  bool m_isOpened = true;
  QvCommon::ComponentEditorSettings m_componentEditorSettings;
  VornEngine::UI::VornEvent<> IsOpenedEvent;
  VornEngine::UI::VornEvent<> IsClosedEvent;

  // ---- Events ----
  QvEEvent<>& BeforePlaymodeStateChange() override { return m_beforePlaymodeStateChange; }
  QvEEvent<>& PlaymodeStateChanging() override { return m_playmodeStateChanging; }
  QvEEvent<>& PlaymodeStateChanged() override { return m_playmodeStateChanged; }
  QvEEvent<RuntimeWindow*>& ActiveWindowChanging() override { return m_activeWindowChanging; }
  QvEEvent<RuntimeWindow*>& ActiveWindowChanged() override { return m_activeWindowChanged; }
  QvEEvent<RuntimeWindow*>& WindowRegistered() override { return m_windowRegistered; }
  QvEEvent<RuntimeWindow*>& WindowUnregistered() override { return m_windowUnregistered; }
  QvEEvent<>& IsBusyChanged() override { return m_isBusyChanged; }
  QvEEvent<>& IsOpenedChanged() override { return m_isOpenedChanged; }
  QvEEvent<>& IsDirtyChanged() override { return m_isDirtyChanged; }
  QvEEvent<const GameObjectArray&>& ObjectsRegistered() override { return m_objectsRegistered; }
  QvEEvent<const GameObjectArray&>& ObjectsDuplicated() override { return m_objectsDuplicated; }
  QvEEvent<const GameObjectArray&>& ObjectsDeleted() override { return m_objectsDeleted; }

  // ---- Windows ----
  RuntimeWindow* ActiveWindow() const override { return m_activeWindow.Get(); }
  RuntimeWindow* PointerOverWindow() const override { return m_pointerOverWindow.Get(); }
  const RuntimeWindowArray& Windows() const override { return m_windowsArray; }
  bool Contains(const RuntimeWindow* window) const override;
  int GetIndex(RuntimeWindowType windowType) const override;
  RuntimeWindow* GetWindow(RuntimeWindowType windowType) const override;
  void ActivateWindow(RuntimeWindowType windowType) override;
  void ActivateWindow(RuntimeWindow* window) override;
  void SetPointerOverWindow(RuntimeWindow* window) override;
  void RegisterWindow(RuntimeWindow* window) override;
  void UnregisterWindow(RuntimeWindow* window) override;

  // ---- Settings and services ----
  QvCommon::ComponentEditorSettings ComponentEditorSettings() const override { return m_componentEditorSettings; }
  QvCommon::CameraLayerSettings CameraLayerSettings() const override { return m_cameraLayerSettings; }
  IUIRaycaster* Raycaster() const override { return m_uiRaycaster.Get(); }
  VornEngine::UI::EventSystem* EventSystem() const override { return m_eventSystem.Get(); }
  bool IsVR() const override { return m_isVR; }
  IInput* Input() override { return m_activeInput; }
  ITouchInput* TouchInput() override { return m_activeTouchInput; }
  IRuntimeSelection* Selection() override;
  IRuntimeUndo* Undo() override { return m_undo.get(); }
  RuntimeTools* Tools() override { return m_tools.get(); }
  QvCommon::CursorHelper* CursorHelper() override { return m_cursorHelper.get(); }
  IRuntimeObjects* Object() override { return m_object.Get(); }
  IDragDrop* DragDrop() override { return m_dragDrop.get(); }

  // ---- States ----
  bool IsDirty() const override { return m_isDirty; }
  void SetIsDirty(bool value) override;
  bool IsOpened() const override { return m_isOpened; }
  void SetIsOpened(bool value) override;
  // Busy while the counter is above 0; every true adds one, every false takes one off.
  bool IsBusy() const override { return m_counter > 0; }
  void SetIsBusy(bool value) override;
  bool IsPlaymodeStateChanging() const override { return m_isPlayModeStateChanging; }
  bool IsPlaying() const override { return m_isPlaying; }
  void SetIsPlaying(bool value) override;
  bool IsApplicationPaused() const override { return m_isPaused; }
  VornEngine::Transform* Root() const override;
  bool IsInputFieldActive() const override;
  bool IsInputFieldFocused() const override;
  void UpdateCurrentInputField() override;

  // ---- Objects ----
  void RegisterCreatedObjects(const GameObjectArray& gameObjects, bool select) override;
  void Duplicate(const GameObjectArray& gameObjects) override;
  void Delete(const GameObjectArray& gameObjects) override;
  void Close() override;
  void AddGameObjectToHierarchy(VornEngine::SceneObject* gameObject, bool scaleStays) override;

  // ---- Routines ----
  VornEngine::RoutineHandle StartCoroutine(VornEngine::Routine routine) override;
  void StopCoroutine(const VornEngine::RoutineHandle& handle) override;

 protected:
  // The rest of the editor RegisterQvE builds around a fresh runtime object.
  virtual void BuildUp(VornEngine::SceneObject* editor);

  // ---- Engine steps ----
  void OnCreate() override;
  void OnFirstFrame() override;
  // A play-mode change still waiting for the end of the frame is announced at once: the routine stops here.
  void OnDisable() override;
  void OnDestroy() override;
  // Selects the UI control and activates the window under the pointer on a press, a scroll start or a key.
  void OnUpdate() override;
  void OnFocusChanged(bool focused) override;
  void OnPauseChanged(bool paused) override;
  void OnQuitting() override;

 private:
  void ApplyInputGate();
  void OnLogMessage(VornEngine::LogType type);
  VornEngine::Routine RaisePlaymodeStateChangedAtEndOfFrame();
  void RaisePlaymodeStateChanged();
  void RebuildWindowsArray();
  bool IsRegistered(const VornEngine::SceneObject* windowObject) const;
  // The registered window nearest above the hit object, the object itself first; null when none holds it.
  RuntimeWindow* WindowHolding(VornEngine::Transform& hit) const;

  // ---- Services ----
  InterfaceRef<IUIRaycaster> m_uiRaycaster;
  VornEngine::Ref<VornEngine::UI::EventSystem> m_eventSystem;
  DisabledInput m_disabledInput;
  std::unique_ptr<InputLow> m_inputLow;
  InterfaceRef<IInput> m_input;
  IInput* m_activeInput = &m_disabledInput;
  InterfaceRef<ITouchInput> m_touchInput;
  ITouchInput* m_activeTouchInput = &m_disabledInput;
  std::unique_ptr<RuntimeSelection> m_selection;
  std::unique_ptr<RuntimeTools> m_tools;
  std::unique_ptr<QvCommon::CursorHelper> m_cursorHelper;
  std::unique_ptr<IRuntimeUndo> m_undo;
  std::unique_ptr<QvCommon::DragDrop> m_dragDrop;
  InterfaceRef<IRuntimeObjects> m_object;

  // ---- Events ----
  QvEEvent<> m_beforePlaymodeStateChange;
  QvEEvent<> m_playmodeStateChanging;
  QvEEvent<> m_playmodeStateChanged;
  QvEEvent<RuntimeWindow*> m_activeWindowChanging;
  QvEEvent<RuntimeWindow*> m_activeWindowChanged;
  QvEEvent<RuntimeWindow*> m_windowRegistered;
  QvEEvent<RuntimeWindow*> m_windowUnregistered;
  QvEEvent<> m_isBusyChanged;
  QvEEvent<> m_isOpenedChanged;
  QvEEvent<> m_isDirtyChanged;
  QvEEvent<const GameObjectArray&> m_objectsRegistered;
  QvEEvent<const GameObjectArray&> m_objectsDuplicated;
  QvEEvent<const GameObjectArray&> m_objectsDeleted;

  // ---- Input fields ----
  VornEngine::Ref<VornEngine::SceneObject> m_currentSelectedGameObject;
  VornEngine::Ref<VornEngine::UI::Vesk_InputField> m_currentInputFieldVesk;
  VornEngine::Ref<VornEngine::UI::InputField> m_currentInputFieldUI;
  float m_zAxis = 0.0f;

  // ---- Windows ----
  // The registered windows by their object, in registration order; ids stay valid while an object is destroyed.
  struct WindowEntry {
    int objectId;
    VornEngine::Ref<RuntimeWindow> window;
  };
  std::vector<WindowEntry> m_windows;
  RuntimeWindowArray m_windowsArray;
  VornEngine::Ref<RuntimeWindow> m_activeWindow;
  VornEngine::Ref<RuntimeWindow> m_pointerOverWindow;

  // ---- States ----
  bool m_isVR = false;
  bool m_isDirty = false;
  int m_counter = 0;
  bool m_isPlayModeStateChanging = false;
  bool m_isPlaying = false;
  bool m_isPaused = false;
  // Set by the creation step of the instance that became Instance; a second instance stays inert.
  bool m_isInstance = false;
  bool m_isDestroying = false;
  VornEngine::ScopedConnection m_logConnection;
};

}  // namespace Arbelt::QvCommon
