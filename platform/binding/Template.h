#pragma once
// A subtree whose bindings wait for a view model handed in at run time (a list row, a panel built at run time, a
// dialog's content). Bindings below a template do not connect at creation; InitChildBindings connects them, and
// the template serves them its view model. It serves its descendants only, never bindings on its own object.

#include <string>

#include "platform/binding/IViewModelProvider.h"
#include "platform/engine/Behaviour.h"
#include "platform/reflection/Value.h"

namespace Binding {

class MemberBinding;

class Template : public VornEngine::ScriptBehaviour, public IViewModelProvider {
 public:
  Template() = default;
  // A copy keeps the declared type name and starts without a view model.
  Template& operator=(const Template& other);

  // May be empty: the template then serves its view model under the view model's own type.
  const std::string& ViewModelTypeName() const { return m_viewModelTypeName; }
  void SetViewModelTypeName(std::string name) { m_viewModelTypeName = std::move(name); }
  const Reflection::Value& ViewModel() const { return m_viewModel; }

  // Stores the view model, then initialises again (disconnect, connect) every binding this template owns: those on
  // its descendants, inactive ones included, whose nearest template-holding ancestor is this one. A failing
  // binding is logged and the others still connect. An empty view model only disconnects them.
  void InitChildBindings(const Reflection::Value& viewModel);

  Reflection::Value GetViewModel() override { return m_viewModel; }
  std::string GetViewModelTypeName() override { return m_viewModelTypeName; }

 private:
  std::string m_viewModelTypeName;
  Reflection::Value m_viewModel;
};

// True when an ancestor of the component's object (its own object excluded) holds a Template.
bool HasTemplateAbove(const VornEngine::Component& component);

}  // namespace Binding
