#pragma once

#include <memory>
#include <string>

#include "server/Config.h"

namespace kestrune::Server {

class Service;

struct HttpOptions {
    std::string host = "127.0.0.1";
    int port = 0;  ///< 0 takes any free one
    /// PEM files. With them the server speaks HTTPS only.
    std::string certificateFile, keyFile;
    /// A connection that takes longer than this over a request, or lies idle so long, is closed.
    int patienceSeconds = 60;
};

/// The backend over HTTP. It listens from its construction, and serves from `Serve` until it is destroyed.
class HttpServer {
public:
    /// Throws when it cannot listen or cannot use the certificate.
    HttpServer(const HttpOptions& options, const Limits& limits);
    ~HttpServer();

    int Port() const;

    /// Returns at once. The service must outlive the server.
    void Serve(Service& service);

private:
    struct Listener;
    std::unique_ptr<Listener> listener_;
};

}  // namespace kestrune::Server
