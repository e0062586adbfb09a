#include "project_store/StoragePaths.h"

#include <algorithm>

#include "platform/device/Files.h"
#include "platform/engine/Exceptions.h"
#include "project_store/ProjectItem.h"

namespace Arbelt::QvSL {
namespace {

using Device::Files;

[[noreturn]] void Refuse(const std::string& message, const char* argument) {
  throw VornEngine::ArgumentException(message, argument);
}

// ChildPath's own refusals, renamed after the caller's argument.
std::string Join(std::string_view folder, std::string_view name, const char* argument) {
  try {
    return Files::ChildPath(folder, name);
  } catch (const VornEngine::ArgumentException& e) {
    Refuse(e.what(), argument);
  }
}

bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

}  // namespace

StoragePaths::StoragePaths(std::string_view root, std::string_view projectPath) {
  if (projectPath.empty() || !ProjectItem::IsValidName(projectPath)) {
    Refuse("The project path \"" + std::string(projectPath) + "\" is not one valid name.", "projectPath");
  }
  m_project = Join(root, projectPath, "projectPath");
  m_fullProject = Files::GetFullPath(m_project);
}

void StoragePaths::RequireTypable(std::string_view name, std::size_t room, const char* argument) {
  if (room > Files::MAX_NAME_BYTES || !Files::IsTypableName(name, Files::MAX_NAME_BYTES - room)) {
    Refuse("The name \"" + std::string(name) +
               "\" cannot be given: it is blank, too long, not UTF-8 or holds a character some system refuses.",
           argument);
  }
}

std::string StoragePaths::ProjectMeta() const { return Files::ChildPath(m_project, ProjectMetaFile); }
std::string StoragePaths::AssetsFolder() const { return Files::ChildPath(m_project, AssetsRootFolder); }
std::string StoragePaths::ValuesFolder() const { return Files::ChildPath(m_project, KeyValueStorage); }

std::string StoragePaths::Item(std::string_view itemPath, const char* argument) const {
  std::string_view rest = itemPath;
  if (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
  std::string path = m_project;
  bool first = true;
  while (true) {
    const std::size_t slash = rest.find('/');
    const std::string_view part = rest.substr(0, slash);
    if (first && part != AssetsRootFolder) {
      Refuse("The path \"" + std::string(itemPath) + "\" does not start with /Assets.", argument);
    }
    path = Join(path, part, argument);
    first = false;
    if (slash == std::string_view::npos) break;
    rest.remove_prefix(slash + 1);
  }
  return Inside(std::move(path), argument);
}

std::string StoragePaths::Child(const std::string& folder, std::string_view name, const char* argument) const {
  return Inside(Join(folder, name, argument), argument);
}

std::string StoragePaths::DataFile(std::string_view folderPath, std::string_view name, std::string_view ext) const {
  if (!ProjectItem::IsValidName(name)) Refuse("The name \"" + std::string(name) + "\" is not valid.", "name");
  if (!ProjectItem::IsValidExt(ext)) Refuse("The extension \"" + std::string(ext) + "\" is not valid.", "ext");
  return Child(Item(folderPath, "folderPaths"), std::string(name) + std::string(ext), "name");
}

std::string StoragePaths::Value(std::string_view key) const { return Child(ValuesFolder(), key, "key"); }

std::string StoragePaths::Bundle(std::string_view uniqueName) const {
  std::string fileName(uniqueName);
  std::replace(fileName.begin(), fileName.end(), '/', '_');
  std::replace(fileName.begin(), fileName.end(), '\\', '_');
  Join(m_project, fileName, "assetBundleInfo");  // the name alone, before the extension makes ".." look harmless
  return Child(m_project, fileName + BundleExt, "assetBundleInfo");
}

void StoragePaths::CheckPattern(std::string_view pattern, const char* argument) {
  const bool unsafe = pattern.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos ||
                      pattern.find("..") != std::string_view::npos;
  if (unsafe)
    Refuse("The search pattern \"" + std::string(pattern) + "\" may not hold a separator or \"..\".", argument);
}

std::string StoragePaths::CleanPreviewPattern(std::string_view pattern) {
  std::string cleaned(pattern);
  for (std::size_t at = cleaned.find(".."); at != std::string::npos; at = cleaned.find("..")) cleaned.erase(at, 1);
  std::erase_if(cleaned, [](char c) { return c == '/' || c == '\\' || IsControl(c); });
  return cleaned;
}

std::string StoragePaths::Inside(std::string path, const char* argument) const {
  const std::string full = Files::GetFullPath(path);
  const bool under = full.size() > m_fullProject.size() && full.compare(0, m_fullProject.size(), m_fullProject) == 0 &&
                     full[m_fullProject.size()] == '/';
  if (!under) Refuse("The path \"" + path + "\" lies outside the project.", argument);
  return path;
}

}  // namespace Arbelt::QvSL
