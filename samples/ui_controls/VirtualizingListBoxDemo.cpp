/*
 * Builds the numbered items on the first frame and publishes them through SetItems, which stores
 * the list, raises the property change and then logs the numbers. The adapter turns a bound value
 * into the sequence type that both list properties hold.
 */
#include "samples/ui_controls/VirtualizingListBoxDemo.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Debug.h"

namespace Arbelt::UIControls {

void VirtualizingListBoxDemo::Item::SetIndex(int index) {
  m_index = index;
  RaisePropertyChanged("Index");
}

Reflection::Value VirtualizingListBoxDemo::IEnumerableToIEnumerableOfItemAdapter::Convert(
    const Reflection::Value& value, const ::Binding::AdapterOptions*) const {
  if (value.IsEmpty()) return value;
  return Reflection::Value(::Binding::Sequence::FromValue(value));
}

void VirtualizingListBoxDemo::SetItems(Items items) {
  m_items = std::move(items);
  RaisePropertyChanged("Items");
  // Checked after the event, so listeners also hear of a list replaced by none; only the logging
  // is skipped.
  if (!m_items) return;
  std::string line;
  for (const std::shared_ptr<Item>& item : m_items->As<std::shared_ptr<Item>>()) {
    line += std::to_string(item->Index()) + " ";
  }
  VornEngine::Debug::Log(line);
}

void VirtualizingListBoxDemo::SetSelectedItems(Items items) {
  m_selectedItems = std::move(items);
  RaisePropertyChanged("SelectedItems");
}

void VirtualizingListBoxDemo::OnFirstFrame() {
  std::vector<std::shared_ptr<Item>> items;
  // The bound is inclusive: 0 to 20 makes 21 items.
  for (int i = 0; i <= 20; ++i) {
    items.push_back(std::make_shared<Item>());
    items.back()->SetIndex(i);
  }
  // Set once all items have their numbers, since the log line reads them: "0 1 2" and so on up to
  // 20.
  SetItems(::Binding::Sequence::Of(items));
}

}  // namespace Arbelt::UIControls
