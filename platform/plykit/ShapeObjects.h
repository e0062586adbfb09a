#pragma once
// New scene objects that carry a package mesh: the object every new shape and point-built mesh lives on.

#include <string>

#include "platform/plykit/PivotLocation.h"
#include "platform/plykit/PolyMesh.h"
#include "platform/plykit/PolyMeshComponent.h"

namespace Plykit {

// ---- Mesh objects ----
// A new root scene object named `name` with a MeshFilter, a MeshRenderer whose one shared material is
// PolyMeshComponent::DefaultMaterial() and the component holding the mesh, committed (ToMesh + Refresh(All)).
PolyMeshComponent* CreateMeshObject(PolyMesh mesh, const std::string& name);

// ---- Shapes ----
// The generator of `kind` (a ShapeType value) with its defaults, on an object named ShapeTypeName(kind). Sprite and
// kinds outside the enumeration have no generator and give the 1 x 1 x 1 box under their own name.
PolyMeshComponent* CreateShape(int kind, PivotLocation pivot = PivotLocation::Center);

}  // namespace Plykit
