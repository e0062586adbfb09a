#pragma once
// What the property selection offers: for each editable component type the target object has (its first component
// of the type), a header row with one child per animatable member the clip lacks. Animatable means a value of a
// value type that is no enumeration (numbers, booleans, vectors, rotations, colours), and for a script component a
// field, never a property. Headers without a child are left out.

#include "animation/RuntimeAnimationProperty.h"

namespace VornEngine {
class SceneObject;
}

namespace Arbelt::DaRevadi {

class IEditorsMap;
class VoidComponentEditor;

// The void editor is lent for the descriptors' targets and left without components.
QvCommon::RuntimeAnimationProperty::List AnimatableProperties(const VornEngine::SceneObject& target,
                                                              const QvCommon::RuntimeAnimationProperty::List& inClip,
                                                              IEditorsMap& editorsMap, VoidComponentEditor& editor);

}  // namespace Arbelt::DaRevadi
