/*
 * Drives the path-based helpers of IProjectAsyncExtensions and IProjectExtensions against an open
 * project and checks what they return, what they throw, and what they leave in the in-memory tree
 * and on disk. The fixture builds the same small project before each test and destroys the meshes
 * made for it afterwards. The task-form tests run once for each identifier type, while the
 * callback-form tests wrap the same fixture with std::int64_t. To make the store refuse a
 * well-formed request, some tests point the state's project path at ".." and put the real path
 * back before they go on.
 */
#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "project_store/IProjectAsyncExtensions.h"
#include "project_store/IProjectExtensions.h"
#include "project_store/tests/CallbackFormFixture.h"
#include "project_store/tests/StoreRoadsFixture.h"

namespace Arbelt::QvSL::StorageTesting {
namespace {

using Strings = std::vector<std::string>;
using Ext = IProjectAsyncExtensions;
using VornEngine::Mesh;

// An open project "P": the root Assets holding the empty folder Empty and the folder Meshes with the mesh asset
// Cube, on disk and in the tree.
template <class TID>
class PathOperationsTest : public StoreRoadsTest<TID> {
 protected:
  // Open has to come before the first use of Root and of the store. The cube is saved last because
  // it needs the Meshes folder as its parent.
  void SetUp() override {
    StoreRoadsTest<TID>::SetUp();
    this->Open();
    // Parents and names pair up by index, so the root is passed twice, and the results follow the
    // order of the names: folders[1] is Meshes.
    const ProjectItems folders = this->Await(this->store->CreateFoldersAsync({this->Root(), this->Root()},
                                                                           {"Empty", "Meshes"}, {}));
    meshes = folders[1];
    cube = this->Await(this->store->SaveAsync({meshes}, {}, {NewMesh("Cube")}, std::nullopt, false, {}))[0];
  }
  // The meshes are destroyed first, before the base fixture takes down what they were created in.
  void TearDown() override {
    for (VornEngine::Object* object : made) VornEngine::Object::DestroyImmediate(object);
    StoreRoadsTest<TID>::TearDown();
  }
  // The mesh goes into made, so a test must not destroy it itself. In a save by path the asset is
  // named after the path and not after this name: a mesh named "x" saved at Meshes/Ball becomes
  // Ball.qvmesh.
  Mesh* NewMesh(const std::string& name) {
    Mesh* mesh = Mesh::Create();
    mesh->SetName(name);
    made.push_back(mesh);
    return mesh;
  }
  // Gives full paths with each parent before its children, for instance "/Assets",
  // "/Assets/Empty", "/Assets/Meshes". Two snapshots compare equal only if no item was added,
  // lost, renamed or moved in between.
  Strings Tree() {
    Strings paths;
    for (const auto& item : this->Root()->Flatten(false, false)) paths.push_back(item->ToString());
    return paths;
  }
  // The path is relative to Assets, and an asset needs its extension, as in Meshes/Box.qvmesh. A
  // file and a directory both count, so a false answer rules out either.
  bool OnDisk(const std::string& path) {
    const std::string full = this->P("P") + "/Assets/" + path;
    return Files::FileExists(full) || Files::DirectoryExists(full);
  }

  // The tests compare these handles by identity, so a helper that returns a second item for the
  // same path fails even if its name and content agree.
  ProjectItem::Ptr meshes, cube;
  std::vector<VornEngine::Object*> made;
};

// Each TYPED_TEST below runs once per identifier type, so its expectations must not depend on what
// an identifier looks like.
TYPED_TEST_SUITE(PathOperationsTest, IdentifierTypes);

TYPED_TEST(PathOperationsTest, QueriesFollowTheTreesCaseSensitiveLookup) {
  IProjectUtils& utils = this->Utils();
  const auto* mesh = &Reflection::TypeOf<Mesh>();
  // An empty path names the root. Paths are relative to it, but the full form starting with
  // /Assets is accepted too, and an asset is found by name and type without its extension.
  EXPECT_EQ(Ext::GetFolder(utils, ""), this->Root());
  EXPECT_EQ(Ext::GetFolder(utils, "Meshes"), this->meshes);
  // Without the force argument a missing folder gives null and is not added. This check has to
  // stay ahead of the forced lookup at the end of the test, which does add it.
  EXPECT_EQ(Ext::GetFolder(utils, "Empty/Sub"), nullptr);
  EXPECT_EQ(Ext::Get<Mesh>(utils, "Meshes/Cube"), this->cube);
  EXPECT_EQ(Ext::Get(utils, "/Assets/Meshes/Cube", mesh), this->cube);

  // One row holds the expected answers of both FolderExist and Exist<Mesh>, so it also shows that
  // a folder is not taken for an asset or the other way round.
  struct Exists {
    const char* path;
    bool folder;
    bool asset;
  };
  // Two rows differ from GetFolder's view of a path: the empty path is not reported as an existing
  // folder although GetFolder returns the root for it, and a trailing slash is enough to make
  // Meshes/ unknown.
  for (const Exists& c : std::vector<Exists>{
           {"Meshes", true, false},
           {"Meshes/", false, false},
           {"meshes", false, false},
           {"Meshes/Cube", false, true},
           {"meshes/cube", false, false},  // the lookup is case-sensitive, the final comparison is not
           {"", false, false},
       }) {
    EXPECT_EQ(Ext::FolderExist(utils, c.path), c.folder) << c.path;
    EXPECT_EQ(Ext::Exist<Mesh>(utils, c.path), c.asset) << c.path;
  }
  // The type is part of the match: the path exists, but it holds a mesh.
  EXPECT_FALSE(Ext::Exist<VornEngine::Material>(utils, "Meshes/Cube"));

  // Folder paths come back relative to the root, which itself appears as the empty string. The
  // filter matches inside the name, so "sh" keeps Meshes and drops the other two.
  EXPECT_EQ(Ext::FindFolders(utils, ""), (Strings{"", "Empty", "Meshes"}));
  EXPECT_EQ(Ext::FindFolders(utils, "sh"), (Strings{"Meshes"}));
  struct Found {
    const char* filter;
    bool subclasses;
    const Reflection::TypeInfo* type;
    Strings paths;
  };
  // With subclasses false the type must match exactly and the path comes without its extension, so
  // asking for Object finds nothing. With true, derived types count and the extension is kept, so
  // Object yields Meshes/Cube.qvmesh. The filter is case-sensitive: "ub" occurs in Cube, "UB" does
  // not.
  for (const Found& c : std::vector<Found>{
           {"", false, mesh, {"Meshes/Cube"}},
           {"", true, mesh, {"Meshes/Cube.qvmesh"}},
           {"ub", false, mesh, {"Meshes/Cube"}},
           {"UB", false, mesh, {}},
           {"", false, &Reflection::TypeOf<VornEngine::Object>(), {}},
           {"", true, &Reflection::TypeOf<VornEngine::Object>(), {"Meshes/Cube.qvmesh"}},
       }) {
    EXPECT_EQ(Ext::Find(utils, c.filter, c.subclasses, c.type), c.paths) << c.filter << " " << c.subclasses;
  }

  // Meshes/Cube is taken, so a space and a number are appended. GetUniquePath keeps the folder
  // part, GetUniqueName returns the last part alone, and a free name such as Cube in Empty comes
  // back unchanged.
  EXPECT_EQ(Ext::GetUniquePath(utils, "Meshes/Cube", mesh), "Meshes/Cube 1");
  EXPECT_EQ(Ext::GetUniqueName(utils, "Meshes/Cube", mesh), "Cube 1");
  EXPECT_EQ(Ext::GetUniqueName(utils, "Empty/Cube", mesh), "Cube");

  // Only the forced lookup adds to the tree, and only in memory.
  const ProjectItem::Ptr sub = Ext::GetFolder(utils, "Empty/Sub", true);
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->ToString(), "/Assets/Empty/Sub");
  EXPECT_FALSE(this->OnDisk("Empty/Sub"));
}

TYPED_TEST(PathOperationsTest, FoldersAreFoundOrMadeByOneStoreCallAndLeaveNothingBehindWhenRefused) {
  IProjectAsync& store = *this->store;
  // An existing folder comes back as it is, with what it holds: made again, it would be another item.
  const ProjectItem::Ptr empty = this->Root()->Get("Empty");
  EXPECT_EQ(this->Await(Ext::CreateFolderAsync(store, "Empty")), ProjectItems{empty});
  // The results follow the order of the request, not the order of creation: Empty/A is made on the
  // way to Empty/A/B and then returned for its own entry, while Meshes is merely found.
  const ProjectItems folders = this->Await(Ext::CreateFoldersAsync(store, {"Empty/A/B", "Empty/A", "Meshes"}));
  ASSERT_EQ(folders.size(), 3u);
  EXPECT_EQ(folders[0]->ToString(), "/Assets/Empty/A/B");
  EXPECT_EQ(folders[1]->ToString(), "/Assets/Empty/A");
  EXPECT_EQ(folders[2], this->meshes);
  // A is listed once although two of the requested paths need it.
  EXPECT_EQ(this->Tree(), (Strings{"/Assets", "/Assets/Empty", "/Assets/Empty/A", "/Assets/Empty/A/B",
                                   "/Assets/Meshes", "/Assets/Meshes/Cube.qvmesh"}));
  EXPECT_TRUE(this->OnDisk("Empty/A/B"));

  // A part that cannot be a folder, a path naming an asset or going through one, a store that refuses: the folders
  // made on the way leave the tree again and nothing reaches the disk.
  const Strings tree = this->Tree();
  // In the first two paths the refused part comes after New, so a New left behind would show in
  // the tree comparison at the end of the loop. The last path tries to go on below an asset.
  for (const char* path : {"Empty/New/Sub.x", "Empty/New/..", "Meshes/Cube.qvmesh", "Meshes/Cube.qvmesh/New/Sub"}) {
    try {
      (void)Ext::CreateFolderAsync(store, path);
      ADD_FAILURE() << path << " was accepted";
    } catch (const VornEngine::ArgumentException& e) {
      // The refusal is thrown by the call itself, before a task is handed back, and the four paths
      // share one message whatever the cause.
      EXPECT_EQ(e.ParamName(), "path");
      EXPECT_STREQ(e.what(), "not found (Parameter 'path')");
    }
    EXPECT_EQ(this->Tree(), tree) << path;
  }
  // With the project path at ".." the request is still well formed, so the error comes out of the
  // store through the task and not as a throw. The real path is kept and put back because the
  // renames and deletes below need it.
  const std::string project = this->state->ProjectPath();
  this->state->SetProjectPath("..");
  EXPECT_NE(this->Failure(Ext::CreateFolderAsync(store, "Empty/New/Sub")), nullptr);
  this->state->SetProjectPath(project);
  EXPECT_EQ(this->Tree(), tree);
  EXPECT_FALSE(this->OnDisk("Empty/New"));

  // The second argument is a bare name, not a path. The directory moves with its content, so B,
  // made under A, is now found under Z.
  this->Await(Ext::RenameFolderAsync(store, "Empty/A", "Z"));
  EXPECT_TRUE(this->OnDisk("Empty/Z/B"));
  // A bad new name and a missing folder both throw at the call. Deleting a missing folder, by
  // contrast, completes without an error, as the next step shows.
  EXPECT_THROW((void)Ext::RenameFolderAsync(store, "Empty/Z", ".."), VornEngine::ArgumentException);
  EXPECT_THROW((void)Ext::RenameFolderAsync(store, "Empty/Nothing", "Y"), VornEngine::ArgumentException);
  this->Await(Ext::DeleteFolderAsync(store, "Empty/Nothing"));
  this->Await(Ext::DeleteFolder(store, "Empty/Z"));
  // Deleting Z took B with it, which brings the tree back to what SetUp built.
  EXPECT_EQ(this->Tree(), (Strings{"/Assets", "/Assets/Empty", "/Assets/Meshes", "/Assets/Meshes/Cube.qvmesh"}));
  EXPECT_FALSE(this->OnDisk("Empty/Z"));
}

TYPED_TEST(PathOperationsTest, AssetsAreSavedLoadedRenamedAndDeletedByPath) {
  IProjectAsync& store = *this->store;
  // No directory: the root. An existing asset is overwritten, the preview left out.
  const ProjectItems sphere = this->Await(Ext::SaveAsync(store, "Sphere", this->NewMesh("Sphere"), PreviewBytes()));
  ASSERT_EQ(sphere.size(), 1u);
  EXPECT_EQ(sphere[0]->ToString(), "/Assets/Sphere.qvmesh");
  const PreviewBytes thumbnail = std::vector<std::uint8_t>{1, 2, 3};
  // The mesh is named "x", yet the item becomes Ball, because the last part of the path gives the
  // name. The preview passed in is then found on the item.
  const ProjectItems ball = this->Await(Ext::SaveAsync(store, "Meshes/Ball", this->NewMesh("x"), thumbnail));
  EXPECT_EQ(ball.at(0)->ToString(), "/Assets/Meshes/Ball.qvmesh");
  EXPECT_EQ(ball[0]->GetPreview(), thumbnail);
  // An overwrite writes the asset's own loaded object.
  Mesh* second = this->NewMesh("Cube");
  second->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  // Maps the cube's identifier to second, which makes it the asset's loaded object. The load
  // further down relies on this when it expects this very mesh back.
  this->db.RegisterDynamicResource(this->storage->GetID(this->cube), second);
  // A backslash works as a separator, and the result is the existing item, not a new one. The next
  // save repeats the overwrite with the full /Assets form and no preview.
  EXPECT_EQ(this->Await(Ext::SaveAsync(store, "Meshes\\Cube", second, thumbnail)), ProjectItems{this->cube});
  this->Await(Ext::SaveAsync(store, "/Assets/Meshes/Cube", second));

  // All paths of a row go into one save call. The message is compared whole, including the
  // parameter suffix where there is one.
  struct Refusal {
    Strings paths;
    std::string message;
  };
  const std::string mixed =
      "You are trying to save mixed collection of new and existing objects. This is not supported";
  // The directories of all paths are checked before the mixture of new and existing assets. The
  // row with Pyramid, Nope/Cube and Cube has both problems, a new asset beside an existing one and
  // a missing folder, and reports the folder. An asset in the middle of a path, as in
  // Meshes/Cube/Part, counts as a missing directory.
  for (const Refusal& c : std::vector<Refusal>{
           {{"New/Cube"}, "directory cannot be found (Parameter 'path')"},
           {{"Meshes/Cube/Part"}, "directory cannot be found (Parameter 'path')"},
           {{"Meshes/Cube", "Meshes/Pyramid"}, mixed},
           {{"Meshes/Pyramid", "Nope/Cube", "Meshes/Cube"}, "directory cannot be found (Parameter 'path')"},
           {{"Meshes/.."}, "Invalid name: .. (Parameter 'path')"},
       }) {
    // Paths and objects pair up by index, so each path gets a mesh of its own.
    VornObjects objects;
    for (std::size_t i = 0; i < c.paths.size(); ++i) objects.push_back(this->NewMesh("m"));
    EXPECT_EQ(FailureMessage(this->Failure(Ext::SaveAsync(store, c.paths, objects))), c.message) << c.paths[0];
  }
  // Two of the refused calls asked for Pyramid, so a save that stopped halfway would have left
  // this file.
  EXPECT_FALSE(this->OnDisk("Meshes/Pyramid.qvmesh"));

  // The registered object is returned as it is and no second mesh is built from the file, hence
  // the pointer comparison.
  const VornEngine::Ref<Mesh> loaded = this->Await(Ext::Load_Async<Mesh>(store, "Meshes/Cube"));
  EXPECT_EQ(loaded.Get(), second);
  // The new name reaches the loaded object as well as the file. From here on the asset is
  // Meshes/Box, and the failing calls below count on Meshes/Cube being gone.
  this->Await(Ext::RenameAsync<Mesh>(store, "Meshes/Cube", "Box"));
  EXPECT_EQ(second->Name(), "Box");
  EXPECT_TRUE(this->OnDisk("Meshes/Box.qvmesh"));
  // Unload and delete tolerate a missing item: unload only writes a log entry, and delete
  // completes without an error.
  this->Await(Ext::UnloadAsync<Mesh>(store, "Meshes/Nothing"));
  EXPECT_TRUE(this->TakeLog(VornEngine::LogType::Log, "Unable to unload. Item was not found Meshes/Nothing"));
  this->Await(Ext::DeleteAsync<Mesh>(store, "Meshes/Nothing"));
  this->Await(Ext::DeleteAsync<Mesh>(store, "Meshes/Ball"));
  EXPECT_FALSE(this->OnDisk("Meshes/Ball.qvmesh"));
  // Ball is deleted and the renamed cube remains.
  EXPECT_EQ(this->meshes->Children->size(), 1u);

  // The call starts its operation and returns the exception taken from the task, so nothing runs
  // until the loop reaches the row.
  struct Failing {
    const char* name;
    std::function<std::exception_ptr()> call;
    std::string message;
  };
  const std::string notFound = "not found (Parameter 'path')";
  // The first two rows find nothing because the cube was renamed to Box above. The third finds its
  // item and is refused for the new name, so the message blames newName and not path.
  for (const Failing& c : std::vector<Failing>{
           {"load nothing", [&] { return this->Failure(Ext::LoadAsync<Mesh>(store, "Meshes/Cube")); }, notFound},
           {"rename nothing", [&] { return this->Failure(Ext::RenameAsync<Mesh>(store, "Meshes/Cube", "C")); },
            notFound},
           {"rename to ..", [&] { return this->Failure(Ext::RenameAsync<Mesh>(store, "Meshes/Box", "..")); },
            "Invalid name: .. (Parameter 'newName')"},
       }) {
    EXPECT_EQ(FailureMessage(c.call()), c.message) << c.name;
  }
  // The refused rename to ".." left the item with its earlier name.
  EXPECT_EQ(this->cube->NameExt(), "Box.qvmesh");
}

TYPED_TEST(PathOperationsTest, WithoutAnOpenProjectQueriesAndFolderCallsThrowAndTheRestFailTheirTask) {
  IProjectAsync& store = *this->store;
  IProjectUtils& utils = this->Utils();
  (void)this->Await(store.CloseProjectAsync({}));
  // These throw before they hand anything back, even the folder calls that return a task, so code
  // that only looks at the task for errors would miss the exception.
  const std::vector<std::function<void()>> atTheCall = {
      [&] { (void)Ext::GetFolder(utils, ""); },
      [&] { (void)Ext::FolderExist(utils, "Meshes"); },
      [&] { (void)Ext::Get<Mesh>(utils, "Meshes/Cube"); },
      [&] { (void)Ext::Exist<Mesh>(utils, "Meshes/Cube"); },
      [&] { (void)Ext::GetUniqueName(utils, "Cube", &Reflection::TypeOf<Mesh>()); },
      [&] { (void)Ext::GetUniquePath(utils, "Cube", &Reflection::TypeOf<Mesh>()); },
      [&] { (void)Ext::Find<Mesh>(utils, "", false); },
      [&] { (void)Ext::FindFolders(utils, ""); },
      [&] { (void)Ext::CreateFolderAsync(store, "A"); },
      [&] { (void)Ext::CreateFoldersAsync(store, {"A"}); },
      [&] { (void)Ext::RenameFolderAsync(store, "Meshes", "A"); },
  };
  for (std::size_t i = 0; i < atTheCall.size(); ++i) {
    EXPECT_THROW(atTheCall[i](), VornEngine::InvalidOperationException) << i;
  }
  Mesh* mesh = this->NewMesh("Cube");
  // These hand back a task that carries the exception. A throw at the call would leave the lambda
  // before Failure could run and so fail the test. Deleting a folder belongs here although
  // creating and renaming one throw at the call.
  const std::vector<std::function<std::exception_ptr()>> throughTheTask = {
      [&] { return this->Failure(Ext::DeleteFolderAsync(store, "Meshes")); },
      [&] { return this->Failure(Ext::DeleteFolder(store, "Meshes")); },
      [&] { return this->Failure(Ext::SaveAsync(store, "Meshes/Cube", mesh)); },
      [&] { return this->Failure(Ext::SaveAsync(store, Strings{"Meshes/Cube"}, VornObjects{mesh})); },
      [&] { return this->Failure(Ext::LoadAsync<Mesh>(store, "Meshes/Cube")); },
      [&] { return this->Failure(Ext::Load_Async<Mesh>(store, "Meshes/Cube")); },
      [&] { return this->Failure(Ext::RenameAsync<Mesh>(store, "Meshes/Cube", "A")); },
      [&] { return this->Failure(Ext::DeleteAsync<Mesh>(store, "Meshes/Cube")); },
      [&] { return this->Failure(Ext::UnloadAsync<Mesh>(store, "Meshes/Cube")); },
  };
  for (std::size_t i = 0; i < throughTheTask.size(); ++i) {
    EXPECT_EQ(FailureMessage(throughTheTask[i]()), "OpenProject first") << i;
  }
}

TYPED_TEST(PathOperationsTest, AValueNotStoredIsReportedAndOtherFailuresPass) {
  using Record = PersistentObject<TypeParam>;
  auto record = std::make_shared<Record>();
  record->name = "kept";
  this->Await(this->store->SetValueAsync("k", &Reflection::TypeOf<Record>(), Reflection::Value(record), {}));
  // Over the service and over its locked form.
  const auto found = this->Await(Ext::TryGetValueAsync<Record>(*this->store, "k", {}));
  // The first part of the pair says whether the key was found, the second is the record itself.
  EXPECT_TRUE(found.first);
  EXPECT_EQ(found.second.name, "kept");
  // A key that was never stored gives false and a default record with no name, not a failed task.
  const auto missing = this->Await(Ext::TryGetValueAsync<Record>(this->store->Safe(), "none", {}));
  EXPECT_FALSE(missing.first);
  EXPECT_EQ(missing.second.name, std::nullopt);
  // Here the key is stored but the store cannot reach it. That must come out as an error, since an
  // answer of false would tell the caller that the value does not exist.
  const std::string project = this->state->ProjectPath();
  this->state->SetProjectPath("..");
  EXPECT_NE(this->Failure(Ext::TryGetValueAsync<Record>(*this->store, "k", {})), nullptr);
  this->state->SetProjectPath(project);
}


// ---- The callback form over the same tree ----

using CallbackPathTest = WithCallbackForm<PathOperationsTest<std::int64_t>>;
using CallbackExt = IProjectExtensions;

// Uses the same tree and the same expected answers as the task form, so a change to the lookup of
// one form that misses the other shows up here.
TEST_F(CallbackPathTest, QueriesAnswerAsTheTaskFormsDo) {
  IProject& project = *facade;
  const auto* mesh = &Reflection::TypeOf<Mesh>();
  EXPECT_EQ(CallbackExt::GetFolder(project, ""), this->Root());
  EXPECT_EQ(CallbackExt::Get<Mesh>(project, "Meshes/Cube"), this->cube);
  EXPECT_TRUE(CallbackExt::Exist<Mesh>(project, "Meshes/Cube"));
  EXPECT_FALSE(CallbackExt::Exist<Mesh>(project, "meshes/cube"));
  EXPECT_TRUE(CallbackExt::FolderExist(project, "Meshes"));
  EXPECT_FALSE(CallbackExt::FolderExist(project, "Meshes/"));
  EXPECT_EQ(CallbackExt::Find<Mesh>(project, "", false), (Strings{"Meshes/Cube"}));
  EXPECT_EQ(CallbackExt::Find<Mesh>(project, "", true), (Strings{"Meshes/Cube.qvmesh"}));
  // Takes the same filter and type as Find but returns the items themselves and not their paths.
  EXPECT_EQ(CallbackExt::FindAssetItems(project, "", false, mesh), ProjectItems{this->cube});
  EXPECT_EQ(CallbackExt::FindFolders(project, ""), (Strings{"", "Empty", "Meshes"}));
  EXPECT_EQ(CallbackExt::GetUniqueName(project, "Meshes/Cube", mesh), "Cube 1");
  EXPECT_EQ(CallbackExt::GetUniquePath(project, "Empty/Cube", mesh), "Empty/Cube");
  EXPECT_EQ(CallbackExt::GetFolder(project, "Empty/Sub"), nullptr);
  // The forced lookup adds the folder to the tree, so it has to come after the null check above
  // it. The disk stays untouched.
  EXPECT_NE(CallbackExt::GetFolder(project, "Empty/Sub", true), nullptr);
  EXPECT_FALSE(this->OnDisk("Empty/Sub"));
}

TEST_F(CallbackPathTest, FoldersAreAddedInMemoryThenMadeByOneStoreCall) {
  IProject& project = *facade;
  // Two paths need three new folders: Empty/A, its child B, and Empty/C. Within this test the
  // local name made hides the fixture's list of meshes.
  auto made = CallbackExt::CreateFolders(project, {"Empty/A/B", "Empty/C"});
  const Strings withFolders{"/Assets",           "/Assets/Empty",  "/Assets/Empty/A",           "/Assets/Empty/A/B",
                            "/Assets/Empty/C",   "/Assets/Meshes", "/Assets/Meshes/Cube.qvmesh"};
  Done(made);
  EXPECT_FALSE(made->HasError()) << made->Error().ToString();
  EXPECT_EQ(this->Tree(), withFolders) << "each folder once: the store adds its own items for the new ones";
  EXPECT_TRUE(this->OnDisk("Empty/A/B"));
  EXPECT_TRUE(this->OnDisk("Empty/C"));

  // Refused at the call, or by the store: the folders added on the way leave the tree again.
  const Strings tree = this->Tree();
  // As in the task form, these refusals leave the call as exceptions, so there is no operation to
  // wait for and the tree can be compared at once.
  for (const char* path : {"Empty/New/Sub.x", "Meshes/Cube.qvmesh/New"}) {
    EXPECT_THROW((void)CallbackExt::CreateFolder(project, path), VornEngine::ArgumentException) << path;
    EXPECT_EQ(this->Tree(), tree) << path;
  }
  const std::string projectPath = this->state->ProjectPath();
  // The path stays at ".." until Done returns, because the request may still be running until then
  // and could succeed if the real path came back sooner.
  this->state->SetProjectPath("..");
  auto refused = CallbackExt::CreateFolder(project, "Empty/New/Sub");
  Done(refused);
  this->state->SetProjectPath(projectPath);
  EXPECT_TRUE(refused->HasError());
  // The added folders may leave the tree a little after the operation reports its error, so the
  // comparison is retried and not made just once.
  ASSERT_TRUE(Eventually([&] { return this->Tree() == tree; }));
  EXPECT_FALSE(this->OnDisk("Empty/New"));
  // A folder that exists needs no store call, so the operation is complete when it is returned and
  // its result can be read without Done.
  auto existing = CallbackExt::CreateFolder(project, "Empty/A");
  EXPECT_TRUE(existing->IsCompleted()) << "nothing to make";
  EXPECT_EQ(existing->Result(), this->Root()->Get("Empty/A"));

  // Fetched before the rename, so the check on its name proves that this same item was renamed and
  // not replaced.
  const ProjectItem::Ptr c = this->Root()->Get("Empty/C");
  auto renamed = CallbackExt::RenameFolder(project, "Empty/C", "Z");
  Done(renamed);
  EXPECT_EQ(c->Name(), "Z");
  EXPECT_FALSE(renamed->HasError()) << renamed->Error().ToString();
  EXPECT_TRUE(this->OnDisk("Empty/Z"));
  EXPECT_FALSE(this->OnDisk("Empty/C"));

  // The two forms differ here: the task form completes quietly when the folder to delete is
  // missing, the callback form throws at the call.
  EXPECT_THROW((void)CallbackExt::DeleteFolder(project, "Empty/Nothing"), VornEngine::ArgumentException);
  EXPECT_THROW((void)CallbackExt::RenameFolder(project, "Empty/Nothing", "Y"), VornEngine::ArgumentException);
  auto deleted = CallbackExt::DeleteFolder(project, "Empty/Z");
  Done(deleted);
  EXPECT_FALSE(this->OnDisk("Empty/Z"));
}

TEST_F(CallbackPathTest, AssetsAreSavedLoadedRenamedAndDeletedByPath) {
  IProject& project = *facade;
  bool saved = false;
  // Save with a single path adds the missing folder New on its own. The task form refuses such a
  // path, and so does the list form below for Nope/Cube.
  auto sphere = CallbackExt::Save(project, "New/Sphere", this->NewMesh("Sphere"),
                                  [&](const Error& e, const ProjectItems& items) {
                                    EXPECT_FALSE(e.HasError()) << e.ToString();
                                    EXPECT_EQ(items.size(), 1u);
                                    saved = true;
                                  });
  EXPECT_NE(this->Root()->Get("New"), nullptr) << "the folder is added in memory at the call";
  // The flag is set inside the callback, so reaching the next line proves that the callback ran as
  // well as that the save ended.
  Until(saved);
  EXPECT_TRUE(this->OnDisk("New/Sphere.qvmesh"));
  // A path without a folder part saves into the root. The callback may be left empty, and the
  // result is then read from the operation.
  auto root = CallbackExt::Save(project, "Ball", this->NewMesh("Ball"), {});
  Done(root);
  EXPECT_EQ(root->Result().at(0)->ToString(), "/Assets/Ball.qvmesh");
  Mesh* second = this->NewMesh("Cube");
  // Makes second the loaded object for the cube's identifier, so the save below overwrites that
  // asset and gives back its existing item.
  this->db.RegisterDynamicResource(this->storage->GetID(this->cube), second);
  auto overwritten = CallbackExt::Save(project, "Meshes/Cube", second, {});
  Done(overwritten);
  EXPECT_EQ(overwritten->Result(), ProjectItems{this->cube});

  // Refused at the call, before any store operation: no callback runs.
  bool called = false;
  auto never = [&](const Error&, const ProjectItems&) { called = true; };
  const std::string mixed =
      "You are trying to save mixed collection of new and existing objects. This is not supported";
  try {
    (void)CallbackExt::Save(project, Strings{"Meshes/Cube", "Meshes/Pyramid"},
                            VornObjects{this->NewMesh("a"), this->NewMesh("b")}, std::nullopt, never);
    ADD_FAILURE() << "a mixture was accepted";
  } catch (const VornEngine::InvalidOperationException& e) {
    // Since mixed is a std::string, this compares the text and not two pointers.
    EXPECT_EQ(e.what(), mixed);
  }
  // Both refusals apply to these paths, and the exception type tells which check ran first:
  // ArgumentException for the directory, InvalidOperationException for the mixture.
  EXPECT_THROW((void)CallbackExt::Save(project, Strings{"Meshes/Pyramid", "Nope/Cube", "Meshes/Cube"},
                                       VornObjects{this->NewMesh("a"), this->NewMesh("b"), this->NewMesh("c")},
                                       std::nullopt, never),
               VornEngine::ArgumentException)
      << "the missing directory comes first";
  // Gives a delayed callback the chance to run. Without these ticks the flag could be false merely
  // because nothing had been processed yet.
  Tick(3, 1.0f / 30.0f);
  EXPECT_FALSE(called);

  bool loaded = false;
  CallbackExt::Load<Mesh>(project, "Meshes/Cube", [&](const Error& e, const VornObjects& objects) {
    EXPECT_FALSE(e.HasError()) << e.ToString();
    EXPECT_EQ(objects.size(), 1u);
    loaded = true;
  });
  Until(loaded);
  auto renamed = CallbackExt::Rename<Mesh>(project, "Meshes/Cube", "Box");
  Done(renamed);
  // The item held since SetUp carries the new name, so the rename worked on it in place.
  EXPECT_EQ(this->cube->Name(), "Box");
  EXPECT_TRUE(this->OnDisk("Meshes/Box.qvmesh"));

  // Here a missing item makes delete throw, which the task form lets pass. Load is refused because
  // Meshes is a folder and not a mesh, while Unload still only writes its log entry.
  EXPECT_THROW((void)CallbackExt::Delete<Mesh>(project, "Meshes/Nothing"), VornEngine::ArgumentException);
  EXPECT_THROW((void)CallbackExt::Load<Mesh>(project, "Meshes", {}), VornEngine::ArgumentException);
  CallbackExt::Unload<Mesh>(project, "Meshes/Nothing");
  EXPECT_TRUE(this->TakeLog(VornEngine::LogType::Log, "Unable to unload. Item was not found Meshes/Nothing"));
  auto deleted = CallbackExt::Delete<Mesh>(project, "Ball");
  Done(deleted);
  EXPECT_FALSE(this->OnDisk("Ball.qvmesh"));
}

// In this form no error is left for the operation: even the saves, loads and deletes that fail
// their task in the other form throw from the call.
TEST_F(CallbackPathTest, WithoutAnOpenProjectEveryHelperThrowsAtTheCall) {
  IProject& project = *facade;
  (void)this->Await(this->store->CloseProjectAsync({}));
  Mesh* mesh = this->NewMesh("Cube");
  const auto* type = &Reflection::TypeOf<Mesh>();
  const std::vector<std::function<void()>> calls = {
      [&] { (void)CallbackExt::GetFolder(project, ""); },
      [&] { (void)CallbackExt::FolderExist(project, "Meshes"); },
      [&] { (void)CallbackExt::Exist<Mesh>(project, "Meshes/Cube"); },
      [&] { (void)CallbackExt::GetUniquePath(project, "Cube", type); },
      [&] { (void)CallbackExt::FindFolders(project, ""); },
      [&] { (void)CallbackExt::CreateFolder(project, "A"); },
      [&] { (void)CallbackExt::RenameFolder(project, "Meshes", "A"); },
      [&] { (void)CallbackExt::DeleteFolder(project, "Meshes"); },
      [&] { (void)CallbackExt::Save(project, "Meshes/Cube", mesh, {}); },
      [&] { (void)CallbackExt::Save(project, Strings{"Meshes/Cube"}, VornObjects{mesh}, std::nullopt, {}); },
      [&] { (void)CallbackExt::Load(project, "Meshes/Cube", type, {}); },
      [&] { (void)CallbackExt::Rename(project, "Meshes/Cube", "A", type); },
      [&] { (void)CallbackExt::Delete(project, "Meshes/Cube", type); },
      [&] { CallbackExt::Unload(project, "Meshes/Cube", type); },
  };
  for (std::size_t i = 0; i < calls.size(); ++i) {
    try {
      // Both the type and the message matter, so the exception is caught by hand. One of another
      // type is not caught here and fails the test.
      calls[i]();
      ADD_FAILURE() << i << " was accepted";
    } catch (const VornEngine::InvalidOperationException& e) {
      EXPECT_STREQ(e.what(), "OpenProject first") << i;
    }
  }
}

}  // namespace
}  // namespace Arbelt::QvSL::StorageTesting
