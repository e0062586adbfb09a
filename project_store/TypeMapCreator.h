#pragma once
// The full type table: one row for every saved type that has a record type, in a fixed order. Rows are added here
// as their saved types come into being; a row's Guids never change once files carry them.

#include "project_store/ITypeMapCreator.h"

namespace Arbelt::QvSL {

class TypeMapCreator : public ITypeMapCreator {
 public:
  void Create(ITypeMap<>& typeMap) override;

  // The start-up hook: replaces any fallback filler with this table, so every map built afterwards gets it (a map
  // built before gets the default table). Creators keep no state, so one process-wide instance serves every map.
  static void Register();
};

}  // namespace Arbelt::QvSL
