#pragma once
// The toolkit's input module for keys, mouse and touches. Each frame: update-selected to the selected object; when
// navigation is on and that went unused, a move, then submit or cancel; then touches, and the mouse only when no
// touch was processed. Every step is protected virtual for derived modules.

#include <limits>
#include <string>

#include "platform/ui/PointerInputModule.h"

namespace VornEngine::UI {

class StandaloneInputModule : public PointerInputModule {
 public:
  StandaloneInputModule() = default;
  // A clone takes the settings, never the running state.
  StandaloneInputModule& operator=(const StandaloneInputModule& other);

  // ---- Settings ----
  const std::string& HorizontalAxis() const { return m_HorizontalAxis; }
  void SetHorizontalAxis(std::string name) { m_HorizontalAxis = std::move(name); }
  const std::string& VerticalAxis() const { return m_VerticalAxis; }
  void SetVerticalAxis(std::string name) { m_VerticalAxis = std::move(name); }
  const std::string& SubmitButton() const { return m_SubmitButton; }
  void SetSubmitButton(std::string name) { m_SubmitButton = std::move(name); }
  const std::string& CancelButton() const { return m_CancelButton; }
  void SetCancelButton(std::string name) { m_CancelButton = std::move(name); }
  // Moves a held direction repeats at, after the first repeat delay (seconds).
  float InputActionsPerSecond() const { return m_InputActionsPerSecond; }
  void SetInputActionsPerSecond(float actions) { m_InputActionsPerSecond = actions; }
  float RepeatDelay() const { return m_RepeatDelay; }
  void SetRepeatDelay(float seconds) { m_RepeatDelay = seconds; }
  bool ForceModuleActive() const { return m_ForceModuleActive; }
  void SetForceModuleActive(bool force) { m_ForceModuleActive = force; }

  // ---- Running ----
  void UpdateModule() override;
  bool IsModuleSupported() const override;
  bool ShouldActivateModule() const override;
  void ActivateModule() override;
  void DeactivateModule() override;
  void Process() override;

 protected:
  // ---- Steps ----
  // Each returns whether a handler used its event.
  virtual bool SendUpdateEventToSelectedObject();
  virtual bool SendMoveEventToSelectedObject();
  virtual bool SendSubmitEventToSelectedObject();
  // True when there were touches (indirect ones are skipped).
  virtual bool ProcessTouchEvents();
  virtual void ProcessTouchPress(PointerEventData& pointerEvent, bool pressed, bool released);
  virtual void ProcessMouseEvent(int id = 0);
  virtual void ProcessMousePress(MouseButtonEventData& data);
  virtual Vector2 GetRawMoveVector();

 private:
  // The press half shared by touches and mouse buttons.
  void Press(PointerEventData& pointerEvent, VornEngine::SceneObject* currentOverGo);
  // The release half up to end-drag; what follows differs between touches and the mouse.
  void Release(PointerEventData& pointerEvent, VornEngine::SceneObject* currentOverGo);

  std::string m_HorizontalAxis = "Horizontal";
  std::string m_VerticalAxis = "Vertical";
  std::string m_SubmitButton = "Submit";
  std::string m_CancelButton = "Cancel";
  float m_InputActionsPerSecond = 10.0f;
  float m_RepeatDelay = 0.5f;
  bool m_ForceModuleActive = false;

  float m_PrevActionTime = -std::numeric_limits<float>::infinity();
  Vector2 m_LastMoveVector;
  int m_ConsecutiveMoveCount = 0;
  Vector2 m_LastMousePosition;
  Vector2 m_MousePosition;
};

}  // namespace VornEngine::UI
