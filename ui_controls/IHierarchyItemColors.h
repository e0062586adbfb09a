#pragma once
// Implemented by the hierarchy window and the hierarchy view (higher folders), so the theme can colour their rows
// without this folder naming them.

#include "platform/engine/Color.h"

namespace Arbelt::UIControls {

class IHierarchyItemColors {
 public:
  virtual ~IHierarchyItemColors() = default;
  virtual void SetEnabledItemColor(const VornEngine::Color& color) = 0;
  virtual void SetDisabledItemColor(const VornEngine::Color& color) = 0;
};

}  // namespace Arbelt::UIControls
