#pragma once
// The base of scene-level overrides (a theme, for one): an editor extension with nothing of its own.

#include "editor_shell/EditorExtension.h"

namespace Arbelt::DaRevadi {

class EditorOverride : public QvCommon::EditorExtension {};

}  // namespace Arbelt::DaRevadi
