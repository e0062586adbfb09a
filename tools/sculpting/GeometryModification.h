#pragma once
// Whole-mesh operations of the sculpting package. Every failure is logged without a sender and returns.

namespace VornEngine {
class MeshFilter;
}

namespace Carvix {

class Carvix_Model;

namespace GeometryModification {

// Merges the meshes of the component's object and of its active children (own first, then the children in
// hierarchy order) into one mesh on the object, destroys the children that held them at once, and registers the
// model again with initial data. False, with nothing changed, when the object has no mesh, no children, or an
// active mesh component without a mesh.
bool CombineChildren(VornEngine::MeshFilter* component, Carvix_Model* model);

}  // namespace GeometryModification
}  // namespace Carvix
