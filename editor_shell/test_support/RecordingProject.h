/*
 * Lets a test run a command against a store held in memory: a call notes its arguments in a public
 * list, then answers with a finished task. A test sets pendingSave, failingLoads and
 * dependenciesOfObject before the command runs and reads the lists afterwards. Loads are answered
 * from the inherited objectItems map, searched backwards from item to object.
 */
#pragma once
// A project store that records the writes the shell's commands ask for and lets them succeed: saves of known and
// new items, preview saves, loads (of the objects it knows, but the failing ones), the dependencies it is asked
// for, the folders it makes under the given parents and the deletions. While a test holds pendingSave, every save
// waits for it (so its completion or failure is the test's).

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/TaskCompletionSource.h"
#include "project_store/AssetItem.h"
#include "project_store/ProjectItem.h"
#include "testing/ProjectAsyncDouble.h"

namespace Tavrin::Testing {

class RecordingProject : public ProjectAsyncDouble {
 public:
  using ItemPtr = std::shared_ptr<Arbelt::QvSL::ProjectItem>;

  VornEngine::Task<> SaveAsync(Items items, Objects objects, bool userAction, Token) override {
    saves.push_back({items, objects, userAction});
    // The save is in the list before its task finishes, so a test can inspect it while the command
    // is still waiting.
    return pendingSave ? pendingSave->GetTask() : VornEngine::Task<>::CompletedTask();
  }
  VornEngine::Task<> SaveAsync(Items items, Objects objects, Token token) override {
    return SaveAsync(std::move(items), std::move(objects), true, std::move(token));
  }
  // Finishes at once even while pendingSave is held, unlike the two SaveAsync overloads that do
  // the work.
  VornEngine::Task<> SavePreviewsAsync(Items items, Token) override {
    previewSaves.push_back(items);
    return VornEngine::Task<>::CompletedTask();
  }
  VornEngine::Task<Objects> LoadAsync(Items items, Token) override {
    loads.push_back(items);
    Objects loaded;
    for (const auto& item : items) {
      VornEngine::Object* object = nullptr;
      // An item that is unknown or listed in failingLoads leaves a null in its place instead of
      // failing the task, so the result has one entry for each item, in the same order.
      for (const auto& [stored, storedItem] : objectItems) {
        if (storedItem == item && !failingLoads.count(item)) object = stored;
      }
      loaded.emplace_back(object);
    }
    return VornEngine::Task<Objects>::FromResult(loaded);
  }
  VornEngine::Task<Objects> GetDependenciesAsync(VornEngine::Object* object, bool exceptMapped, Token) override {
    dependenciesAsked.push_back(object);
    exceptMappedAsked.push_back(exceptMapped);
    return VornEngine::Task<Objects>::FromResult(dependenciesOfObject);
  }
  VornEngine::Task<Items> CreateFoldersAsync(Items parents, std::vector<std::string> names, Token) override {
    Items made;
    for (std::size_t i = 0; i < parents.size(); ++i) {
      // Names are paired with parents by index, so names needs at least as many entries as
      // parents; a parent given twice gets a child for each of its names.
      made.push_back(parents[i]->AddChild(std::make_shared<Arbelt::QvSL::ProjectItem>(names[i])));
    }
    createdFolders.push_back(made);
    return VornEngine::Task<Items>::FromResult(made);
  }
  VornEngine::Task<Items> SaveAsync(Items folders, std::vector<Arbelt::QvSL::PreviewBytes> previewData, Objects objects,
                                    std::optional<std::vector<std::string>> names, bool userAction, Token) override {
    Items made;
    // One blank item for each object, not attached to the folders. This has to run before objects
    // is moved into newSaves below.
    for (std::size_t i = 0; i < objects.size(); ++i)
      made.push_back(std::make_shared<Arbelt::QvSL::AssetItem<std::int64_t>>());
    newSaves.push_back({folders, std::move(previewData), std::move(objects), std::move(names), userAction});
    if (pendingSave) {
      // The lambda captures nothing and takes the task and the items as parameters, because a
      // coroutine keeps its parameters alive while suspended but not the captures of a temporary
      // lambda.
      return [](VornEngine::Task<> pending, Items result) -> VornEngine::Task<Items> {
        co_await pending;
        co_return result;
      }(pendingSave->GetTask(), std::move(made));
    }
    return VornEngine::Task<Items>::FromResult(made);
  }
  ItemPtr RootFolder() override { return root; }
  VornEngine::Task<> DeleteAsync(Items items, Token) override {
    deletes.push_back(items);
    return VornEngine::Task<>::CompletedTask();
  }

  struct Save {
    Items items;
    Objects objects;
    bool userAction;
  };
  std::vector<Save> saves;
  std::shared_ptr<VornEngine::TaskCompletionSource<>> pendingSave;
  std::vector<Items> previewSaves, loads, deletes;
  std::set<ItemPtr> failingLoads;
  struct NewSave {
    Items folders;
    std::vector<Arbelt::QvSL::PreviewBytes> previews;
    Objects objects;
    std::optional<std::vector<std::string>> names;
    bool userAction;
  };
  std::vector<NewSave> newSaves;
  std::vector<Items> createdFolders;
  std::vector<VornEngine::Object*> dependenciesAsked;
  std::vector<bool> exceptMappedAsked;
  Objects dependenciesOfObject;
  ItemPtr root = std::make_shared<Arbelt::QvSL::ProjectItem>("Assets");
};

}  // namespace Tavrin::Testing
