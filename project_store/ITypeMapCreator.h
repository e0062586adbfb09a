#pragma once
// Fills a type map: every engine type with its record type and both Guids.

#include "project_store/base/ITypeMap.h"

namespace Arbelt::QvSL {

class ITypeMapCreator {
 public:
  virtual ~ITypeMapCreator() = default;
  virtual void Create(ITypeMap<>& typeMap) = 0;
};

}  // namespace Arbelt::QvSL
