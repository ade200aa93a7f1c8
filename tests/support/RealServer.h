#pragma once

#include <memory>

#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "support/ChildProcess.h"

namespace kestrune {

/// A `vivudevo-server` process on loopback, on a port of its own choice and with its data in a temporary folder.
class RealServer {
public:
    enum class Security { Plain, Tls };

    /// `arguments` are further options, such as {"--speed", "4", "--sandbox-store"}.
    explicit RealServer(std::vector<std::string> arguments = {}, Security security = Security::Plain);

    const std::string& Url() const { return url_; }
    int Port() const { return port_; }
    int Pid() const { return process_->Pid(); }
    std::filesystem::path DataFolder() const { return folder_.Path() / "data"; }
    /// The self-signed certificate; empty without TLS.
    const std::filesystem::path& Certificate() const { return certificate_; }
    /// All that it has logged.
    std::string Log() const;

    /// Gives the exit status.
    int Stop(int signal = SIGTERM);
    /// After `Stop`: again, on the same data and port.
    void Start();

    /// Runs a command of the operator's console and gives what it printed. Throws if it fails.
    Json Admin(std::vector<std::string> words) const;

private:
    TemporaryFolder folder_;
    std::vector<std::string> arguments_;
    std::filesystem::path certificate_;
    std::unique_ptr<ChildProcess> process_;
    std::string url_;
    int port_ = 0;
};

}  // namespace kestrune
