#pragma once
// Connection: the handle Event::Subscribe returns, to take that one handler off again.
// ScopedConnection: owns a Connection and disconnects it when destroyed, for subscribers that may die before the
// event does (otherwise the event would later call into freed memory).

#include <memory>

namespace VornEngine {

// What a Connection points at: one subscription of one event. Events implement it; nobody else needs to.
class ConnectionSlot {
 public:
  virtual ~ConnectionSlot() = default;
  virtual void Disconnect() = 0;
  virtual bool IsConnected() const = 0;
};

class Connection {
 public:
  // ---- Construction ----
  // An empty connection: never connected, Disconnect does nothing.
  Connection() = default;
  explicit Connection(std::weak_ptr<ConnectionSlot> slot) : m_slot(std::move(slot)) {}

  // ---- Use ----
  // Safe to call any number of times, also after the event itself was destroyed.
  void Disconnect();
  bool IsConnected() const;

 private:
  // Weak: a connection kept by a subscriber must not keep the event's subscription alive.
  std::weak_ptr<ConnectionSlot> m_slot;
};

// Move-only on purpose: two owners of one subscription would cut each other's handler off. A class holding one
// and supporting cloning provides its own clone, which subscribes afresh.
class ScopedConnection {
 public:
  // ---- Construction ----
  ScopedConnection() = default;
  ScopedConnection(Connection connection) : m_connection(std::move(connection)) {}
  ~ScopedConnection();
  ScopedConnection(const ScopedConnection&) = delete;
  ScopedConnection& operator=(const ScopedConnection&) = delete;
  ScopedConnection(ScopedConnection&& other) noexcept;
  // Disconnects what this one held before taking the other's.
  ScopedConnection& operator=(ScopedConnection&& other) noexcept;

  // ---- Use ----
  bool IsConnected() const { return m_connection.IsConnected(); }
  // Hands the connection back without disconnecting it; this one is empty afterwards.
  Connection Release();
  // Disconnects now; this one is empty afterwards.
  void Reset();

 private:
  Connection m_connection;
};

}  // namespace VornEngine
