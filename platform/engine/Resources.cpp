/*
 * Turns resource names into live objects: a factory registered under the name is tried first, then
 * the files in the assets folder whose stem matches. Both ways ask the current engine's
 * ResourceCache before building and store what they build, so repeated loads meet the same object.
 * Factories and loaders sit in a process-wide registry, apart from that cache. Names are checked
 * and brought to one spelling before either is searched, and asynchronous loads end in the same
 * LoadObject a frame or more later.
 */
#include "platform/engine/Resources.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <system_error>
#include <unordered_map>

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Dispatcher.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FrameClock.h"
#include "platform/engine/ResourceCache.h"
#include "platform/engine/TextAsset.h"

namespace VornEngine {

namespace fs = std::filesystem;

namespace {

struct Registry {
  // The transparent comparison lets Made look up a string_view without building a string.
  std::map<std::string, std::function<Object*()>, std::less<>> factories;  // ordered: LoadAll walks names in order
  std::unordered_map<std::string, Resources::FileLoader> loaders;          // by lower-case extension, dot included
  std::unordered_map<std::string, std::vector<Resources::DerivedLoader>> derivedLoaders;  // likewise
};

// Built on first use, so a registration made during static initialisation finds it ready.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

// What RestoreKeptRegistrationsForTests goes back to.
Registry& KeptRegistry() {
  static Registry registry;
  return registry;
}

// Cache keys keep code-made objects and files apart, so a factory named like a file never takes its place.
std::string CodeKey(std::string_view name) { return "code:" + std::string(name); }
std::string FileKey(const std::string& relativeFile) { return "file:" + relativeFile; }

// Refuses ".." anywhere, even inside a word: "a..b" fails just like "../a". An empty name passes,
// so callers that need one with text test for that themselves.
bool IsSafeName(std::string_view name) {
  return name.find("..") == std::string_view::npos && name.find('\\') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos && !name.starts_with('/');
}

// One spelling per name ("./a//b" is "a/b"), so the cache never holds two objects for one file or factory.
std::string Normal(std::string_view name) { return fs::path(name).lexically_normal().generic_string(); }

void WarnRefused(std::string_view name) {
  Debug::LogWarning(
      fmt::format("The resource name \"{0}\" finds nothing: a name may not hold \"..\", a backslash or "
                  "NUL, nor start with \"/\".",
                  name));
}

bool IsHidden(const fs::path& path) { return path.filename().string().starts_with('.'); }

std::string LowerCase(std::string text) {
  // Taking unsigned char matters: tolower is undefined for negative values, which bytes above 127
  // become where char is signed.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

Object* LoadTextAsset(const fs::path& file) {
  std::string contents;
  std::FILE* in = std::fopen(file.c_str(), "rb");
  bool failed = !in;
  if (in) {
    char buffer[64 * 1024];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, in)) contents.append(buffer, n);
    // fread gives 0 both at the end and on an error; without this test a partly read file would
    // pass as a whole one.
    failed = std::ferror(in);
    std::fclose(in);
  }
  if (failed) {
    Debug::LogWarning(fmt::format("The resource file {0} could not be read.", file.string()));
    return nullptr;
  }
  auto* asset = DataAsset::Create<TextAsset>();
  asset->SetContents(std::move(contents));
  return asset;
}

// Factories and loaders are other people's code: what they throw is logged, and the name finds nothing.
Object* MakeGuarded(const std::function<Object*()>& make) {
  try {
    return make();
  } catch (...) {
    Debug::LogException(std::current_exception());
    return nullptr;
  }
}

// The cache is asked only once a factory is found, and a kept object outlives a change of factory:
// the new one runs after that object is gone. A null or a throw is not remembered, so the next
// load asks the factory again.
Object* Made(ResourceCache& cache, std::string_view name) {
  const Registry& registry = TheRegistry();
  auto factory = registry.factories.find(name);
  if (factory == registry.factories.end()) return nullptr;
  std::string key = CodeKey(name);
  if (Object* kept = cache.Find(key)) return kept;
  Object* made = MakeGuarded(factory->second);
  if (made) cache.Keep(std::move(key), made);
  return made;
}

// relativeFile is the file's path under the assets folder, with '/' between folders.
Object* Loaded(ResourceCache& cache, const std::string& relativeFile) {
  std::string key = FileKey(relativeFile);
  if (Object* kept = cache.Find(key)) return kept;
  // The folder is dereferenced unchecked: relativeFile must come from a scan of it, as it does in
  // FilesNamed and LoadAllObjects.
  Object* loaded = Resources::LoadFile(*cache.AssetsFolder() / relativeFile);
  if (!loaded) return nullptr;
  cache.Keep(std::move(key), loaded);
  return loaded;
}

// The file's own object when it is of the type asked for, else the first object a derived loader makes from it that
// is; each derived object is kept under its own key.
Object* LoadedAs(ResourceCache& cache, const std::string& relativeFile, bool (*isA)(const Object&)) {
  Object* loaded = Loaded(cache, relativeFile);
  if (!loaded || isA(*loaded)) return loaded;
  auto derived = TheRegistry().derivedLoaders.find(LowerCase(fs::path(relativeFile).extension().string()));
  if (derived == TheRegistry().derivedLoaders.end()) return nullptr;
  for (std::size_t i = 0; i < derived->second.size(); ++i) {
    // The number is the loader's place in registration order: the second derived loader for
    // "ui/icon.png" keeps its object under "file:ui/icon.png#2".
    std::string key = FileKey(relativeFile) + "#" + std::to_string(i + 1);
    Object* made = cache.Find(key);
    if (!made) {
      made = MakeGuarded([&] { return derived->second[i](*loaded); });
      if (!made) continue;
      made->SetName(fs::path(relativeFile).stem().string());
      // Kept before the type test below, so an object of the wrong type for this load is reused by
      // a later load that wants it.
      cache.Keep(std::move(key), made);
    }
    if (isA(*made)) return made;
  }
  return nullptr;
}

// The files under the assets folder that the name can mean, in ordinal order.
std::vector<std::string> FilesNamed(const ResourceCache& cache, std::string_view name) {
  if (!cache.AssetsFolder()) return {};
  fs::path relative(name);
  fs::path leaf = relative.filename();
  // A name ending in a slash, such as "a/", keeps it through Normal and has no leaf, so it matches
  // no file.
  if (leaf.empty()) return {};
  std::vector<std::string> files;
  std::error_code error;
  // A missing folder sets the error code instead of throwing, and the loop does not run.
  for (fs::directory_iterator it(*cache.AssetsFolder() / relative.parent_path(), error), end; !error && it != end;
       it.increment(error)) {
    const fs::path& path = it->path();
    std::error_code entryError;
    // stem drops only the last extension: the name "a.b" matches "a.b.txt", while "a" does not. An
    // entry that cannot be examined counts as no regular file.
    if (!IsHidden(path) && path.stem() == leaf && it->is_regular_file(entryError)) {
      files.push_back((relative.parent_path() / path.filename()).generic_string());
    }
  }
  // Directory order is unspecified; sorting makes the choice between "icon.png" and "icon.txt"
  // repeatable, the first being tried first.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

// ---- Loading ----

Object* Resources::LoadObject(std::string_view name, TypeTest isA) {
  // An empty name is answered quietly, unlike a refused one, which is logged.
  if (name.empty()) return nullptr;
  if (!IsSafeName(name)) {
    WarnRefused(name);
    return nullptr;
  }
  std::string normal = Normal(name);
  ResourceCache& cache = Engine::Current().Resources();
  // A factory's object of another type does not end the search: files of the same name still get
  // their turn.
  if (Object* made = Made(cache, normal); made && isA(*made)) return made;
  for (const std::string& file : FilesNamed(cache, normal)) {
    if (Object* loaded = LoadedAs(cache, file, isA)) return loaded;
  }
  return nullptr;
}

std::vector<Object*> Resources::LoadAllObjects(std::string_view folder, TypeTest isA) {
  if (!IsSafeName(folder)) {
    WarnRefused(folder);
    return {};
  }
  std::string normal = Normal(folder);
  while (normal.ends_with('/')) normal.pop_back();
  // Normal turns "./" into "./" or "." forms of the root; both end up as the empty folder, which
  // means everything.
  if (normal == ".") normal.clear();
  // The slash stops the folder "UI" from also taking "UIExtra/x"; an empty prefix matches every
  // name.
  std::string prefix = normal.empty() ? "" : normal + "/";

  // (name, file under assets/ or empty for an object made by code); code-made ones sort before files of their name.
  std::vector<std::pair<std::string, std::string>> found;
  for (const auto& [name, factory] : TheRegistry().factories) {
    if (name.starts_with(prefix)) found.emplace_back(name, "");
  }
  ResourceCache& cache = Engine::Current().Resources();
  if (cache.AssetsFolder()) {
    const fs::path& assets = *cache.AssetsFolder();
    std::error_code error;
    // An error while walking ends the scan, and what was found until then is still loaded.
    for (fs::recursive_directory_iterator it(assets / normal, fs::directory_options::skip_permission_denied, error),
         end;
         !error && it != end; it.increment(error)) {
      std::error_code entryError;
      if (IsHidden(it->path())) {
        // Skipping the entry alone would still descend into a hidden folder and take the files
        // inside, whose own names need not start with a dot.
        if (it->is_directory(entryError)) it.disable_recursion_pending();
        continue;
      }
      if (!it->is_regular_file(entryError)) continue;
      fs::path relative = it->path().lexically_relative(assets);
      std::string name = (relative.parent_path() / relative.stem()).generic_string();
      // A file such as "a..b.txt" could not be loaded by its name, so it is left out here too.
      if (IsSafeName(name)) found.emplace_back(std::move(name), relative.generic_string());
    }
  }
  std::sort(found.begin(), found.end());

  std::vector<Object*> objects;
  // Loading starts after both walks are over, so a factory or loader that registers names or
  // writes files does not change what is being walked.
  for (const auto& [name, file] : found) {
    Object* object = file.empty() ? Made(cache, name) : LoadedAs(cache, file, isA);
    // Made takes no type, hence the test here. Files sharing a name can each add an object,
    // whereas LoadObject stops at the first match.
    if (object && isA(*object)) objects.push_back(object);
  }
  return objects;
}

namespace {

// The dispatcher may still run in the frame of the request; the work waits for a frame that began after it.
void InvokeInLaterFrame(std::function<void()> work) {
  struct Pending {
    std::function<void()> work;
    int requestFrame;
    void operator()() const {
      // Queues a copy of itself until the frame count moves on: requested in frame 10, a run still
      // in frame 10 waits again and a run in frame 11 does the work.
      if (Engine::Current().Clock().frameCount <= requestFrame) return Dispatcher::BeginInvoke(*this);
      work();
    }
  };
  Dispatcher::BeginInvoke(Pending{std::move(work), Engine::Current().Clock().frameCount});
}

}  // namespace

void Resources::LoadObjectAsync(std::string name, TypeTest isA, std::function<void(Object*)> callback) {
  // The closure owns the name, since a view could dangle by then. The lookup happens when the work
  // runs, so registrations made in the meantime count.
  InvokeInLaterFrame([name = std::move(name), isA, callback = std::move(callback)] { callback(LoadObject(name, isA)); });
}

// ---- Unloading ----

void Resources::UnloadAsset(Object* object) {
  // Forget comes first because its answer tells whether the object is a loaded resource; others
  // are left alone. Objects derived from it have keys of their own and stay kept.
  if (object && Engine::Current().Resources().Forget(*object)) Object::DestroyImmediate(object);
}

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
  auto operation = std::make_shared<AsyncOperation>();
  // The closure shares ownership, so the operation lives until it completes even when the caller
  // drops the result.
  InvokeInLaterFrame([operation] { operation->Complete(); });
  return operation;
}

// ---- Registration ----

void Resources::RegisterFactory(std::string name, std::function<Object*()> factory) {
  if (name.empty() || !IsSafeName(name)) {
    throw ArgumentException("A resource name must not be empty, hold \"..\", a backslash or NUL, nor start with \"/\".",
                            "name");
  }
  // Stored under the spelling LoadObject looks up; kept as "./a//b", the factory would not be
  // found.
  TheRegistry().factories.insert_or_assign(Normal(name), std::move(factory));
}

Object* Resources::LoadFile(const fs::path& file) {
  const Registry& registry = TheRegistry();
  // A file without an extension looks up "", which RegisterLoader refuses, so it becomes a
  // TextAsset.
  auto loader = registry.loaders.find(LowerCase(file.extension().string()));
  Object* loaded =
      MakeGuarded([&] { return loader == registry.loaders.end() ? LoadTextAsset(file) : loader->second(file); });
  // Set after the loader returns, so the file's stem replaces a name the loader gave.
  if (loaded) loaded->SetName(file.stem().string());
  return loaded;
}

void Resources::RegisterLoader(std::string extension, FileLoader loader) {
  // The size test refuses both "" and a lone ".", and guards the read of the first character.
  if (extension.size() < 2 || extension[0] != '.')
    throw ArgumentException("An extension starts with a dot.", "extension");
  if (!loader) throw ArgumentNullException("A file loader is needed.", "loader");
  // A later loader for the same extension replaces the earlier one, while derived loaders add up.
  TheRegistry().loaders.insert_or_assign(LowerCase(std::move(extension)), std::move(loader));
}

void Resources::RegisterDerivedLoader(std::string extension, DerivedLoader loader) {
  if (extension.size() < 2 || extension[0] != '.')
    throw ArgumentException("An extension starts with a dot.", "extension");
  if (!loader) throw ArgumentNullException("A derived loader is needed.", "loader");
  // Append only: a loader's place is part of its cache keys, so reordering the list would make
  // kept keys stand for other loaders' objects.
  TheRegistry().derivedLoaders[LowerCase(std::move(extension))].push_back(std::move(loader));
}

// Clears registrations only; objects an engine has loaded stay in its cache.
void Resources::ResetForTests() { TheRegistry() = Registry(); }

void Resources::KeepRegistrationsForTests() { KeptRegistry() = TheRegistry(); }

// Copies, so the kept set can be restored again and again. Before the first keep that set is
// empty, and restoring equals a reset.
void Resources::RestoreKeptRegistrationsForTests() { TheRegistry() = KeptRegistry(); }

// Names DataAsset as the base, whose entry RegisterEngineTypes makes before calling this.
void RegisterResourceTypes() {
  EngineTypeOptions options;
  options.fullName = "VornEngine.TextAsset";
  options.moduleName = "VornEngine.CoreModule";
  RegisterDataAssetType<TextAsset, DataAsset>(std::move(options));
}

}  // namespace VornEngine
