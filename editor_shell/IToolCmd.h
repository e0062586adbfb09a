#pragma once
// A command that a window lists and a scene window may run when it is dropped there.

#include "platform/reflection/Value.h"

namespace Arbelt::QvCommon {

class IToolCmd {
 public:
  virtual ~IToolCmd() = default;

  virtual const Reflection::Value& Arg() const = 0;
  virtual void SetArg(Reflection::Value value) = 0;
  // What the command made (a scene object or an exposed component), or nothing.
  virtual Reflection::Value Run() = 0;
  virtual bool Validate() = 0;
};

}  // namespace Arbelt::QvCommon
