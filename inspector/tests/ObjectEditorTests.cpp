// The object reference editor, its loader, the method rows and the expander.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/binding/Sequence.h"
#include "core/ExposeToEditor.h"
#include "core/IDragDrop.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "dialogs/base/ISelectObjectDialog.h"
#include "editor_shell/tests/RecordingWindowManager.h"
#include "inspector/EditorsMap.h"
#include "inspector/Expander.h"
#include "inspector/MethodCaller.h"
#include "inspector/ObjectEditor.h"
#include "inspector/ObjectEditorLoader.h"
#include "platform/engine/LogType.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "platform/ui/PointerEventData.h"
#include "project_store/AssetItem.h"
#include "testing/EngineTest.h"
#include "testing/ProjectAsyncDouble.h"

namespace Arbelt::DaRevadi {
namespace {

using VornEngine::Material;
using VornEngine::Ref;
using VornEngine::SceneObject;

class Holder : public VornEngine::ScriptBehaviour {
 public:
  Ref<Material> material;
  Ref<VornEngine::Renderer> renderer;
  Ref<VornEngine::Object> anything;
  int calls = 0;
  void Ping() { ++calls; }
  void PingWith(int) { ++calls; }
};

class DialogDouble : public ISelectObjectDialog {
 public:
  const Reflection::TypeInfo* ObjectType() const override { return type; }
  void SetObjectType(const Reflection::TypeInfo* value) override { type = value; }
  bool IsNoneSelected() const override { return none; }
  VornEngine::Object* SelectedObject() const override { return selected; }
  const Reflection::TypeInfo* type = nullptr;
  bool none = false;
  VornEngine::Object* selected = nullptr;
};

class DialogWindows : public QvCommon::Testing::RecordingWindowManager {
 public:
  struct Request {
    std::string type, header;
    float minWidth, minHeight, width, height;
    bool resizable, hasCancel;
  };
  VornEngine::Transform* CreateDialogWindow(const std::string& type, const std::string& header, DialogAction ok,
                                            DialogAction cancel, float minWidth, float minHeight, float width,
                                            float height, bool resizable) override {
    requests.push_back({type, header, minWidth, minHeight, width, height, resizable, static_cast<bool>(cancel)});
    this->ok = ok;
    return nullptr;
  }
  void MessageBox(const std::string& header, const std::string& text, DialogAction) override {
    messages.push_back(header + ": " + text);
  }
  void PressOk() {
    UIControls::DialogCancelArgs args;
    ok(nullptr, args);
  }
  std::vector<Request> requests;
  std::vector<std::string> messages;
  DialogAction ok;
};

class ObjectEditorTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Reflection::ModuleBuilder module = Reflection::Registry::Module("Tests.Objects");
    module.Component<Holder, VornEngine::ScriptBehaviour>("Tests.Objects", "Holder")
        .Field("material", &Holder::material)
        .Field("renderer", &Holder::renderer)
        .Field("anything", &Holder::anything)
        .Method("Ping", &Holder::Ping)
        .Method("PingWith", &Holder::PingWith);
    QvCommon::IOC::Register<QvCommon::IWindowManager>(&windows);
    QvCommon::IOC::Register<QvSL::IProjectAsync>(&project);
    editor = QvCommon::IOC::Resolve<QvCommon::IQvE>();
    map = SceneObject::Create("Editors")->AddComponent<EditorsMap>();
    Tick();
  }
  void TearDown() override {
    QvCommon::IOC::Unregister<ISelectObjectDialog>(&dialog);
    QvCommon::IOC::Unregister<QvSL::IProjectAsync>(&project);
    QvCommon::IOC::Unregister<QvCommon::IWindowManager>(&windows);
    EngineTest::TearDown();
  }
  static Holder* NewHolder() { return SceneObject::Create("Holder")->AddComponent<Holder>(); }
  template <class E = ObjectEditor>
  E* Row(const Reflection::TypeInfo& type, const std::vector<Holder*>& holders, const char* member) {
    auto* row = VornEngine::Object::Instantiate(map->GetPropertyEditor(type, false))->GetComponent<E>();
    ObjectValues targets;
    for (Holder* holder : holders) targets.emplace_back(holder);
    const Reflection::TypeInfo& holderType = Reflection::TypeOf<Holder>();
    const Reflection::MemberInfo* info = holderType.GetField(member);
    if (!info) info = holderType.GetMethod(member);
    row->Init(targets, info, std::string(member), true, PropertyEditorCallbacks{.valueChanged = [this] { ++changed; }});
    Tick();
    return row;
  }
  ObjectEditor* MaterialRow(const std::vector<Holder*>& holders) {
    return Row(Reflection::TypeOf<Material>(), holders, "material");
  }
  static std::string Text(const ObjectEditor& row) { return row.Input->Text(); }
  void BeginDrag(Reflection::Value item) {
    VornEngine::UI::PointerEventData data(nullptr);
    editor->DragDrop()->RaiseBeginDrag(nullptr, ::Binding::Sequence::Of(std::vector<Reflection::Value>{item}), data,
                                       QvCommon::KnownCursor::None);
  }
  void Enter(ObjectEditor& row) {
    VornEngine::UI::PointerEventData data(nullptr);
    row.OnPointerEnter(data);
  }

  DialogWindows windows;
  DialogDouble dialog;
  Tavrin::Testing::ProjectAsyncDouble project;
  QvCommon::IQvE* editor = nullptr;
  EditorsMap* map = nullptr;
  int changed = 0;
};

TEST_F(ObjectEditorTest, TheTextShowsNameAndTypeOrNoneAndNothingForMixedReferences) {
  Holder* first = NewHolder();
  Holder* second = NewHolder();
  ObjectEditor* row = MaterialRow({first, second});
  EXPECT_EQ(Text(*row), "None (Material)");

  Material* brick = Material::Create(VornEngine::Shader::Find("Standard"));
  brick->SetName("Brick");
  row->SetObject(brick);
  EXPECT_EQ(first->material.Get(), brick);
  EXPECT_EQ(second->material.Get(), brick);
  EXPECT_EQ(Text(*row), "Brick (Material)");
  EXPECT_EQ(changed, 1);
  editor->Undo()->Undo();
  EXPECT_EQ(first->material.Get(), nullptr) << "one undo step for every target";
  EXPECT_EQ(second->material.Get(), nullptr);

  first->material = brick;
  row->Reload(true);
  EXPECT_EQ(Text(*row), "") << "the targets differ";

  // A reference to an object marked as destroyed shows none.
  Holder* holder = NewHolder();
  SceneObject* cube = SceneObject::Create("Cube");
  cube->AddComponent<QvCommon::ExposeToEditor>()->SetMarkAsDestroyed(true);
  holder->anything = cube;
  EXPECT_EQ(Text(*Row(Reflection::TypeOf<VornEngine::Object>(), {holder}, "anything")), "None (Object)");
}

TEST_F(ObjectEditorTest, TheTypeSelectorOffersTheReferencedObjectsComponentsOfTheMembersKind) {
  SceneObject* object = SceneObject::Create("Shape");
  auto* mesh = object->AddComponent<VornEngine::MeshRenderer>();
  auto* skinned = object->AddComponent<VornEngine::SkinnedMeshRenderer>();
  object->AddComponent<VornEngine::LineRenderer>();
  Holder* holder = NewHolder();
  holder->renderer = mesh;
  ObjectEditor* row = Row(Reflection::TypeOf<VornEngine::Renderer>(), {holder}, "renderer");
  // The line renderer has no object editor of its own in the map, so it is not offered.
  ASSERT_FALSE(map->IsObjectEditorEnabled(Reflection::TypeOf<VornEngine::LineRenderer>()));
  const std::vector<const Reflection::TypeInfo*> expected = {&Reflection::TypeOf<VornEngine::MeshRenderer>(),
                                                             &Reflection::TypeOf<VornEngine::SkinnedMeshRenderer>()};
  EXPECT_EQ(row->AllowedTypes(), expected);
  EXPECT_TRUE(row->TypeSelector->SceneObject()->ActiveSelf());
  EXPECT_EQ(row->TypeSelector->Options().size(), 2u);
  EXPECT_EQ(row->TypeSelector->Value(), 0);
  EXPECT_EQ(Text(*row), "Shape (MeshRenderer)");
  EXPECT_EQ(changed, 0) << "filling the selector notifies nothing";

  row->OnTypeSelected(1);
  EXPECT_EQ(holder->renderer.Get(), skinned);
  EXPECT_EQ(row->TypeSelector->Value(), 1);

  // One such component: no selector. A member of any object also offers the scene object itself.
  SceneObject* single = SceneObject::Create("Single");
  holder->renderer = single->AddComponent<VornEngine::MeshRenderer>();
  row->Reload(true);
  EXPECT_FALSE(row->TypeSelector->SceneObject()->ActiveSelf());
  holder->anything = mesh;
  ObjectEditor* any = Row(Reflection::TypeOf<VornEngine::Object>(), {holder}, "anything");
  ASSERT_FALSE(any->AllowedTypes().empty());
  EXPECT_EQ(any->AllowedTypes().front(), &Reflection::TypeOf<SceneObject>());
  any->OnTypeSelected(0);
  EXPECT_EQ(holder->anything.Get(), object);
}

TEST_F(ObjectEditorTest, TheSelectDialogOpensForTheMembersTypeAndItsOkSetsThePick) {
  Holder* holder = NewHolder();
  ObjectEditor* row = MaterialRow({holder});
  QvCommon::IOC::Register<ISelectObjectDialog>(&dialog);
  row->OnSelect();
  ASSERT_EQ(windows.requests.size(), 1u);
  const DialogWindows::Request& request = windows.requests[0];
  EXPECT_EQ(request.type, "SelectObject");
  EXPECT_EQ(request.header, "Select Material");
  EXPECT_EQ(request.minWidth, 250);
  EXPECT_EQ(request.minHeight, 250);
  EXPECT_EQ(request.width, 700);
  EXPECT_EQ(request.height, 400);
  EXPECT_TRUE(request.resizable);
  EXPECT_FALSE(request.hasCancel);
  EXPECT_EQ(dialog.type, &Reflection::TypeOf<Material>());

  Material* picked = Material::Create(VornEngine::Shader::Find("Standard"));
  dialog.selected = picked;
  windows.PressOk();
  EXPECT_EQ(holder->material.Get(), picked);
  dialog.none = true;
  windows.PressOk();
  EXPECT_EQ(holder->material.Get(), nullptr);

  windows.registered.push_back("SelectMaterial");
  row->OnSelect();
  EXPECT_EQ(windows.requests.back().type, "SelectMaterial") << "a window of the type's own";
}

TEST_F(ObjectEditorTest, DropsTakeSceneObjectsAndProjectItemsAndAFailedLoadEndsBusy) {
  Holder* holder = NewHolder();
  ObjectEditor* renderer = Row(Reflection::TypeOf<VornEngine::Renderer>(), {holder}, "renderer");
  SceneObject* shape = SceneObject::Create("Shape");
  auto* mesh = shape->AddComponent<VornEngine::MeshRenderer>();
  shape->AddComponent<QvCommon::ExposeToEditor>();

  // Something the member cannot take is ignored.
  BeginDrag(Reflection::Value(SceneObject::Create("Empty")));
  Enter(*renderer);
  EXPECT_FALSE(renderer->DragHighlight->ActiveSelf());

  BeginDrag(Reflection::Value(shape->GetComponent<QvCommon::ExposeToEditor>()));
  Enter(*renderer);
  EXPECT_TRUE(renderer->DragHighlight->ActiveSelf());
  VornEngine::Task<> drop = renderer->Drop();
  ASSERT_TRUE(TickUntil([&] { return drop.IsCompleted(); }));
  EXPECT_EQ(holder->renderer.Get(), mesh) << "the dropped object's component of the member's type";
  EXPECT_FALSE(renderer->DragHighlight->ActiveSelf());
  EXPECT_FALSE(editor->IsBusy());

  // A project item is loaded through the store.
  auto item = std::make_shared<QvSL::AssetItem<std::int64_t>>();
  Material* stored = Material::Create(VornEngine::Shader::Find("Standard"));
  project.itemTypes[item] = &Reflection::TypeOf<Material>();
  project.load = [stored](const QvSL::ProjectItems&) {
    return VornEngine::Task<QvSL::VornObjects>::FromResult(QvSL::VornObjects{Ref<VornEngine::Object>(stored)});
  };
  ObjectEditor* material = MaterialRow({holder});
  BeginDrag(Reflection::Value(std::shared_ptr<QvSL::ProjectItem>(item)));
  Enter(*material);
  EXPECT_TRUE(material->DragHighlight->ActiveSelf());
  drop = material->Drop();
  ASSERT_TRUE(TickUntil([&] { return drop.IsCompleted(); }));
  EXPECT_EQ(holder->material.Get(), stored);

  // A failed load shows its message, keeps the value and ends busy.
  project.load = nullptr;
  drop = material->Drop();
  ASSERT_TRUE(TickUntil([&] { return drop.IsCompleted(); }));
  EXPECT_EQ(holder->material.Get(), stored);
  EXPECT_FALSE(editor->IsBusy());
  ASSERT_EQ(windows.messages.size(), 1u);
  EXPECT_EQ(windows.messages[0].rfind("Unable to load object: ", 0), 0u);
  EXPECT_EQ(TakeAllLogs(VornEngine::LogType::Error), 1);
}

TEST_F(ObjectEditorTest, TheLoaderTellsTheTypeOfWhatIsDragged) {
  ObjectEditorLoader loader;
  SceneObject* shape = SceneObject::Create("Shape");
  auto* mesh = shape->AddComponent<VornEngine::MeshRenderer>();
  auto folder = std::make_shared<QvSL::ProjectItem>("Folder");
  auto item = std::make_shared<QvSL::AssetItem<std::int64_t>>();
  project.itemTypes[item] = &Reflection::TypeOf<Material>();
  const Reflection::TypeInfo& renderer = Reflection::TypeOf<VornEngine::Renderer>();
  const Reflection::TypeInfo& sceneObject = Reflection::TypeOf<SceneObject>();
  EXPECT_EQ(loader.GetObjectType({}, &renderer), nullptr);
  EXPECT_EQ(loader.GetObjectType(Reflection::Value(shape), &renderer), &renderer);
  EXPECT_EQ(loader.GetObjectType(Reflection::Value(shape), &Reflection::TypeOf<VornEngine::Camera>()), &sceneObject);
  EXPECT_EQ(loader.GetObjectType(Reflection::Value(shape), &Reflection::TypeOf<Material>()), &sceneObject);
  EXPECT_EQ(loader.GetObjectType(Reflection::Value(std::shared_ptr<QvSL::ProjectItem>(item)), &renderer),
            &Reflection::TypeOf<Material>());
  EXPECT_EQ(loader.GetObjectType(Reflection::Value(folder), &renderer), nullptr);
  EXPECT_EQ(ObjectEditorLoader::GetGameObjectOrComponent(*shape, &Reflection::TypeOf<VornEngine::Object>()), shape);
  EXPECT_EQ(ObjectEditorLoader::GetGameObjectOrComponent(*shape, &renderer), mesh);
  EXPECT_EQ(ObjectEditorLoader::GetGameObjectOrComponent(*shape, &Reflection::TypeOf<VornEngine::Camera>()), shape);
}

TEST_F(ObjectEditorTest, MethodRowsCallParameterlessMethodsAndAlwaysTellTheOwner) {
  Holder* holder = NewHolder();
  const Reflection::TypeInfo& method = *Reflection::Registry::FindTypeByFullName("MethodInfo");
  auto* ping = Row<MethodCaller>(method, {holder}, "Ping");
  ping->Click();
  EXPECT_EQ(holder->calls, 1);
  EXPECT_EQ(changed, 1);
  auto* pingWith = Row<MethodCaller>(method, {holder}, "PingWith");
  pingWith->Click();
  EXPECT_EQ(holder->calls, 1) << "a method with parameters is not called";
  EXPECT_EQ(changed, 2);
}

TEST_F(ObjectEditorTest, TheExpanderShowsOneOfItsTwoStates) {
  auto* expander = SceneObject::Create("Expander")->AddComponent<Expander>();
  expander->Expanded = SceneObject::Create("Open");
  expander->Collapsed = SceneObject::Create("Closed");
  expander->SetIsExpanded(true);
  EXPECT_TRUE(expander->IsExpanded());
  EXPECT_TRUE(expander->Expanded->ActiveSelf());
  EXPECT_FALSE(expander->Collapsed->ActiveSelf());
  expander->SetIsExpanded(false);
  EXPECT_FALSE(expander->Expanded->ActiveSelf());
  EXPECT_TRUE(expander->Collapsed->ActiveSelf());
}

}  // namespace
}  // namespace Arbelt::DaRevadi
