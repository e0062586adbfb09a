#pragma once
// The built-in table of the editors map: which slot edits each engine, value and metadata type. Rows whose type is
// not registered in this program are passed over.

#include "inspector/IEditorsMapCreator.h"

namespace Arbelt::DaRevadi {

class DefaultEditorsMapCreator : public IEditorsMapCreator {
 public:
  void Create(IEditorsMap& map) override;
};

}  // namespace Arbelt::DaRevadi
