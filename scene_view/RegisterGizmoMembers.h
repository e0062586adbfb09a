#pragma once
// The members of engine components that the shape gizmos edit, entered in the type registry so that their undo
// records can read and write them by member.

namespace Arbelt::QvCommon {

void RegisterGizmoMembers();

}  // namespace Arbelt::QvCommon
