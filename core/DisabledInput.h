#pragma once
// The input the editor runtime hands out while the editor is closed or busy: no key, button or touch reaches editor
// code, but the pointer position and touch support stay real so hover and ray casts keep working.

#include "core/IInput.h"
#include "core/ITouchInput.h"

namespace Arbelt::QvCommon {

class DisabledInput : public IInput, public ITouchInput {
 public:
  // ---- Keys: all silent ----
  bool IsAnyKeyDown() const override { return false; }
  bool IsAnyKey() const override { return false; }
  float GetAxis(InputAxis) const override { return 0.0f; }
  bool GetKeyDown(VornEngine::KeyCode) const override { return false; }
  bool GetKeyUp(VornEngine::KeyCode) const override { return false; }
  bool GetKey(VornEngine::KeyCode) const override { return false; }

  // ---- Pointer ----
  bool GetPointerDown(int) const override { return false; }
  bool GetPointerUp(int) const override { return false; }
  bool GetPointer(int) const override { return false; }
  VornEngine::Vector3 GetPointerXY(int pointer) const override;

  // ---- Touches ----
  bool IsTouchSupported() const override;
  int TouchCount() const override { return 0; }
  // ArgumentOutOfRangeException for every index.
  VornEngine::Touch GetTouch(int index) const override;
};

}  // namespace Arbelt::QvCommon
