#pragma once
// The editor shell's runtime service: the editor runtime, as the shell extends it.

#include "core/IQvE.h"
#include "core/QvEEvent.h"

namespace Arbelt::QvCommon {

class IQvStudio : public virtual IQvE {
 public:
  // Raised before and after the open scene is replaced.
  virtual QvEEvent<>& SceneLoading() = 0;
  virtual QvEEvent<>& SceneLoaded() = 0;
};

}  // namespace Arbelt::QvCommon
