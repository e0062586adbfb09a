// The texture picker: its binding and polling, its drop area, and drops with their undo steps and failures.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CursorHelper.h"
#include "core/IDragDrop.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeUndo.h"
#include "editor_shell/tests/RecordingWindowManager.h"
#include "inspector/EditorsMap.h"
#include "inspector/ObjectEditorLoader.h"
#include "inspector/TexturePicker.h"
#include "inspector/TexturePickerDropArea.h"
#include "platform/binding/Sequence.h"
#include "platform/engine/LogType.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TaskCompletionSource.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/Texture2D.h"
#include "platform/input/Cursor.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RawImage.h"
#include "project_store/AssetItem.h"
#include "testing/EngineTest.h"
#include "testing/ProjectAsyncDouble.h"

namespace Arbelt::DaRevadi {
namespace {

using VornEngine::Ref;
using VornEngine::SceneObject;
using VornEngine::Texture2D;

// The field has the base type Texture, so a test can also assign a render texture, which the
// picker has to treat as no texture.
class Canvas : public VornEngine::ScriptBehaviour {
 public:
  Ref<VornEngine::Texture> texture;
};

class MessageWindows : public QvCommon::Testing::RecordingWindowManager {
 public:
  // Records the message and shows nothing. The action is ignored, so code that waits for the
  // dialog to be closed gets no call back.
  void MessageBox(const std::string& header, const std::string& text, DialogAction) override {
    messages.push_back(header + ": " + text);
  }
  std::vector<std::string> messages;
};

class TexturePickerTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Reflection::Registry::Module("Tests.Textures")
        .Component<Canvas, VornEngine::ScriptBehaviour>("Tests.Textures", "Canvas")
        .Field("texture", &Canvas::texture);
    // The container gets plain pointers to members of this fixture, so both doubles stay
    // registered only as long as the fixture lives; TearDown takes them out again.
    QvCommon::IOC::Register<QvCommon::IWindowManager>(&windows);
    QvCommon::IOC::Register<QvSL::IProjectAsync>(&project);
    editor = QvCommon::IOC::Resolve<QvCommon::IQvE>();
    first = Texture2D::Create(2, 2);
    second = Texture2D::Create(2, 2);
    allowedCursor = Texture2D::Create(4, 4);
    refusedCursor = Texture2D::Create(4, 4);
    // The map has to exist before NewPicker, which asks it for the template of the object field.
    map = SceneObject::Create("Editors")->AddComponent<EditorsMap>();
    // Each of the two drop cursors gets a texture of its own, so comparing CurrentCursor with them
    // tells an accepted item from a refused one.
    editor->CursorHelper()->Map(QvCommon::KnownCursor::DropAllowed, allowedCursor);
    editor->CursorHelper()->Map(QvCommon::KnownCursor::DropNotAllowed, refusedCursor);
    canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    canvas->texture = first;
    Tick();
  }
  // Unregisters the doubles before the base teardown, so that nothing resolved later reaches into
  // a destroyed fixture.
  void TearDown() override {
    QvCommon::IOC::Unregister<QvSL::IProjectAsync>(&project);
    QvCommon::IOC::Unregister<QvCommon::IWindowManager>(&windows);
    EngineTest::TearDown();
  }
  // A picker as a panel lays one out: the preview, the object field and the drop area with its highlight.
  TexturePicker* NewPicker(bool enableUndo = true) {
    SceneObject* root = SceneObject::Create("Texture Picker");
    auto* picker = root->AddComponent<TexturePicker>();
    SceneObject* preview = SceneObject::Create("Preview");
    preview->Transform()->SetParent(root->Transform(), false);
    picker->m_texturePreview = preview->AddComponent<VornEngine::UI::RawImage>();
    // The object field is a copy of the map's own Texture2D editor, so the picker is tested with
    // the field a real panel would get.
    SceneObject* field = VornEngine::Object::Instantiate(map->GetPropertyEditor(Reflection::TypeOf<Texture2D>(), false));
    field->Transform()->SetParent(root->Transform(), false);
    picker->m_objectEditor = field->GetComponent<ObjectEditor>();
    SceneObject* area = SceneObject::Create("Drop Area");
    area->Transform()->SetParent(root->Transform(), false);
    auto* dropArea = area->AddComponent<TexturePickerDropArea>();
    SceneObject* highlight = SceneObject::Create("Highlight");
    highlight->Transform()->SetParent(area->Transform(), false);
    dropArea->m_highlight = highlight;
    picker->m_dropArea = dropArea;
    picker->Init(Reflection::Value(canvas), &Reflection::Registry::Member(&Canvas::texture), enableUndo);
    // Counting starts after Init, so changes covers what the picker raises from the following Tick
    // on.
    changes = 0;
    connection = picker->TextureChanged.Subscribe([this](TexturePicker*) { ++changes; });
    Tick();
    return picker;
  }
  // Starts a drag of one item and leaves it running. Only DropOnto raises the drop; a test that
  // calls this alone can call it again to go on with another item.
  void BeginDrag(Reflection::Value item) {
    VornEngine::UI::PointerEventData data(nullptr);
    editor->DragDrop()->RaiseBeginDrag(nullptr, ::Binding::Sequence::Of(std::vector<Reflection::Value>{item}), data,
                                       QvCommon::KnownCursor::None);
  }
  static void Enter(TexturePickerDropArea& area) {
    VornEngine::UI::PointerEventData data(nullptr);
    area.OnPointerEnter(data);
  }
  static void Exit(TexturePickerDropArea& area) {
    VornEngine::UI::PointerEventData data(nullptr);
    area.OnPointerExit(data);
  }
  // Drags the item over the picker's drop area and lets go there.
  void DropOnto(TexturePicker& picker, Reflection::Value item) {
    BeginDrag(std::move(item));
    // The pointer enters after the drag has begun, because an area entered without a drag does not
    // take the pointer as being over it, and the drop would then miss it.
    Enter(*picker.m_dropArea);
    VornEngine::UI::PointerEventData data(nullptr);
    editor->DragDrop()->RaiseDrop(data);
    // One frame starts the work, but the load may end later, so tests that expect a new texture go
    // on with TickUntil.
    Tick();
  }
  // The double looks up an item's type by its pointer, so the drop area can judge the item without
  // loading it.
  std::shared_ptr<QvSL::ProjectItem> StoredItem(const Reflection::TypeInfo* type) {
    auto item = std::make_shared<QvSL::AssetItem<std::int64_t>>();
    project.itemTypes[item] = type;
    return item;
  }
  // A project item whose load gives the texture.
  std::shared_ptr<QvSL::ProjectItem> StoredTexture(Texture2D* stored) {
    std::shared_ptr<QvSL::ProjectItem> item = StoredItem(&Reflection::TypeOf<Texture2D>());
    // There is one load function for the whole project, and it ignores which items are asked for.
    // A later call therefore changes what earlier items load too, so create an item just before
    // dropping it.
    project.load = [stored](const QvSL::ProjectItems&) {
      return VornEngine::Task<QvSL::VornObjects>::FromResult(QvSL::VornObjects{Ref<VornEngine::Object>(stored)});
    };
    return item;
  }
  static VornEngine::Texture2D* CurrentCursor() { return VornEngine::Cursor::Current().texture.Get(); }

  MessageWindows windows;
  Tavrin::Testing::ProjectAsyncDouble project;
  QvCommon::IQvE* editor = nullptr;
  EditorsMap* map = nullptr;
  Canvas* canvas = nullptr;
  Texture2D* first = nullptr;
  Texture2D* second = nullptr;
  Texture2D* allowedCursor = nullptr;
  Texture2D* refusedCursor = nullptr;
  int changes = 0;
  VornEngine::ScopedConnection connection;
};

TEST_F(TexturePickerTest, ShowsTheBoundTextureAndPicksUpOtherCodesChangeWithinAFifthOfASecond) {
  TexturePicker* picker = NewPicker();
  EXPECT_EQ(picker->Texture(), first);
  EXPECT_EQ(changes, 0) << "binding raises nothing";
  EXPECT_TRUE(picker->m_texturePreview->SceneObject()->ActiveSelf());
  EXPECT_EQ(picker->m_texturePreview->Texture(), first);
  EXPECT_EQ(picker->m_objectEditor->Value(), first);

  canvas->texture = second;
  // Five frames of 0.05 s make 0.25 s, a little more than the fifth of a second within which the
  // picker must notice the change.
  Tick(5, 0.05f);
  EXPECT_EQ(picker->Texture(), second);
  EXPECT_EQ(picker->m_texturePreview->Texture(), second);
  // Another half second of polling finds the same texture and must not raise the event again.
  Tick(10, 0.05f);
  EXPECT_EQ(changes, 1) << "one change, however many polls follow";

  // A texture that is not 2D shows as none and hides the preview.
  canvas->texture = VornEngine::RenderTexture::Create(2, 2, 0);
  Tick(5, 0.05f);
  EXPECT_EQ(picker->Texture(), nullptr);
  EXPECT_FALSE(picker->m_texturePreview->SceneObject()->ActiveSelf());
  EXPECT_EQ(changes, 2);

  // Reload reads at once, the object field included.
  canvas->texture = first;
  // No Tick stands between the assignment and the checks, so only Reload itself can have brought
  // the new texture in.
  picker->Reload();
  EXPECT_EQ(picker->Texture(), first);
  EXPECT_EQ(picker->m_objectEditor->Value(), first);

  // Removing the bound canvas leaves the picker alive with a dead target; one frame is enough for
  // it to stop polling.
  VornEngine::Object::DestroyImmediate(canvas->SceneObject());
  Tick();
  EXPECT_FALSE(picker->IsPolling()) << "a destroyed target ends the polling";
}

TEST_F(TexturePickerTest, TheDropAreaAcceptsExactly2DTexturesAndShowsItWithCursorAndHighlight) {
  TexturePicker* picker = NewPicker();
  TexturePickerDropArea& area = *picker->m_dropArea;
  EXPECT_FALSE(area.m_highlight->ActiveSelf());

  // Without a drag the pointer passing over marks nothing.
  Enter(area);
  EXPECT_FALSE(area.IsPointerOver());

  SceneObject* sceneObject = SceneObject::Create("Shape");
  // Only the first item is of the exact type Texture2D. The render texture is a stored asset too,
  // which shows that the item's type decides and not its being an asset.
  const struct {
    const char* what;
    Reflection::Value item;
    bool accepted;
  } cases[] = {
      {"a stored 2D texture", Reflection::Value(StoredTexture(second)), true},
      {"a stored render texture", Reflection::Value(StoredItem(&Reflection::TypeOf<VornEngine::RenderTexture>())), false},
      {"a scene object", Reflection::Value(sceneObject), false},
      {"a project folder", Reflection::Value(std::make_shared<QvSL::ProjectItem>("Folder")), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BeginDrag(c.item);
    // CanDrop answers from the dragged item alone, before the pointer has entered the area.
    EXPECT_EQ(area.CanDrop(), c.accepted);
    Enter(area);
    EXPECT_TRUE(area.IsPointerOver());
    // The highlight shows for refused items as well; only the cursor tells the two outcomes apart.
    EXPECT_TRUE(area.m_highlight->ActiveSelf());
    EXPECT_EQ(CurrentCursor(), c.accepted ? allowedCursor : refusedCursor);
    Exit(area);
    EXPECT_FALSE(area.IsPointerOver());
    EXPECT_FALSE(area.m_highlight->ActiveSelf());
    // The drag goes on after the pointer has left, and outside the area there is nowhere to drop,
    // so the refusing cursor shows even for an accepted item.
    EXPECT_EQ(CurrentCursor(), refusedCursor);
  }
}

TEST_F(TexturePickerTest, EachDropIsOneUndoStepAndRefusedDropsChangeNothing) {
  TexturePicker* picker = NewPicker();
  DropOnto(*picker, Reflection::Value(StoredTexture(second)));
  // An assertion and not an expectation: the undo checks below mean nothing unless this drop
  // arrived.
  ASSERT_TRUE(TickUntil([&] { return canvas->texture.Get() == second; }));
  EXPECT_EQ(picker->Texture(), second);
  EXPECT_EQ(picker->m_texturePreview->Texture(), second);
  EXPECT_EQ(changes, 1);

  // A third texture gives each drop a result of its own, so the undos can be followed one by one:
  // stored, then second, then first.
  Texture2D* stored = Texture2D::Create(2, 2);
  DropOnto(*picker, Reflection::Value(StoredTexture(stored)));
  ASSERT_TRUE(TickUntil([&] { return canvas->texture.Get() == stored; }));
  EXPECT_EQ(changes, 2);

  editor->Undo()->Undo();
  EXPECT_EQ(canvas->texture.Get(), second) << "one step per drop";
  editor->Undo()->Undo();
  EXPECT_EQ(canvas->texture.Get(), first);
  // Undo is checked on the canvas at once, but the picker gets 0.25 s, enough for its poll to read
  // the restored texture.
  Tick(5, 0.05f);
  EXPECT_EQ(picker->Texture(), first);

  // Neither a scene object nor a folder is dropped.
  DropOnto(*picker, Reflection::Value(SceneObject::Create("Shape")));
  // Refused items start no load, so the single frame inside DropOnto is enough before the check.
  DropOnto(*picker, Reflection::Value(std::make_shared<QvSL::ProjectItem>("Folder")));
  EXPECT_EQ(canvas->texture.Get(), first);
}

// A copy (of a template or a live picker) keeps its own copied parts; bound, it works like the original.
TEST_F(TexturePickerTest, ACopyKeepsItsOwnPartsAndWorksOnceBound) {
  TexturePicker* original = NewPicker();
  TexturePicker* copy = VornEngine::Object::Instantiate(original);
  Tick();
  ASSERT_TRUE(copy->m_texturePreview && copy->m_objectEditor && copy->m_dropArea);
  // Each part must hang under the copy's own transform. A reference still pointing into the
  // original would be set as well, so the null check above cannot tell the difference.
  for (VornEngine::Component* part : std::initializer_list<VornEngine::Component*>{
           copy->m_texturePreview.Get(), copy->m_objectEditor.Get(), copy->m_dropArea.Get()})
    EXPECT_EQ(part->Transform()->Parent(), copy->Transform()) << part->SceneObject()->Name();
  TexturePickerDropArea& area = *copy->m_dropArea;
  ASSERT_TRUE(area.m_highlight);
  EXPECT_EQ(area.m_highlight->Transform()->Parent(), area.Transform());

  // The copy is bound to the same canvas as the original, so both pickers watch one field while
  // only the copy is dropped on.
  copy->Init(Reflection::Value(canvas), &Reflection::Registry::Member(&Canvas::texture), true);
  EXPECT_EQ(copy->m_texturePreview->Texture(), first);
  BeginDrag(Reflection::Value(StoredTexture(second)));
  Enter(area);
  EXPECT_TRUE(area.m_highlight->ActiveSelf());
  // The original's highlight stays off, which shows that the copied drop area drives the copied
  // highlight.
  EXPECT_FALSE(original->m_dropArea->m_highlight->ActiveSelf());
  DropOnto(*copy, Reflection::Value(StoredTexture(second)));
  ASSERT_TRUE(TickUntil([&] { return canvas->texture.Get() == second; }));
  EXPECT_EQ(copy->m_texturePreview->Texture(), second);
}

TEST_F(TexturePickerTest, AFailedLoadKeepsTheFieldAndSaysSo) {
  TexturePicker* picker = NewPicker();
  std::shared_ptr<QvSL::ProjectItem> item = StoredTexture(second);
  // The load is cleared after StoredTexture has set it, so the item still passes as a 2D texture
  // and is accepted, and the failure comes only when it is loaded.
  project.load = nullptr;
  DropOnto(*picker, Reflection::Value(item));
  Tick(3);
  EXPECT_EQ(canvas->texture.Get(), first);
  EXPECT_EQ(picker->Texture(), first);
  EXPECT_EQ(changes, 0);
  ASSERT_EQ(windows.messages.size(), 1u);
  // Checks only how the message starts, since rfind with position 0 finds a match at the front or
  // none. The ": " is what MessageWindows puts between header and text.
  EXPECT_EQ(windows.messages[0].rfind("Unable to load object: ", 0), 0u);
  // The failure is also logged as one error, which is taken out of the log here.
  EXPECT_EQ(TakeAllLogs(VornEngine::LogType::Error), 1);
}

TEST_F(TexturePickerTest, ALoadEndingAfterThePickerIsGoneTouchesNothing) {
  TexturePicker* picker = NewPicker();
  VornEngine::TaskCompletionSource<QvSL::VornObjects> pending;
  std::shared_ptr<QvSL::ProjectItem> item = StoredTexture(second);
  // The load hands out a task that stays open until SetResult, so the test decides that the picker
  // is destroyed while its drop is still waiting.
  project.load = [&pending](const QvSL::ProjectItems&) { return pending.GetTask(); };
  DropOnto(*picker, Reflection::Value(item));
  VornEngine::Object::DestroyImmediate(picker->SceneObject());
  Tick();
  pending.SetResult(QvSL::VornObjects{Ref<VornEngine::Object>(second)});
  // Gives the code waiting on the load some frames to run; it must find the picker gone and write
  // nothing to the canvas, which is still alive.
  Tick(3);
  EXPECT_EQ(canvas->texture.Get(), first);
  EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace Arbelt::DaRevadi
