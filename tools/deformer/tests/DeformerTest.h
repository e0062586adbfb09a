#pragma once
// A deformer on a box object.

#include <gtest/gtest.h>

#include <vector>

#include "tools/deformer/Deformer.h"
#include "tools/deformer/tests/DeformerMeshes.h"
#include "tools/deformer/tests/SplineTest.h"

namespace Arbelt::MeshDeformer3::Tests {

using VornEngine::Vector3;

class DeformerTest : public Spline3::Tests::SplineTest {
 protected:
  // A deformer on a new box object, built by its first frame.
  Deformer* MakeDeformer(Axis axis = Axis::Z, int rings = 40) {
    auto* deformer = MeshObject(Tube(true, rings))->AddComponent<Deformer>();
    deformer->SetAxis(axis);
    Tick();
    return deformer;
  }
};

}  // namespace Arbelt::MeshDeformer3::Tests
