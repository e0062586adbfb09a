#pragma once
// The input of one engine: the frame state its readers see, the back end that feeds it and the device facts.
// Tests make and destroy engines, so each engine gets its own, fresh; one made for an engine that has gone is never
// handed to the next.

#include <memory>
#include <optional>

#include "platform/engine/Connection.h"
#include "platform/input/CursorState.h"
#include "platform/input/IInputBackend.h"
#include "platform/input/InputState.h"

namespace VornEngine {

class Engine;

class InputSystem {
 public:
  // Settings key: a non-zero int makes touchSupported true without a touch screen.
  static constexpr const char* FORCE_TOUCH_SETTING = "Input.ForceTouchSupported";

  // ---- Installing ----
  // Gives the engine fresh input, replacing what it had: SDL's events when the engine runs in an SDL window,
  // nothing but injected events otherwise. From then on the snapshot is taken in every frame's input hook, and a
  // focus loss releases every key and button and cancels every touch.
  static InputSystem& Install(Engine& engine);
  // The running engine's input, installed at first use; InvalidOperationException when no engine runs.
  static InputSystem& Current();

  ~InputSystem();
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  // ---- Parts ----
  InputState& State() { return m_state; }
  IInputBackend& Backend() { return *m_backend; }

  // ---- Devices ----
  // A direct touch screen exists, the setting forces it, or a test said so.
  bool TouchSupported() const;
  bool MousePresent() const;
  // Tests: what the devices report instead of the back end; none goes back to the back end.
  void SetTouchSupportedOverride(std::optional<bool> supported) { m_touchSupported = supported; }
  void SetMousePresentOverride(std::optional<bool> present) { m_mousePresent = present; }

  // ---- Text input ----
  bool TextInputActive() const { return m_textInputActive; }
  void SetTextInputActive(bool active);

  // ---- Cursor ----
  // Checked by Cursor::SetCursor; shown by the back end and recorded.
  void SetCursor(const CursorState& cursor);
  const CursorState& CursorChoice() const { return m_cursor; }

 private:
  explicit InputSystem(Engine& engine);
  bool Serves(const Engine& engine) const;

  Engine* m_engine;
  InputState m_state;
  std::unique_ptr<IInputBackend> m_backend;  // after the state: it pushes into it until it is gone
  ScopedConnection m_snapshotHook;
  ScopedConnection m_focusHook;
  std::optional<bool> m_touchSupported;
  std::optional<bool> m_mousePresent;
  bool m_textInputActive = false;
  CursorState m_cursor;
};

}  // namespace VornEngine
