// The automatic UV settings travel as their 64-bit-keyed record, so an object and its record are stored in the same
// bytes. The record keeps no fill mode and no anchor: a read builds new default settings and sets the stored values.
#include <cstdint>
#include <memory>

#include "mesh/model/PKAutoUnwrapSettings.h"
#include "platform/engine/Vector2.h"
#include "serializer/QvSLRoutines.h"

namespace Arbelt::QvSL {

namespace {

using PlykitIntegration::PKAutoUnwrapSettings;
using SettingsRecord = PersistentPKAutoUnwrapSettings<std::int64_t>;
using VectorRecord = PersistentVector2<std::int64_t>;

std::shared_ptr<VectorRecord> RecordOf(VornEngine::Vector2 vector) {
  auto record = std::make_shared<VectorRecord>();
  record->x = vector.x;
  record->y = vector.y;
  return record;
}

VornEngine::Vector2 VectorOf(const std::shared_ptr<VectorRecord>& record) {
  return record ? VornEngine::Vector2{record->x, record->y} : VornEngine::Vector2{};
}

// None gives an empty record; settings give new vector records, so their offset and scale are always written.
std::shared_ptr<SettingsRecord> RecordOf(const PKAutoUnwrapSettings* settings) {
  auto record = std::make_shared<SettingsRecord>();
  if (settings == nullptr) return record;
  record->rotation = settings->rotation();
  record->offset = RecordOf(settings->offset());
  record->scale = RecordOf(settings->scale());
  record->swapUV = settings->swapUV();
  record->flipV = settings->flipV();
  record->flipU = settings->flipU();
  record->useWorldSpace = settings->useWorldSpace();
  return record;
}

}  // namespace

void QvSLRoutines::Write(const std::shared_ptr<const PKAutoUnwrapSettings>& value, Formats::WireWriter& writer) {
  Write(*RecordOf(value.get()), writer);
}

std::shared_ptr<PKAutoUnwrapSettings> QvSLRoutines::Read(const std::shared_ptr<const PKAutoUnwrapSettings>& value,
                                                         Formats::WireReader& reader) {
  // The record exists before the first field, so the read merges into the given settings' values.
  const std::shared_ptr<SettingsRecord> record = Read(RecordOf(value.get()), reader);
  auto result = std::make_shared<PKAutoUnwrapSettings>();
  result->SetRotation(record->rotation);
  result->SetOffset(VectorOf(record->offset));
  result->SetScale(VectorOf(record->scale));
  result->SetSwapUV(record->swapUV);
  result->SetFlipV(record->flipV);
  result->SetFlipU(record->flipU);
  result->SetUseWorldSpace(record->useWorldSpace);
  return result;
}

}  // namespace Arbelt::QvSL
