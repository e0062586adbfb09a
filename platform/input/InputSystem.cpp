#include "platform/input/InputSystem.h"

#include "platform/engine/ApplicationHost.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FrameClock.h"
#include "platform/engine/SdlWindow.h"
#include "platform/engine/SettingsStore.h"
#include "platform/input/HeadlessInputBackend.h"
#include "platform/input/SdlInputBackend.h"

namespace VornEngine {

namespace {

std::unique_ptr<InputSystem> g_system;

}  // namespace

// ---- Installing ----

InputSystem& InputSystem::Install(Engine& engine) {
  // Made before the old one goes, so a window hook passes straight from the old back end to the new.
  std::unique_ptr<InputSystem> system(new InputSystem(engine));
  g_system = std::move(system);
  return *g_system;
}

InputSystem& InputSystem::Current() {
  Engine& engine = Engine::Current();
  if (!g_system || !g_system->Serves(engine)) return Install(engine);
  return *g_system;
}

InputSystem::InputSystem(Engine& engine) : m_engine(&engine) {
  if (auto* window = dynamic_cast<SdlWindow*>(&engine.App().Window())) {
    m_backend = std::make_unique<SdlInputBackend>(*window, m_state);
  } else {
    m_backend = std::make_unique<HeadlessInputBackend>();
  }
  // SDL starts with text input on; it stays off until an input field asks for it.
  m_backend->SetTextInputActive(false);
  m_snapshotHook = engine.InputHook().Subscribe([this] {
    FrameClock& clock = m_engine->Clock();
    m_state.TakeSnapshot(clock.sinceStart, clock.frameDuration);
  });
  m_focusHook = engine.App().FocusChanged().Subscribe([this](bool focused) {
    if (!focused) m_state.Push({.kind = InputEvent::Kind::FocusLost});
  });
}

InputSystem::~InputSystem() = default;

// The hook's connection ends with the engine's event, so a new engine at the old one's address is not served.
bool InputSystem::Serves(const Engine& engine) const { return m_engine == &engine && m_snapshotHook.IsConnected(); }

// ---- Devices ----

bool InputSystem::TouchSupported() const {
  if (m_touchSupported) return *m_touchSupported;
  return SettingsStore::GetInt(FORCE_TOUCH_SETTING) != 0 || m_backend->DirectTouchScreenPresent();
}

bool InputSystem::MousePresent() const { return m_mousePresent.value_or(m_backend->MousePresent()); }

// ---- Text input ----

void InputSystem::SetTextInputActive(bool active) {
  if (m_textInputActive == active) return;
  m_textInputActive = active;
  m_backend->SetTextInputActive(active);
}

// ---- Cursor ----

void InputSystem::SetCursor(const CursorState& cursor) {
  m_backend->ShowCursor(cursor);
  m_cursor = cursor;
}

}  // namespace VornEngine
