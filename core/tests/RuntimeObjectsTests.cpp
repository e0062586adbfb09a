/*
 * Drives the registry of exposed objects through the editor resolved from IOC and checks
 * registration, lifecycle events, picking colliders, the play mode round trip and runtime
 * activation messages. Two records are compared: the registry's own events, which a test
 * subscribes to, and the engine messages that Listener components append to one static list.
 * Exposed() builds an object that carries both a Listener and a marker, so anything it returns can
 * be followed in either record. Some effects happen inside the call and others wait for a frame,
 * so where a Tick() stands between acting and checking is part of what is tested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeObjects.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/RuntimeObjects.h"
#include "core/RuntimeWindow.h"
#include "platform/engine/EngineTypeTable.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/physics/MeshCollider.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvCommon {
namespace {

using VornEngine::LogType;
using VornEngine::Ref;
using VornEngine::SceneObject;

// Notes the registry's notifications it receives, in order.
class Listener : public VornEngine::ScriptBehaviour {
 public:
  // One list for the whole process, shared by all Listener instances. Entries outlive a fixture,
  // so SetUp clears it, and tests clear it again just before the part they measure.
  static std::vector<std::string>& Received() {
    static std::vector<std::string> received;
    return received;
  }
};

class RuntimeObjectsTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Listener::Received().clear();
    VornEngine::EngineTypeOptions options;
    // The handlers capture the message pointer by value. It points to a string literal, so it
    // stays valid after the loop, when the messages arrive.
    for (const char* message : {"EditorAwake", "EditorStart", "OnMarkAsDestroyed", "OnMarkAsRestored",
                                "OnEditorDestroy", "OnQvStudioOpened", "OnQvStudioClosed", "RuntimeAwake",
                                "OnRuntimeDestroy", "OnRuntimeActivate", "OnRuntimeDeactivate"})
      options.messages[message] = [message](VornEngine::Object& target) {
        // An entry reads "Inner:OnEditorDestroy", so a single list tells who received what, and in
        // which order.
        Listener::Received().push_back(target.Name() + ":" + message);
      };
    ::Reflection::Registry::Module("Tavrin.Tests")
        .Component<Listener, VornEngine::ScriptBehaviour>("Tavrin.Tests", "Listener", options);
    editor = IOC::Resolve<IQvE>();
    // A fatal failure here leaves SetUp before the pointer is used, and GoogleTest then skips the
    // test body.
    ASSERT_NE(editor, nullptr);
    Tick();
    objects = editor->Object();
    ASSERT_NE(objects, nullptr);
  }

  // The order of steps matters: registration is decided while the marker is being added. The
  // parent has to be in place by then to be judged, and the Listener has to exist already to
  // receive EditorAwake.
  static ExposeToEditor* Exposed(const std::string& name, SceneObject* parent = nullptr) {
    SceneObject* object = SceneObject::Create(name);
    if (parent) object->Transform()->SetParent(parent->Transform(), false);
    object->AddComponent<Listener>();
    return object->AddComponent<ExposeToEditor>();
  }
  // Passes false so that the current list is read without a rescan. A rescan would also take in
  // markers that registration refused, and in play mode it throws.
  bool Registered(const ExposeToEditor* marker) {
    const std::vector<ExposeToEditor*> all = objects->Get(false);
    return std::find(all.begin(), all.end(), marker) != all.end();
  }

  IQvE* editor = nullptr;
  IRuntimeObjects* objects = nullptr;
};

// Root has the hierarchy root tag but no marker, so UnderRoot is accepted through the tag and
// Child through its parent's marker. Plain has neither, so Stray is refused with a warning. No
// tick is needed, because this is settled as the markers are added.
TEST_F(RuntimeObjectsTest, MarkersRegisterUnderExposedParentsAndTheHierarchyRootOnly) {
  SceneObject* root = SceneObject::Create("Root");
  root->SetTag(ExposeToEditor::HierarchyRootTag);
  ExposeToEditor* underRoot = Exposed("UnderRoot", root);
  ExposeToEditor* child = Exposed("Child", underRoot->SceneObject());
  ExposeToEditor* stray = Exposed("Stray", SceneObject::Create("Plain"));
  ExpectLog(LogType::Warning, "Stray: parent GameObject is not exposed to editor");

  EXPECT_TRUE(Registered(underRoot));
  EXPECT_TRUE(Registered(child));
  EXPECT_FALSE(Registered(stray));
  EXPECT_EQ(Listener::Received().front(), "UnderRoot:EditorAwake");

  // A rescan takes every valid marker, and roots-only leaves the exposed child out.
  const std::vector<ExposeToEditor*> roots = objects->Get(true, false);
  // The two are UnderRoot and Stray: the rescan does not apply the parent test that kept Stray out
  // at registration.
  EXPECT_EQ(roots.size(), 2u);
  EXPECT_NE(std::find(roots.begin(), roots.end(), stray), roots.end());
  EXPECT_EQ(std::find(roots.begin(), roots.end(), child), roots.end());
}

TEST_F(RuntimeObjectsTest, EventOrdersOfCreationSoftDeletionRestoreAndDestruction) {
  std::vector<std::string> log;
  // Starts as the opposite of the first expected value, so the check after the soft deletion can
  // pass only if the Changing handler ran. The restore then has to turn it back to true.
  bool registeredWhileChanging = true;
  // Declared after what the handlers write to, so they are gone first.
  std::vector<VornEngine::ScopedConnection> connections;
  // Builds a handler that logs a fixed name and ignores the marker, so the log shows the order and
  // number of events but not whose they are.
  auto note = [&log](const char* name) {
    return std::function<void(ExposeToEditor*)>([&log, name](ExposeToEditor*) { log.push_back(name); });
  };
  connections.emplace_back(objects->Awaked().Subscribe(note("Awaked")));
  connections.emplace_back(objects->Enabled().Subscribe(note("Enabled")));
  connections.emplace_back(objects->Started().Subscribe(note("Started")));
  connections.emplace_back(objects->Disabled().Subscribe(note("Disabled")));
  connections.emplace_back(objects->Destroying().Subscribe(note("Destroying")));
  connections.emplace_back(objects->Destroyed().Subscribe(note("Destroyed")));
  connections.emplace_back(objects->MarkAsDestroyedChanged().Subscribe(note("Changed")));
  // This handler queries the registry in the middle of the change. By the time Changing is raised,
  // the marker has already left the registry on deletion and is already back in it on restore.
  connections.emplace_back(objects->MarkAsDestroyedChanging().Subscribe(
      std::function<void(ExposeToEditor*)>([&](ExposeToEditor* marker) {
        log.push_back("Changing");
        registeredWhileChanging = Registered(marker);
      })));

  ExposeToEditor* marker = Exposed("Box");
  ExposeToEditor* child = Exposed("Inner", marker->SceneObject());
  Tick();
  // Box is awake and enabled before Inner exists, which gives two complete pairs. The Started
  // events come after both pairs, not right behind each Enabled.
  EXPECT_EQ(log, (std::vector<std::string>{"Awaked", "Enabled", "Awaked", "Enabled", "Started", "Started"}));

  log.clear();
  Listener::Received().clear();
  marker->SetMarkAsDestroyed(true);
  // Changing and Changed frame the call once, while Disabled comes twice between them, for Box and
  // for Inner.
  EXPECT_EQ(log, (std::vector<std::string>{"Changing", "Disabled", "Disabled", "Changed"}));
  EXPECT_FALSE(registeredWhileChanging);
  EXPECT_FALSE(Registered(child));
  // Only Box was marked, yet the message reaches the Listener on its child as well.
  EXPECT_NE(std::find(Listener::Received().begin(), Listener::Received().end(), "Inner:OnMarkAsDestroyed"),
            Listener::Received().end());

  log.clear();
  marker->SetMarkAsDestroyed(false);
  EXPECT_EQ(log, (std::vector<std::string>{"Changing", "Enabled", "Enabled", "Changed"}));
  EXPECT_TRUE(registeredWhileChanging);
  EXPECT_TRUE(Registered(child));

  log.clear();
  // Takes effect inside the call, so no tick follows. Real destruction raises neither Changing nor
  // Changed, unlike the soft deletion above.
  VornEngine::Object::DestroyImmediate(child->SceneObject());
  EXPECT_EQ(log, (std::vector<std::string>{"Disabled", "Destroying", "Destroyed"}));
  EXPECT_EQ(Listener::Received().back(), "Inner:OnEditorDestroy");
}

// Picking colliders exist only while the editor is open. Closing is checked after a tick, whereas
// reopening has to bring the collider back within the call.
TEST_F(RuntimeObjectsTest, PickingCollidersFollowTheOpenState) {
  auto* mesh = VornEngine::Mesh::Create();
  mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  mesh->SetTriangles({0, 1, 2}, 0);
  auto addMeshObject = [&](const std::string& name, bool addColliders) {
    SceneObject* object = SceneObject::Create(name);
    object->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(mesh);
    auto* marker = object->AddComponent<ExposeToEditor>();
    // Set after the marker was added and still honoured, since the colliders are checked only
    // after the next tick. The bounds settings further down are different: they have to be there
    // before the marker wakes.
    marker->AddColliders = addColliders;
    return marker;
  };
  ExposeToEditor* picked = addMeshObject("Picked", true);
  ExposeToEditor* refused = addMeshObject("Refused", false);
  Tick();
  ASSERT_EQ(picked->Colliders().size(), 1u);
  // The cast is unchecked and relies on the marker having made a MeshCollider; the size assertion
  // above guards the index.
  EXPECT_FALSE(static_cast<VornEngine::MeshCollider*>(picked->Colliders()[0].Get())->Convex());
  EXPECT_TRUE(refused->Colliders().empty());

  editor->SetIsOpened(false);
  Tick();
  EXPECT_TRUE(picked->Colliders().empty());
  EXPECT_EQ(picked->SceneObject()->GetComponent<VornEngine::MeshCollider>(), nullptr);
  editor->SetIsOpened(true);
  EXPECT_EQ(picked->Colliders().size(), 1u);

  // Custom bounds get a box mesh of twice their extents.
  SceneObject* boxed = SceneObject::Create("Boxed");
  boxed->SetActive(false);  // the settings are read when the marker wakes
  auto* custom = boxed->AddComponent<ExposeToEditor>();
  custom->BoundsType = BoundsType::Custom;
  // The second argument is the full size, so the extents are (1, 2, 3) and the box mesh doubles
  // them back to (2, 4, 6).
  custom->CustomBounds = VornEngine::Bounds({0, 0, 0}, {2, 4, 6});
  boxed->SetActive(true);
  Tick();
  ASSERT_EQ(custom->Colliders().size(), 1u);
  const VornEngine::Mesh* box = static_cast<VornEngine::MeshCollider*>(custom->Colliders()[0].Get())->SharedMesh();
  EXPECT_EQ(box->Bounds().Size(), VornEngine::Vector3(2, 4, 6));

  // A line sub-mesh makes a mesh collider impossible.
  auto* lines = VornEngine::Mesh::Create();
  lines->SetVertices({{0, 0, 0}, {1, 0, 0}});
  lines->SetIndices({0, 1}, VornEngine::MeshTopology::Lines, 0);
  SceneObject* object = SceneObject::Create("Lines");
  object->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(lines);
  // AddColliders keeps its default, which did give Boxed a collider, so the empty list here is due
  // to the line topology and not to opting out.
  ExposeToEditor* lined = object->AddComponent<ExposeToEditor>();
  Tick();
  EXPECT_TRUE(lined->Colliders().empty());
}

// Entering play mode puts clones in the place of the originals: the originals go inactive but keep
// their parent and sibling order, the selection moves to the clones, and the undo history is set
// aside. Leaving it destroys the clones and brings the earlier state back.
TEST_F(RuntimeObjectsTest, PlayModeRoundTripRestoresObjectsParentsSelectionAndHistory) {
  SceneObject* root = SceneObject::Create("Root");
  root->SetTag(ExposeToEditor::HierarchyRootTag);
  ExposeToEditor* first = Exposed("First", root);
  ExposeToEditor* second = Exposed("Second", root);
  Tick();
  // Selecting also records an undo step, which gives the history something to lose on entering
  // play mode and to regain on leaving it.
  editor->Selection()->SetObjects({first->SceneObject(), second->SceneObject()});
  ASSERT_TRUE(editor->Undo()->CanUndo());

  editor->SetIsPlaying(true);
  Tick();
  ASSERT_TRUE(editor->IsPlaying());
  const ObjectArray played = editor->Selection()->Objects();
  ASSERT_EQ(played.size(), 2u);
  // The clone is a different object with the same name, and the selection keeps its order.
  EXPECT_NE(played[0].Get(), first->SceneObject());
  EXPECT_EQ(played[0]->Name(), "First");
  EXPECT_EQ(played[1]->Name(), "Second");
  EXPECT_FALSE(first->SceneObject()->ActiveSelf());
  EXPECT_EQ(first->Transform()->Parent(), root->Transform());
  EXPECT_EQ(second->Transform()->GetSiblingIndex(), 1);
  EXPECT_FALSE(editor->Undo()->CanUndo());
  // Two and not four: originals and clones are not listed side by side.
  EXPECT_EQ(objects->Get(false).size(), 2u);
  EXPECT_THROW(objects->Get(true, false), VornEngine::InvalidOperationException);
  // A registry made now would start from the clones: it refuses and stays out of the way.
  auto* late = SceneObject::Create("Late")->AddComponent<RuntimeObjects>();
  ExpectLog(LogType::Error, "Editor should be switched to edit mode");
  EXPECT_TRUE(late->Get(false).empty());
  // Held as a Ref because it tests false once the object is destroyed; a raw pointer could not
  // tell.
  Ref<VornEngine::Object> clone = played[0];

  editor->SetIsPlaying(false);
  Tick();
  EXPECT_FALSE(clone);
  EXPECT_TRUE(first->SceneObject()->ActiveSelf());
  EXPECT_EQ(first->Transform()->Parent(), root->Transform());
  EXPECT_EQ(first->Transform()->GetSiblingIndex(), 0);
  const ObjectArray restored = editor->Selection()->Objects();
  ASSERT_EQ(restored.size(), 2u);
  EXPECT_EQ(restored[0].Get(), first->SceneObject());
  EXPECT_TRUE(editor->Undo()->CanUndo());
}

TEST_F(RuntimeObjectsTest, InPlayModeOnlyTheGameWindowActivatesThePlayedObjects) {
  Exposed("Player");
  SceneObject* gameObject = SceneObject::Create("Game");
  // Inactive while the component is added, so that the window type is already set when the window
  // wakes.
  gameObject->SetActive(false);
  auto* game = gameObject->AddComponent<RuntimeWindow>();
  game->SetWindowType(RuntimeWindowType::Game);
  gameObject->SetActive(true);
  RuntimeWindow* scene = editor->GetWindow(RuntimeWindowType::Scene);
  editor->ActivateWindow(game);
  Tick();
  editor->SetIsPlaying(true);
  Tick();

  // Cleared after play mode has begun, so messages sent on entering it do not count.
  Listener::Received().clear();
  editor->ActivateWindow(scene);
  editor->ActivateWindow(game);
  EXPECT_EQ(Listener::Received(), (std::vector<std::string>{"Player:OnRuntimeDeactivate", "Player:OnRuntimeActivate"}));
  editor->SetIsPlaying(false);
  Tick();
  Listener::Received().clear();
  // The same switch away from the game window that sent OnRuntimeDeactivate during play.
  editor->ActivateWindow(scene);
  EXPECT_TRUE(Listener::Received().empty()) << "edit mode sends neither";
}

}  // namespace
}  // namespace Arbelt::QvCommon
