#pragma once
// A list that announces every change: a Sequence of its items and an INotifyCollectionChanged. Each change raises
// exactly one notice after it is made. A change from inside one of its own notices is refused
// (InvalidOperationException, nothing changed): later handlers would otherwise get indices that no longer hold.
//
// Registered once per element type: RegisterObservableCollection<Item>(module, "Ns", "ObservableCollection<Item>").

#include <string_view>
#include <utility>
#include <vector>

#include "platform/binding/INotifyCollectionChanged.h"
#include "platform/binding/Sequence.h"
#include "platform/reflection/ModuleBuilder.h"

namespace Binding {

namespace CollectionDetail {
// Shared by every element type, so the texts live in one place.
[[noreturn]] void ThrowReentrantChange();
void CheckIndex(int index, int count);
}  // namespace CollectionDetail

template <class T>
class ObservableCollection final : public Sequence, public INotifyCollectionChanged {
 public:
  ObservableCollection() = default;
  explicit ObservableCollection(std::vector<T> items) : m_items(std::move(items)) {}

  CollectionChangedEvent& CollectionChanged() override { return m_collectionChanged; }
  int Count() const override { return static_cast<int>(m_items.size()); }
  const std::vector<T>& Items() const { return m_items; }

  void Add(T item) { Insert(Count(), std::move(item)); }
  // index may be Count() (append).
  void Insert(int index, T item) {
    CheckChange();
    CollectionDetail::CheckIndex(index, Count() + 1);
    m_items.insert(m_items.begin() + index, item);
    Notify([&] { return NotifyCollectionChangedEventArgs::Added(Reflection::Value(std::move(item)), index); });
  }
  void RemoveAt(int index) {
    CheckChange();
    CollectionDetail::CheckIndex(index, Count());
    T old = std::move(m_items[static_cast<std::size_t>(index)]);
    m_items.erase(m_items.begin() + index);
    Notify([&] { return NotifyCollectionChangedEventArgs::Removed(Reflection::Value(std::move(old)), index); });
  }
  // The first item equal to this one; false when there is none.
  bool Remove(const T& item) {
    CheckChange();
    for (std::size_t i = 0; i < m_items.size(); ++i) {
      if (m_items[i] == item) {
        RemoveAt(static_cast<int>(i));
        return true;
      }
    }
    return false;
  }
  void Set(int index, T item) {
    CheckChange();
    CollectionDetail::CheckIndex(index, Count());
    T old = std::exchange(m_items[static_cast<std::size_t>(index)], item);
    Notify([&] {
      return NotifyCollectionChangedEventArgs::Replaced(Reflection::Value(std::move(item)),
                                                        Reflection::Value(std::move(old)), index);
    });
  }
  void Move(int from, int to) {
    CheckChange();
    CollectionDetail::CheckIndex(from, Count());
    CollectionDetail::CheckIndex(to, Count());
    T item = std::move(m_items[static_cast<std::size_t>(from)]);
    m_items.erase(m_items.begin() + from);
    m_items.insert(m_items.begin() + to, item);
    Notify([&] { return NotifyCollectionChangedEventArgs::Moved(Reflection::Value(std::move(item)), to, from); });
  }
  void Clear() {
    CheckChange();
    m_items.clear();
    Notify([] { return NotifyCollectionChangedEventArgs::Reset(); });
  }

 protected:
  Reflection::Value Item(int index) const override {
    return Reflection::Value(m_items[static_cast<std::size_t>(index)]);
  }

 private:
  void CheckChange() const {
    if (m_notifying) CollectionDetail::ThrowReentrantChange();
  }
  // The arguments are boxed only when someone listens.
  template <class MakeArgs>
  void Notify(MakeArgs&& makeArgs) {
    if (!m_collectionChanged.HasSubscribers()) return;
    const NotifyCollectionChangedEventArgs args = makeArgs();
    m_notifying = true;
    struct Reset {
      bool& flag;
      ~Reset() { flag = false; }
    } reset{m_notifying};
    m_collectionChanged.Raise(this, args);
  }

  std::vector<T> m_items;
  CollectionChangedEvent m_collectionChanged;
  bool m_notifying = false;
};

// Registers ObservableCollection<T> as a Sequence with the collection contract.
template <class T>
Reflection::ClassBuilder<ObservableCollection<T>> RegisterObservableCollection(Reflection::ModuleBuilder& module,
                                                                              std::string_view ns,
                                                                              std::string_view name) {
  return module.Class<ObservableCollection<T>>(ns, name).template Base<Sequence>().template Implements<
      INotifyCollectionChanged>();
}

}  // namespace Binding
