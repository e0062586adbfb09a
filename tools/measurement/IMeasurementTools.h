#pragma once
// The measuring tools of the Scene window as one service: at most one tool is current, and every change of it is
// announced.

#include "platform/engine/Event.h"

namespace Arbelt::DaRevadi {

enum class MeasurementToolType { None = 0, Distance = 1, Angle = 2 };

using MeasurementToolsEventHandler = VornEngine::Event<>;

class IMeasurementTools {
 public:
  virtual ~IMeasurementTools() = default;

  virtual MeasurementToolsEventHandler& ToolChanged() = 0;
  virtual MeasurementToolType Current() const = 0;
  // Raises ToolChanged after a change; the current value does nothing.
  virtual void SetCurrent(MeasurementToolType value) = 0;
};

}  // namespace Arbelt::DaRevadi
