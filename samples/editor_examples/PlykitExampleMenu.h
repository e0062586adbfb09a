#pragma once
// The modelling example's menu: each command makes a new editable cube and drives the modelling tool on it from
// code, as a user would through its windows.

#include "platform/engine/Behaviour.h"

namespace Tavrin::Samples {

class PlykitExampleMenu final : public VornEngine::ScriptBehaviour {
 public:
  // The cube, made editable.
  void CreateAndPlykitizeObject();
  // Face 1, edge (0, 1) or vertex 5 selected with the tool in that mode.
  void SelectFace();
  void SelectEdge();
  void SelectVertex();
  // On face 1: extruded by 5; moved by (1, 1, 1), turned 45 degrees about +y or scaled by 2 through the element
  // editor; given an opaque red material of the pipeline's default shader.
  void ExtrudeFace();
  void MoveFace();
  void RotateFace();
  void ScaleFace();
  void ApplyMaterial();
};

}  // namespace Tavrin::Samples
