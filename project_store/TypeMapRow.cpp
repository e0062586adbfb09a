/*
 * Feeds table rows to a map one by one, with no rollback of earlier rows.
 */
#include "project_store/TypeMapRow.h"

namespace Arbelt::QvSL {

void RegisterRows(ITypeMap<>& typeMap, std::span<const TypeMapRow> rows) {
  for (const TypeMapRow& row : rows)
    typeMap.Register(row.vornType, row.persistentType, row.vornTypeGuid, row.persistentTypeGuid);
}

}  // namespace Arbelt::QvSL
