/*
 * Keeps one map of translated strings for the current locale and answers lookups from it. Creation
 * fills the map and then registers the object; a change of locale empties and refills it before
 * listeners are told. Both the listed tables and later additions pass through Merge, which logs
 * its problems rather than throwing them.
 */
#include "core/Localization.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include <fmt/format.h>

#include "core/IOC.h"
#include "core/StringResources.h"
#include "core/XmlUtility.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TextAsset.h"

namespace Arbelt::QvCommon {
namespace {

bool IsLocaleName(const std::string& locale) {
  // The empty check is needed because all_of is true for an empty range.
  return !locale.empty() && std::all_of(locale.begin(), locale.end(), [](unsigned char c) {
    // The lambda takes unsigned char because isalnum is undefined for negative char values, such
    // as UTF-8 bytes where char is signed.
    return std::isalnum(c) || c == '-';
  });
}

std::string Trimmed(const std::string& text) {
  auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  auto begin = std::find_if_not(text.begin(), text.end(), blank);
  // The backward search stops at begin, so text made up of blanks gives an empty string instead of
  // crossing over.
  auto end = std::find_if_not(text.rbegin(), std::make_reverse_iterator(begin), blank).base();
  return std::string(begin, end);
}

}  // namespace

void Localization::OnCreate() {
  // The tables are filled before registering, so whoever resolves the fallback finds strings in
  // it.
  LoadResources();
  IOC::RegisterFallback<ILocalization>(this);
}

void Localization::OnDestroy() { IOC::UnregisterFallback<ILocalization>(this); }

void Localization::SetLocale(const std::string& locale) {
  if (!IsLocaleName(locale))
    throw VornEngine::ArgumentException("A locale holds only letters, digits and '-': \"" + locale + "\"", "locale");
  if (locale == m_locale) return;
  std::string old = m_locale;
  // Set before LoadResources, which builds the resource names from m_locale.
  m_locale = locale;
  LoadResources();
  m_localeChanged.Raise(this, old, m_locale);
}

// The path is not added to m_stringResources, so these strings last until the next locale change
// clears the map.
void Localization::LoadStringResources(const std::string& path) { Merge(path + "." + m_locale); }

std::optional<std::string> Localization::GetString(const std::string& id) const {
  auto it = m_idToString.find(Trimmed(id));
  if (it == m_idToString.end()) return std::nullopt;
  return it->second;
}

void Localization::LoadResources() {
  m_idToString.clear();
  for (const std::string& path : m_stringResources) Merge(path + "." + m_locale);
}

void Localization::Merge(const std::string& resourceName) {
  VornEngine::TextAsset* asset = VornEngine::Resources::Load<VornEngine::TextAsset>(resourceName);
  if (!asset) {
    VornEngine::Debug::Log(fmt::format("String resource file {0} was not found", resourceName));
    return;
  }
  try {
    auto table = XmlUtility::FromXml<Arbelt::QvCommon::StringResources>(asset->Text());
    for (const StringResource& resource : table.Resources) {
      // try_emplace keeps the first value for an id, so the order of the paths decides which one
      // wins; the later value is just logged.
      auto [it, added] = m_idToString.try_emplace(resource.Id, resource.Value);
      if (!added)
        VornEngine::Debug::LogWarning("Duplicate resource found " + resource.Id + " " + it->second +
                                      ". Duplicate: " + resource.Value);
    }
  } catch (const std::exception& e) {
    // A table that cannot be parsed is logged here, and the loop in LoadResources goes on with the
    // next one.
    VornEngine::Debug::LogError(e.what());
  }
}

}  // namespace Arbelt::QvCommon
