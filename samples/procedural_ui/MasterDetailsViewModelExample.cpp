/*
 * Keeps a list of rows, the Create and Remove buttons and a detail panel in step with one shared
 * model. Buttons and edits change the model, whose collection notice reaches DataModelChanged;
 * that patches the rows and moves the selection where needed. The selection's own notice then
 * feeds the buttons and the detail panel, which match "SelectedItemIndex" as text, so the raised
 * and compared names must stay equal. Setters return early on an unchanged value, which keeps
 * these notices from circling.
 */
#include "samples/procedural_ui/MasterDetailsViewModelExample.h"

#include <utility>
#include <vector>

#include "platform/binding/NotifyCollectionChangedAction.h"
#include "platform/engine/Debug.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "ui_controls/RectTransformExtensions.h"
#include "view_models/AutoUI.h"

namespace Tavrin::Samples::ProceduralUI {

using ::Binding::NotifyCollectionChangedAction;

// ---- Tree panel ----

void TreePanelViewModel::SetModel(DataModelPtr model) {
  if (model == m_model) return;
  m_model = std::move(model);
  std::vector<ItemViewModelPtr> rows;
  // Replacing a model by null still yields a row list, an empty one.
  if (m_model)
    for (int i = 0; i < m_model->Count(); ++i) rows.push_back(std::make_shared<ItemViewModel>(m_model->At(i)));
  SetItems(std::make_shared<Rows>(rows, Arbelt::UIControls::HierarchicalDataFlags::None,
                                  Arbelt::UIControls::HierarchicalDataItemFlags::CanSelect));
}

void TreePanelViewModel::SetItems(std::shared_ptr<Rows> items) {
  if (items == m_items) return;
  m_items = std::move(items);
  RaisePropertyChange("Items");
}

void TreePanelViewModel::SetSelectedItemIndex(int index) {
  if (index == m_selectedItemIndex) return;
  m_selectedItemIndex = index;
  RaisePropertyChange("SelectedItemIndex");
}

void TreePanelViewModel::DataModelChanged(
    const DataModelPtr&, const std::shared_ptr<const ::Binding::NotifyCollectionChangedEventArgs>& args) {
  // A notice can be used only once SetModel has built the rows it refers to.
  if (!m_items || !args) return;
  switch (args->Action) {
    case NotifyCollectionChangedAction::Add: {
      for (const Reflection::Value& item : args->NewItems)
        m_items->Add(nullptr, std::make_shared<ItemViewModel>(item.SharedAs<ItemExample>()));
      // The flag is on just while the selection notice goes out, so it must be set before the
      // index changes and cleared after. Creating a dish in a list of 100 makes the count 101 and
      // selects index 100.
      m_items->ScrollIntoViewSelected = true;
      SetSelectedItemIndex(m_model->Count() - 1);
      m_items->ScrollIntoViewSelected = false;
      break;
    }
    case NotifyCollectionChangedAction::Remove:
      // Each removal moves the later rows up, so the same index is removed every time, while the
      // selection is compared with the old positions. With start 5 and two items, row 5 is removed
      // twice and the selection is cleared if it was 5 or 6.
      for (std::size_t i = 0; i < args->OldItems.size(); ++i) {
        m_items->RemoveAt(nullptr, args->OldStartingIndex);
        if (args->OldStartingIndex + static_cast<int>(i) == m_selectedItemIndex) SetSelectedItemIndex(-1);
      }
      break;
    // No new ItemViewModel is made: the row holds the same dish pointer that Update put back, so
    // its getters already give the new name.
    case NotifyCollectionChangedAction::Replace:
      for (std::size_t i = 0; i < args->NewItems.size(); ++i)
        m_items->ResetAt(nullptr, args->NewStartingIndex + static_cast<int>(i));
      break;
    default:
      break;
  }
}

void TreePanelViewModel::AddBackground(Arbelt::DaRevadi::UI::AutoUI* autoUI) {
  if (!autoUI) return;
  auto [image, element] = autoUI->Image(true, false);
  // Left out of the layout so that the image takes no place among the controls; as first sibling,
  // stretched, it lies behind them all.
  element->SetIgnoreLayout(true);
  image->SetColor(VornEngine::Color(0.15294118f, 0.15294118f, 0.15294118f, 1));
  auto* rect = image->SceneObject()->GetComponent<VornEngine::UI::RectTransform>();
  rect->SetAsFirstSibling();
  Arbelt::UIControls::RectTransformExtensions::Stretch(*rect);
}

void TreePanelViewModel::Bind(VornEngine::UI::RectTransform*) { VornEngine::Debug::Log("Bind"); }

// ---- Buttons panel ----

void ButtonsPanelViewModel::SetIsRemoveInteractable(bool value) {
  if (value == m_isRemoveInteractable) return;
  m_isRemoveInteractable = value;
  RaisePropertyChange("IsRemoveInteractable");
}

void ButtonsPanelViewModel::OnCreate() {
  VornEngine::Debug::Log("OnCreate");
  if (m_model) m_model->Create();
}

// The index is passed by value, which matters because the removal notice can clear the selection
// and set m_selectedItemIndex to -1 before RemoveAt returns.
void ButtonsPanelViewModel::OnRemove() {
  VornEngine::Debug::Log("OnRemove");
  // Remove is offered only with a selection; a stale index removes nothing.
  if (m_model && m_selectedItemIndex >= 0 && m_selectedItemIndex < m_model->Count())
    m_model->RemoveAt(m_selectedItemIndex);
}

void ButtonsPanelViewModel::OnPropertyChanged(const std::shared_ptr<TreePanelViewModel>& sender,
                                              const std::string& property) {
  if (property != "SelectedItemIndex" || !sender) return;
  m_selectedItemIndex = sender->SelectedItemIndex();
  // Index 0 is a valid selection; -1 stands for none.
  SetIsRemoveInteractable(m_selectedItemIndex >= 0);
}

// ---- Right panel ----

void RightPanelViewModel::SetIsActive(bool value) {
  if (value == m_isActive) return;
  m_isActive = value;
  RaisePropertyChange("IsActive");
}

std::optional<std::string> RightPanelViewModel::ItemName() const {
  return m_selected ? std::optional<std::string>(m_selected->Name) : std::nullopt;
}

// An unchanged value updates nothing: the selection handler writes the name back while the model may still be
// announcing the row that it added, and the model refuses a change then.
void RightPanelViewModel::SetItemName(std::optional<std::string> value) {
  if (!m_selected || value.value_or("") == m_selected->Name) return;
  // Null and empty text are treated alike, so a null value clears the name. The dish is written
  // first, because Update only announces it and the row reads it from there.
  m_selected->Name = value.value_or("");
  if (m_model) m_model->Update(m_selected);
}

std::optional<std::string> RightPanelViewModel::ItemDescription() const {
  return m_selected ? std::optional<std::string>(m_selected->Instructions) : std::nullopt;
}

void RightPanelViewModel::SetItemDescription(std::optional<std::string> value) {
  if (!m_selected || value.value_or("") == m_selected->Instructions) return;
  m_selected->Instructions = value.value_or("");
  if (m_model) m_model->Update(m_selected);
}

void RightPanelViewModel::OnPropertyChanged(const std::shared_ptr<TreePanelViewModel>& sender,
                                            const std::string& property) {
  if (property != "SelectedItemIndex" || !sender) return;
  const int index = sender->SelectedItemIndex();
  SetIsActive(index >= 0);
  if (IsActive() && m_model && index < m_model->Count()) {
    m_selected = m_model->At(index);
    SetItemName(m_selected->Name);
  } else {
    m_selected = nullptr;
  }
  // This writes back the text just read, so the setter's guard ends it without a call to the
  // model.
  SetItemDescription(ItemDescription());
  // Both notices go out even if the texts are equal, and only after m_selected is settled, since
  // the getters read from it.
  RaisePropertyChange("ItemName");
  RaisePropertyChange("ItemDescription");
}

// ---- Dialog ----

void MasterDetailsViewModelExample::OnOK() { VornEngine::Debug::Log("Save"); }
// Takes nothing back: the setters above write each edit straight into the model.
void MasterDetailsViewModelExample::OnCancel() { VornEngine::Debug::Log("Cancel"); }

}  // namespace Tavrin::Samples::ProceduralUI
