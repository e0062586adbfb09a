#pragma once
// A recording stand-in for the modelling tool's sculpt write-back: it refuses a position count that differs from
// the editable mesh (an error and no step, as the tool does) and otherwise records one step. Registered in IOC for
// its lifetime.

#include <string>
#include <vector>

#include "core/IOC.h"
#include "mesh/model/PKMesh.h"
#include "modelling_tool/base/tests/NeutralPlykitTool.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/plykit/PolyMeshComponent.h"

namespace Carvix::Testing {

class RecordingPlykitTool : public Arbelt::DeDudaziv::Testing::NeutralPlykitTool {
 public:
  struct Step {
    VornEngine::SceneObject* object;  // compared only, never used
    std::vector<VornEngine::Vector3> positions;
  };

  RecordingPlykitTool() { Arbelt::QvCommon::IOC::Register<Arbelt::DeDudaziv::IPlykitTool>(this); }
  ~RecordingPlykitTool() override { Arbelt::QvCommon::IOC::Unregister<Arbelt::DeDudaziv::IPlykitTool>(this); }

  std::vector<Step> steps;

  // ---- The write-back ----
  void UpdatePlykitMesh(VornEngine::SceneObject* go, const std::vector<VornEngine::Vector3>& positions) override {
    auto* editable = go->GetComponent<Arbelt::PlykitIntegration::PKMesh>();
    const int expected = editable && editable->PlykitMesh() ? editable->PlykitMesh()->Mesh().VertexCount() : 0;
    if (static_cast<int>(positions.size()) != expected) {
      VornEngine::Debug::LogError("UpdatePlykitMesh: " + std::to_string(positions.size()) + " positions for " +
                                  std::to_string(expected) + " vertices");
      return;
    }
    steps.push_back({go, positions});
  }
};

}  // namespace Carvix::Testing
