#pragma once
// A joint that holds two bodies in their relative placement. Data only.

#include "platform/physics/Joint.h"

namespace VornEngine {

class FixedJoint : public Joint {};

}  // namespace VornEngine
