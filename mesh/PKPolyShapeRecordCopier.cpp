/*
 * Registers a shared copier for the poly shape record once per id type, 64-bit integer and Guid,
 * since each record type is looked up under its own template instance.
 */
#include "mesh/PKPolyShapeRecordCopier.h"

#include <cstdint>
#include <memory>

#include "platform/formats/Guid.h"
#include "serializer/base/RecordCopiers.h"

namespace Arbelt::PlykitIntegration {

void RegisterPKPolyShapeRecordCopiers() {
  using QvSL::PersistentPKPolyShape;
  QvSL::RecordCopiers::Register<PersistentPKPolyShape<std::int64_t>>(
      std::make_shared<PKPolyShapeRecordCopier<std::int64_t>>());
  QvSL::RecordCopiers::Register<PersistentPKPolyShape<Formats::Guid>>(
      std::make_shared<PKPolyShapeRecordCopier<Formats::Guid>>());
}

}  // namespace Arbelt::PlykitIntegration
