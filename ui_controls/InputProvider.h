#pragma once
// The only way the item controls read keys, pointer and touches. It sits on the list's object, so a window can
// change which keys select, select a range, select all or delete, or drive a list from another source. The base
// reads the touch-input library; when both keys of an axis are held, the first named wins (Left, Up, keypad 4,
// keypad 8).

#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"
#include "platform/input/Touch.h"

namespace Arbelt::UIControls {

class InputProvider : public VornEngine::ScriptBehaviour {
 public:
  // ---- Axes: -1, 0 or +1 ----
  virtual float HorizontalAxis() const;   // Left -1, else Right +1
  virtual float VerticalAxis() const;     // Up +1, else Down -1
  virtual float HorizontalAxis2() const;  // keypad 4 -1, else keypad 6 +1
  virtual float VerticalAxis2() const;    // keypad 8 +1, else keypad 2 -1

  // ---- Keys that went down this frame, or are held ----
  virtual bool IsHorizontalButtonDown() const;
  virtual bool IsVerticalButtonDown() const;
  virtual bool IsHorizontal2ButtonDown() const;
  virtual bool IsVertical2ButtonDown() const;
  virtual bool IsFunctionalButtonPressed() const;   // Left Control held
  virtual bool IsFunctional2ButtonPressed() const;  // Left Shift held
  virtual bool IsSubmitButtonDown() const;
  virtual bool IsSubmitButtonUp() const;
  virtual bool IsCancelButtonDown() const;
  virtual bool IsDeleteButtonDown() const;
  // A went down; the control checks the functional key itself.
  virtual bool IsSelectAllButtonDown() const;
  virtual bool IsAnyKeyDown() const;

  // ---- Pointer and touches ----
  virtual VornEngine::Vector3 MousePosition() const;
  virtual bool IsMouseButtonDown(int button) const;
  virtual bool IsMousePresent() const;
  virtual bool IsKeyboardPresent() const;
  virtual int TouchCount() const;
  virtual VornEngine::Touch GetTouch(int index) const;
  virtual bool IsTouchSupported() const;
};

}  // namespace Arbelt::UIControls
