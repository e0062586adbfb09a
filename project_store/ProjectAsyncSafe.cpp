/*
 * Serialises the store's task operations by sending them through one coroutine, RunLocked. A
 * method packs its arguments and the service pointer into a closure and returns the task at once;
 * the closure starts the real operation later, when the lock has been obtained. Result types are
 * deduced from what the closure returns, so a method here needs no handling of its own for results
 * or failures. Two calls are two separate holds of the lock, and other work may run between them.
 */
#include "project_store/ProjectAsyncSafe.h"

namespace Arbelt::QvSL {
namespace {

// Left undefined on purpose of use: a closure that returns something other than a Task fails to
// compile.
template <class T>
struct TaskResult;
// Unwraps Task<R> to R, so RunLocked can name its own return type from the closure's.
template <class R>
struct TaskResult<VornEngine::Task<R>> {
  using type = R;
};

// The one routine behind every locked operation. `call` holds the caller's arguments by value and starts the inner
// operation; it lives in this coroutine's frame, so nothing it holds dangles.
template <class Call, class R = typename TaskResult<std::invoke_result_t<Call&>>::type>
VornEngine::Task<R> RunLocked(IProjectAsync* project, Call call) {
  // Awaited outside the try blocks: if the wait fails there is no lock to give back, and call is
  // never invoked.
  QvCommon::LockReleaser releaser = co_await project->LockAsync(VornEngine::CancellationToken());
  // Holds the inner failure as the original exception object, so its type, cancellation included,
  // survives until it is thrown again after the release.
  std::exception_ptr failure;
  // Tasks without a result need their own branch because std::optional<void> cannot be formed.
  if constexpr (std::is_void_v<R>) {
    try {
      // Both the invocation and the wait sit inside the try, so an operation that throws before it
      // returns a task is treated like one whose task fails.
      co_await call();
    } catch (...) {
      failure = std::current_exception();
    }
    // Released before the failure or completion is passed on, so a caller that resumes and starts
    // another locked operation does not find this one still holding the lock.
    releaser.Dispose();
    if (failure) std::rethrow_exception(failure);
  } else {
    // The result must outlive the try block and the release; the optional allows that without
    // asking R for a default constructor.
    std::optional<R> result;
    try {
      result.emplace(co_await call());
    } catch (...) {
      failure = std::current_exception();
    }
    releaser.Dispose();
    // From here on the result is engaged: the one way to leave it empty is an exception, and that
    // is thrown again on this line.
    if (failure) std::rethrow_exception(failure);
    co_return std::move(*result);
  }
}

}  // namespace

using VornEngine::Task;

// The closure copies the service pointer rather than capturing this, so a waiting operation does
// not read the facet again. It is mutable because it moves its captures out, which is sound
// because RunLocked invokes it once.
Task<std::vector<ProjectAsyncSafe::InfoPtr>> ProjectAsyncSafe::GetProjectsAsync(Token ct) {
  return RunLocked(m_wrappedProject, [p = m_wrappedProject, ct]() mutable { return p->GetProjectsAsync(std::move(ct)); });
}

// The name is moved into the closure and from there into the service, so the caller's string may
// go away during the wait.
Task<ProjectAsyncSafe::InfoPtr> ProjectAsyncSafe::CreateProjectAsync(std::string project, Token ct) {
  return RunLocked(m_wrappedProject, [p = m_wrappedProject, project = std::move(project), ct]() mutable {
    return p->CreateProjectAsync(std::move(project), std::move(ct));
  });
}

// Copying is one inner operation under one hold, so no other locked operation runs between reading
// the source and writing the target.
Task<> ProjectAsyncSafe::CopyProjectAsync(std::string project, std::string targetProject, Token ct) {
  return RunLocked(m_wrappedProject, [p = m_wrappedProject, project = std::move(project),
                                      targetProject = std::move(targetProject), ct]() mutable {
    return p->CopyProjectAsync(std::move(project), std::move(targetProject), std::move(ct));
  });
}

// A deletion requested while another locked operation runs starts after that operation has
// finished.
Task<> ProjectAsyncSafe::DeleteProjectAsync(std::string project, Token ct) {
  return RunLocked(m_wrappedProject, [p = m_wrappedProject, project = std::move(project), ct]() mutable {
    return p->DeleteProjectAsync(std::move(project), std::move(ct));
  });
}

Task<> ProjectAsyncSafe::ExportProjectAsync(std::string project, std::string targetPath, Token ct) {
  return RunLocked(m_wrappedProject, [p = m_wrappedProject, project = std::move(project),
                                      targetPath = std::move(targetPath), ct]() mutable {
    return p->ExportProjectAsync(std::move(project), std::move(targetPath), std::move(ct));
  });
}

// The overwrite choice is fixed when the method is called, but the service acts on it only once
// the lock is held, against the state found then.
Task<> ProjectAsyncSafe::ImportProjectAsync(std::string project, std::string sourcePath, bool overwrite, Token ct) {
  return RunLocked(m_wrappedProject, [p = m_wrappedProject, project = std::move(project),
                                      sourcePath = std::move(sourcePath), overwrite, ct]() mutable {
    return p->ImportProjectAsync(std::move(project), std::move(sourcePath), overwrite, std::move(ct));
  });
}

// The lock is already free when the caller receives the project info, so later use of that info is
// not covered by it.
Task<ProjectAsyncSafe::InfoPtr> ProjectAsyncSafe::OpenProjectAsync(std::string project, OpenProjectFlags flags,
                                                                   Token ct) {
  return RunLocked(m_wrappedProject, [p = m_wrappedProject, project = std::move(project), flags, ct]() mutable {
    return p->OpenProjectAsync(std::move(project), flags, std::move(ct));
  });
}

// No check for an open project is made here. An operation that gets the lock after a close is
// judged by the service on the closed state.
Task<> ProjectAsyncSafe::CloseProjectAsync(Token ct) {
  return RunLocked(m_wrappedProject, [p = m_wrappedProject, ct]() mutable { return p->CloseProjectAsync(std::move(ct)); });
}

// The list is the caller's at the time of the call, but its pointers lead to the same items, so
// changes to an item during the wait are seen by the service.
Task<std::vector<PreviewBytes>> ProjectAsyncSafe::GetPreviewsAsync(ProjectItems items, Token ct) {
  return RunLocked(m_wrappedProject, [p = m_wrappedProject, items = std::move(items), ct]() mutable {
    return p->GetPreviewsAsync(std::move(items), std::move(ct));
  });
}

Task<ProjectItems> ProjectAsyncSafe::GetAssetItemsAsync(ProjectItems folders, std::string searchPattern, Token ct) {
  return RunLocked(m_wrappedProject, [p = m_wrappedProject, folders = std::move(folders),
                                      searchPattern = std::move(searchPattern), ct]() mutable {
    return p->GetAssetItemsAsync(std::move(folders), std::move(searchPattern), std::move(ct));
  });
}

// object is captured as a raw pointer and nothing here keeps it alive: it has to stay valid
// through the wait for the lock as well as the operation.
Task<VornObjects> ProjectAsyncSafe::GetDependenciesAsync(VornEngine::Object* object, bool exceptMappedObjects,
                                                         Token ct) {
  return RunLocked(m_wrappedProject, [p = m_wrappedProject, object, exceptMappedObjects, ct]() mutable {
    return p->GetDependenciesAsync(object, exceptMappedObjects, std::move(ct));
  });
}

// The closure's argument list selects the service's overload, and with it the result type that
// RunLocked deduces.
Task<> ProjectAsyncSafe::SaveAsync(ProjectItems assetItems, VornObjects objects, bool isUserAction, Token ct) {
  return RunLocked(m_wrappedProject, [p = m_wrappedProject, assetItems = std::move(assetItems),
                                      objects = std::move(objects), isUserAction, ct]() mutable {
    return p->SaveAsync(std::move(assetItems), std::move(objects), isUserAction, std::move(ct));
  });
}

// Calls the service's own form without isUserAction instead of supplying a value, so the choice of
// a default stays with the service.
Task<> ProjectAsyncSafe::SaveAsync(ProjectItems assetItems, VornObjects objects, Token ct) {
  return RunLocked(m_wrappedProject, [p = m_wrappedProject, assetItems = std::move(assetItems),
                                      objects = std::move(objects), ct]() mutable {
    return p->SaveAsync(std::move(assetItems), std::move(objects), std::move(ct));
  });
}

// An absent nameOverrides is forwarded as absent, which the service can tell apart from an empty
// list. Unlike the other two overloads this one yields items, so it takes RunLocked's result
// branch.
Task<ProjectItems> ProjectAsyncSafe::SaveAsync(ProjectItems folders, std::vector<PreviewBytes> previewData,
                                               VornObjects objects,
                                               std::optional<std::vector<std::string>> nameOverrides,
                                               bool isUserAction, Token ct) {
  return RunLocked(m_wrappedProject,
                   [p = m_wrappedProject, folders = std::move(folders), previewData = std::move(previewData),
                    objects = std::move(objects), nameOverrides = std::move(nameOverrides), isUserAction,
                    ct]() mutable {
                     return p->SaveAsync(std::move(folders), std::move(previewData), std::move(objects),
                                         std::move(nameOverrides), isUserAction, std::move(ct));
                   });
}

Task<> ProjectAsyncSafe::SavePreviewsAsync(ProjectItems assetItems, Token ct) {
  return RunLocked(m_wrappedProject, [p = m_wrappedProject, assetItems = std::move(assetItems), ct]() mutable {
    return p->SavePreviewsAsync(std::move(assetItems), std::move(ct));
  });
}

// The loaded objects reach the caller after the release, so another locked operation, an unload
// for instance, may already have begun.
Task<VornObjects> ProjectAsyncSafe::LoadAsync(ProjectItems assetItems, Token ct) {
  return RunLocked(m_wrappedProject, [p = m_wrappedProject, assetItems = std::move(assetItems), ct]() mutable {
    return p->LoadAsync(std::move(assetItems), std::move(ct));
  });
}

Task<> ProjectAsyncSafe::UnloadAsync(ProjectItems assetItems, Token ct) {
  return RunLocked(m_wrappedProject, [p = m_wrappedProject, assetItems = std::move(assetItems), ct]() mutable {
    return p->UnloadAsync(std::move(assetItems), std::move(ct));
  });
}

// Waits for a load that holds the lock, so it does not run in the middle of one.
Task<> ProjectAsyncSafe::UnloadAllAsync(Token ct) {
  return RunLocked(m_wrappedProject, [p = m_wrappedProject, ct]() mutable { return p->UnloadAllAsync(std::move(ct)); });
}

Task<ProjectItems> ProjectAsyncSafe::DuplicateAsync(ProjectItems items, Token ct) {
  return RunLocked(m_wrappedProject, [p = m_wrappedProject, items = std::move(items), ct]() mutable {
    return p->DuplicateAsync(std::move(items), std::move(ct));
  });
}

Task<ProjectAsyncSafe::ItemPtr> ProjectAsyncSafe::LoadImportItemsAsync(std::string path, bool isBuiltIn, Token ct) {
  return RunLocked(m_wrappedProject, [p = m_wrappedProject, path = std::move(path), isBuiltIn, ct]() mutable {
    return p->LoadImportItemsAsync(std::move(path), isBuiltIn, std::move(ct));
  });
}

Task<ProjectItems> ProjectAsyncSafe::ImportAsync(ProjectItems importItems, Token ct) {
  return RunLocked(m_wrappedProject, [p = m_wrappedProject, importItems = std::move(importItems), ct]() mutable {
    return p->ImportAsync(std::move(importItems), std::move(ct));
  });
}

// If the service calls createPreview during the operation, the lock is held at that time; a
// callback that waited there for another locked operation would wait on its own operation.
Task<ProjectItems> ProjectAsyncSafe::CreatePrefabsAsync(ProjectItems parentFolders,
                                                        std::vector<VornEngine::Ref<VornEngine::SceneObject>> prefabs,
                                                        bool includeDeps, PreviewMaker createPreview, Token ct) {
  return RunLocked(m_wrappedProject,
                   [p = m_wrappedProject, parentFolders = std::move(parentFolders), prefabs = std::move(prefabs),
                    includeDeps, createPreview = std::move(createPreview), ct]() mutable {
                     return p->CreatePrefabsAsync(std::move(parentFolders), std::move(prefabs), includeDeps,
                                                  std::move(createPreview), std::move(ct));
                   });
}

Task<ProjectItems> ProjectAsyncSafe::CreateFoldersAsync(ProjectItems parentFolders, std::vector<std::string> names,
                                                        Token ct) {
  return RunLocked(m_wrappedProject, [p = m_wrappedProject, parentFolders = std::move(parentFolders),
                                      names = std::move(names), ct]() mutable {
    return p->CreateFoldersAsync(std::move(parentFolders), std::move(names), std::move(ct));
  });
}

// Both lists are taken together at the call, so edits the caller makes to its own vectors during
// the wait do not change what is renamed.
Task<> ProjectAsyncSafe::RenameAsync(ProjectItems items, std::vector<std::string> names, Token ct) {
  return RunLocked(m_wrappedProject,
                   [p = m_wrappedProject, items = std::move(items), names = std::move(names), ct]() mutable {
                     return p->RenameAsync(std::move(items), std::move(names), std::move(ct));
                   });
}

Task<> ProjectAsyncSafe::MoveAsync(ProjectItems items, ItemPtr target, Token ct) {
  return RunLocked(m_wrappedProject,
                   [p = m_wrappedProject, items = std::move(items), target = std::move(target), ct]() mutable {
                     return p->MoveAsync(std::move(items), std::move(target), std::move(ct));
                   });
}

Task<> ProjectAsyncSafe::DeleteAsync(ProjectItems items, Token ct) {
  return RunLocked(m_wrappedProject, [p = m_wrappedProject, items = std::move(items), ct]() mutable {
    return p->DeleteAsync(std::move(items), std::move(ct));
  });
}

Task<std::vector<std::string>> ProjectAsyncSafe::GetAssetBundlesAsync(Token ct) {
  return RunLocked(m_wrappedProject,
                   [p = m_wrappedProject, ct]() mutable { return p->GetAssetBundlesAsync(std::move(ct)); });
}

Task<std::vector<std::string>> ProjectAsyncSafe::GetStaticAssetLibrariesAsync(Token ct) {
  return RunLocked(m_wrappedProject,
                   [p = m_wrappedProject, ct]() mutable { return p->GetStaticAssetLibrariesAsync(std::move(ct)); });
}

// type travels as a raw pointer, so the type description must outlive the wait and the operation;
// the same goes for the other value methods below.
Task<std::vector<Reflection::Value>> ProjectAsyncSafe::GetValuesAsync(std::string searchPattern,
                                                                      const Reflection::TypeInfo* type, Token ct) {
  return RunLocked(m_wrappedProject,
                   [p = m_wrappedProject, searchPattern = std::move(searchPattern), type, ct]() mutable {
                     return p->GetValuesAsync(std::move(searchPattern), type, std::move(ct));
                   });
}

Task<Reflection::Value> ProjectAsyncSafe::GetValueAsync(std::string key, const Reflection::TypeInfo* type, Token ct) {
  return RunLocked(m_wrappedProject, [p = m_wrappedProject, key = std::move(key), type, ct]() mutable {
    return p->GetValueAsync(std::move(key), type, std::move(ct));
  });
}

// Reading a value and then setting it takes the lock twice, and another operation may change the
// value in between. A caller that needs both under one hold takes the lock itself and calls the
// service directly.
Task<> ProjectAsyncSafe::SetValueAsync(std::string key, const Reflection::TypeInfo* type, Reflection::Value value,
                                       Token ct) {
  return RunLocked(m_wrappedProject,
                   [p = m_wrappedProject, key = std::move(key), type, value = std::move(value), ct]() mutable {
                     return p->SetValueAsync(std::move(key), type, std::move(value), std::move(ct));
                   });
}

Task<> ProjectAsyncSafe::DeleteValueAsync(std::string key, const Reflection::TypeInfo* type, Token ct) {
  return RunLocked(m_wrappedProject, [p = m_wrappedProject, key = std::move(key), type, ct]() mutable {
    return p->DeleteValueAsync(std::move(key), type, std::move(ct));
  });
}

}  // namespace Arbelt::QvSL
