#pragma once
// The one rule for the plane a dragged object moves on in a scene window, shared by the Scene window and the
// placement service: horizontal, or vertical and facing the camera while the camera looks level (its up within one
// degree of world up), since a horizontal plane seen edge-on gives no usable point.

#include "platform/engine/Plane.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"

namespace Arbelt::DaRevadi {

// World up without a camera.
VornEngine::Vector3 DragPlaneNormal(const VornEngine::Transform* camera);
// The ray's point on the plane and true; the zero vector and false when the ray misses it.
bool PointOnDragPlane(const VornEngine::Plane& plane, const VornEngine::Ray& ray, VornEngine::Vector3& point);

}  // namespace Arbelt::DaRevadi
