#pragma once
// The dishes the master-details example edits: an observable list that starts with 100 of them.

#include <memory>

#include "platform/binding/INotifyCollectionChanged.h"
#include "platform/binding/ObservableCollection.h"
#include "samples/procedural_ui/ItemExample.h"

namespace Tavrin::Samples::ProceduralUI {

using ItemPtr = std::shared_ptr<ItemExample>;

class DataModelExample : public ::Binding::INotifyCollectionChanged {
 public:
  // Ids 0 to 99 cycling through sushi, pizza and steak.
  DataModelExample();

  CollectionChangedEvent& CollectionChanged() override { return m_items.CollectionChanged(); }
  int Count() const { return m_items.Count(); }
  const ItemPtr& At(int index) const { return m_items.Items().at(static_cast<std::size_t>(index)); }

  // Appends a new pizza whose id is the count before.
  void Create();
  void RemoveAt(int index) { m_items.RemoveAt(index); }
  // Announces the item as replaced at its own place, so that its row shows it again.
  void Update(const ItemPtr& item);

 private:
  ::Binding::ObservableCollection<ItemPtr> m_items;
};

}  // namespace Tavrin::Samples::ProceduralUI
