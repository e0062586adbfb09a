/*
 * Keeps one type-erased copier per record class in a function-local map, which Put fills or clears
 * and Get searches.
 */
#include "serializer/base/RecordCopiers.h"

#include <unordered_map>
#include <utility>

namespace Arbelt::QvSL {
namespace {

// Built on first use, so a registration never meets a map not yet constructed.
std::unordered_map<std::type_index, std::shared_ptr<void>>& Table() {
  static std::unordered_map<std::type_index, std::shared_ptr<void>> table;
  return table;
}

}  // namespace

void RecordCopiers::Put(std::type_index record, std::shared_ptr<void> copier) {
  if (copier) {
    Table().insert_or_assign(record, std::move(copier));
  } else {
    Table().erase(record);
  }
}

void* RecordCopiers::Get(std::type_index record) {
  auto it = Table().find(record);
  return it != Table().end() ? it->second.get() : nullptr;
}

}  // namespace Arbelt::QvSL
