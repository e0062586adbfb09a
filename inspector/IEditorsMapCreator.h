#pragma once
// Fills an editors map with its type-to-slot table; registered in IOC to replace the default table.

namespace Arbelt::DaRevadi {

class IEditorsMap;

class IEditorsMapCreator {
 public:
  virtual ~IEditorsMapCreator() = default;
  virtual void Create(IEditorsMap& map) = 0;
};

}  // namespace Arbelt::DaRevadi
