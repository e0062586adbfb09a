#pragma once
// The editor runtime service: the one object every editor component reaches first.

namespace Arbelt::QvCommon {

class IRuntimeSelection;
class IRuntimeUndo;

class IQvE {
 public:
  virtual ~IQvE() = default;

  // ---- Services ----
  virtual IRuntimeSelection* Selection() = 0;
  virtual IRuntimeUndo* Undo() = 0;
};

}  // namespace Arbelt::QvCommon
