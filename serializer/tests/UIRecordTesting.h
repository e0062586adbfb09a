#pragma once
// What the UI records' tests share: listener-call records, a message holding an event in one field, and a fixture
// whose UI objects go with the test and whose identifier map is the store's service.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/IOC.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "project_store/tests/AssetDBFixture.h"
#include "serializer/QvSLTypeModel.h"
#include "serializer/tests/RecordBytes.h"

namespace Arbelt::QvSL::Testing {

// A call of the given method without a target, in the plain listener mode.
template <class TID>
std::shared_ptr<PersistentPersistentCall<TID>> Call(const std::string& method) {
  auto call = std::make_shared<PersistentPersistentCall<TID>>();
  call->m_MethodName = method;
  call->m_Mode = 1;
  return call;
}

// The bytes of a message whose field (its two-byte header given) holds the event, written through the event base.
template <class TID>
Bytes HoldingEvent(std::uint8_t first, std::uint8_t second, const PersistentVornEventBase<TID>& event) {
  const Bytes inner = WriteWith<QvSLTypeModel>(event);
  Bytes bytes{first, second, static_cast<std::uint8_t>(inner.size())};
  bytes.insert(bytes.end(), inner.begin(), inner.end());
  return bytes;
}

template <class TID>
class UIRecordCopyFixture : public TestIds::AssetDBFixture<TID> {
 protected:
  void SetUp() override {
    TestIds::AssetDBFixture<TID>::SetUp();
    QvCommon::IOC::Register<IAssetDB<TID>>(&this->db);
  }
  void TearDown() override {
    for (VornEngine::Object* object : made) VornEngine::Object::DestroyImmediate(object);
    QvCommon::IOC::Unregister<IAssetDB<TID>>(&this->db);
    TestIds::AssetDBFixture<TID>::TearDown();
  }

  VornEngine::UI::RectTransform* NewUIObject(const char* name) {
    VornEngine::SceneObject* object = VornEngine::SceneObject::Create(name);
    made.push_back(object);
    return object->AddComponent<VornEngine::UI::RectTransform>();
  }

  // The live component copied into its record R, written and read back through the object root.
  template <class R>
  std::shared_ptr<PersistentObject<TID>> Saved(VornEngine::Object& from) {
    R record;
    record.ReadFrom(Reflection::Value(&from));
    auto back = ReadWith<QvSLTypeModel>(WriteWith<QvSLTypeModel>(static_cast<PersistentObject<TID>&>(record)),
                                        std::shared_ptr<PersistentObject<TID>>());
    const PersistentObject<TID>& read = *back;
    EXPECT_EQ(typeid(read), typeid(R));
    return back;
  }

  // Destroyed after the test, in this order.
  std::vector<VornEngine::Object*> made;
};

}  // namespace Arbelt::QvSL::Testing
