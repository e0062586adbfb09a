#include "project_store/TypeMapRows.h"

#include <string_view>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"
#include "platform/reflection/TypeOf.h"
#include "platform/ui/VornEvent.h"
#include "platform/ui/VornEventBase.h"
#include "project_store/RecordFamily.h"
#include "project_store/RuntimePrefab.h"
#include "project_store/RuntimeScene.h"
#include "serializer/base/PersistentColor.h"
#include "serializer/base/PersistentComponent.h"
#include "serializer/base/PersistentObject.h"
#include "serializer/base/PersistentQuaternion.h"
#include "serializer/base/PersistentRuntimeScene.h"
#include "serializer/base/PersistentRuntimeTemplate.h"
#include "serializer/base/PersistentScene.h"
#include "serializer/base/PersistentSceneObject.h"
#include "serializer/base/PersistentTransform.h"
#include "serializer/base/PersistentVector3.h"
#include "serializer/base/PersistentVector4.h"
#include "serializer/base/PersistentVornEvent.h"
#include "serializer/base/PersistentVornEventBase.h"

namespace Arbelt::QvSL::TypeMapRows {
namespace {

template <class Saved, template <class> class Record>
TypeMapRow Row(std::string_view vornTypeGuid, std::string_view persistentTypeGuid) {
  return {&Reflection::TypeOf<Saved>(), &RecordFamily<Record>(), Formats::Guid::Parse(vornTypeGuid),
          Formats::Guid::Parse(persistentTypeGuid)};
}

}  // namespace

TypeMapRow Object() {
  return Row<VornEngine::Object, PersistentObject>("9cdd70ef-9948-4b85-8432-09eaf0faf4b7",
                                                   "b4abccaa-7fd8-4035-8c90-2d46ac7278ed");
}
TypeMapRow SceneObject() {
  return Row<VornEngine::SceneObject, PersistentSceneObject>("2e76e2f0-289d-4c48-936f-56033397359c",
                                                             "163584cb-bfc6-423c-ab02-e43c961af6d6");
}
TypeMapRow Component() {
  return Row<VornEngine::Component, PersistentComponent>("d19c5e1f-80d6-4294-9be4-713150ba5152",
                                                         "f7be1b4c-1306-4074-8076-f8bef011ab72");
}
TypeMapRow Transform() {
  return Row<VornEngine::Transform, PersistentTransform>("b542d079-2da8-4468-80b4-ba4c6adaa225",
                                                         "3b5d0310-44df-44a1-8689-245048c8151a");
}
TypeMapRow RuntimePrefab() {
  return Row<QvSL::RuntimePrefab, PersistentRuntimeTemplate>("430451d7-d09d-45e0-8fac-3d061e10f654",
                                                             "6c20bf67-8156-4e43-99f9-025d03e7d0a5");
}
TypeMapRow RuntimeScene() {
  return Row<QvSL::RuntimeScene, PersistentRuntimeScene>("7d355140-dcf2-431e-a143-50d4354d9bf3",
                                                         "1e5a33ea-0f86-40fd-9ce4-296811265fd0");
}
TypeMapRow Vector3() {
  return Row<VornEngine::Vector3, PersistentVector3>("28d91efe-0de0-478d-9e7b-c76f1ba91807",
                                                     "d1b8fcf4-3b8a-48f1-836f-86666243ece8");
}
TypeMapRow Vector4() {
  return Row<VornEngine::Vector4, PersistentVector4>("210fd541-e678-45dc-bb96-69333099ddf4",
                                                     "dce295a4-7b33-408c-b87e-6b85a3358dbf");
}
TypeMapRow Color() {
  return Row<VornEngine::Color, PersistentColor>("c5aaef8c-fce2-4ce9-8474-7094e24e7ea6",
                                                 "baea5d8e-ae9a-4eb7-bbf4-e6e80e0c85d3");
}
TypeMapRow Quaternion() {
  return Row<VornEngine::Quaternion, PersistentQuaternion>("a2c70442-63fd-4b71-a7ff-ce1749c513f3",
                                                           "7e0cfd74-0fa9-4160-bdba-2498f6069b4b");
}
TypeMapRow Scene() {
  return Row<VornEngine::Scene, PersistentScene>("ffa60660-cd3c-452f-8b3b-45f9e9d8024c",
                                                 "471f41e7-c60a-458a-b0ff-d9ed0728e45d");
}
TypeMapRow VornEvent() {
  return Row<VornEngine::UI::VornEvent<>, PersistentVornEvent>("3ed54cee-4405-475c-8954-a5eaed086ad7",
                                                               "9f432f32-23f3-432c-992d-6cc43b8edbad");
}
TypeMapRow VornEventBase() {
  return Row<VornEngine::UI::VornEventBase, PersistentVornEventBase>("9e9f6774-aeb8-4cc5-b149-597a62077a89",
                                                                     "1f0e42fc-2817-49d9-af67-1fd15dd6f9ed");
}

}  // namespace Arbelt::QvSL::TypeMapRows
