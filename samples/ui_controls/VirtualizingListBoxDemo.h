#pragma once
// A bindable view model on its own object: it offers 21 numbered items and a selection to a virtualizing list box
// through the binding layer, and logs the numbers whenever its item list is replaced.

#include <memory>

#include "platform/binding/IAdapter.h"
#include "platform/binding/PropertyChangeNotifier.h"
#include "platform/binding/Sequence.h"
#include "platform/engine/Behaviour.h"

namespace Arbelt::UIControls {

class VirtualizingListBoxDemo : public VornEngine::ScriptBehaviour, public ::Binding::PropertyChangeNotifier {
 public:
  using Items = std::shared_ptr<const ::Binding::Sequence>;

  // One numbered item; its text form is the number in decimal.
  class Item : public ::Binding::PropertyChangeNotifier {
   public:
    int Index() const { return m_index; }
    // Every set raises "Index", the same value too.
    void SetIndex(int index);

   private:
    int m_index = 0;
  };

  // Any sequence passes as a sequence of items, read lazily; none stays none. Anything else is no sequence and throws
  // InvalidCastException.
  class IEnumerableToIEnumerableOfItemAdapter final : public ::Binding::IAdapter {
   public:
    Reflection::Value Convert(const Reflection::Value& value, const ::Binding::AdapterOptions* options) const override;
  };

  VirtualizingListBoxDemo() = default;
  // A copy takes neither the lists nor the listeners.
  VirtualizingListBoxDemo& operator=(const VirtualizingListBoxDemo&) { return *this; }

  const Items& GetItems() const { return m_items; }
  // Every set raises "Items"; a list that is set is logged as its numbers, each followed by a blank.
  void SetItems(Items items);
  const Items& SelectedItems() const { return m_selectedItems; }
  // Every set raises "SelectedItems".
  void SetSelectedItems(Items items);

 protected:
  void OnFirstFrame() override;

 private:
  Items m_items;
  Items m_selectedItems;
};

}  // namespace Arbelt::UIControls
