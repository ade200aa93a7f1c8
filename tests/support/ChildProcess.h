#pragma once

#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kestrune {

/// A program that a test runs and talks to line by line. It is killed with this object, or with the test's process.
class ChildProcess {
public:
    /// Generous, so that a busy machine fails no test.
    static constexpr double Patience = 300;  ///< seconds

    /// `program` is one of ours, such as "vivudevo-server", or else is looked for on the PATH. Its standard error goes
    /// to `errorFile`, or without one to the test's own.
    ChildProcess(const std::string& program, std::vector<std::string> arguments,
                 const std::filesystem::path& errorFile = {});
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    int Pid() const { return pid_; }

    /// Throws if the child no longer reads.
    void WriteLine(const std::string& line);
    void CloseInput();

    /// The next line of its output, without the line feed; nothing at the end. Throws if none comes in time.
    std::optional<std::string> ReadLine(double seconds = Patience);
    /// All of the remaining output.
    std::string ReadToEnd();

    void Signal(int signal);
    /// Closes its input and waits for its end. Gives the exit status, or 128 plus the signal that ended it.
    int Wait();

private:
    int pid_ = 0, input_ = -1, output_ = -1;
    std::string unread_;
    std::optional<int> status_;
};

}  // namespace kestrune
