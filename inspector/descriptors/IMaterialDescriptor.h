#pragma once
// Describes the material editor's rows for the materials of one shader (by name): an optional converter the rows
// edit through, and the rows.

#include <string>
#include <vector>

#include "inspector/descriptors/MaterialPropertyDescriptor.h"
#include "platform/reflection/Value.h"

namespace Arbelt::DaRevadi {

class MaterialEditor;

class IMaterialDescriptor {
 public:
  virtual ~IMaterialDescriptor() = default;

  // None for a descriptor that names no shader (the registry passes it over with a warning).
  virtual const char* ShaderName() const = 0;
  // Nothing when the rows edit the materials themselves.
  virtual Reflection::Value CreateConverter(MaterialEditor* editor) = 0;
  virtual std::vector<MaterialPropertyDescriptor> GetProperties(MaterialEditor* editor,
                                                                const Reflection::Value& converter) = 0;
};

}  // namespace Arbelt::DaRevadi
