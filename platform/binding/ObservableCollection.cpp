/*
 * Holds the throwing checks that the collection template calls before it changes anything.
 */
#include "platform/binding/ObservableCollection.h"

#include <fmt/format.h>

#include "platform/engine/Exceptions.h"

namespace Binding::CollectionDetail {

void ThrowReentrantChange() {
  throw VornEngine::InvalidOperationException(
      "Cannot change an ObservableCollection while it is announcing a change");
}

// count is the number of allowed indices: Insert passes one more than the size, so with 3 items
// index 3 is accepted there but refused by RemoveAt.
void CheckIndex(int index, int count) {
  if (index < 0 || index >= count) {
    throw VornEngine::ArgumentOutOfRangeException(
        fmt::format("Index {0} is outside the collection's range 0..{1}", index, count - 1), "index");
  }
}

}  // namespace Binding::CollectionDetail
