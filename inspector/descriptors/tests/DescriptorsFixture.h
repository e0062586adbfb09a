#pragma once
// The descriptors' tests' fixture: an editors map (which finds every registered descriptor), one component
// editor, and a localization that answers every id with itself.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ILocalization.h"
#include "core/IOC.h"
#include "inspector/ComponentEditor.h"
#include "inspector/EditorsMap.h"
#include "inspector/IComponentDescriptor.h"
#include "platform/engine/SceneObject.h"
#include "platform/reflection/MemberInfo.h"
#include "platform/reflection/Registry.h"
#include "testing/EngineTest.h"

namespace Arbelt::DaRevadi::Testing {

using VornEngine::SceneObject;

// Answers every id with itself, so a row's label shows the key it was looked up by.
class KeyTexts : public QvCommon::ILocalization {
 public:
  LocaleChangedEvent& LocaleChanged() override { return m_changed; }
  const std::string& Locale() const override { return m_locale; }
  void SetLocale(const std::string& locale) override { m_locale = locale; }
  void LoadStringResources(const std::string&) override {}
  std::optional<std::string> GetString(const std::string& id) const override { return id; }

 private:
  LocaleChangedEvent m_changed;
  std::string m_locale = "en-US";
};

class DescriptorsTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    map = SceneObject::Create("Editors")->AddComponent<EditorsMap>();
    editor = SceneObject::Create("Editor")->AddComponent<ComponentEditor>();
  }
  void TearDown() override {
    QvCommon::IOC::Unregister<QvCommon::ILocalization>(&texts);
    EngineTest::TearDown();
  }
  IComponentDescriptor& DescriptorOf(std::string_view fullName) {
    const Reflection::TypeInfo* type = Reflection::Registry::FindTypeByFullName(fullName);
    return *map->ComponentDescriptors().at(type);
  }
  std::vector<PropertyDescriptor> Rows(std::string_view fullName) {
    IComponentDescriptor& descriptor = DescriptorOf(fullName);
    return descriptor.GetProperties(editor, descriptor.CreateConverter(editor));
  }

  EditorsMap* map = nullptr;
  ComponentEditor* editor = nullptr;
  KeyTexts texts;
};

inline std::string NameOf(const Reflection::MemberInfo* member) { return member ? member->Name() : "none"; }

}  // namespace Arbelt::DaRevadi::Testing
