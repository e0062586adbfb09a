/*
 * Copies the strings of a bound sequence into a newly built option list, so the result shares no
 * storage with the names.
 */
#include "view_models/IListOfStringToListOfVesk_DropdownOptionData.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/binding/Sequence.h"
#include "platform/ui/OptionData.h"

namespace Arbelt::DaRevadi::Binding::Adapters {

Reflection::Value IListOfStringToListOfVesk_DropdownOptionData::Convert(const Reflection::Value& value,
                                                                        const ::Binding::AdapterOptions*) const {
  const std::shared_ptr<const ::Binding::Sequence> names = ::Binding::Sequence::FromValue(value);
  // An empty sequence passes this test and gives an empty list, not an empty Value.
  if (!names) return Reflection::Value();
  std::vector<VornEngine::UI::OptionData> options;
  for (const std::string& name : names->As<std::string>()) options.emplace_back(name);
  return Reflection::Value(std::move(options));
}

}  // namespace Arbelt::DaRevadi::Binding::Adapters
