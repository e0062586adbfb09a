#pragma once
// The solid primitives the samples create, in the engine's sizes: a new root object named after its shape with a
// mesh, a renderer with the default material and the matching collider. The sphere is 1 across, the capsule 1 across
// and 2 high (along y), the cube 1 on each side, all centred on their origin.

namespace VornEngine {
class SceneObject;
}  // namespace VornEngine

namespace Tavrin::Samples {

enum class PrimitiveShape { Sphere, Capsule, Cube };

VornEngine::SceneObject* CreatePrimitive(PrimitiveShape shape);

}  // namespace Tavrin::Samples
