/*
 * Exercises the in-memory tree of project items: lookup by path, folder creation, moving and
 * reordering, name rules, change events and walks over very deep trees. Most tests start from the
 * small tree that SetUp builds and compare items by pointer or by their full path. Where an
 * operation must be refused, the test also checks that the tree or the name is the same as before.
 * A parent owns its children through shared pointers, while a child refers back to its parent
 * weakly, which the release checks depend on.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "project_store/AssetItem.h"
#include "project_store/ProjectItem.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvSL {
namespace {

using Ptr = ProjectItem::Ptr;

// Assets / Docs / Readme.txt, and an empty folder whose Children list was never made.
class ProjectItemTest : public Tavrin::Testing::EngineTest {
 protected:
  // AddChild returns the item it was given, so a folder can be created and kept in one step. An
  // asset's name and extension are set separately: "Readme" and ".txt" together give "Readme.txt"
  // in paths.
  void SetUp() override {
    EngineTest::SetUp();
    root = std::make_shared<ProjectItem>("Assets");
    docs = root->AddChild(std::make_shared<ProjectItem>("Docs"));
    readme = std::make_shared<AssetItem<std::int64_t>>();
    readme->SetName("Readme");
    readme->Ext = ".txt";
    docs->AddChild(readme);
    empty = root->AddChild(std::make_shared<ProjectItem>("Empty"));
  }
  // Lists the full path of every item, root included, in tree order. Tests compare two such lists
  // to show that a refused operation changed nothing.
  std::vector<std::string> Paths() const {
    std::vector<std::string> paths;
    for (const Ptr& item : root->Flatten(false, false)) paths.push_back(item->ToString());
    return paths;
  }

  Ptr root, docs, empty;
  std::shared_ptr<AssetItem<std::int64_t>> readme;
};

TEST_F(ProjectItemTest, LookupsAreExactAbsoluteOrRelativeAndNullAtDeadEnds) {
  struct Case {
    const char* path;
    Ptr* expected;
  };
  Ptr none;
  // The case table points to Ptr variables, so the typed asset pointer needs a Ptr of its own to
  // point at.
  Ptr asset = readme;
  // One trailing slash is accepted and a doubled leading one is not. "/" means the root but an
  // empty path finds nothing. Letter case and the extension must match, and ".." is not resolved.
  const Case cases[] = {
      {"/Assets", &root},          {"/", &root},
      {"Docs/Readme.txt", &asset},
      {"/Assets/Docs/Readme.txt", &asset},
      {"/Assets/Docs/Readme.txt/", &asset}, {"//Docs/Readme.txt", &none},
      {"docs/readme.txt", &none},  {"Docs/Readme", &none},       {"/Other/x", &none},
      {"Docs/Readme.txt/x", &none}, {"Empty/x", &none},         {"", &none},
      {"Docs/../Docs", &none},
  };
  for (const Case& c : cases) EXPECT_EQ(root->Get(c.path), *c.expected) << c.path;
  // Looking up "Empty/x" must not create the missing child list as a side effect.
  EXPECT_FALSE(empty->Children.has_value());

  EXPECT_EQ(readme->ToString(), "/Assets/Docs/Readme.txt");
  EXPECT_EQ(root->ToString(), "/Assets");
  EXPECT_EQ(readme->RelativePath(true), "Docs/Readme.txt");
  EXPECT_EQ(readme->RelativePath(false), "Docs/Readme");
  // Relative paths leave out the root's own name, so the root's is empty.
  EXPECT_EQ(root->RelativePath(true), "");
}

TEST_F(ProjectItemTest, FoldersAreCreatedAlongAPathAndAFailingPartCreatesNothingForIt) {
  const Ptr c = root->GetOrCreateFolder("A/B/C");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->ToString(), "/Assets/A/B/C");
  EXPECT_TRUE(c->IsFolder());
  // The absolute form names the same folder, and existing folders are reused instead of
  // duplicated.
  EXPECT_EQ(root->GetOrCreateFolder("/Assets/A/B/C"), c);

  // Each path has a good first part and a bad second one: a file name, dot names, blanks, a
  // backslash. For "X/file.txt" the call returns null, yet the one-letter folder "X" has been
  // created.
  for (const char* path : {"X/file.txt", "Y/..", "Z/./w", "W/  ", "V/a\\b"}) {
    EXPECT_EQ(root->GetOrCreateFolder(path), nullptr) << path;
    // The folder before the failing part stays.
    EXPECT_NE(root->Get(std::string(path).substr(0, 1)), nullptr) << path;
  }
  EXPECT_EQ(root->Get("Y/.."), nullptr);
  EXPECT_EQ(root->Get("Z/."), nullptr);
  // An absolute path has to begin with this root's name, so nothing is created here, not even the
  // first part.
  EXPECT_EQ(root->GetOrCreateFolder("/Other/A"), nullptr);
  EXPECT_EQ(root->Get("Other"), nullptr);
}

TEST_F(ProjectItemTest, ForcedCreationSkipsTheFirstPartAndMakesFoldersAndAssets) {
  // With the second argument given, the first part is skipped whatever it says. False only looks
  // up, true also creates what is missing.
  EXPECT_EQ(root->Get("anything/Docs/Readme.txt", false), readme);
  EXPECT_EQ(root->Get("anything/New/Note.md", false), nullptr);

  // The last part becomes an asset and is split at its last dot, so "Note.v2.md" gives the name
  // "Note.v2" and the extension ".md".
  const Ptr note = root->Get("anything/New/Sub/Note.v2.md", true);
  ASSERT_NE(note, nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<AssetItem<std::int64_t>>(note), nullptr);
  EXPECT_EQ(note->Name(), "Note.v2");
  EXPECT_EQ(note->Ext, ".md");
  EXPECT_EQ(note->ToString(), "/Assets/New/Sub/Note.v2.md");
  EXPECT_TRUE(root->Get("New/Sub")->IsFolder());

  // "r" is the skipped part, so all four paths share the folder "Bad". It is created, but the
  // refused last part must leave it with no children, whether its list is missing or empty.
  for (const char* path : {"r/Bad/..", "r/Bad/.", "r/Bad/a\x01.txt", "r/Bad/ "}) {
    EXPECT_EQ(root->Get(path, true), nullptr) << path;
    ASSERT_NE(root->Get("Bad"), nullptr);
    EXPECT_FALSE(root->Get("Bad")->Children.has_value() && !root->Get("Bad")->Children->empty()) << path;
  }
}

TEST_F(ProjectItemTest, FlattenMovesAndTheRefusalsThatKeepTheTreeWhole) {
  EXPECT_EQ(Paths(), (std::vector<std::string>{"/Assets", "/Assets/Docs", "/Assets/Docs/Readme.txt", "/Assets/Empty"}));
  // The first flag leaves out folders and the second leaves out assets, so setting both yields
  // nothing. With only the second set, Assets, Docs and Empty remain.
  EXPECT_TRUE(root->Flatten(true, true).empty());
  EXPECT_EQ(root->Flatten(true, false), (std::vector<Ptr>{readme}));
  EXPECT_EQ(root->Flatten(false, true).size(), 3u);

  // An item counts as its own descendant.
  EXPECT_TRUE(readme->IsDescendantOf(readme.get()));
  EXPECT_TRUE(readme->IsDescendantOf(root.get()));
  EXPECT_FALSE(docs->IsDescendantOf(empty.get()));

  // Adding an item that already has a parent moves it: it leaves the old parent's list and its
  // Parent follows.
  empty->AddChild(readme);
  EXPECT_EQ(readme->Parent.lock(), empty);
  EXPECT_TRUE(docs->Children->empty());

  const std::vector<std::string> before = Paths();
  EXPECT_THROW(empty->AddChild(root), VornEngine::InvalidOperationException);
  EXPECT_THROW(empty->AddChild(empty), VornEngine::InvalidOperationException);
  EXPECT_THROW(empty->AddChild(nullptr), VornEngine::ArgumentNullException);
  EXPECT_THROW(root->RemoveChild(nullptr), VornEngine::ArgumentNullException);
  // Assets has two children, so the valid indexes are 0 and 1.
  EXPECT_THROW(docs->SetSiblingIndex(2), VornEngine::ArgumentOutOfRangeException);
  EXPECT_THROW(docs->SetSiblingIndex(-1), VornEngine::ArgumentOutOfRangeException);
  // The root has no parent and therefore no position among siblings.
  EXPECT_THROW(root->GetSiblingIndex(), VornEngine::InvalidOperationException);
  EXPECT_THROW(root->SetSiblingIndex(0), VornEngine::InvalidOperationException);
  EXPECT_EQ(Paths(), before);

  // Docs moves from 0 to 1, which shifts Empty down to 0.
  docs->SetSiblingIndex(1);
  EXPECT_EQ(docs->GetSiblingIndex(), 1);
  EXPECT_EQ(empty->GetSiblingIndex(), 0);

  // Removing from a folder without a Children list leaves the item where it is.
  const auto loose = std::make_shared<ProjectItem>("Loose");
  docs->AddChild(loose);
  std::make_shared<ProjectItem>("NoList")->RemoveChild(loose);
  EXPECT_EQ(loose->Parent.lock(), docs);
  docs->RemoveChild(loose);
  EXPECT_EQ(loose->Parent.lock(), nullptr);
}

TEST_F(ProjectItemTest, NameAndExtensionRules) {
  struct Case {
    const char* text;
    bool name;
    bool ext;
  };
  // The empty text and ".txt" pass both checks. An extension needs a leading dot, something after
  // it and no second dot, so "x.", "." and ".a.b" fail as extensions, though "x." and ".a.b" are
  // valid names.
  const Case cases[] = {
      {"", true, true},        {"Readme", true, false}, {".txt", true, true},   {".", false, false},
      {"..", false, false},    {"a/b", false, false},   {"a\\b", false, false}, {".t/x", false, false},
      {".a.b", true, false},   {"..qvmeta", true, false}, {"a\tb", false, false}, {"x.", true, false},
      {".\x7f", false, false}, {"name.ext", true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ProjectItem::IsValidName(c.text), c.name) << c.text;
    EXPECT_EQ(ProjectItem::IsValidExt(c.text), c.ext) << c.text;
  }
  // The length is passed explicitly because a string built from a plain literal would end at the
  // null character.
  EXPECT_FALSE(ProjectItem::IsValidName(std::string("a\0b", 3)));
  EXPECT_FALSE(ProjectItem::IsValidExt(std::string(".\0", 2)));
}

TEST_F(ProjectItemTest, TypedNamesAreCheckedForEverySystemTheProjectMayBeCopiedTo) {
  struct Case {
    std::string text;
    const char* reason;  // a word of the reason, null when the name is accepted
  };
  // Only blanks counts as empty, while a blank at either end of other text has its own reason.
  // Device names match in any letter case and up to the first dot, so "nul.tar.gz" is refused, but
  // "console" and "lpt10" merely begin like one. 255 characters pass and 256 do not.
  const Case cases[] = {
      {"", "empty"},           {"   ", "empty"},          {" a", "blank"},       {"a\t", "blank"},
      {".", "reserved"},       {"..", "reserved"},        {"a/b", "control"},    {"a\\b", "control"},
      {std::string("a\0b", 3), "control"},               {"a\x01b", "control"}, {"a\x7f", "control"},
      {"con", "device"},       {"Com1.txt", "device"},    {"LPT9", "device"},    {"nul.tar.gz", "device"},
      {"COM0", nullptr},       {"console", nullptr},      {"lpt10", nullptr},    {"Models 2", nullptr},
      {std::string(255, 'x'), nullptr},                   {std::string(256, 'x'), "255"},
      {"\xc3\xa9t\xc3\xa9", nullptr},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> reason = ProjectItem::CheckUserName(c.text);
    if (!c.reason) {
      EXPECT_FALSE(reason) << c.text << ": " << reason.value_or("");
    } else {
      ASSERT_TRUE(reason) << c.text;
      EXPECT_NE(reason->find(c.reason), std::string::npos) << c.text << ": " << *reason;
    }
  }
}

TEST_F(ProjectItemTest, NameChangesAndPreviewsNotifyOnlyWhenTheyDiffer) {
  std::vector<std::string> changed;
  docs->PropertyChanged.Subscribe([&](ProjectItem* sender, const std::string& name) {
    EXPECT_EQ(sender, docs.get());
    changed.push_back(name);
  });
  // Setting the current name again is silent. "Papers" and the first nullopt each raise one event
  // and the second nullopt none, which makes two.
  docs->SetName("Docs");
  docs->SetName("Papers");
  docs->SetName(std::nullopt);
  docs->SetName(std::nullopt);
  EXPECT_EQ(changed, (std::vector<std::string>{"Name", "Name"}));
  EXPECT_EQ(docs->NameExt(), "");

  int previews = 0;
  readme->PreviewDataChanged.Subscribe([&](ProjectItem*) { ++previews; });
  // The first bytes, the empty list and the nullopt each count as a change. Equal bytes do not,
  // nor does a null preview pointer after nullopt, so three events arrive.
  readme->SetPreview(std::vector<std::uint8_t>{1, 2});
  readme->SetPreview(std::vector<std::uint8_t>{1, 2});
  readme->SetPreview(std::vector<std::uint8_t>{});
  readme->SetPreview(std::nullopt);
  readme->SetPreview(std::shared_ptr<Preview<>>());
  EXPECT_EQ(previews, 3);
  // A folder ignores a preview, so none can be read back.
  docs->SetPreview(std::vector<std::uint8_t>{1});
  EXPECT_FALSE(docs->GetPreview().has_value());
}

// Depth is outside input (a project folder on disk, a file's tree): every step must be linear and none may recurse
// once per level, so a million levels neither take minutes nor overflow the stack (here, and when released).
TEST_F(ProjectItemTest, AMillionNestedFoldersAreBuiltWalkedFlattenedPathedAndReleased) {
  constexpr std::size_t kDepth = 1000000;
  auto top = std::make_shared<ProjectItem>("Top");
  std::vector<ProjectItem*> order{top.get()};
  Ptr deepest = top;
  for (std::size_t i = 0; i < kDepth; ++i) {
    deepest = deepest->AddChild(std::make_shared<ProjectItem>("f"));
    order.push_back(deepest.get());
  }

  std::size_t visited = 0;
  bool inOrder = true;
  // Once an item is out of order the short circuit also stops the counter, so visited is no longer
  // a count of all items.
  ProjectItem::Foreach(top, [&](const Ptr& item) { inOrder = inOrder && item.get() == order[visited++]; });
  EXPECT_EQ(visited, kDepth + 1);
  EXPECT_TRUE(inOrder);
  EXPECT_EQ(top->Flatten(false, true).size(), kDepth + 1);
  const std::string path = deepest->RelativePath(true);
  // One million one-letter names and 999,999 slashes between them make 1,999,999 characters. Top
  // is the root and is left out.
  EXPECT_EQ(path.size(), 2 * kDepth - 1);
  EXPECT_EQ(path.substr(0, 4), "f/f/");

  // A deep item still held elsewhere keeps itself when the tree above it goes.
  order.clear();
  // This drops the last owner of the chain's head. Only deepest survives, because the test still
  // holds it, and its weak Parent then reads as null.
  top.reset();
  EXPECT_EQ(deepest->Parent.lock(), nullptr);
  EXPECT_EQ(deepest->Name(), "f");
}

TEST_F(ProjectItemTest, CyclesAreRefusedAtAnyDepthAndChildrenAddedDuringAWalkAreVisited) {
  Ptr deep = readme;
  // The five folders E0 to E4 share the parent D, and deep ends up as E4.
  for (int i = 0; i < 5; ++i) deep = docs->GetOrCreateFolder("A/B/C/D/E" + std::to_string(i));
  const std::vector<std::string> before = Paths();
  // Docs is offered to itself, to a folder partway down its own subtree and to one at the bottom.
  for (const Ptr& target : {docs, root->Get("Docs/A/B"), deep}) {
    EXPECT_THROW(target->AddChild(docs), VornEngine::InvalidOperationException) << target->ToString();
  }
  EXPECT_THROW(docs->AddChild(docs), VornEngine::InvalidOperationException);
  EXPECT_EQ(Paths(), before);

  // The child count is read again on every step, so a child added on the way is visited in its place.
  std::vector<std::string> visited;
  ProjectItem::Foreach(root, [&](const Ptr& item) {
    visited.push_back(item->ToString());
    // Empty is the last item of the walk, so its new child is visited after everything else. The
    // check for a missing list makes this happen once.
    if (item == empty && !empty->Children) empty->AddChild(std::make_shared<ProjectItem>("Added"));
  });
  EXPECT_EQ(visited.back(), "/Assets/Empty/Added");
  EXPECT_EQ(visited.size(), before.size() + 1);
}

// A name reaches file paths through RelativePath, so one that would leave its folder is refused where it is set,
// and a path is never built from one that arrived another way (records and the storage set m_name directly).
TEST_F(ProjectItemTest, NamesThatLeaveTheirFolderAreRefusedAndNeverBecomeAPath) {
  int events = 0;
  docs->PropertyChanged.Subscribe([&](ProjectItem*, const std::string&) { ++events; });
  // The "\x01" literal is split because a hex escape would otherwise take the following b as
  // another digit.
  const std::vector<std::string> refused{".", "..", "../../etc", "a/b", "a\\b", "a\x01" "b", std::string("a\0b", 3)};
  for (const std::string& name : refused) {
    try {
      docs->SetName(name);
      ADD_FAILURE() << "accepted " << name;
    } catch (const VornEngine::ArgumentException& e) {
      EXPECT_EQ(e.ParamName(), "name");
    }
    EXPECT_EQ(docs->Name(), "Docs");
    // The constructor applies the same rule as SetName.
    EXPECT_THROW(ProjectItem{name}, VornEngine::ArgumentException) << name;
  }
  EXPECT_EQ(events, 0);
  // An empty name is allowed here, although CheckUserName refuses it for typed names.
  for (const char* name : {"", "Cube", "a.b", "My Cube 2"}) {
    docs->SetName(name);
    EXPECT_EQ(docs->Name(), name);
  }

  docs->SetName("Docs");
  // Writing the field directly gets past the check in SetName. The bad name is the parent's, yet
  // readme's path must fail, since every folder on the way is part of it.
  docs->m_name = "..";
  EXPECT_THROW(readme->RelativePath(false), VornEngine::InvalidOperationException);
  docs->m_name = "Docs";
  // Ext is a plain field without a check of its own. The path without extension still works
  // because Ext is not used in it.
  readme->Ext = "/x";
  EXPECT_EQ(readme->RelativePath(false), "Docs/Readme");
  EXPECT_THROW(readme->RelativePath(true), VornEngine::InvalidOperationException);
}

}  // namespace
}  // namespace Arbelt::QvSL
