#pragma once
// A shape built from its fields into the object's mesh component. While no sculpt model is attached it is rebuilt
// every frame (so a changed field shows in the next one); with a model, each explicit build registers the model
// again with initial data, refreshes its collider and empties its history, since no step of the old mesh applies
// to the new one. The mesh each build replaces is destroyed. Main thread only.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"

namespace VornEngine {
class SceneObject;
}

namespace Carvix {

class Carvix_Model;

enum class PrimitiveType : int { Plane = 0, Cube = 1, Sphere = 2, Torus = 3, Cone = 4 };

class Carvix_ProceduralPrimitives : public VornEngine::ScriptBehaviour {
 public:
  Carvix_ProceduralPrimitives();
  ~Carvix_ProceduralPrimitives() override;

  PrimitiveType primitiveType = PrimitiveType::Plane;
  bool updateEveryFrame = true;
  VornEngine::Ref<Carvix_Model> model;

  float priv_planeLength = 1.0f;  // along z
  float priv_planeWidth = 1.0f;   // along x
  int priv_planeRes = 8;

  float priv_cubeLength = 1.0f;  // along z
  float priv_cubeWidth = 1.0f;   // along x
  float priv_cubeHeight = 1.0f;  // along y
  int priv_cubeRes = 8;

  float priv_sphereRadius = 1.0f;
  int priv_sphereSegments = 32;
  int priv_sphereStack = 32;
  int priv_sphereHorizSlice = 360;  // degrees around
  int priv_sphereVertSlice = 180;   // degrees from the top

  float priv_torusThickness = 0.3f;
  float priv_torusRadius = 1.0f;
  int priv_torusSegments = 24;
  int priv_torusStack = 24;

  float priv_coneHeight = 1.0f;
  float priv_coneTopRadius = 0.1f;
  float priv_coneBotRadius = 0.7f;
  int priv_coneResolution = 18;

  VornEngine::Ref<VornEngine::MeshFilter> meshFilter;

  // Builds `shape` from the fields into a new mesh for `meshFilter`, then hands it to the model.
  void ProceduralPrimitives_Generate(PrimitiveType shape);
  // A new object "ProceduralPrimitive" with a renderer on the default lit shader, a mesh component and this
  // component, built as a plane.
  static VornEngine::SceneObject* ProceduralPrimitives_Generate();

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  VornEngine::Mesh* BuildShape() const;

  VornEngine::Ref<VornEngine::Mesh> m_generated;
};

}  // namespace Carvix
