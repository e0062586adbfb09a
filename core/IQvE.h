#pragma once
// The editor runtime service: the one object every editor component reaches first. It hands out the editor's input,
// selection, undo, tools, cursor owner, object registry and drag and drop; keeps the registry of editor windows;
// holds the editor-wide open, dirty, busy and playing states; and registers, duplicates and deletes objects, each as
// one undo group.

#include <vector>

#include "core/CameraLayerSettings.h"
#include "core/ComponentEditorSettings.h"
#include "core/QvEEvent.h"
#include "core/RuntimeWindowType.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace VornEngine {
class SceneObject;
class Transform;
namespace UI {
class EventSystem;
}
}  // namespace VornEngine

namespace Arbelt::QvCommon {

class CursorHelper;
class IDragDrop;
class IInput;
class IRuntimeObjects;
class IRuntimeSelection;
class IRuntimeUndo;
class ITouchInput;
class IUIRaycaster;
class RuntimeTools;
class RuntimeWindow;

// Passed into the calls and events of the object operations; never kept.
using GameObjectArray = std::vector<VornEngine::SceneObject*>;
using RuntimeWindowArray = std::vector<VornEngine::Ref<RuntimeWindow>>;

class IQvE {
 public:
  virtual ~IQvE() = default;

  // ---- Events ----
  virtual QvEEvent<>& BeforePlaymodeStateChange() = 0;
  virtual QvEEvent<>& PlaymodeStateChanging() = 0;
  virtual QvEEvent<>& PlaymodeStateChanged() = 0;
  // The window about to become active.
  virtual QvEEvent<RuntimeWindow*>& ActiveWindowChanging() = 0;
  // The window that was active before.
  virtual QvEEvent<RuntimeWindow*>& ActiveWindowChanged() = 0;
  virtual QvEEvent<RuntimeWindow*>& WindowRegistered() = 0;
  virtual QvEEvent<RuntimeWindow*>& WindowUnregistered() = 0;
  virtual QvEEvent<>& IsBusyChanged() = 0;
  virtual QvEEvent<>& IsOpenedChanged() = 0;
  virtual QvEEvent<>& IsDirtyChanged() = 0;
  virtual QvEEvent<const GameObjectArray&>& ObjectsRegistered() = 0;
  virtual QvEEvent<const GameObjectArray&>& ObjectsDuplicated() = 0;
  virtual QvEEvent<const GameObjectArray&>& ObjectsDeleted() = 0;

  // ---- Settings and services ----
  virtual QvCommon::ComponentEditorSettings ComponentEditorSettings() const = 0;
  virtual QvCommon::CameraLayerSettings CameraLayerSettings() const = 0;
  virtual IUIRaycaster* Raycaster() const = 0;
  virtual VornEngine::UI::EventSystem* EventSystem() const = 0;
  virtual bool IsVR() const = 0;
  // The input handed out: the real one while open and not busy, else the silent one.
  virtual IInput* Input() = 0;
  virtual ITouchInput* TouchInput() = 0;
  virtual IRuntimeSelection* Selection() = 0;
  virtual IRuntimeUndo* Undo() = 0;
  virtual RuntimeTools* Tools() = 0;
  virtual QvCommon::CursorHelper* CursorHelper() = 0;
  virtual IRuntimeObjects* Object() = 0;
  virtual IDragDrop* DragDrop() = 0;

  // ---- States ----
  virtual bool IsDirty() const = 0;
  virtual void SetIsDirty(bool value) = 0;
  virtual bool IsOpened() const = 0;
  virtual void SetIsOpened(bool value) = 0;
  virtual bool IsBusy() const = 0;
  virtual void SetIsBusy(bool value) = 0;
  virtual bool IsPlaymodeStateChanging() const = 0;
  virtual bool IsPlaying() const = 0;
  virtual void SetIsPlaying(bool value) = 0;
  virtual bool IsApplicationPaused() const = 0;
  virtual VornEngine::Transform* Root() const = 0;
  virtual bool IsInputFieldActive() const = 0;
  virtual bool IsInputFieldFocused() const = 0;
  virtual void UpdateCurrentInputField() = 0;

  // ---- Windows ----
  virtual RuntimeWindow* ActiveWindow() const = 0;
  virtual RuntimeWindow* PointerOverWindow() const = 0;
  // In registration order; rebuilt on every change.
  virtual const RuntimeWindowArray& Windows() const = 0;
  virtual bool Contains(const RuntimeWindow* window) const = 0;
  // The lowest index not taken by a registered window of the type.
  virtual int GetIndex(RuntimeWindowType windowType) const = 0;
  virtual RuntimeWindow* GetWindow(RuntimeWindowType windowType) const = 0;
  virtual void ActivateWindow(RuntimeWindowType windowType) = 0;
  virtual void ActivateWindow(RuntimeWindow* window) = 0;
  virtual void SetPointerOverWindow(RuntimeWindow* window) = 0;
  virtual void RegisterWindow(RuntimeWindow* window) = 0;
  virtual void UnregisterWindow(RuntimeWindow* window) = 0;

  // ---- Objects ----
  virtual void RegisterCreatedObjects(const GameObjectArray& gameObjects, bool select) = 0;
  virtual void Duplicate(const GameObjectArray& gameObjects) = 0;
  virtual void Delete(const GameObjectArray& gameObjects) = 0;
  // Closes the editor, then destroys the runtime's object.
  virtual void Close() = 0;
  virtual void AddGameObjectToHierarchy(VornEngine::SceneObject* gameObject, bool scaleStays) = 0;

  // ---- Routines hosted by the runtime's object ----
  virtual VornEngine::RoutineHandle StartCoroutine(VornEngine::Routine routine) = 0;
  virtual void StopCoroutine(const VornEngine::RoutineHandle& handle) = 0;
};

}  // namespace Arbelt::QvCommon
