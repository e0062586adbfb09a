/*
 * The constructor opens a loopback listener and starts the one thread that runs Serve, which
 * accepts a client, lets Answer read the request head and write the reply, and closes the
 * connection before taking the next. The port is set before that thread starts, and afterwards the
 * caller shares the stop flag and the request count with it as atomics. The destructor raises the
 * flag and waits for the thread to notice it.
 */
#pragma once
// A tiny HTTP server on 127.0.0.1 for download tests: one thread, one connection at a time, canned answers by path.
//   /body          200, "hello"
//   /missing       404
//   /slow          200, then one byte every 50 ms until the client gives up or the server stops
//   /endless       200 without a length, 64 KiB chunks until the client gives up
//   /declared-big  200 with a Content-Length of 1 GiB, no body
//   /to-file       302 to file:///etc/hostname
//   /bytes/<n>     200, n bytes of 'x'
// Anything else is a 404. Requests() counts every request read.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <thread>

namespace Tavrin::Testing {

class LocalHttpServer {
 public:
  LocalHttpServer() {
    m_listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    // The zeroed address asks for port 0, so the system picks a free one and several servers can
    // run at once; getsockname then reads back which it was.
    if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(m_listener, 8) != 0 || getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      throw std::runtime_error("the test server could not listen");
    }
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { Serve(); });
  }
  ~LocalHttpServer() {
    // The flag comes before the join, or Serve would loop on; the listener is closed last because
    // the thread polls it until it ends.
    m_stopping = true;
    m_thread.join();
    close(m_listener);
  }
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }
  int Requests() const { return m_requests; }

 private:
  void Serve() {
    while (!m_stopping) {
      pollfd waiting{m_listener, POLLIN, 0};
      // The 20 ms limit brings the loop back to m_stopping even when no client connects.
      if (poll(&waiting, 1, 20) <= 0) continue;
      const int client = accept(m_listener, nullptr, nullptr);
      if (client < 0) continue;
      Answer(client);
      close(client);
    }
  }

  void Answer(int client) {
    std::string request;
    char buffer[4096];
    // The head may arrive in pieces, so reading goes on until its closing blank line or until 64
    // KiB are gathered.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
      pollfd readable{client, POLLIN, 0};
      // A client silent for a second is dropped unanswered and uncounted.
      if (m_stopping || poll(&readable, 1, 1000) <= 0) return;
      const ssize_t got = recv(client, buffer, sizeof(buffer), 0);
      if (got <= 0) return;
      request.append(buffer, static_cast<std::size_t>(got));
    }
    ++m_requests;
    // In "GET /body HTTP/1.1" the first space is at 3, so start is 4; the next is at 9, which
    // leaves 5 characters, "/body".
    const std::size_t start = request.find(' ') + 1;
    const std::string path = request.substr(start, request.find(' ', start) - start);
    if (path == "/body") {
      Send(client, Head(200, "Content-Length: 5\r\n") + "hello");
    } else if (path == "/slow") {
      Send(client, Head(200, "Content-Length: 1000\r\n"));
      while (!m_stopping && Send(client, "x")) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } else if (path == "/endless") {
      Send(client, Head(200, "Connection: close\r\n"));
      const std::string chunk(65536, 'x');
      while (!m_stopping && Send(client, chunk)) {
      }
    } else if (path == "/declared-big") {
      Send(client, Head(200, "Content-Length: 1073741824\r\n"));
    } else if (path == "/to-file") {
      Send(client, Head(302, "Location: file:///etc/hostname\r\nContent-Length: 0\r\n"));
    } else if (path.rfind("/bytes/", 0) == 0) {
      const std::size_t count = std::stoull(path.substr(7));
      Send(client, Head(200, "Content-Length: " + std::to_string(count) + "\r\n"));
      const std::string chunk(65536, 'x');
      for (std::size_t sent = 0; sent < count && !m_stopping;) {
        // For /bytes/100000 the parts are 65536 and then 34464 bytes.
        const std::size_t part = std::min(chunk.size(), count - sent);
        if (!Send(client, chunk.substr(0, part))) return;
        sent += part;
      }
    } else {
      Send(client, Head(404, "Content-Length: 0\r\n"));
    }
  }

  static std::string Head(int status, const std::string& headers) {
    // The last line break makes the blank line that ends the head, so each header passed in must
    // bring its own.
    return "HTTP/1.1 " + std::to_string(status) + (status < 400 ? " OK" : " Not Found") + "\r\n" + headers + "\r\n";
  }
  static bool Send(int client, const std::string& data) {
    for (std::size_t sent = 0; sent < data.size();) {
      // send may take only part of the data, so the loop resumes at the first unsent byte.
      // MSG_NOSIGNAL makes a write to a closed connection fail here instead of raising SIGPIPE,
      // and that false result ends /slow and /endless.
      const ssize_t n = send(client, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return false;
      sent += static_cast<std::size_t>(n);
    }
    return true;
  }

  int m_listener = -1;
  int m_port = 0;
  std::atomic<bool> m_stopping{false};
  std::atomic<int> m_requests{0};
  std::thread m_thread;
};

}  // namespace Tavrin::Testing
