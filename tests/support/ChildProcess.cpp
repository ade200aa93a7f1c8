/*
 * Runs a program with its standard input and output on pipes, for a test to talk to by lines.
 * Output gathers in `unread_` until a line is complete. Wait closes the input, reaps the child and
 * keeps its status; from then on Signal does nothing and further calls to Wait give the same
 * status.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

#include "platform/base/Files.h"
#include "platform/base/Strings.h"

namespace kestrune {

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> arguments,
                           const std::filesystem::path& errorFile) {
    const std::filesystem::path ours = ProgramFolder() / program;
    // A bare name, without a slash, makes `execvp` search the PATH.
    arguments.insert(arguments.begin(), std::filesystem::exists(ours) ? ours.string() : program);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    // Without this, writing to a child that has ended would kill the test's process instead of
    // making `write` fail.
    std::signal(SIGPIPE, SIG_IGN);
    int in[2], out[2];
    // Close-on-exec keeps these ends out of other children, which could otherwise hold this one's
    // input open. The copies made by `dup2` lose the flag and survive `execvp`.
    if (pipe2(in, O_CLOEXEC) || pipe2(out, O_CLOEXEC) || (pid_ = fork()) < 0)
        throw std::runtime_error("cannot start " + program);
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        if (!errorFile.empty()) dup2(open(errorFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600), STDERR_FILENO);
        execvp(argv[0], argv.data());
        // Leaves without running the exit handlers or flushing the buffers copied from the test's
        // process. Wait then gives 127.
        _exit(127);
    }
    // While the parent held the child's end of the output, reading would never reach the end.
    close(in[0]);
    close(out[1]);
    input_ = in[1];
    output_ = out[0];
}

ChildProcess::~ChildProcess() {
    Signal(SIGKILL);
    Wait();
    close(output_);
}

void ChildProcess::WriteLine(const std::string& line) {
    const std::string text = line + '\n';
    if (write(input_, text.data(), text.size()) != std::ssize(text))
        throw std::runtime_error("the child has ended before: " + line);
}

void ChildProcess::CloseInput() {
    if (input_ >= 0) close(std::exchange(input_, -1));
}

std::optional<std::string> ChildProcess::ReadLine(double seconds) {
    while (!Contains(unread_, "\n")) {
        pollfd waiting{.fd = output_, .events = POLLIN};
        // The limit holds for each wait for more bytes, not for the whole line.
        if (poll(&waiting, 1, static_cast<int>(seconds * 1000)) == 0) throw std::runtime_error("the child is silent");
        char bytes[4096];
        const ssize_t count = read(output_, bytes, sizeof bytes);
        // An unfinished last line still counts as a line; the call after it gives nothing.
        if (count <= 0) return unread_.empty() ? std::nullopt : std::optional(std::exchange(unread_, ""));
        unread_.append(bytes, count);
    }
    const std::string line = unread_.substr(0, unread_.find('\n'));
    unread_.erase(0, line.size() + 1);
    return line;
}

std::string ChildProcess::ReadToEnd() {
    std::string text;
    while (const auto line = ReadLine()) text += *line + '\n';
    return text;
}

void ChildProcess::Signal(int signal) {
    // Once the child is reaped, its process id may belong to another process.
    if (!status_) kill(pid_, signal);
}

int ChildProcess::Wait() {
    CloseInput();
    // A child ended by SIGKILL, signal 9, gives 137.
    if (int status = 0; !status_ && waitpid(pid_, &status, 0) == pid_)
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return status_.value_or(-1);
}

}  // namespace kestrune
