// The animated property travels as its 64-bit-keyed record, converted whole each way.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/formats/Guid.h"
#include "platform/formats/WireReader.h"
#include "serializer/QvSLRoutines.h"
#include "serializer/RuntimeAnimationPropertyRecord.h"

namespace Arbelt::QvSL {

namespace {

using QvCommon::RuntimeAnimationProperty;

// The chain from the root down to the node being converted.
template <class Node>
void Enter(std::vector<const Node*>& ancestors, const Node& node, const std::string& name) {
  // Nodes are compared by address and only along the current chain, so one child shared by two
  // siblings is accepted and converted once for each place. This test comes before the depth test,
  // so a loop is reported as a loop when its first repeat lies within the limit.
  if (std::find(ancestors.begin(), ancestors.end(), &node) != ancestors.end()) {
    throw VornEngine::InvalidDataException("The animated property \"" + name + "\" is inside its own children.");
  }
  // The size counts the nodes above this one. With a limit of 3, the root, its child and its
  // grandchild enter at sizes 0, 1 and 2, and the next level finds 3 and throws.
  if (ancestors.size() >= static_cast<std::size_t>(Formats::WireReader::DEFAULT_MAX_DEPTH)) {
    throw VornEngine::InvalidDataException("The animated property \"" + name + "\" is nested deeper than " +
                                           std::to_string(Formats::WireReader::DEFAULT_MAX_DEPTH) + " levels.");
  }
  ancestors.push_back(&node);
}

// Converts the node first, then its children by recursion, depth first. The caller's chain is the
// same again on a normal return; after a throw it is left as it stood, which does no harm because
// the entry points below make a new one per call.
template <class TID>
std::shared_ptr<PersistentRuntimeAnimationProperty<TID>> ToRecord(const RuntimeAnimationProperty& property,
                                                                   std::vector<const RuntimeAnimationProperty*>& ancestors) {
  Enter(ancestors, property, property.PropertyName);
  auto record = std::make_shared<PersistentRuntimeAnimationProperty<TID>>();
  record->ComponentTypeName = property.ComponentTypeName;
  record->ComponentDisplayName = property.ComponentDisplayName;
  record->PropertyName = property.PropertyName;
  record->PropertyDisplayName = property.PropertyDisplayName;
  record->AnimationPropertyName = property.AnimationPropertyName;
  // An absent list stays absent in the record. A list that is empty, or holds only null children,
  // becomes a present, empty list.
  if (property.Children) {
    std::vector<std::shared_ptr<PersistentRuntimeAnimationProperty<TID>>> children;
    for (const auto& child : *property.Children)
      if (child) children.push_back(ToRecord<TID>(*child, ancestors));
    record->Children = std::move(children);
  }
  // The curve gets a new record of its own, filled from the live curve; without one the field
  // keeps its default.
  if (property.Curve) {
    record->Curve = std::make_shared<PersistentAnimationCurve<TID>>();
    record->Curve->SetFrom(property.Curve.get());
  }
  // Must match the Enter above: a node left on the chain would make a later sibling look deeper
  // than it is, and a second use of the same node look like a loop.
  ancestors.pop_back();
  return record;
}

// The way back, with the same chain rule but over record nodes. The parent comes in as a shared
// pointer because the child stores it; the root gets null.
template <class TID>
std::shared_ptr<RuntimeAnimationProperty> ToProperty(const PersistentRuntimeAnimationProperty<TID>& record,
                                                     const std::shared_ptr<RuntimeAnimationProperty>& parent,
                                                     std::vector<const PersistentRuntimeAnimationProperty<TID>*>& ancestors) {
  // The record's names are optional, the property's are not: a missing name becomes an empty
  // string here and in the fields below, so a round trip does not keep the difference between
  // missing and empty.
  Enter(ancestors, record, record.PropertyName.value_or(""));
  auto property = std::make_shared<RuntimeAnimationProperty>();
  property->ComponentTypeName = record.ComponentTypeName.value_or("");
  property->ComponentDisplayName = record.ComponentDisplayName.value_or("");
  property->PropertyName = record.PropertyName.value_or("");
  property->PropertyDisplayName = record.PropertyDisplayName.value_or("");
  property->AnimationPropertyName = record.AnimationPropertyName.value_or("");
  property->Parent = parent;
  if (record.Children) {
    RuntimeAnimationProperty::List children;
    // The new property is passed down as the parent, which is why it has to exist before its
    // children are converted.
    for (const auto& child : *record.Children)
      if (child) children.push_back(ToProperty<TID>(*child, property, ancestors));
    property->Children = std::move(children);
  }
  if (record.Curve) property->Curve = record.Curve->ToValue();
  ancestors.pop_back();
  return property;
}

}  // namespace

// Starts with an empty chain, so the depth is counted from the given property, even if that one
// has parents above it.
template <class TID>
std::shared_ptr<PersistentRuntimeAnimationProperty<TID>> PropertyRecordOf(const RuntimeAnimationProperty& property) {
  std::vector<const RuntimeAnimationProperty*> ancestors;
  return ToRecord<TID>(property, ancestors);
}

// The returned root has a null Parent; a caller that wants it under another property has to attach
// it.
template <class TID>
std::shared_ptr<RuntimeAnimationProperty> PropertyOf(const PersistentRuntimeAnimationProperty<TID>& record) {
  std::vector<const PersistentRuntimeAnimationProperty<TID>*> ancestors;
  return ToProperty<TID>(record, nullptr, ancestors);
}

// The templates are defined in this source file, so other files can link only to the key types
// instantiated here. A new key type needs a line for each direction.
template std::shared_ptr<PersistentRuntimeAnimationProperty<std::int64_t>> PropertyRecordOf(
    const RuntimeAnimationProperty&);
template std::shared_ptr<PersistentRuntimeAnimationProperty<Formats::Guid>> PropertyRecordOf(
    const RuntimeAnimationProperty&);
template std::shared_ptr<RuntimeAnimationProperty> PropertyOf(const PersistentRuntimeAnimationProperty<std::int64_t>&);
template std::shared_ptr<RuntimeAnimationProperty> PropertyOf(const PersistentRuntimeAnimationProperty<Formats::Guid>&);

// None gives an empty record, whose fields are then written.
void QvSLRoutines::Write(const std::shared_ptr<const RuntimeAnimationProperty>& value, Formats::WireWriter& writer) {
  using Record = PersistentRuntimeAnimationProperty<std::int64_t>;
  // Passing a record rather than a pointer to the property selects the record's own Write.
  Write(value ? *PropertyRecordOf<std::int64_t>(*value) : Record(), writer);
}

// Returns a newly built property and leaves the given one unchanged; that one only supplies the
// starting values. Its Parent is not carried over, since the conversion back begins at a root
// without a parent.
std::shared_ptr<RuntimeAnimationProperty> QvSLRoutines::Read(const std::shared_ptr<const RuntimeAnimationProperty>& value,
                                                             Formats::WireReader& reader) {
  // The record exists before the first field, so the read merges into the given property's record.
  using Record = PersistentRuntimeAnimationProperty<std::int64_t>;
  const std::shared_ptr<Record> record =
      Read(value ? PropertyRecordOf<std::int64_t>(*value) : std::make_shared<Record>(), reader);
  // The depth and loop checks run again here, on the tree as it stands after the merge.
  return PropertyOf<std::int64_t>(*record);
}

}  // namespace Arbelt::QvSL
