#pragma once
// The type table a map gets when no other filler is registered: the eleven rows every store needs to save
// templates, scene objects, their transforms and components, events and the basic engine values.

#include "project_store/ITypeMapCreator.h"

namespace Arbelt::QvSL {

class DefaultTypeMapCreator : public ITypeMapCreator {
 public:
  void Create(ITypeMap<>& typeMap) override;
};

}  // namespace Arbelt::QvSL
