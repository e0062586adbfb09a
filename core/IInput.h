#pragma once
// Keys, pointer buttons and pointer positions as editor code sees them. Editor code never asks the engine's input
// directly, so the editor runtime can hand out a silent input while it is closed or busy.

#include "core/InputAxis.h"
#include "platform/engine/Vector3.h"
#include "platform/input/KeyCode.h"

namespace Arbelt::QvCommon {

class IInput {
 public:
  virtual ~IInput() = default;

  // ---- Keys ----
  virtual bool IsAnyKeyDown() const = 0;
  virtual bool IsAnyKey() const = 0;
  virtual float GetAxis(InputAxis axis) const = 0;
  virtual bool GetKeyDown(VornEngine::KeyCode key) const = 0;
  virtual bool GetKeyUp(VornEngine::KeyCode key) const = 0;
  virtual bool GetKey(VornEngine::KeyCode key) const = 0;

  // ---- Pointer ----
  virtual bool GetPointerDown(int button) const = 0;
  virtual bool GetPointerUp(int button) const = 0;
  virtual bool GetPointer(int button) const = 0;
  // Screen pixels, z 0.
  virtual VornEngine::Vector3 GetPointerXY(int pointer) const = 0;
};

}  // namespace Arbelt::QvCommon
