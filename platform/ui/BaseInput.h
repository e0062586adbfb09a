#pragma once
// Where an input module reads the pointer, touches and named axes. Each call reads the engine's Input; derive and
// hand the module your own (BaseInputModule::SetInputOverride) to feed it from elsewhere.

#include <string>
#include <string_view>

#include "platform/engine/Vector2.h"
#include "platform/input/Touch.h"
#include "platform/ui/UIBehaviour.h"

namespace VornEngine::UI {

class BaseInput : public UIBehaviour {
 public:
  BaseInput() = default;

  // ---- Mouse ----
  virtual bool MousePresent() const;
  // 0 left, 1 right, 2 middle.
  virtual bool GetMouseButtonDown(int button) const;
  virtual bool GetMouseButtonUp(int button) const;
  virtual bool GetMouseButton(int button) const;
  // Pixels from the lower left.
  virtual Vector2 MousePosition() const;
  virtual Vector2 MouseScrollDelta() const;

  // ---- Touches ----
  virtual bool TouchSupported() const;
  virtual int TouchCount() const;
  virtual Touch GetTouch(int index) const;

  // ---- Axes and buttons ----
  virtual float GetAxisRaw(std::string_view axisName) const;
  virtual bool GetButtonDown(std::string_view buttonName) const;
};

}  // namespace VornEngine::UI
