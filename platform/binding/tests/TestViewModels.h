#pragma once
// Small view models, components and adapters the binding tests register for themselves.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/binding/IAdapter.h"
#include "platform/binding/IViewModelProvider.h"
#include "platform/binding/MemberBinding.h"
#include "platform/binding/PropertyChangeNotifier.h"
#include "platform/binding/PropertySync.h"
#include "platform/binding/Sequence.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Event.h"

namespace BindingTests {

// A plain view model with a text, a flag, a list, a sequence and a nested view model.
class PanelViewModel : public Binding::PropertyChangeNotifier {
 public:
  const std::string& Title() const { return m_title; }
  void SetTitle(std::string value) { SetProperty(m_title, std::move(value), "Title"); }
  bool IsOn() const { return m_isOn; }
  void SetIsOn(bool value) { SetProperty(m_isOn, value, "IsOn"); }
  int Count() const { return m_count; }
  const std::vector<std::string>& Names() const { return m_names; }
  void SetNames(std::vector<std::string> value) { m_names = std::move(value); }
  std::shared_ptr<const Binding::Sequence> Items() const { return m_items; }
  void SetItems(std::shared_ptr<const Binding::Sequence> value) { m_items = std::move(value); }
  std::shared_ptr<PanelViewModel> Child() const { return m_child; }
  void SetChild(std::shared_ptr<PanelViewModel> value) { SetProperty(m_child, std::move(value), "Child"); }
  std::optional<bool> Result() const { return m_result; }
  void SetResult(std::optional<bool> value) { m_result = value; }
  // True only while its notice runs.
  bool IsCancelled() const { return m_isCancelled; }
  void Cancel();

  void Refresh() { ++m_refreshes; }
  void Hidden() { ++m_refreshes; }
  void Rename(std::string name) { m_title = std::move(name); }
  int Refreshes() const { return m_refreshes; }
  void Raise(std::string_view name) { RaisePropertyChanged(name); }

 private:
  std::string m_title;
  bool m_isOn = false;
  int m_count = 0;
  std::vector<std::string> m_names;
  std::shared_ptr<const Binding::Sequence> m_items;
  std::shared_ptr<PanelViewModel> m_child;
  bool m_isCancelled = false;
  std::optional<bool> m_result;
  int m_refreshes = 0;
};

class DerivedPanelViewModel : public PanelViewModel {};

// A marked view-model component.
class PanelComponent : public VornEngine::ScriptBehaviour, public Binding::PropertyChangeNotifier {
 public:
  bool Visible() const { return m_visible; }
  void SetVisible(bool value) { SetProperty(m_visible, value, "Visible"); }

 private:
  bool m_visible = true;
};
class DerivedPanelComponent : public PanelComponent {};

// A provider answering with whatever name it is given.
class PanelProvider : public VornEngine::ScriptBehaviour, public Binding::IViewModelProvider {
 public:
  Reflection::Value GetViewModel() override { return ViewModel; }
  std::string GetViewModelTypeName() override { return TypeName; }

  Reflection::Value ViewModel;
  std::string TypeName;
};

// A plain view: a label whose text and colour a binding writes.
class Label : public VornEngine::ScriptBehaviour {
 public:
  const std::string& Text() const { return m_text; }
  void SetText(std::string value) {
    m_text = std::move(value);
    ++Writes;
  }
  bool Flag() const { return m_flag; }
  void SetFlag(bool value) { m_flag = value; }
  const std::string& Caption() const { return m_text; }
  int Writes = 0;
  VornEngine::Color Tint;
  VornEngine::Event<> Clicked;
  VornEngine::Color GetTint() const { return Tint; }
  void SetTint(VornEngine::Color value) { Tint = value; }

 private:
  std::string m_text;
  bool m_flag = false;
};

// One-way binding of a view-model property into a view property, for the lifecycle tests.
class TextBinding : public Binding::MemberBinding {
 public:
  TextBinding& operator=(const TextBinding& other) {
    MemberBinding::operator=(other);
    ViewModelProperty = other.ViewModelProperty;
    ViewProperty = other.ViewProperty;
    return *this;
  }
  std::string ViewModelProperty;
  std::string ViewProperty;
  int Connects = 0;
  int Disconnects = 0;
  // Throws after making the view-model end point, to leave a half-made connection.
  bool FailAfterWatch = false;
  bool HasWatcher() const { return m_watcher.IsWatching(); }

 protected:
  void Connect() override;
  void Disconnect() override;

 private:
  std::optional<Binding::PropertySync> m_sync;
  Binding::PropertyWatcher m_watcher;
};

// An adapter that makes a new text on every conversion, so two-way bindings through it never settle.
class ExclaimAdapter final : public Binding::IAdapter {
 public:
  Reflection::Value Convert(const Reflection::Value& value, const Binding::AdapterOptions*) const override {
    return Reflection::Value(value.Get<std::string>() + "!");
  }
};

void RegisterTestTypes();

}  // namespace BindingTests
