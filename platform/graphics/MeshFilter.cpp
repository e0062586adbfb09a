/*
 * Hands out either the shared mesh or a private copy of it, depending on whether m_mesh and
 * m_ownMesh name the same mesh.
 */
#include "platform/graphics/MeshFilter.h"

namespace VornEngine {

MeshFilter& MeshFilter::operator=(const MeshFilter& other) {
  Component::operator=(other);
  m_mesh = other.m_mesh;
  return *this;
}

void MeshFilter::SetSharedMesh(VornEngine::Mesh* mesh) { m_mesh = mesh; }

VornEngine::Mesh* MeshFilter::Mesh() {
  VornEngine::Mesh* shared = m_mesh.Get();
  // SetSharedMesh leaves m_ownMesh alone, so after a swap to another mesh this test fails and the
  // next call copies again.
  if (shared && m_ownMesh == shared) return shared;
  VornEngine::Mesh* own = nullptr;
  if (shared) {
    own = Object::Instantiate(shared);
    own->SetName(shared->Name() + " Instance");
  } else {
    own = VornEngine::Mesh::Create();
  }
  SetMesh(own);
  return own;
}

void MeshFilter::SetMesh(VornEngine::Mesh* mesh) {
  m_mesh = mesh;
  m_ownMesh = mesh;
}

}  // namespace VornEngine
