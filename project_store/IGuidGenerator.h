#pragma once
// The callback form's source of Guid identifiers.

#include <functional>
#include <vector>

#include "platform/formats/Guid.h"
#include "project_store/Error.h"

namespace Arbelt::QvSL {

class IGuidGenerator {
 public:
  virtual ~IGuidGenerator() = default;
  // Answers with count new Guids (none for a count below 1), or an error and none.
  virtual void Generate(int count, std::function<void(const Error&, std::vector<Formats::Guid>)> callback) = 0;
};

}  // namespace Arbelt::QvSL
