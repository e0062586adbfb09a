#include "serializer/RegisterSerializerTypes.h"

#include "platform/reflection/ModuleBuilder.h"
#include "serializer/PKMeshRecordCopier.h"
#include "serializer/QvSLTypeModel.h"
#include "serializer/base/RecordModelBase.h"

namespace Arbelt::QvSL {

void RegisterSerializerTypes() {
  constexpr const char* kNamespace = "Arbelt.QvSL";
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Arbelt.QvSL");
  module.Interface<RecordModelBase>(kNamespace, "RecordModelBase");
  module.Class<QvSLTypeModel>(kNamespace, "QvSLTypeModel").Implements<RecordModelBase>();
  RegisterPKMeshRecordCopiers();
}

}  // namespace Arbelt::QvSL
