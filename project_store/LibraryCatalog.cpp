/*
 * Turns a library ordinal into the resource name of its asset and finds an ordinal for a new
 * bundle. LibraryName tests four adjoining ranges and takes the name from the static list, a
 * numbered chain or the bundle descriptions. The static names are read on first need and kept
 * until Forget. AssignBundleOrdinal tests candidates against the current descriptions, so these
 * have to be set before it is called.
 */
#include "project_store/LibraryCatalog.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/TextAsset.h"
#include "platform/graphics/AssetBundle.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"

namespace Arbelt::QvSL {
namespace {
// An empty text counts as blank, since all_of holds for no characters. The unsigned char parameter
// keeps bytes above 127 from reaching isspace as negative values, which would be undefined.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}
}  // namespace

// The cast turns a negative ordinal into a huge value, so one comparison refuses it as well: -1
// becomes 4294967295.
bool LibraryCatalog::IsStaticLibrary(std::int32_t ordinal) { return static_cast<std::uint32_t>(ordinal) < 21000; }
// Subtracting the range's start as unsigned checks both ends at once: 21034 gives 34 and passes,
// 21035 gives 35 and fails, and 20999 wraps round to 4294967295 and fails.
bool LibraryCatalog::IsBuiltinLibrary(std::int32_t ordinal) {
  return static_cast<std::uint32_t>(ordinal) - 21000u < 35u;
}
bool LibraryCatalog::IsSceneLibrary(std::int32_t ordinal) {
  return static_cast<std::uint32_t>(ordinal) - 21035u < 2500u;
}
bool LibraryCatalog::IsBundledLibrary(std::int32_t ordinal) {
  return static_cast<std::uint32_t>(ordinal) - 23535u < 21000u;
}

std::string LibraryCatalog::BuiltInLibraryName() const {
  return IsBlank(m_builtInLibraryName) ? "BuiltInAssets/BuiltInAssetLibrary" : m_builtInLibraryName;
}

std::string LibraryCatalog::SceneDepsAssetLibraryName() const {
  if (!IsBlank(m_sceneDepsLibraryName)) return m_sceneDepsLibraryName;
  return "Scenes/" + VornEngine::SceneManager::GetActiveScene().Name() + "/SceneAssetLibrary";
}

std::string LibraryCatalog::LibraryName(std::int32_t ordinal) {
  // The first library of a chain has the bare name; the k-th after it the name followed by k + 1.
  auto chained = [ordinal](std::string name, std::int32_t first) {
    // With first at 21000, ordinal 21000 keeps the bare name, 21001 gets the suffix 2 and 21002
    // the suffix 3.
    return ordinal == first ? name : name + std::to_string(ordinal - first + 1);
  };
  if (IsStaticLibrary(ordinal)) {
    const auto& names = StaticLibraryNames();
    auto found = names.find(ordinal);
    return found == names.end() ? std::string() : found->second;
  }
  if (IsBuiltinLibrary(ordinal)) return chained(BuiltInLibraryName(), 21000);
  if (IsSceneLibrary(ordinal)) return chained(SceneDepsAssetLibraryName(), 21035);
  if (IsBundledLibrary(ordinal)) {
    auto found = m_bundleDescriptions.find(ordinal);
    if (found != m_bundleDescriptions.end()) return found->second->UniqueName.value_or(std::string());
  }
  return {};
}

// The result can refer into m_staticNames, so it must not be used after Forget.
const std::map<std::int32_t, std::string>& LibraryCatalog::StaticLibraryNames() {
  static const std::map<std::int32_t, std::string> none;
  if (m_staticNames) return *m_staticNames;
  AssetLibrariesListAsset* list = StaticAssetLibraries();
  if (!list) list = VornEngine::Resources::Load<AssetLibrariesListAsset>("Lists/AssetLibrariesList");
  if (!list) return none;
  std::map<std::int32_t, std::string>& names = m_staticNames.emplace();
  for (const AssetLibraryListEntry& entry : list->List) {
    const std::size_t suffix = entry.Library.rfind(".asset");
    // Without the suffix rfind gives npos, and substr then keeps the whole name.
    names.try_emplace(entry.Ordinal, entry.Library.substr(0, suffix));
  }
  return names;
}

void LibraryCatalog::SetBundleDescriptions(const std::vector<std::shared_ptr<AssetBundleInfo>>& bundles) {
  m_bundleDescriptions.clear();
  for (const std::shared_ptr<AssetBundleInfo>& bundle : bundles) {
    if (!bundle) continue;
    auto [kept, added] = m_bundleDescriptions.try_emplace(bundle->Ordinal, bundle);
    if (!added) {
      VornEngine::Debug::LogWarning(fmt::format(
          "The asset bundle description {0}.qvbundle has the ordinal {1} of {2}.qvbundle: it is left out.",
          bundle->UniqueName.value_or(""), bundle->Ordinal, kept->second->UniqueName.value_or("")));
    }
  }
}

std::int32_t LibraryCatalog::AssignBundleOrdinal(QvSL::ProjectInfo& info, VornEngine::AssetBundle& bundle,
                                                 const std::string& name) {
  constexpr std::int32_t kFirst = 23535;
  auto taken = [this](std::int32_t ordinal) { return m_bundleDescriptions.contains(ordinal); };
  if (auto* id = dynamic_cast<VornEngine::TextAsset*>(bundle.LoadAsset("BundleID"))) {
    std::string text = id->Text();
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    std::int32_t number = -1;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character that is no digit, so 12a would read as 12; comparing
    // the end refuses it.
    const bool whole = error == std::errc() && end == text.data() + text.size();
    // The min keeps the sum from overflowing for a huge number: everything from 21000 up is tested
    // as 44535, one past the bundled range. Only a number that passes is added unclamped, so 12
    // gives 23547.
    if (whole && number >= 0 && IsBundledLibrary(kFirst + std::min(number, 21000)) && !taken(kFirst + number)) {
      return kFirst + number;
    }
    VornEngine::Debug::LogWarning(fmt::format(
        "The asset bundle {0} gives the number \"{1}\", which is out of range or taken: the project's next one is "
        "used.",
        name, text));
  }
  while (info.BundleIdentifier < 20999 && taken(kFirst + info.BundleIdentifier)) ++info.BundleIdentifier;
  if (info.BundleIdentifier >= 20999) {
    throw VornEngine::InvalidOperationException("Unable to load asset bundle. Bundle identifiers exhausted");
  }
  // The counter moves past the number given out because the bundle is not added to the
  // descriptions here; the next call could otherwise return the same ordinal. The highest ordinal
  // from the counter is 23535 + 20998 = 44533.
  return kFirst + info.BundleIdentifier++;
}

void LibraryCatalog::Forget() {
  m_staticNames.reset();
  m_bundleDescriptions.clear();
}

}  // namespace Arbelt::QvSL
