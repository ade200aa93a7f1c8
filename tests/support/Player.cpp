/*
 * Plays the game in a child process by sending it script lines. Finish adds a `state` command and
 * reads up to its JSON line, which marks the end of the script's output; what came before stays in
 * `printed_`. If the child ends or falls silent instead, Finish throws with that output and the
 * error file.
 */
#include "support/Player.h"

#include <csignal>

namespace kestrune {
namespace {

constexpr double LongestScript = 800;  ///< seconds

// Shared by the players of this process and raised at each start, so a restarted game gets a new
// seed too.
int starts = 0;

}  // namespace

Player::Player(std::vector<std::string> options) : options_(std::move(options)) { Start(); }

void Player::Start() {
    auto arguments = options_;
    arguments.insert(arguments.end(), {"--profile", Profile(), "--seed", std::to_string(++starts), "-"});
    process_ = std::make_unique<ChildProcess>("vivudevo-drive", arguments, folder_.Path() / "errors");
}

void Player::Begin(std::string_view script) { process_->WriteLine(std::string(script) + "\n"); }

Json Player::Finish() {
    printed_.clear();
    try {
        process_->WriteLine("state");
        while (const auto line = process_->ReadLine(LongestScript)) {
            if (line->starts_with("{\"scene\"")) return ParseJson(*line).value();
            printed_ += *line + "\n";
        }
    } catch (const std::exception& error) {
        printed_ += error.what();
    }
    throw std::runtime_error(printed_ + ReadFile(folder_.Path() / "errors").value_or(""));
}

Json Player::Play(std::string_view script) {
    Begin(script);
    return Finish();
}

std::string Player::Widgets() {
    // Play clears `printed_` first, and Finish leaves the state line out of it.
    Play("widgets");
    return printed_;
}

void Player::Restart(const std::function<void()>& meanwhile) {
    process_->Wait();
    if (meanwhile) meanwhile();
    Start();
}

void Player::Crash() {
    // The Wait in Restart then merely reaps the killed process.
    process_->Signal(SIGKILL);
    Restart();
}

}  // namespace kestrune
