#pragma once
// An inspector block whose rows depend on another row: "Group" comes first and rebuilds the block when it changes,
// then "Field1" for the components in Group1 and "Field2" for those in Group2. Several inspected components of
// different groups show both fields, in the order their groups first occur.

#include <cstdint>
#include <string>
#include <vector>

#include "inspector/ComponentDescriptorBase.h"
#include "platform/engine/Behaviour.h"

namespace Tavrin::Samples {

enum class FieldGroup { Group1 = 0, Group2 = 1 };

class SelectDisplayFieldsBehaviour : public VornEngine::ScriptBehaviour {
 public:
  FieldGroup Group = FieldGroup::Group1;
  std::int32_t Field1 = 0;
  std::string Field2;
};

class SelectDisplayFieldsDescriptor : public Arbelt::DaRevadi::ComponentDescriptorBase<SelectDisplayFieldsBehaviour> {
 public:
  std::vector<Arbelt::DaRevadi::PropertyDescriptor> GetProperties(Arbelt::DaRevadi::ComponentEditor* editor,
                                                                  const Reflection::Value& converter) override;
};

}  // namespace Tavrin::Samples
