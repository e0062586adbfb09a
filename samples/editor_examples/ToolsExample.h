#pragma once
// The tools example: every change of the editor's tool state logged, and the state changed from the number keys
// 1 to 7 of the main row (move, rotate, scale, rectangle, pivot mode, pivot rotation, box selection).

#include <array>

#include "core/IQvE.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"

namespace Tavrin::Samples {

class ToolsExample final : public VornEngine::ScriptBehaviour {
 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  Arbelt::QvCommon::IQvE* m_editor = nullptr;
  std::array<VornEngine::ScopedConnection, 5> m_events;
};

void RegisterToolsExample();

// The scene of the tools example: the editor and an editable cube to move, rotate and scale.
void BuildToolsExampleScene();

}  // namespace Tavrin::Samples
