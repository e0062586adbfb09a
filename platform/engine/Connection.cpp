/*
 * A connection locks its weak slot pointer for each call, so a slot that is already gone reads as
 * disconnected.
 */
#include "platform/engine/Connection.h"

#include <utility>

namespace VornEngine {

void Connection::Disconnect() {
  // The locked pointer keeps the slot alive until its own Disconnect returns.
  if (std::shared_ptr<ConnectionSlot> slot = m_slot.lock()) slot->Disconnect();
  m_slot.reset();
}

bool Connection::IsConnected() const {
  std::shared_ptr<ConnectionSlot> slot = m_slot.lock();
  return slot && slot->IsConnected();
}

ScopedConnection::~ScopedConnection() { m_connection.Disconnect(); }

ScopedConnection::ScopedConnection(ScopedConnection&& other) noexcept : m_connection(other.Release()) {}

ScopedConnection& ScopedConnection::operator=(ScopedConnection&& other) noexcept {
  if (this != &other) {
    m_connection.Disconnect();
    m_connection = other.Release();
  }
  return *this;
}

// Leaves an empty connection behind, so the destructor of a moved-from owner disconnects nothing.
Connection ScopedConnection::Release() { return std::exchange(m_connection, Connection()); }

void ScopedConnection::Reset() { m_connection.Disconnect(); }

}  // namespace VornEngine
