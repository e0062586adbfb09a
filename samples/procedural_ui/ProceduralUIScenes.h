#pragma once
// The procedural-UI examples' scenes: each builds its example's view model into a panel of a screen canvas, with
// the control templates and property editors a built panel copies made in code.

#include <functional>
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/reflection/Value.h"

namespace Arbelt::DaRevadi::UI {
class AutoUI;
}

namespace Tavrin::Samples::ProceduralUI {

// Builds an example at its first frame, once the scene's control templates and editors are registered, and keeps
// the builder and the view model alive while the scene lives: the builder holds the view models' subscriptions.
class ExampleHost : public VornEngine::ScriptBehaviour {
 public:
  ExampleHost();
  ~ExampleHost() override;
  Reflection::Value ViewModel;
  std::function<void(Arbelt::DaRevadi::UI::AutoUI&)> build;

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<Arbelt::DaRevadi::UI::AutoUI> m_builder;
};

void BuildMasterDetailsScene();
void BuildSimpleProceduralScene();

}  // namespace Tavrin::Samples::ProceduralUI
