/*
 * Saves, loads and lists named layouts as entries of the settings store. The creation step settles
 * the key prefix and reads the list of names into memory; from then on that memory copy answers
 * GetLayouts, and saving or deleting a layout rewrites the stored list from it. The prefix must
 * not change after creation, because every key is built from it.
 */
#include "view_models/PlayerPrefsLayoutStorageModel.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/XmlUtility.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SettingsStore.h"

namespace Arbelt::DaRevadi::Models {

using UIControls::LayoutInfo;
using UIControls::PersistentLayoutInfo;
using VornEngine::SettingsStore;

void PlayerPrefsLayoutStorageModel::OnCreate() {
  // This comes before the first ListKey() call, which already needs the final prefix.
  if (m_keyPrefix.empty()) m_keyPrefix = VornEngine::SceneManager::GetActiveScene().Name();
  m_layouts.clear();
  if (!SettingsStore::HasKey(ListKey())) return;
  const std::string list = SettingsStore::GetString(ListKey());
  std::size_t start = 0;
  // Cuts the text at each ";" and skips repeated names: "A;B;A" gives A, then B, and the third
  // piece is dropped. The last piece has no separator after it and ends the loop.
  while (true) {
    const std::size_t end = list.find(';', start);
    const std::string name = list.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (std::find(m_layouts.begin(), m_layouts.end(), name) == m_layouts.end()) m_layouts.push_back(name);
    if (end == std::string::npos) break;
    start = end + 1;
  }
}

std::string PlayerPrefsLayoutStorageModel::LayoutKey(const std::string& name) const {
  // With prefix "Main" and name "Work" the key is "MainArbelt.DaRevadi.LayoutWork".
  return m_keyPrefix + "Arbelt.DaRevadi.Layout" + name;
}

std::string PlayerPrefsLayoutStorageModel::ListKey() const {
  // The pattern is a configurable field, so fmt cannot check it at compile time and has to be told
  // so with fmt::runtime.
  return fmt::format(fmt::runtime(m_layoutsListKey), m_keyPrefix);
}

void PlayerPrefsLayoutStorageModel::WriteList() const {
  std::string list;
  for (std::size_t i = 0; i < m_layouts.size(); ++i) list += (i ? ";" : "") + m_layouts[i];
  SettingsStore::SetString(ListKey(), list);
}

bool PlayerPrefsLayoutStorageModel::LayoutExists(const std::string& path) {
  return SettingsStore::HasKey(LayoutKey(path));
}

std::shared_ptr<LayoutInfo> PlayerPrefsLayoutStorageModel::LoadLayout(const std::string& path) {
  const auto persistent =
      QvCommon::XmlUtility::FromXml<std::shared_ptr<PersistentLayoutInfo>>(SettingsStore::GetString(LayoutKey(path)));
  return persistent ? ToLayout(*persistent) : nullptr;
}

void PlayerPrefsLayoutStorageModel::SaveLayout(const std::string& path, const std::shared_ptr<LayoutInfo>& layout) {
  // A null layout is stored as a default LayoutInfo.
  const std::string xml = QvCommon::XmlUtility::ToXml(ToPersistentLayout(layout ? *layout : LayoutInfo()), false);
  SettingsStore::SetString(LayoutKey(path), xml);
  SettingsStore::Save();
  // Saving under a known name replaces its text but keeps its place in the list.
  if (std::find(m_layouts.begin(), m_layouts.end(), path) == m_layouts.end()) m_layouts.push_back(path);
  WriteList();
}

void PlayerPrefsLayoutStorageModel::DeleteLayout(const std::string& path) {
  SettingsStore::DeleteKey(LayoutKey(path));
  std::erase(m_layouts, path);
  WriteList();
}

}  // namespace Arbelt::DaRevadi::Models
