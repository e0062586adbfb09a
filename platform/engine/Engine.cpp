/*
 * Keeps at most one engine alive in the process, drives its frames and takes it down. The
 * constructor claims a global slot, then builds the services and wires application events to the
 * world. Run measures real time and hands it to Tick, which passes control through the services in
 * a fixed order; a finished quit at the end of a tick ends Run's loop. The destructor shuts the
 * services down and gives the slot back last.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "platform/engine/Application.h"
#include "platform/engine/ApplicationHost.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Dispatcher.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/FrameClock.h"
#include "platform/engine/FreedBlocks.h"
#include "platform/engine/ObjectWorld.h"
#include "platform/engine/ResourceCache.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/ScopedFlag.h"
#include "platform/engine/ThreadPool.h"

namespace VornEngine {
namespace {

std::atomic<Engine*> g_current{nullptr};

// Platform hooks run inside the frame; one that throws is logged and the others and the frame go on.
void RaiseGuarded(Event<>& hook) {
  hook.RaiseCatching([](std::exception_ptr error) { Debug::LogException(error); });
}

}  // namespace

Engine::Engine(EngineOptions options) : m_options(std::move(options)) {
  Engine* expected = nullptr;
  // Claimed atomically, so of two engines constructed at once only one wins. The loser throws
  // before the try block and so leaves the winner's slot alone.
  if (!g_current.compare_exchange_strong(expected, this)) {
    throw InvalidOperationException("An engine is already running; only one runs at a time.");
  }
  try {
    Debug::SetMainThread(std::this_thread::get_id());
    KeepFreedMemory();
    m_clock = std::make_unique<FrameClock>(m_options.realClock);
    m_dispatcher = std::make_unique<Dispatcher>();
    // hardware_concurrency may return 0 when the count is unknown; the pool still gets two.
    m_pool = std::make_unique<ThreadPool>(std::max(2, static_cast<int>(std::thread::hardware_concurrency())));
    m_routines = std::make_unique<RoutineScheduler>();
    m_world = std::make_unique<ObjectWorld>();
    m_scenes = std::make_unique<SceneRegistry>();
    m_resources = std::make_unique<ResourceCache>();
    m_app = std::make_unique<ApplicationHost>(m_options);
    // These handlers capture this and use m_world, so the connections must end before the world
    // does; Shutdown clears them first.
    m_appHooks.emplace_back(Application::FocusChanged().Subscribe([this](bool f) { m_world->BroadcastFocusChanged(f); }));
    m_appHooks.emplace_back(Application::PauseChanged().Subscribe([this](bool p) { m_world->BroadcastPauseChanged(p); }));
    m_appHooks.emplace_back(Application::Quitting().Subscribe([this] { m_world->BroadcastQuitting(); }));
  } catch (...) {
    // A constructor that throws gets no destructor call, so without this reset the slot would
    // point at a dead engine and no other could start.
    g_current = nullptr;
    throw;
  }
}

Engine::~Engine() { Shutdown(); }

Engine& Engine::Current() {
  Engine* engine = g_current.load();
  if (!engine) throw InvalidOperationException("No engine is running.");
  return *engine;
}

Engine* Engine::TryCurrent() noexcept { return g_current.load(); }

void Engine::Tick(float dt) {
  // NaN compares false with everything, so the sign test alone would let it through.
  if (!std::isfinite(dt) || dt < 0.0f) throw ArgumentException("A frame lasts a finite, non-negative time.", "dt");
  if (m_inFrame) throw InvalidOperationException("A frame cannot start inside another frame.");
  m_inFrame = true;
  // Clears the flag on every way out, including an exception from a step; otherwise each later
  // Tick would be refused as nested.
  struct FrameEnd {
    bool& inFrame;
    ~FrameEnd() { inFrame = false; }
  } frameEnd{m_inFrame};

  m_clock->BeginFrame(dt);
  m_app->PollEvents();
  RaiseGuarded(m_inputHook);
  // Components waiting since an earlier frame start before the fixed steps, so they take the steps due in this
  // frame; those made by the fixed steps or the dispatcher start after them, still before the per-frame steps.
  m_world->RunFirstFrames();
  while (m_clock->NextFixedStep()) {
    // Set for the hook as well as the components, and released before the clock is asked for
    // another step.
    ScopedFlag inFixedStep(m_clock->inFixedStep);
    m_world->RunFixedSteps();
    RaiseGuarded(m_fixedStepHook);
  }
  m_dispatcher->RunQueued();
  m_world->RunFirstFrames();
  m_world->RunUpdates();
  m_routines->RunFramePhase();
  m_world->RunLateUpdates();
  RaiseGuarded(m_canvasHook);
  RaiseGuarded(m_renderHook);
  m_routines->RunEndOfFramePhase();
  // Goes before the destruction pass, so destroys that have come due happen in this frame.
  m_world->QueueDueDestroys(m_clock->sinceStart);
  m_world->RunDeferredDestructions();
  try {
    m_scenes->RunPendingLoad();
  } catch (const std::exception& e) {
    Debug::LogException(e);
  }
  // While a requested quit is not finished, FinishQuit is asked again in the next frame; once it
  // returns true it is not called again.
  if (m_app->QuitRequested() && !m_quitFinished) m_quitFinished = m_app->FinishQuit();
  // A second pass for whatever the scene load or the quit step queued, before the memory is freed.
  m_world->RunDeferredDestructions();
  m_world->FreeDestroyed();
}

int Engine::Run() {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  while (!m_quitFinished) {
    auto frameLength = std::chrono::duration<double>(1.0 / std::max(1, m_clock->targetFrameRate));
    auto now = Clock::now();
    // A long stall (a debugger, a slow load) counts as one long frame, not as many catch-up frames.
    double dt = std::min(std::chrono::duration<double>(now - last).count(), 0.25);
    last = now;
    Tick(static_cast<float>(dt));
    // The wait counts from the frame's start, so the work is included: at 60 frames a second a 5
    // ms tick sleeps about 11.7 ms, and a tick over 16.7 ms does not sleep at all.
    std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(frameLength));
  }
  return 0;
}

void Engine::Shutdown() {
  m_appHooks.clear();
  m_routines->Shutdown();
  m_world->DestroyEverything();
  m_app->Shutdown();
  m_pool->Shutdown();
  // Comes after the pool has shut down, so actions posted by its work up to then are dropped too.
  m_dispatcher->Clear();
  m_resources->Clear();
  m_world->FreeDestroyed();
  // Cleared last, because code run by the steps above may still look up the current engine.
  g_current = nullptr;
}

}  // namespace VornEngine
