#pragma once
// One hit of a UI ray cast: what was hit, by which ray caster, and everything the event system sorts hits by.

#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/BaseRaycaster.h"

namespace VornEngine::UI {

struct RaycastResult {
  Ref<VornEngine::SceneObject> sceneObject;  // what was hit
  Ref<BaseRaycaster> module;                 // the ray caster that hit it
  float distance = 0.0f;                     // from the event camera along the ray; 0 on an overlay
  float index = 0.0f;                        // place in its ray caster's results
  int depth = 0;                             // draw order in its canvas, higher on top
  int sortingLayer = 0;                      // sorting layer value of its canvas
  int sortingOrder = 0;                      // sorting order of its canvas
  Vector3 worldPosition;                     // where the ray met it
  Vector3 worldNormal;
  Vector2 screenPosition;                    // the pointer position that was cast

  // Hit by a ray caster that still exists, on an object that still exists.
  bool IsValid() const { return module && sceneObject; }
  void Clear() { *this = RaycastResult{}; }
};

}  // namespace VornEngine::UI
