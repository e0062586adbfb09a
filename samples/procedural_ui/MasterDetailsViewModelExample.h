#pragma once
// A master-details dialog over the dishes, laid out entirely by attributes (registered in
// RegisterProceduralUIExamples.cpp): a list with Create and Remove on the left, the selected dish's name and
// instructions on the right. The builder makes the panel view models, injects the data model and subscribes the
// handlers, so selecting, creating and removing rows runs through the notices below.

#include <memory>
#include <optional>
#include <string>

#include "platform/binding/NotifyCollectionChangedEventArgs.h"
#include "samples/procedural_ui/DataModelExample.h"
#include "samples/procedural_ui/ViewModelExample.h"
#include "ui_controls/HierarchicalDataCollection.h"

namespace VornEngine::UI {
class RectTransform;
}
namespace Arbelt::DaRevadi::UI {
class AutoUI;
}

namespace Tavrin::Samples::ProceduralUI {

using DataModelPtr = std::shared_ptr<DataModelExample>;

// A row of the tree: the icon and the name of one dish.
class ItemViewModel {
 public:
  explicit ItemViewModel(ItemPtr item) : m_item(std::move(item)) {}
  std::int64_t ID() const { return m_item->ID; }
  VornEngine::Sprite* Icon() const { return m_item->Icon.Get(); }
  const std::string& Name() const { return m_item->Name; }
  const ItemPtr& Item() const { return m_item; }

 private:
  ItemPtr m_item;
};

using ItemViewModelPtr = std::shared_ptr<ItemViewModel>;
using Rows = Arbelt::UIControls::HierarchicalDataCollection<ItemViewModelPtr>;

class TreePanelViewModel : public ViewModelExample {
 public:
  const DataModelPtr& Model() const { return m_model; }
  // A different model gets a new row list, one row per item in order.
  void SetModel(DataModelPtr model);
  const std::shared_ptr<Rows>& Items() const { return m_items; }
  void SetItems(std::shared_ptr<Rows> items);
  int SelectedItemIndex() const { return m_selectedItemIndex; }
  void SetSelectedItemIndex(int index);

  void DataModelChanged(const DataModelPtr& sender,
                        const std::shared_ptr<const ::Binding::NotifyCollectionChangedEventArgs>& args);
  // Puts a dark background behind the panel's controls.
  static void AddBackground(Arbelt::DaRevadi::UI::AutoUI* autoUI);
  void Bind(VornEngine::UI::RectTransform* panel);

 private:
  DataModelPtr m_model;
  std::shared_ptr<Rows> m_items;
  int m_selectedItemIndex = -1;
};

class ButtonsPanelViewModel : public ViewModelExample {
 public:
  const DataModelPtr& Model() const { return m_model; }
  void SetModel(DataModelPtr model) { m_model = std::move(model); }
  int SelectedItemIndex() const { return m_selectedItemIndex; }
  bool IsRemoveInteractable() const { return m_isRemoveInteractable; }
  void SetIsRemoveInteractable(bool value);

  void OnCreate();
  void OnRemove();
  void OnPropertyChanged(const std::shared_ptr<TreePanelViewModel>& sender, const std::string& property);

 private:
  DataModelPtr m_model;
  int m_selectedItemIndex = -1;
  bool m_isRemoveInteractable = false;
};

class LeftPanelViewModel {
 public:
  std::shared_ptr<ButtonsPanelViewModel> ButtonsPanel;
  std::shared_ptr<TreePanelViewModel> TreePanel;
};

class RightPanelViewModel : public ViewModelExample {
 public:
  const DataModelPtr& Model() const { return m_model; }
  void SetModel(DataModelPtr model) { m_model = std::move(model); }
  bool IsActive() const { return m_isActive; }
  void SetIsActive(bool value);
  // Null without a selection; a write without one does nothing.
  std::optional<std::string> ItemName() const;
  void SetItemName(std::optional<std::string> value);
  std::optional<std::string> ItemDescription() const;
  void SetItemDescription(std::optional<std::string> value);
  std::string NothingSelected() const { return "nothing selected"; }

  void OnPropertyChanged(const std::shared_ptr<TreePanelViewModel>& sender, const std::string& property);

 private:
  DataModelPtr m_model;
  ItemPtr m_selected;
  bool m_isActive = false;
};

class RootPanelViewModel {
 public:
  std::shared_ptr<LeftPanelViewModel> LeftPanel;
  std::shared_ptr<RightPanelViewModel> RightPanel;
};

class MasterDetailsViewModelExample {
 public:
  void OnOK();
  void OnCancel();
  std::shared_ptr<RootPanelViewModel> Panel;
};

}  // namespace Tavrin::Samples::ProceduralUI
