#pragma once
// One node of the descriptor tree of a saved hierarchy: an object or one of its components, with the identifiers
// and type-map Guids its record is found by. Parent is not saved; reading a descriptor sets it on every component
// and child it holds, so a whole tree read back has its back references.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/formats/Guid.h"
#include "project_store/base/StoreID.h"
#include "serializer/base/PersistentSurrogate.h"

namespace Arbelt::QvSL {

template <class TID>
class PersistentDescriptor : public PersistentSurrogate<TID> {
 public:
  PersistentDescriptor() = default;
  PersistentDescriptor(Formats::Guid persistentTypeGuid, TID persistentID, std::optional<std::string> name)
      : PersistentDescriptor(persistentTypeGuid, std::move(persistentID), std::move(name), Formats::Guid()) {}
  PersistentDescriptor(Formats::Guid persistentTypeGuid, TID persistentID, std::optional<std::string> name,
                       Formats::Guid runtimeTypeGuid)
      : PersistentID(std::move(persistentID)),
        PersistentTypeGuid(persistentTypeGuid),
        Name(std::move(name)),
        RuntimeTypeGuid(runtimeTypeGuid) {}

  std::weak_ptr<PersistentDescriptor> Parent;
  std::optional<std::vector<std::shared_ptr<PersistentDescriptor>>> Children;
  std::optional<std::vector<std::shared_ptr<PersistentDescriptor>>> Components;
  TID PersistentID{};
  Formats::Guid PersistentTypeGuid;
  std::optional<std::string> Name;
  Formats::Guid RuntimeTypeGuid;

  // What the rebuild's messages show of a descriptor: the path is the ancestors' identifiers, nearest first, each
  // after a "/", and "/" alone for a root.
  std::string ToString() const {
    std::string path;
    for (auto ancestor = Parent.lock(); ancestor; ancestor = ancestor->Parent.lock()) {
      path += "/" + IdText(ancestor->PersistentID);
    }
    if (path.empty()) path = "/";
    const auto count = [](const auto& group) { return std::to_string(group ? group->size() : 0); };
    return "Descriptor InstanceId = " + IdText(PersistentID) + ", Type = " + PersistentTypeGuid.ToString() +
           ", Path = " + path + ", Children = " + count(Children) + " Components = " + count(Components) +
           ", RuntimeTypeGuid = " + RuntimeTypeGuid.ToString();
  }
};

// The after-read step: the components, in order, then the children, in order, get this descriptor as Parent.
template <class TID>
void SetDescriptorParents(const std::shared_ptr<PersistentDescriptor<TID>>& descriptor) {
  for (auto* group : {&descriptor->Components, &descriptor->Children}) {
    if (!*group) continue;
    for (const auto& element : **group) {
      if (element) element->Parent = descriptor;
    }
  }
}

}  // namespace Arbelt::QvSL
