// What the header reads from the backend: title settings, news, the server's clock and the list-racing boards.
#include "accounts/login/TitleSettings.h"
#include "carbuild/VehiclePrice.h"
#include "core/Memory.h"
#include "header/Header.h"
#include "platform/backend/Backend.h"
#include "platform/base/Format.h"
#include "platform/device/Device.h"
#include "store/GoldMenu.h"
#include "store/RealRacerUtil.h"

namespace kestrune {
namespace {

using Backend::TextMap;

constexpr int BoardRows = 10;

// An absent key gives no value, which callers can tell apart from a key with empty text.
std::optional<std::string> ValueOf(const TextMap& data, std::string_view key) {
    const auto found = data.find(key);
    if (found == data.end()) return {};
    return found->second;
}

/// Empty on a desktop.
std::string GreenTimeKey() {
    return Memory::Platform() == DeviceKind::Ios       ? "TimeIos"
           : Memory::Platform() == DeviceKind::Android ? "TimeAnd"
                                                       : "";
}

void RestartSalesCountdown() {
    // An expiry of 1000 against a server time of 400 gives 600; once the sale is over the result
    // is negative. Lowering the flag keeps the next poll from asking for the expiry and the time
    // again.
    Memory::SalesCountdown = static_cast<double>(Memory::SalesExpirationTime) - static_cast<double>(Memory::ServerTime);
    Memory::renewSalesCountdown = false;
}

/// Replaces a table of names and numbers, if the JSON object is readable.
template <class Table>
void ReadTable(Table& table, const std::string& json, const char* what) {
    try {
        // Parsing and conversion come before the assignment, so when either throws, the table
        // keeps its old content.
        table = ParseJson(json).value().get<Table>();
    } catch (const std::exception& error) {
        Log::Error("Unable to deserialize {}:\n{}", what, error.what());
    }
}

/// A title setting that the header and the login both read, and what it does with its text, or with none.
struct Setting {
    const char* key;
    void (*apply)(const std::optional<std::string>& text);
};

// The price lists, in the order in which they are read; the cars on sale are made from the last.
constexpr Setting PriceLists[] = {
    {"RealRacerPrices",
     [](const auto& text) {
         RealRacerUtil::GetPrices(RealRacerUtil::RealRacerPrices, text, RealRacerUtil::LoadDefaultRealRacerPrices);
     }},
    {"SpecialtyWheelPrices",
     [](const auto& text) {
         RealRacerUtil::GetPrices(RealRacerUtil::SpecialtyWheelPrices, text,
                                  RealRacerUtil::LoadDefaultSpecialtyWheelPrices);
     }},
    {"CurrencyPurchasePrices",
     [](const auto& text) {
         RealRacerUtil::GetPrices(GoldMenu::CurrencyPurchasePrices, text, GoldMenu::LoadDefaultCurrencyPurchasePrices);
     }},
    {"VehicleGoldPrices",
     [](const auto& text) {
         VehiclePrice::GetVehicleGoldPrices(text);
         VehiclePrice::LoadVehicleSales();
     }},
};

/// The poll's answer holds each of these: the first one it lacks ends the reading there, and what comes after it keeps
/// what it holds.
bool ReadExpectedSettings(const TextMap& data) {
    const auto mode = ValueOf(data, "NetworkMode");
    if (!mode) return false;
    Authenticator::SetNetworkMode(*mode);
    // A desktop has no key, so nothing is expected of the answer here.
    if (const std::string key = GreenTimeKey(); !key.empty()) {
        const auto green = ValueOf(data, key);
        if (!green) return false;
        // Unreadable text keeps the old time and the reading goes on; an absent key stops it.
        Memory::ProGreenTime = ParseFloat(*green).value_or(Memory::ProGreenTime);
    }
    for (const Setting& list : PriceLists) {
        const auto text = ValueOf(data, list.key);
        if (!text) return false;
        list.apply(text);
    }
    return true;
}

// Shared by the news and both boards. The raised flag makes IsOnline false, so later polls return
// at once. A positive gold balance is reset; zero or a negative one is left alone.
void OnReadFailed(const Backend::Error&) {
    Memory::BackendServiceNotAvail = true;
    if (Memory::GetGold() > 0) Memory::ResetGold();
}

bool MayReadBoards() { return Header::IsOnline() && Memory::GameScreen == "Main"; }

Backend::OnResult<Backend::Leaderboard> ConstructTheList(Header::Board& board) {
    // The board is captured by reference, which holds because both callers pass static members
    // that outlive the request. An answer that still arrives after another read has failed lowers
    // the flag again.
    return [&board](const Backend::Leaderboard& rows) {
        Memory::BackendServiceNotAvail = false;
        board.clear();
        // A player without a display name is listed by id.
        for (const auto& row : rows) board.emplace_back(row.displayName.value_or(row.playerId), row.position);
    };
}

}  // namespace

bool Header::IsOnline() { return Memory::LoggedIn == 1 && !Memory::BackendServiceNotAvail; }

void Header::ApplyTitleData(const TextMap& data) {
    // The tournament's status is the gate: an answer without it changes nothing.
    const auto status = ValueOf(data, Memory::tournament);
    if (!status) return;
    Memory::RaceStatus = *status;
    ReadTable(Memory::motorTorqueCorrection, ValueOf(data, "mtc2").value_or(""), "motor torque correction");
    // An expected setting that is absent also leaves the sales expiry and the flags unread.
    if (!ReadExpectedSettings(data)) return;
    if (const auto end = ParseInt64(ValueOf(data, "SalesExpirationTime").value_or(""))) {
        Memory::SalesExpirationTime = *end;
        // The server's time is asked for separately and may arrive before or after this, so both
        // answers restart the countdown, and the later one works with both new values.
        RestartSalesCountdown();
    }
    if (const auto flags = ValueOf(data, "flags")) ReadTable(Memory::serverSideFlags, *flags, "flags");
}

void Header::ReadTitleData() {
    if (!IsOnline()) return;
    Backend::Keys keys = {
        Memory::tournament,       "mtc2", "NetworkMode", "RealRacerPrices", "VehicleGoldPrices", "SpecialtyWheelPrices",
        "CurrencyPurchasePrices", "flags"};
    // The expiry and the server's time are needed only for a new countdown, so other polls leave
    // them out.
    if (Memory::renewSalesCountdown) {
        keys.push_back("SalesExpirationTime");
        GetServerTimeStamp();
    }
    if (const std::string key = GreenTimeKey(); !key.empty()) keys.push_back(key);
    Backend::GetTitleData(keys, &Header::ApplyTitleData);
}

void Header::ReadPriceLists(const TextMap& data) {
    // Unlike in the poll, an absent list does not stop the reading: its apply gets no value, and
    // the next list follows.
    for (const Setting& list : PriceLists) list.apply(ValueOf(data, list.key));
}

void Header::GetServerTimeStamp() {
    // Can raise the flag but not lower it. After a failed call it compares the last server time
    // known.
    const auto renewIfOver = [] { Memory::renewSalesCountdown |= Memory::ServerTime > Memory::SalesExpirationTime; };
    const auto onTime = [=](const Json& answer) {
        const auto time = ParseInt64(Backend::TextOf(answer));
        Memory::ServerTime = time.value_or(0);
        time ? RestartSalesCountdown() : renewIfOver();
    };
    Backend::CallFunction("getServerTimeStamp", "true", onTime, [=](const Backend::Error&) { renewIfOver(); });
}

void Header::ReadTitleNews() {
    if (!IsOnline() || (Memory::GameScreen != "Main" && Memory::GameScreen != "Profile")) return;
    const auto onNews = [](const std::vector<Backend::NewsItem>& news) {
        Memory::BackendServiceNotAvail = false;
        Memory::newsFromBackend = news;
        // The first item titled General supplies the text; without one, Memory::News stays as it
        // was.
        if (const auto general = std::ranges::find(news, "General", &Backend::NewsItem::title); general != news.end())
            Memory::News = general->body;
    };
    Backend::GetNews(onNews, OnReadFailed);
}

void Header::ReadLeaderBoard() {
    if (MayReadBoards())
        Backend::GetLeaderboard("ListRacing", 0, BoardRows, ConstructTheList(TheListHighScores), OnReadFailed);
}

void Header::ReadLeaderMyBoard() {
    if (MayReadBoards())
        Backend::GetLeaderboardAroundPlayer("ListRacing", BoardRows, ConstructTheList(TheListMyScores), OnReadFailed);
}

}  // namespace kestrune
