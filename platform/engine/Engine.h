#pragma once
// The engine: owns every object, the scenes, the frame loop and the per-engine services. One engine runs at a time;
// it is reached through Engine::Current(). Tearing it down leaves no state behind, so a second engine in the same
// process starts exactly like the first.

#include <memory>
#include <vector>

#include "platform/engine/EngineOptions.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"

namespace VornEngine {

class ApplicationHost;
class Dispatcher;
class FrameClock;
class ObjectWorld;
class ResourceCache;
class RoutineScheduler;
class SceneRegistry;
class ThreadPool;

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The running engine; InvalidOperationException when there is none. TryCurrent may be called from any thread.
  static Engine& Current();
  static Engine* TryCurrent() noexcept;

  // ---- Frames ----
  // Runs exactly one frame of dt seconds (finite, >= 0, else ArgumentException), in this order:
  //  1 time, window and application events, input hook   2 first-frame steps of components waiting since an
  //  earlier frame   3 fixed steps (each: components, then the fixed-step hook)   4 dispatcher queue   5 first-frame steps of components made in 3 and 4
  //  6 per-frame steps   7 routines   8 late steps   9 canvas hook, then render hook   10 end-of-frame waits
  //  11 deferred destructions until none remain   12 a requested scene load.
  void Tick(float dt);
  // Drives frames from the real clock at the target frame rate until the application quits. Returns the exit code.
  int Run();
  bool InFrame() const { return m_inFrame; }
  // The application quit and its last frame ended; Run returns.
  bool HasQuit() const { return m_quitFinished; }
  const EngineOptions& Options() const { return m_options; }

  // ---- Hooks for the platform layers ----
  Event<>& InputHook() { return m_inputHook; }    // phase 1, after application events
  // Phase 9: canvases settle their layout and meshes before anything is drawn, so every camera sees one state.
  Event<>& CanvasHook() { return m_canvasHook; }
  // Phase 3: raised after each fixed step's components, so a simulation takes the forces they added in that step.
  Event<>& FixedStepHook() { return m_fixedStepHook; }
  Event<>& RenderHook() { return m_renderHook; }

  // ---- Services ----
  FrameClock& Clock() { return *m_clock; }
  ObjectWorld& World() { return *m_world; }
  SceneRegistry& Scenes() { return *m_scenes; }
  Dispatcher& GetDispatcher() { return *m_dispatcher; }
  RoutineScheduler& Routines() { return *m_routines; }
  ThreadPool& Pool() { return *m_pool; }
  ApplicationHost& App() { return *m_app; }
  ResourceCache& Resources() { return *m_resources; }

 private:
  void Shutdown();

  EngineOptions m_options;
  bool m_inFrame = false;
  bool m_quitFinished = false;
  Event<> m_inputHook;
  Event<> m_canvasHook;
  Event<> m_fixedStepHook;
  Event<> m_renderHook;
  std::unique_ptr<FrameClock> m_clock;
  std::unique_ptr<Dispatcher> m_dispatcher;
  std::unique_ptr<ThreadPool> m_pool;
  std::unique_ptr<RoutineScheduler> m_routines;
  std::unique_ptr<ApplicationHost> m_app;
  std::unique_ptr<ResourceCache> m_resources;
  std::unique_ptr<ObjectWorld> m_world;
  std::unique_ptr<SceneRegistry> m_scenes;
  std::vector<ScopedConnection> m_appHooks;  // application events to component hooks
};

}  // namespace VornEngine
