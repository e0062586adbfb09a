#pragma once
// A component editor without a screen of its own: it only keeps the components whose rows the editors map builds
// when no component editor is given.

#include "inspector/ComponentEditor.h"

namespace Arbelt::DaRevadi {

class VoidComponentEditor : public ComponentEditor {};

}  // namespace Arbelt::DaRevadi
