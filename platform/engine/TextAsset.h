#pragma once
// A file's contents as a data asset: the text of a table, a template, a shader source. Made by the resource loader
// for files under assets/ that no loader of their extension claims.

#include <cstddef>
#include <span>
#include <string>

#include "platform/engine/DataAsset.h"

namespace VornEngine {

class TextAsset : public DataAsset {
 public:
  TextAsset() = default;

  // The contents as they are in the file, byte for byte (a byte-order mark included).
  const std::string& Text() const { return m_contents; }
  std::span<const std::byte> Bytes() const { return std::as_bytes(std::span(m_contents)); }
  void SetContents(std::string contents) { m_contents = std::move(contents); }

 private:
  std::string m_contents;
};

}  // namespace VornEngine
