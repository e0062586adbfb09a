#pragma once
// The palette's record copying: its entries, as references. Writing resolves each identifier with the entry at the
// same place as fallback, so an identifier of no live material keeps what the palette holds there. The modelling and
// x-ray sets are derived from the entries and not kept.

#include "modelling_tool/base/MaterialPalette.h"
#include "serializer/base/PersistentMaterialPalette.h"
#include "serializer/base/RecordCopier.h"

namespace Arbelt::DeDudaziv {

template <class TID>
class MaterialPaletteRecordCopier : public QvSL::RecordCopier<QvSL::PersistentMaterialPalette<TID>> {
  using Record = QvSL::PersistentMaterialPalette<TID>;

 public:
  void ReadFrom(Record& record, const Reflection::Value& object) override;
  void WriteTo(Record& record, const Reflection::Value& object) override;
  void GetDeps(Record& record, QvSL::GetDepsContext<TID>& context) override;
  void GetDepsFrom(Record& record, const Reflection::Value& object, QvSL::GetDepsFromContext& context) override;
};

// Registers the copier of both families (RegisterModellingToolBaseTypes does).
void RegisterMaterialPaletteRecordCopiers();

}  // namespace Arbelt::DeDudaziv
