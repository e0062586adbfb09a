/*
 * Passes the joint's enabling, disabling and change of connected body on to Simulation, which does
 * the work.
 */
#include "platform/physics/FixedJoint.h"

#include "platform/physics/Simulation.h"

namespace VornEngine {

void FixedJoint::OnEnable() { Simulation::AddJoint(*this); }

void FixedJoint::OnDisable() { Simulation::RemoveJoint(*this); }

void FixedJoint::OnConnectedBodyChanged() { Simulation::TakePlacement(*this); }

}  // namespace VornEngine
