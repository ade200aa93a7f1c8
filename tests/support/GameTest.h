#pragma once

#include <gtest/gtest.h>

#include "core/Memory.h"
#include "driver/Driver.h"
#include "server/LocalServer.h"
#include "support/Scripts.h"

namespace kestrune {

/// The whole game in the test's own process, with its server at hand.
class GameTest : public testing::Test {
protected:
    explicit GameTest(DriverOptions options = {}) : game(std::move(options)) {}

    void Play(std::string_view script) { game.Play(script); }
    void PlayAsGuest() { Play(Scripts::PlayAsGuest); }
    void CreateAccount(const std::string& name = "Ace") { Play(Scripts::CreateAccount(name)); }

    Server::LocalServer& OwnServer() { return game.TheGame().OwnServer(); }
    Server::Operator& Admin() { return OwnServer().admin; }
    Backend::Balances StoredBalances() { return Admin().InventoryOf(Memory::Backend_UID).balances; }

    /// The server refuses the next `times` requests whose call or body holds `word`.
    void Refuse(std::string word, Backend::ErrorCode code = Backend::ErrorCode::ServiceUnavailable, int times = 1) {
        OwnServer().intercept = [=](const Backend::Request& request) mutable -> std::optional<Backend::Answer> {
            if ((request.call + request.body).find(word) == std::string::npos || times-- <= 0) return {};
            return Backend::Answer::Failure(code, "Refused by the test.");
        };
    }

    Driver game;
};

}  // namespace kestrune
