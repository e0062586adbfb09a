/*
 * Implements the whole editor interface with fixed answers, so a service can be built and run
 * without a real editor. Queries return null, false, zero or empty values, commands do nothing,
 * and the event accessors hand out real events that nothing here raises. Events of the same
 * argument type share one object, so a test that raises or tells apart particular events has to
 * override their accessors.
 */
#pragma once
// A runtime for tests of services that need an IQvE but none of its behaviour: every member answers empty, and a
// test overrides only what its service asks for.

#include "core/IQvE.h"

namespace Arbelt::QvCommon {

class StubEditor : public IQvE {
 public:
  // This event also stands behind the busy, opened and dirty notifications. A handler subscribed
  // through one accessor would be called for an event raised through any of the others.
  QvEEvent<>& BeforePlaymodeStateChange() override { return m_event; }
  QvEEvent<>& PlaymodeStateChanging() override { return m_event; }
  QvEEvent<>& PlaymodeStateChanged() override { return m_event; }
  // The four window events share one object as well, so changing, changed, registered and
  // unregistered cannot be told apart by a subscriber.
  QvEEvent<RuntimeWindow*>& ActiveWindowChanging() override { return m_windowEvent; }
  QvEEvent<RuntimeWindow*>& ActiveWindowChanged() override { return m_windowEvent; }
  QvEEvent<RuntimeWindow*>& WindowRegistered() override { return m_windowEvent; }
  QvEEvent<RuntimeWindow*>& WindowUnregistered() override { return m_windowEvent; }
  QvEEvent<>& IsBusyChanged() override { return m_event; }
  QvEEvent<>& IsOpenedChanged() override { return m_event; }
  QvEEvent<>& IsDirtyChanged() override { return m_event; }
  QvEEvent<const GameObjectArray&>& ObjectsRegistered() override { return m_objectsEvent; }
  QvEEvent<const GameObjectArray&>& ObjectsDuplicated() override { return m_objectsEvent; }
  QvEEvent<const GameObjectArray&>& ObjectsDeleted() override { return m_objectsEvent; }

  // Inside the class the method's name hides the type of the same name, so the return type has to
  // be written with its namespace. The same holds for the camera settings and the cursor helper.
  QvCommon::ComponentEditorSettings ComponentEditorSettings() const override { return {}; }
  QvCommon::CameraLayerSettings CameraLayerSettings() const override { return {}; }
  IUIRaycaster* Raycaster() const override { return nullptr; }
  VornEngine::UI::EventSystem* EventSystem() const override { return nullptr; }
  bool IsVR() const override { return false; }
  // The service accessors from here on return null. A service that uses one of them without
  // checking needs a test that overrides it.
  IInput* Input() override { return nullptr; }
  ITouchInput* TouchInput() override { return nullptr; }
  IRuntimeSelection* Selection() override { return nullptr; }
  IRuntimeUndo* Undo() override { return nullptr; }
  RuntimeTools* Tools() override { return nullptr; }
  QvCommon::CursorHelper* CursorHelper() override { return nullptr; }
  IRuntimeObjects* Object() override { return nullptr; }
  IDragDrop* DragDrop() override { return nullptr; }

  bool IsDirty() const override { return false; }
  // The setters drop their value, so IsDirty still answers false after SetIsDirty(true). A test
  // that relies on the state must override both the setter and the getter.
  void SetIsDirty(bool) override {}
  // The one flag that answers true, so a service that first asks whether the editor is open goes
  // on with its work.
  bool IsOpened() const override { return true; }
  void SetIsOpened(bool) override {}
  bool IsBusy() const override { return false; }
  void SetIsBusy(bool) override {}
  bool IsPlaymodeStateChanging() const override { return false; }
  bool IsPlaying() const override { return false; }
  void SetIsPlaying(bool) override {}
  bool IsApplicationPaused() const override { return false; }
  VornEngine::Transform* Root() const override { return nullptr; }
  bool IsInputFieldActive() const override { return false; }
  bool IsInputFieldFocused() const override { return false; }
  void UpdateCurrentInputField() override {}

  RuntimeWindow* ActiveWindow() const override { return nullptr; }
  RuntimeWindow* PointerOverWindow() const override { return nullptr; }
  // Returns a reference, so the array has to live in the stub and not be built on each call.
  // RegisterWindow does not add to it.
  const RuntimeWindowArray& Windows() const override { return m_windows; }
  bool Contains(const RuntimeWindow*) const override { return false; }
  // Zero here is just a filler: GetWindow still returns null and Contains false for the same
  // window.
  int GetIndex(RuntimeWindowType) const override { return 0; }
  RuntimeWindow* GetWindow(RuntimeWindowType) const override { return nullptr; }
  void ActivateWindow(RuntimeWindowType) override {}
  void ActivateWindow(RuntimeWindow*) override {}
  void SetPointerOverWindow(RuntimeWindow*) override {}
  void RegisterWindow(RuntimeWindow*) override {}
  void UnregisterWindow(RuntimeWindow*) override {}

  // Nothing is recorded and no objects event is raised, so a service waiting for ObjectsRegistered
  // after this call hears nothing.
  void RegisterCreatedObjects(const GameObjectArray&, bool) override {}
  void Duplicate(const GameObjectArray&) override {}
  void Delete(const GameObjectArray&) override {}
  void Close() override {}
  void AddGameObjectToHierarchy(VornEngine::SceneObject*, bool) override {}

  // The routine is not stored or resumed here and is dropped on return, with an empty handle as
  // the answer. A service whose work happens in a coroutine needs an override that runs it.
  VornEngine::RoutineHandle StartCoroutine(VornEngine::Routine) override { return {}; }
  void StopCoroutine(const VornEngine::RoutineHandle&) override {}

 private:
  // Held per stub, so subscriptions made in one test do not reach a stub created in another.
  QvEEvent<> m_event;
  QvEEvent<RuntimeWindow*> m_windowEvent;
  QvEEvent<const GameObjectArray&> m_objectsEvent;
  RuntimeWindowArray m_windows;
};

}  // namespace Arbelt::QvCommon
