#pragma once
// Resources by name. A name is served by an object made by code under that name, else by a file under assets/
// named by its path there without the extension: "Tests/hello" is assets/Tests/hello.txt, and the string table
// "Editor.StringResources.en-US" is assets/Editor.StringResources.en-US.xml. A file becomes a TextAsset unless a
// loader of its extension is registered (images come with graphics). Hidden files (".name") are never resources.
//
// Loading a name again gives the same live object as long as it lives: the running engine keeps what it loaded
// (ResourceCache). Objects are the engine's; keep one across frames through Ref<T>. Main thread only.
//
// Names are often made from outside text (a locale), so none may reach files outside assets/: a name holding "..",
// a backslash or NUL, or starting with "/", finds nothing and logs a warning.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Object.h"

namespace VornEngine {

class Resources {
 public:
  // Makes the object for one file, or answers null when the file is not one.
  using FileLoader = std::function<Object*(const std::filesystem::path& file)>;
  // Makes another kind of object from the one a file's loader made (a sprite over a loaded texture), or null.
  using DerivedLoader = std::function<Object*(Object& loaded)>;

  // ---- Loading ----
  // The resource of type T under the name, or null when there is none; never throws (a failing factory or loader
  // is logged). When several files share the name, the first in ordinal order that is a T.
  template <class T>
  static T* Load(std::string_view name) {
    return static_cast<T*>(LoadObject(name, &IsA<T>));
  }
  // Every resource of type T at or below the folder ("" for all), in ordinal order of their names.
  template <class T>
  static std::vector<T*> LoadAll(std::string_view folder) {
    std::vector<T*> typed;
    for (Object* object : LoadAllObjects(folder, &IsA<T>)) typed.push_back(static_cast<T*>(object));
    return typed;
  }
  // Loads in a later frame and calls back on the main thread with what Load would answer then. A null callback
  // throws ArgumentNullException.
  template <class T>
  static void LoadAsync(std::string name, std::function<void(T*)> callback) {
    if (!callback) throw ArgumentNullException("A load needs a callback.", "callback");
    LoadObjectAsync(std::move(name), &IsA<T>,
                    [callback = std::move(callback)](Object* object) { callback(static_cast<T*>(object)); });
  }

  // The object one file makes, as a resource of it would be made (its extension's loader, else a TextAsset), named
  // by the file's stem, for files outside assets/ (an asset bundle's entries). It is not kept as a resource: the
  // caller destroys it. Null, logged, when the loader fails or refuses the file.
  static Object* LoadFile(const std::filesystem::path& file);

  // ---- Unloading ----
  // Forgets a loaded resource and destroys it at once; null or an object that is not a loaded resource: nothing.
  static void UnloadAsset(Object* object);
  // Completes in the next frame. This engine keeps no graph of references between objects, so it cannot tell an
  // unused resource from a used one: it unloads nothing, and what goes is what callers unload one by one.
  static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();

  // ---- Registration (process-wide, by start-up functions) ----
  // The factory makes the object (built by code, outside scenes) the first time the name is loaded in an engine,
  // and again after that object was destroyed. Registering a name again replaces its factory. An empty or refused
  // name throws ArgumentException, a null factory ArgumentNullException.
  template <class T>
  static void Register(std::string name, std::function<T*()> factory) {
    if (!factory) throw ArgumentNullException("A resource needs a factory.", "factory");
    RegisterFactory(std::move(name), [factory = std::move(factory)]() -> Object* { return factory(); });
  }
  // Files whose extension (".png"; compared without case) is this one are made by the loader from now on.
  static void RegisterLoader(std::string extension, FileLoader loader);
  // When a file of this extension is asked for as a type its loader's object is not, these are asked in
  // registration order; what one makes is kept and named like the file's own object, and stays the same object.
  static void RegisterDerivedLoader(std::string extension, DerivedLoader loader);
  // Forgets every factory and loader, as in a fresh process.
  static void ResetForTests();
  // The libraries' registrations make their factories and loaders once a process; the test fixture keeps what is
  // registered after them and goes back to it before each later test, forgetting what a test registered.
  static void KeepRegistrationsForTests();
  static void RestoreKeptRegistrationsForTests();

 private:
  using TypeTest = bool (*)(const Object&);
  template <class T>
  static bool IsA(const Object& object) {
    if constexpr (std::is_base_of_v<T, Object>) {
      return true;
    } else {
      return dynamic_cast<const T*>(&object) != nullptr;
    }
  }

  static Object* LoadObject(std::string_view name, TypeTest isA);
  static std::vector<Object*> LoadAllObjects(std::string_view folder, TypeTest isA);
  static void LoadObjectAsync(std::string name, TypeTest isA, std::function<void(Object*)> callback);
  static void RegisterFactory(std::string name, std::function<Object*()> factory);
};

// Registers the resource types (TextAsset) with the engine; called by RegisterEngineTypes.
void RegisterResourceTypes();

}  // namespace VornEngine
