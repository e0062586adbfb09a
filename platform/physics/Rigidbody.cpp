/*
 * Gathers forces for the next fixed step and keeps the body in the simulation's list while
 * enabled.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/Simulation.h"

namespace VornEngine {

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  switch (mode) {
    // Mass 2 and a force of 10 add 5, scaled by dt in Integrate.
    case ForceMode::Force: m_pendingAcceleration += force / m_mass; break;
    case ForceMode::Acceleration: m_pendingAcceleration += force; break;
    case ForceMode::Impulse: m_pendingVelocityChange += force / m_mass; break;
    case ForceMode::VelocityChange: m_pendingVelocityChange += force; break;
  }
}

void Rigidbody::OnEnable() { Simulation::AddBody(*this); }

void Rigidbody::OnDisable() { Simulation::RemoveBody(*this); }

}  // namespace VornEngine
