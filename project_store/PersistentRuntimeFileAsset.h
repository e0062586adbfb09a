#pragma once
// The copying that the records of the store's text and binary assets share: after the engine object's name and
// hide flags, the content (Record::Content names the member on the record and on the asset) and the extension.
// The storage writes these records as plain files rather than serialized records.

#include <optional>
#include <string>

#include "platform/reflection/Value.h"
#include "project_store/base/StoreID.h"
#include "serializer/base/PersistentObject.h"

namespace Arbelt::QvSL {

template <class Record, class Asset, StoreID TID>
class PersistentRuntimeFileAsset : public PersistentObject<TID> {
 public:
  std::optional<std::string> Ext;

 protected:
  // An Asset, else InvalidCastException; the cast comes first, so nothing is copied from or into another type.
  void ReadFromImpl(const Reflection::Value& object) override {
    const Asset& asset = PersistentSurrogateBase::Cast<Asset>(object);
    PersistentObject<TID>::ReadFromImpl(object);
    Record::Content(static_cast<Record&>(*this)) = Record::Content(asset);
    Ext = asset.Ext;
  }
  Reflection::Value WriteToImpl(const Reflection::Value& object) override {
    Asset& asset = PersistentSurrogateBase::Cast<Asset>(object);
    Reflection::Value written = PersistentObject<TID>::WriteToImpl(object);
    Record::Content(asset) = Record::Content(static_cast<const Record&>(*this));
    asset.Ext = Ext;
    return written;
  }
};

}  // namespace Arbelt::QvSL
