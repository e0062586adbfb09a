/*
 * Registers the view models, components and adapter the binding tests use, and holds the bodies
 * kept out of the header. TextBinding ties one view-model property to one view property:
 * connecting watches the source and copies its value across, and later notices copy it again.
 */
#include "platform/binding/tests/TestViewModels.h"

#include "platform/binding/BindableAttribute.h"
#include "platform/binding/INotifyPropertyChanged.h"
#include "platform/reflection/ClassBuilder.h"
#include "platform/reflection/ModuleBuilder.h"

namespace BindingTests {

// The flag must be set before the notice, as handlers read it from inside. It falls back without a
// second notice, so a view is not told of the reset.
void PanelViewModel::Cancel() {
  m_isCancelled = true;
  RaisePropertyChanged("IsCancelled");
  m_isCancelled = false;
}

void TextBinding::Connect() {
  ++Connects;
  Binding::PropertyEndPoint source = MakeViewModelEndPoint(ViewModelProperty, "", nullptr);
  // Watched before source is moved into the sync, since source is not to be used after that.
  m_watcher = source.Watch([this] { m_sync->SyncFromSource(); });
  if (FailAfterWatch) throw std::runtime_error("failed midway");
  m_sync.emplace(std::move(source), MakeViewEndPoint(ViewProperty, "", nullptr, this));
  // The watcher reports later changes; this copies the value the property already has.
  m_sync->SyncFromSource();
}

void TextBinding::Disconnect() {
  ++Disconnects;
  // The watcher's callback dereferences m_sync, so watching has to end before the sync is
  // destroyed.
  m_watcher.Dispose();
  m_sync.reset();
}

void RegisterTestTypes() {
  Reflection::ModuleBuilder module = Reflection::Registry::Module("BindingTests");
  // Count and IsCancelled have no setter and so are read-only here. Hidden lacks the Bindable mark
  // that Refresh and Rename carry, which lets a test tell a method that is merely registered from
  // one marked for binding.
  module.Class<PanelViewModel>("Tests.ViewModels", "PanelViewModel")
      .Implements<Binding::INotifyPropertyChanged>()
      .Attribute(std::make_shared<Binding::BindableAttribute>())
      .Property("Title", &PanelViewModel::Title, &PanelViewModel::SetTitle)
      .Property("IsOn", &PanelViewModel::IsOn, &PanelViewModel::SetIsOn)
      .Property("Count", &PanelViewModel::Count)
      .Property("Names", &PanelViewModel::Names, &PanelViewModel::SetNames)
      .Property("Items", &PanelViewModel::Items, &PanelViewModel::SetItems)
      .Property("Child", &PanelViewModel::Child, &PanelViewModel::SetChild)
      .Property("IsCancelled", &PanelViewModel::IsCancelled)
      .Property("Result", &PanelViewModel::Result, &PanelViewModel::SetResult)
      .Method("Refresh", &PanelViewModel::Refresh, Binding::Bindable())
      .Method("Hidden", &PanelViewModel::Hidden)
      .Method("Rename", &PanelViewModel::Rename, Binding::Bindable());
  module.Class<DerivedPanelViewModel>("Tests.ViewModels", "DerivedPanelViewModel").Base<PanelViewModel>();
  module.Component<PanelComponent, VornEngine::ScriptBehaviour>("Tests.ViewModels", "PanelComponent")
      .Implements<Binding::INotifyPropertyChanged>()
      .Attribute(std::make_shared<Binding::BindableAttribute>())
      .Property("Visible", &PanelComponent::Visible, &PanelComponent::SetVisible);
  module.Component<DerivedPanelComponent, PanelComponent>("Tests.ViewModels", "DerivedPanelComponent");
  module.Component<PanelProvider, VornEngine::ScriptBehaviour>("Tests.Views", "PanelProvider")
      .Implements<Binding::IViewModelProvider>();
  // Caption returns the same text as Text but has no setter, which gives a view property that can
  // be read and not written.
  module.Component<Label, VornEngine::ScriptBehaviour>("Tests.Views", "Label")
      .Property("Text", &Label::Text, &Label::SetText)
      .Property("Flag", &Label::Flag, &Label::SetFlag)
      .Property("Caption", &Label::Caption)
      .Property("Tint", &Label::GetTint, &Label::SetTint)
      .Event("Clicked", &Label::Clicked);
  module.Component<TextBinding, Binding::MemberBinding>("Tests.Views", "TextBinding");
  module.Class<ExclaimAdapter>("Tests.Adapters", "ExclaimAdapter").Implements<Binding::IAdapter>();
}

}  // namespace BindingTests
