#pragma once
// Implemented by the tool command item of the editor shell (a higher folder), so the theme can colour it.

#include "platform/engine/Color.h"

namespace Arbelt::UIControls {

class IToolCmdItemColors {
 public:
  virtual ~IToolCmdItemColors() = default;
  virtual void SetNormalColor(const VornEngine::Color& color) = 0;
  virtual void SetPointerOverColor(const VornEngine::Color& color) = 0;
  virtual void SetPressedColor(const VornEngine::Color& color) = 0;
};

}  // namespace Arbelt::UIControls
