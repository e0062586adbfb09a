#pragma once
// Groups and ungroups scene objects; the editor registers it as a fallback service.

namespace Arbelt::DaRevadi::Models {

class IGroupingModel {
 public:
  virtual ~IGroupingModel() = default;
};

}  // namespace Arbelt::DaRevadi::Models
