#pragma once
// The poly shape's record copying: the record keeps nothing of the shape (its presence alone restores the
// component), so each step only checks that the object is a poly shape.

#include "mesh/PKPolyShape.h"
#include "serializer/base/PersistentPKPolyShape.h"
#include "serializer/base/RecordCopier.h"

namespace Arbelt::PlykitIntegration {

template <class TID>
class PKPolyShapeRecordCopier : public QvSL::RecordCopier<QvSL::PersistentPKPolyShape<TID>> {
  using Record = QvSL::PersistentPKPolyShape<TID>;

 public:
  void ReadFrom(Record&, const Reflection::Value& object) override { Check(object); }
  void WriteTo(Record&, const Reflection::Value& object) override { Check(object); }
  void GetDeps(Record&, QvSL::GetDepsContext<TID>&) override {}
  void GetDepsFrom(Record&, const Reflection::Value& object, QvSL::GetDepsFromContext&) override { Check(object); }

 private:
  static void Check(const Reflection::Value& object) {
    static_cast<void>(QvSL::RecordCopier<Record>::template Cast<PKPolyShape>(object));
  }
};

// Registers the copier of both families (RegisterMeshTypes does).
void RegisterPKPolyShapeRecordCopiers();

}  // namespace Arbelt::PlykitIntegration
