/*
 * Runs the server as a child process and learns its address from the first line it prints. With
 * TLS, a certificate is made before the first start. The port found then is kept, so a Start after
 * Stop comes back at the same address with the same data. Admin commands run as separate
 * short-lived processes on the same data folder, and their errors go to the same log.
 */
#include "support/RealServer.h"

#include <fmt/format.h>

namespace kestrune {
namespace {

/// A port that is free for TCP may be taken for UDP, or for a moment by another test's connection.
constexpr int StartAttempts = 20;

void MakeCertificate(const std::string& certificate, const std::string& key) {
    ChildProcess openssl("openssl",
                         {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes", "-subj",
                          "/CN=test", "-addext", "subjectAltName=IP:127.0.0.1", "-out", certificate, "-keyout", key},
                         "/dev/null");
    if (openssl.Wait() != 0) throw std::runtime_error("openssl could not make a certificate");
}

}  // namespace

RealServer::RealServer(std::vector<std::string> arguments, Security security) : arguments_(std::move(arguments)) {
    if (security == Security::Tls) {
        certificate_ = folder_.Path() / "certificate.pem";
        const std::string key = folder_.Path() / "key.pem";
        MakeCertificate(certificate_, key);
        arguments_.insert(arguments_.end(), {"--tls-cert", certificate_, "--tls-key", key});
    }
    Start();
}

void RealServer::Start() {
    std::vector<std::string> arguments = arguments_;
    // On the first start `port_` is 0, which lets the system choose a free port.
    arguments.insert(arguments.end(), {"--data", DataFolder(), "--listen", fmt::format("127.0.0.1:{}", port_)});
    for (int attempt = 0; attempt < StartAttempts; ++attempt) {
        process_ = std::make_unique<ChildProcess>("vivudevo-server", arguments, folder_.Path() / "log");
        // No line means that the server has ended, and the next attempt follows. A server that
        // stays silent makes ReadLine throw instead.
        if (const auto line = process_->ReadLine()) {
            url_ = line->substr(line->find("http"));
            port_ = std::stoi(url_.substr(url_.rfind(':') + 1));
            return;
        }
    }
    throw std::runtime_error("vivudevo-server did not start (is it built?)\n" + Log());
}

int RealServer::Stop(int signal) {
    process_->Signal(signal);
    return process_->Wait();
}

std::string RealServer::Log() const { return ReadFile(folder_.Path() / "log").value_or(""); }

Json RealServer::Admin(std::vector<std::string> words) const {
    words.insert(words.begin(), {"admin", "--data", DataFolder()});
    ChildProcess console("vivudevo-server", words, folder_.Path() / "log");
    // Read before waiting, since a child with more output than the pipe holds would block and
    // never end.
    const std::string output = console.ReadToEnd();
    if (console.Wait() != 0) throw std::runtime_error("the admin command failed\n" + Log());
    // Output that is not JSON gives null.
    return ParseJson(output).value_or(nullptr);
}

}  // namespace kestrune
