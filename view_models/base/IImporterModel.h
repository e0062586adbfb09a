#pragma once
// Imports outside files into the project; the editor registers it as a fallback service.

namespace Arbelt::DaRevadi::Models {

class IImporterModel {
 public:
  virtual ~IImporterModel() = default;
};

}  // namespace Arbelt::DaRevadi::Models
