#pragma once
// The one place where the file-system storage turns project paths, item paths, names, keys and bundle names into
// file paths. Every part that came from outside is checked and joined with Device::Files::ChildPath, and every
// composed path is checked once more to lie under the project folder: text such as "../x", "" or "/etc" never names
// a path outside the project, nor the project folder itself where a file inside it is meant.
//
// Each refusal is an ArgumentException naming the argument, thrown before any file is touched.

#include <string>
#include <string_view>

namespace Arbelt::QvSL {

class StoragePaths {
 public:
  static constexpr const char* MetaExt = ".qvmeta";
  static constexpr const char* PreviewExt = ".qvview";
  static constexpr const char* KeyValueStorage = "Values";
  static constexpr const char* AssetsRootFolder = "Assets";
  static constexpr const char* ProjectMetaFile = "Project.qvmeta";
  static constexpr const char* BundleExt = ".qvbundle";

  // The project folder P under the root: the project path must be one valid, non-empty name.
  StoragePaths(std::string_view root, std::string_view projectPath);

  const std::string& Project() const { return m_project; }
  std::string ProjectMeta() const;
  std::string AssetsFolder() const;
  std::string ValuesFolder() const;

  // P + an item or folder path ("/Assets/Models/Cube.qvmesh"; the leading "/" may be left out). Every part must be
  // a valid non-empty name and the first one "Assets".
  std::string Item(std::string_view itemPath, const char* argument) const;
  // A folder joined with one name from outside (a file or folder name with its extension).
  std::string Child(const std::string& folder, std::string_view name, const char* argument) const;
  // An asset's data file: the folder path joined with Name + Ext, both checked by the store's name rules.
  std::string DataFile(std::string_view folderPath, std::string_view name, std::string_view ext) const;
  // The file of a value key: one valid name under P + "/Values".
  std::string Value(std::string_view key) const;
  // P + "/" + the bundle's file name + ".qvbundle", the file name being the unique name with "/" and "\" replaced
  // by "_"; it must then be one valid name.
  std::string Bundle(std::string_view uniqueName) const;

  // A name given to something new (a project created, copied or imported, an item saved for the first time, a folder,
  // a rename target, a value key set) must also pass Device::Files::IsTypableName, with room kept for what the store
  // adds to it; names of what exists pass the lookup rules only, so nothing named before stays out of reach.
  static void RequireTypable(std::string_view name, std::size_t room, const char* argument);
  // What the store adds to a data file's name at most: a companion's ".qvmeta" and the hidden temporary's "." and
  // ".XXXXXX" around it.
  static constexpr std::size_t CompanionRoom = 7 + 8;
  // A value's or record's hidden temporary around its name.
  static constexpr std::size_t TemporaryRoom = 8;

  // The companions of a data file (or a folder's own record beside it).
  static std::string Meta(const std::string& path) { return path + MetaExt; }
  static std::string Preview(const std::string& path) { return path + PreviewExt; }
  // A values search pattern: refused when it holds "/", "\", NUL or "..".
  static void CheckPattern(std::string_view pattern, const char* argument);
  // A thumbnail search pattern cleaned as the thumbnail search expects: ".." becomes "." and separators, NUL and
  // control characters are dropped.
  static std::string CleanPreviewPattern(std::string_view pattern);

 private:
  // The path itself, once its full form is known to lie strictly under P.
  std::string Inside(std::string path, const char* argument) const;

  std::string m_project;
  std::string m_fullProject;
};

}  // namespace Arbelt::QvSL
