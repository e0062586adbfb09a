#pragma once
// The engine's quad primitive: a new root object "Quad" holding a 1 x 1 square in its XY plane, centred on its
// origin and facing -z (its front is seen from the negative z side), with texture coordinates 0..1 from its
// lower-left corner, a mesh holder, a renderer with the default material and a mesh collider on the same mesh.

namespace VornEngine {

class SceneObject;

SceneObject* CreateQuadPrimitive();

}  // namespace VornEngine
