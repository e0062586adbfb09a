#pragma once
// Face picking in the scene: rays and screen rectangles through a camera against package mesh components, each
// placed by its full local-to-world matrix (parents included).

#include <map>
#include <set>
#include <vector>

#include "platform/engine/Ray.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/Camera.h"
#include "platform/plykit/PickingMath.h"
#include "platform/plykit/PolyMeshComponent.h"
#include "platform/plykit/RectPickOptions.h"

namespace Plykit {

// ---- Rays ----
// The object-space crossings of the world ray, brought into object space with the inverse local-to-world matrix;
// points and distances are in object space.
std::vector<FaceCrossing> FaceRaycastAll(const VornEngine::Ray& worldRay, const PolyMeshComponent& component,
                                         bool nearestOnly);
// The face of the nearest crossing of the ray through the screen point (pixels), or null.
Face* PickFace(const VornEngine::Camera& camera, const VornEngine::Vector3& screenPoint,
               const PolyMeshComponent& component);

// ---- Rectangles ----
// Faces per component picked by the screen rectangle (points with the origin at the bottom left; times
// `pixelsPerPoint` gives pixels). Partial: a face one of whose triangles overlaps the rectangle (the part in front
// of the camera's near plane); complete: a face whose corners all lie inside and in front. Components without a
// picked face are left out. A depth test is the colour-id picker's work: ArgumentException here.
std::map<PolyMeshComponent*, std::set<Face*>> PickFacesInRect(const VornEngine::Camera& camera,
                                                              const VornEngine::Rect& rect,
                                                              const std::vector<PolyMeshComponent*>& components,
                                                              RectPickOptions options = {},
                                                              float pixelsPerPoint = 1);

}  // namespace Plykit
