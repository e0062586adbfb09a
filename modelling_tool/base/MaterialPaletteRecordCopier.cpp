/*
 * Carries the palette's entry list between the live component and its record, for 64-bit integer
 * and Guid identifiers alike. Reading turns materials into identifiers and writing turns them
 * back, while the two dependency methods report that same list, once from each side.
 */
#include "modelling_tool/base/MaterialPaletteRecordCopier.h"

#include <cstdint>
#include <memory>

#include "platform/formats/Guid.h"
#include "serializer/base/RecordCopiers.h"
#include "serializer/base/RecordCopy.h"

namespace Arbelt::DeDudaziv {

template <class TID>
void MaterialPaletteRecordCopier<TID>::ReadFrom(Record& record, const Reflection::Value& object) {
  record.Materials = record.ToID(this->template Cast<MaterialPalette>(object).Materials);
}

template <class TID>
void MaterialPaletteRecordCopier<TID>::WriteTo(Record& record, const Reflection::Value& object) {
  // Bound by reference, so the assignment below replaces the live palette's list. The current
  // entries are read as fallbacks before that happens. The derived sets are not touched here;
  // RefreshMaterials brings them in step.
  MaterialPalette& palette = this->template Cast<MaterialPalette>(object);
  palette.Materials = QvSL::RecordCopy::Collect<decltype(palette.Materials)>(
      record.template FromID<VornEngine::Material>(record.Materials, palette.Materials));
}

template <class TID>
void MaterialPaletteRecordCopier<TID>::GetDeps(Record& record, QvSL::GetDepsContext<TID>& context) {
  this->AddDep(record, record.Materials, context);
}

template <class TID>
void MaterialPaletteRecordCopier<TID>::GetDepsFrom(Record& record, const Reflection::Value& object,
                                                   QvSL::GetDepsFromContext& context) {
  this->AddDep(record, this->template Cast<MaterialPalette>(object).Materials, context);
}

// The member templates are defined in this file, so another identifier type needs its own
// instantiation here and its own registration below.
template class MaterialPaletteRecordCopier<std::int64_t>;
template class MaterialPaletteRecordCopier<Formats::Guid>;

void RegisterMaterialPaletteRecordCopiers() {
  using QvSL::PersistentMaterialPalette;
  QvSL::RecordCopiers::Register<PersistentMaterialPalette<std::int64_t>>(
      std::make_shared<MaterialPaletteRecordCopier<std::int64_t>>());
  QvSL::RecordCopiers::Register<PersistentMaterialPalette<Formats::Guid>>(
      std::make_shared<MaterialPaletteRecordCopier<Formats::Guid>>());
}

}  // namespace Arbelt::DeDudaziv
