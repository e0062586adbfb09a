#pragma once
// The editor's real input: every query reads the touch library's frame snapshot (Tapwell), so a press is any
// accepted touch or the left mouse button; with the mouse alone, the other button indices are that mouse button.

#include "core/IInput.h"
#include "core/ITouchInput.h"

namespace Arbelt::QvCommon {

class InputLow : public IInput, public ITouchInput {
 public:
  // ---- Keys ----
  bool IsAnyKeyDown() const override;
  bool IsAnyKey() const override;
  // Any value outside the enumeration reads 0.
  float GetAxis(InputAxis axis) const override;
  bool GetKeyDown(VornEngine::KeyCode key) const override;
  bool GetKeyUp(VornEngine::KeyCode key) const override;
  bool GetKey(VornEngine::KeyCode key) const override;

  // ---- Pointer ----
  bool GetPointerDown(int button) const override;
  bool GetPointerUp(int button) const override;
  bool GetPointer(int button) const override;
  // Index 0 the mean of the accepted touches (Tapwell::mousePosition); 1 .. touchCount-1 that touch; else zero.
  VornEngine::Vector3 GetPointerXY(int pointer) const override;

  // ---- Touches ----
  bool IsTouchSupported() const override;
  int TouchCount() const override;
  VornEngine::Touch GetTouch(int index) const override;

  // The pointer-position rule shared with the silent input, which keeps hover and ray casts working.
  static VornEngine::Vector3 PointerXY(int pointer);
};

}  // namespace Arbelt::QvCommon
