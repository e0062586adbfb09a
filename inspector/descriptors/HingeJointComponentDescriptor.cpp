/*
 * Builds the hinge joint's rows in a fixed order that does not depend on the joint's values. Each
 * switch such as Use Spring stands directly before the row it belongs to, and that row is present
 * even while the switch is off. Limits is the one row assembled in two steps, because it carries
 * child rows.
 */
#include "inspector/descriptors/HingeJointComponentDescriptor.h"

#include "inspector/descriptors/DescriptorRows.h"

namespace Arbelt::DaRevadi {

// The converter argument is left unnamed because the top-level rows target the joints themselves.
std::vector<PropertyDescriptor> HingeJointComponentDescriptor::GetProperties(ComponentEditor* editor,
                                                                             const Reflection::Value&) {
  using VornEngine::HingeJoint;
  using VornEngine::JointLimits;
  const DescriptorRows rows(editor);
  // Kept in a local because its children have to be attached before the row is copied into the
  // returned list; children added afterwards would not reach that copy.
  PropertyDescriptor limits = rows.Plain("HingeJoint_Limits", "Limits", rows.Of<HingeJoint>("limits"));
  // These members belong to JointLimits, not to HingeJoint, so the joints would be the wrong
  // objects to read them from. Child() therefore leaves the target list empty.
  limits.ChildDesciptors = {
      rows.Child("HingeJoint_Min", "Min", rows.Of<JointLimits>("min")),
      rows.Child("HingeJoint_Max", "Max", rows.Of<JointLimits>("max")),
      rows.Child("HingeJoint_Bounciness", "Bounciness", rows.Of<JointLimits>("bounciness")),
      rows.Child("HingeJoint_BounceMinVelocity", "Bounce Min Velocity", rows.Of<JointLimits>("bounceMinVelocity")),
      rows.Child("HingeJoint_ContactDistance", "Contact Distance", rows.Of<JointLimits>("contactDistance"))};
  return {
      rows.Plain("HingeJoint_ConnectedBody", "Connected Body", rows.Of<HingeJoint>("connectedBody")),
      rows.Animated("HingeJoint_Anchor", "Anchor", rows.Of<HingeJoint>("anchor"), "m_Anchor"),
      rows.Animated("HingeJoint_Axis", "Axis", rows.Of<HingeJoint>("axis"), "m_Axis"),
      rows.Animated("HingeJoint_AutoConfigure", "Auto Configure Connected Anchor",
                    rows.Of<HingeJoint>("autoConfigureConnectedAnchor"), "m_AutoConfigureConnectedAnchor"),
      rows.Animated("HingeJoint_ConnectedAnchor", "Connected Anchor", rows.Of<HingeJoint>("connectedAnchor"),
                    "m_ConnectedAnchor"),
      rows.Animated("HingeJoint_UseSpring", "Use Spring", rows.Of<HingeJoint>("useSpring"), "m_UseSpring"),
      rows.Plain("HingeJoint_Spring", "Spring", rows.Of<HingeJoint>("spring")),
      rows.Animated("HingeJoint_UseMotor", "Use Motor", rows.Of<HingeJoint>("useMotor"), "m_UseMotor"),
      rows.Plain("HingeJoint_Motor", "Motor", rows.Of<HingeJoint>("motor")),
      rows.Animated("HingeJoint_UseLimits", "Use Limits", rows.Of<HingeJoint>("useLimits"), "m_UseLimits"),
      limits,
      rows.Animated("HingeJoint_BreakForce", "Break Force", rows.Of<HingeJoint>("breakForce"), "m_BreakForce"),
      rows.Animated("HingeJoint_BreakTorque", "Break Torque", rows.Of<HingeJoint>("breakTorque"), "m_BreakTorque"),
      rows.Animated("HingeJoint_BreakEnableCollision", "Enable Collision", rows.Of<HingeJoint>("enableCollision"),
                    "m_EnableCollision"),
      rows.Animated("HingeJoint_BreakEnablePreprocessing", "Enable Preprocessing",
                    rows.Of<HingeJoint>("enablePreprocessing"), "m_EnablePreprocessing")};
}

}  // namespace Arbelt::DaRevadi
