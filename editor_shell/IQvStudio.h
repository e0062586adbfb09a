#pragma once
// The editor shell's runtime service: the editor runtime, as the shell extends it.

#include "core/IQvE.h"

namespace Arbelt::QvCommon {

class IQvStudio : public virtual IQvE {};

}  // namespace Arbelt::QvCommon
