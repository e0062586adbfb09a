/*
 * Checks how the editors map turns a type into an editor template and into rows of property
 * descriptors. The tests replace the stored templates with ones named after their slot numbers, so
 * a lookup result can be compared as text such as "slot 4". The fixture also registers components
 * and competing descriptors for them, and the order of those registrations decides which one the
 * map meets first. The resource factory has to be registered before the map is made, as each test
 * does when it needs one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/IOC.h"
#include "inspector/BuiltInDescriptorAttribute.h"
#include "inspector/EditorsMap.h"
#include "inspector/EditorsMapStorage.h"
#include "inspector/Range.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Resources.h"
#include "platform/reflection/Array.h"
#include "platform/reflection/MethodInfo.h"
#include "platform/reflection/ModuleBuilder.h"
#include "testing/EngineTest.h"

namespace Arbelt::DaRevadi {
namespace {

enum class Tint { Red, Blue };
// Has no base class and no entry of its own, so a lookup that is not strict ends at the general
// slot for objects, slot 1.
class Plain {};
// A script with two application descriptors, so its rows come from a descriptor. Scripted has the
// same fields without one and gets a row per field.
class Sized : public VornEngine::ScriptBehaviour {
 public:
  float width = 1;
  int count = 2;
};
class Scripted : public VornEngine::ScriptBehaviour {
 public:
  float width = 1;
  int count = 2;
};
// Width can be read and written, while Area has a getter alone. The pair shows which properties
// get a row when a component has no descriptor.
class Framed : public VornEngine::Component {
 public:
  float Width() const { return m_width; }
  void SetWidth(float value) { m_width = value; }
  int Area() const { return 0; }

 private:
  float m_width = 0;
};
class Panel : public VornEngine::Component {};
class Knob : public VornEngine::Component {};

// A descriptor whose single row is labelled with its Tag, so the label tells which of several
// descriptors for one component the map kept. With void as the component it reports no component
// type.
template <class Component, int Tag>
class Descriptor : public IComponentDescriptor {
 public:
  HeaderDescriptor GetHeaderDescriptor(QvCommon::IQvE*) override { return {}; }
  const Reflection::TypeInfo* ComponentType() const override {
    // The branch has to be chosen at compile time: for void the other one is discarded, so TypeOf
    // is not instantiated with void.
    if constexpr (std::is_void_v<Component>) {
      return nullptr;
    } else {
      return &Reflection::TypeOf<Component>();
    }
  }
  const Reflection::TypeInfo* GizmoType() const override { return nullptr; }
  Reflection::Value CreateConverter(ComponentEditor*) override { return {}; }
  std::vector<PropertyDescriptor> GetProperties(ComponentEditor*, const Reflection::Value&) override {
    return {PropertyDescriptor(std::to_string(Tag), Reflection::Value(), nullptr)};
  }
};
// Panel: built in first, then the application's. Knob: the application's first, then built in. Sized: two of the
// application's.
using PanelBuiltIn = Descriptor<Panel, 1>;
using PanelOwn = Descriptor<Panel, 2>;
using KnobOwn = Descriptor<Knob, 3>;
using KnobBuiltIn = Descriptor<Knob, 4>;
using SizedFirst = Descriptor<Sized, 5>;
using SizedSecond = Descriptor<Sized, 6>;
using Unbound = Descriptor<void, 7>;
// Its sole constructor needs an int, so the registry has no way to make one without arguments. The
// map is expected to warn and go on, and Knob keeps the descriptor tagged 3.
class NoFactory : public Descriptor<Knob, 8> {
 public:
  explicit NoFactory(int) {}
};

class EditorsMapTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Reflection::ModuleBuilder module = Reflection::Registry::Module("Tests.Editors");
    module.Enum<Tint>("Tests.Editors", "Tint", {{"Red", Tint::Red}, {"Blue", Tint::Blue}});
    module.Class<Plain>("Tests.Editors", "Plain");
    module.Component<Sized, VornEngine::ScriptBehaviour>("Tests.Editors", "Sized")
        .Field("width", &Sized::width)
        .Field("count", &Sized::count);
    module.Component<Scripted, VornEngine::ScriptBehaviour>("Tests.Editors", "Scripted")
        .Field("width", &Scripted::width)
        .Field("count", &Scripted::count);
    module.Component<Framed, VornEngine::Component>("Tests.Editors", "Framed")
        .Property("Width", &Framed::Width, &Framed::SetWidth)
        .Property("Area", &Framed::Area);
    module.Component<Panel, VornEngine::Component>("Tests.Editors", "Panel");
    module.Component<Knob, VornEngine::Component>("Tests.Editors", "Knob");
    // One marker object shared by both built-in descriptors. A descriptor without this attribute
    // counts as the application's.
    const auto builtIn = std::make_shared<BuiltInDescriptorAttribute>();
    // The order of these registrations is part of the test. Panel meets its built-in descriptor
    // first and Knob its own first, so swapping lines would leave one of the two replacement rules
    // untested.
    module.Class<PanelBuiltIn>("Tests.Editors", "PanelBuiltIn").Implements<IComponentDescriptor>().Attribute(builtIn);
    module.Class<PanelOwn>("Tests.Editors", "PanelOwn").Implements<IComponentDescriptor>();
    module.Class<KnobOwn>("Tests.Editors", "KnobOwn").Implements<IComponentDescriptor>();
    module.Class<KnobBuiltIn>("Tests.Editors", "KnobBuiltIn").Implements<IComponentDescriptor>().Attribute(builtIn);
    module.Class<SizedFirst>("Tests.Editors", "SizedFirst").Implements<IComponentDescriptor>();
    module.Class<SizedSecond>("Tests.Editors", "SizedSecond").Implements<IComponentDescriptor>();
    module.Class<Unbound>("Tests.Editors", "Unbound").Implements<IComponentDescriptor>();
    module.Class<NoFactory>("Tests.Editors", "NoFactory").Implements<IComponentDescriptor>();
  }
  void TearDown() override {
    // The descriptors registered above make the map log warnings, and one test alone expects them
    // by text. The rest are taken off here, before the base class tears down.
    TakeAllLogs(VornEngine::LogType::Warning);
    EngineTest::TearDown();
  }

  // A storage whose templates are named after their slots.
  void RegisterStorage() {
    // Takes the place of the resource of the same name. It must run before MakeMap, since the map
    // reads its templates from there.
    VornEngine::Resources::Register<EditorsMapStorage>("Arbelt_EditorsMapTemplate", [] {
      auto* storage = VornEngine::DataAsset::Create<EditorsMapStorage>();
      // Makes 31 templates, numbered 0 to 30, so a mapping to slot 40 lies past the end.
      for (int slot = 0; slot <= 30; ++slot)
        storage->Editors.emplace_back(VornEngine::SceneObject::CreateTemplate("slot " + std::to_string(slot)));
      return storage;
    });
  }
  EditorsMap* MakeMap() {
    auto* map = VornEngine::SceneObject::Create("Editors")->AddComponent<EditorsMap>();
    // The tick lets the new component start up before a test looks anything up.
    Tick();
    return map;
  }
  // Turns a missing editor into the text "none", so the table can expect a miss the same way as a
  // slot.
  static std::string Name(const VornEngine::SceneObject* editor) { return editor ? editor->Name() : "none"; }
  template <class T>
  static const Reflection::TypeInfo& Type() {
    return Reflection::TypeOf<T>();
  }
  static const Reflection::TypeInfo& Named(std::string_view fullName) {
    // Dereferences the lookup directly, so the name must already be registered.
    return *Reflection::Registry::FindTypeByFullName(fullName);
  }
};

// A strict lookup accepts an entry for the type itself and nothing else. Without it the search
// moves on to base types and kinds: Tint has no entry of its own, so strict gives "none" while the
// loose lookup reaches the enumeration slot 4. Panel as a value reaches the engine object's slot
// 2, but as a component it reaches slot 21.
TEST_F(EditorsMapTest, LookupWalksBasesAndKindRootsUnlessStrict) {
  RegisterStorage();
  EditorsMap* map = MakeMap();
  struct Case {
    const char* name;
    const Reflection::TypeInfo& type;
    // Chooses between the two tables: true asks for a row that edits a value, false for the editor
    // of a whole object.
    bool propertyEditor;
    bool strict;
    std::string expected;
  };
  const Case cases[] = {
      {"list of strings", Type<std::vector<std::string>>(), true, false, "slot 5"},
      {"array of floats", Type<Reflection::Array<float>>(), true, false, "slot 6"},
      {"enumeration", Type<Tint>(), true, false, "slot 4"},
      {"enumeration, strict", Type<Tint>(), true, true, "none"},
      {"float", Type<float>(), true, true, "slot 9"},
      {"range metadata", Type<Range>(), true, true, "slot 10"},
      {"range int metadata", Type<RangeInt>(), true, true, "slot 17"},
      {"any class", Type<Plain>(), true, false, "slot 1"},
      {"method row", Type<Reflection::MethodInfo>(), true, true, "slot 20"},
      {"component as a value: the engine object's row", Type<Panel>(), true, false, "slot 2"},
      {"component as a value, strict", Type<Panel>(), true, true, "none"},
      {"component editor of a plain component", Type<Panel>(), false, false, "slot 21"},
      {"collider editor", Named("VornEngine.BoxCollider"), false, true, "slot 22"},
      {"transform editor", Named("VornEngine.Transform"), false, true, "slot 23"},
      {"skybox", Named("VornEngine.Skybox"), false, true, "slot 21"},
      {"audio listener", Named("VornEngine.AudioListener"), false, true, "slot 21"},
      {"flags metadata", Named("Arbelt.DaRevadi.RangeFlags"), true, true, "slot 25"},
      {"layers", Named("Arbelt.DaRevadi.LayersInfo"), false, true, "slot 24"},
      {"property type asked as object, strict", Type<float>(), false, true, "none"},
      {"property type asked as object: the walk goes on", Type<float>(), false, false, "none"},
      {"a script finds the disabled script row", Type<Sized>(), false, false, "slot 21"},
  };
  for (const Case& c : cases) {
    const VornEngine::SceneObject* editor =
        c.propertyEditor ? map->GetPropertyEditor(c.type, c.strict) : map->GetObjectEditor(c.type, c.strict);
    EXPECT_EQ(Name(editor), c.expected) << c.name;
  }
  // Finding and enabling are separate answers: the table above finds slot 21 for Sized, yet the
  // entry it came from is switched off.
  EXPECT_FALSE(map->IsObjectEditorEnabled(Type<Sized>()));
  EXPECT_TRUE(map->IsObjectEditorEnabled(Named("VornEngine.Transform")));
  EXPECT_FALSE(map->IsPropertyEditorEnabled(Type<Panel>(), true)) << "false without an entry";
  EXPECT_TRUE(map->IsPropertyEditorEnabled(Type<Tint>(), false));
}

// The factory returns null, so the map starts without templates and logs an error. The mappings
// must survive that, and a lookup then gives null for want of a template.
TEST_F(EditorsMapTest, TheDefaultTableKeepsItsOrderAndDisablesScripts) {
  // A program without the built-in templates.
  VornEngine::Resources::Register<EditorsMapStorage>("Arbelt_EditorsMapTemplate",
                                                     []() -> EditorsMapStorage* { return nullptr; });
  EditorsMap* map = MakeMap();
  ExpectLog(VornEngine::LogType::Error, "Editors map is null");
  const std::vector<const Reflection::TypeInfo*> editable = map->GetEditableTypes();
  // Guards the indexing below, which reads as far as entry 3. An ASSERT is needed because an
  // EXPECT would carry on into a short vector.
  ASSERT_GE(editable.size(), 4u);
  EXPECT_EQ(editable[0]->FullName(), "VornEngine.SceneObject");
  EXPECT_EQ(editable[1]->FullName(), "object");
  EXPECT_EQ(editable[3]->FullName(), "bool");
  EXPECT_TRUE(map->HasMapping(Named("VornEngine.ScriptBehaviour")));
  // Compares addresses of type records, not names. The script type has a mapping but is disabled,
  // so it is left out of the editable list.
  EXPECT_EQ(std::count(editable.begin(), editable.end(), &Named("VornEngine.ScriptBehaviour")), 0);
  EXPECT_EQ(map->GetPropertyEditor(Type<float>(), true), nullptr) << "mappings kept, but no templates";
}

TEST_F(EditorsMapTest, AddingMappings) {
  RegisterStorage();
  EditorsMap* map = MakeMap();
  // Accepted although slot 40 does not exist. The type counts as mapped from here on, which is why
  // the next call for Plain throws.
  map->AddMapping(Type<Plain>(), 40, true, true);
  EXPECT_EQ(map->GetPropertyEditor(Type<Plain>(), true), nullptr) << "a slot past the templates";
  try {
    map->AddMapping(Type<Plain>(), 3, true, true);
    ADD_FAILURE() << "a type mapped twice";
  } catch (const VornEngine::ArgumentException& error) {
    EXPECT_NE(std::string(error.what()).find("Tests.Editors.Plain"), std::string::npos);
  }
  try {
    // The slot templates carry no EditorsMap component, so there is nothing to point the mapping
    // at. The refusal must not leave a half-made entry, which the HasMapping check afterwards
    // confirms.
    map->AddMapping(Type<Panel>(), Type<EditorsMap>(), true, false);
    ADD_FAILURE() << "no template carries the editor type";
  } catch (const VornEngine::ArgumentException& error) {
    EXPECT_EQ(error.ParamName(), "editorType");
  }
  EXPECT_FALSE(map->HasMapping(Type<Panel>()));

  VornEngine::SceneObject* own = VornEngine::SceneObject::CreateTemplate("own");
  own->AddComponent<VoidComponentEditor>();
  // Unlike the overload that takes a slot number, this one does not throw for a type already
  // mapped. Plain keeps its empty slot 40, but the template joins the list, and that is how the
  // next call finds it by its VoidComponentEditor.
  map->AddMapping(Type<Plain>(), *own, true, true);
  EXPECT_EQ(map->GetPropertyEditor(Type<Plain>(), true), nullptr) << "an existing mapping stays";
  map->AddMapping(Type<Knob>(), Type<VoidComponentEditor>(), true, false);
  EXPECT_EQ(Name(map->GetObjectEditor(Type<Knob>(), true)), "own") << "the template was appended";
  map->RemoveMapping(Type<Knob>());
  EXPECT_FALSE(map->HasMapping(Type<Knob>()));
}

// An application descriptor beats a built-in one whichever is found first, and between two
// application descriptors the first found wins with a warning. The labels are the tags: Panel
// gives 2, Knob 3 and Sized 5.
TEST_F(EditorsMapTest, DescriptorsFromTheRegistry) {
  RegisterStorage();
  EditorsMap* map = MakeMap();
  auto rowsOf = [&](const Reflection::TypeInfo& type) {
    // Uses at() so that an empty list throws instead of reading past the end.
    return map->GetPropertyDescriptors(type, nullptr, {}).at(0).Label;
  };
  EXPECT_EQ(rowsOf(Type<Panel>()), "2") << "the application's replaces a built-in one found earlier";
  EXPECT_EQ(rowsOf(Type<Knob>()), "3") << "and a built-in one found later is dropped";
  EXPECT_EQ(rowsOf(Type<Sized>()), "5") << "of two application descriptors the first stays";
  ExpectLog(VornEngine::LogType::Warning,
            "Duplicate descriptor for Tests.Editors.Sized found. Type name Tests.Editors.SizedSecond. Using "
            "Tests.Editors.SizedFirst instead");
  ExpectLog(VornEngine::LogType::Warning, "ComponentType is null. Descriptor Type Tests.Editors.Unbound");
  ExpectLog(VornEngine::LogType::Warning, "Unable to instantiate descriptor of type Tests.Editors.NoFactory");
}

TEST_F(EditorsMapTest, ComponentsWithoutDescriptorGetARowPerMember) {
  RegisterStorage();
  EditorsMap* map = MakeMap();
  ASSERT_NE(map->GetVoidComponentEditor(), nullptr);
  EXPECT_EQ(map->GetVoidComponentEditor()->SceneObject()->Name(), "VoidComponentEditor");
  auto* component = VornEngine::SceneObject::Create("Framed")->AddComponent<Framed>();
  // One component is set, and the rows are expected to carry one target each, for Scripted as well
  // as for Framed.
  map->GetVoidComponentEditor()->SetComponents({Reflection::Value(component)});
  auto labels = [&](const Reflection::TypeInfo& type) {
    std::vector<std::string> names;
    for (const PropertyDescriptor& row : map->GetPropertyDescriptors(type, nullptr, {})) {
      names.push_back(row.Label);
      EXPECT_EQ(row.Targets.size(), 1u);
      EXPECT_EQ(row.MemberInfo, row.ComponentMemberInfo);
    }
    return names;
  };
  const std::vector<std::string> framed = labels(Type<Framed>());
  // Searches for single labels, so further rows on Framed would not matter. The Scripted check
  // compares the whole list and so also rules out rows from its base class.
  EXPECT_NE(std::find(framed.begin(), framed.end(), "Width"), framed.end());
  EXPECT_EQ(std::find(framed.begin(), framed.end(), "Area"), framed.end()) << "read-only properties are passed over";
  EXPECT_EQ(labels(Type<Scripted>()), (std::vector<std::string>{"width", "count"})) << "a script's fields in order";
}

}  // namespace
}  // namespace Arbelt::DaRevadi
