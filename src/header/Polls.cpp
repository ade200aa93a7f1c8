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
    Memory::SalesCountdown = static_cast<double>(Memory::SalesExpirationTime) - static_cast<double>(Memory::ServerTime);
    Memory::renewSalesCountdown = false;
}

/// Replaces a table of names and numbers, if the JSON object is readable and holds the names that must be there.
template <class Table>
void ReadTable(Table& table, const std::string& json, const char* what,
               std::initializer_list<const char*> needed = {}) {
    try {
        auto read = ParseJson(json).value().get<Table>();
        for (const char* name : needed) read.at(name);
        table = std::move(read);
    } catch (const std::exception& error) {
        Log::Error("Unable to deserialize {}:\n{}", what, error.what());
    }
}

void OnReadFailed(const Backend::Error&) {
    Memory::BackendServiceNotAvail = true;
    if (Memory::GetGold() > 0) Memory::ResetGold();
}

bool MayReadBoards() { return Header::IsOnline() && Memory::GameScreen == "Main"; }

Backend::OnResult<Backend::Leaderboard> ConstructTheList(Header::Board& board) {
    return [&board](const Backend::Leaderboard& rows) {
        Memory::BackendServiceNotAvail = false;
        board.clear();
        for (const auto& row : rows) board.emplace_back(row.displayName.value_or(row.playerId), row.position);
    };
}

}  // namespace

bool Header::IsOnline() { return Memory::LoggedIn == 1 && !Memory::BackendServiceNotAvail; }

void Header::ApplyTitleData(const TextMap& data) {
    if (data.empty()) return;
    Memory::RaceStatus = ValueOf(data, Memory::tournament).value_or(Memory::RaceStatus);
    ReadTable(Memory::motorTorqueCorrection, ValueOf(data, "mtc2").value_or(""), "motor torque correction",
              {"default", "big"});
    if (const auto mode = ValueOf(data, "NetworkMode")) Authenticator::SetNetworkMode(*mode);
    Memory::ProGreenTime = ParseFloat(ValueOf(data, GreenTimeKey()).value_or("")).value_or(Memory::ProGreenTime);
    Header::ReadPriceLists(data);
    if (const auto end = ParseInt64(ValueOf(data, "SalesExpirationTime").value_or(""))) {
        Memory::SalesExpirationTime = *end;
        RestartSalesCountdown();
    }
    if (const auto flags = ValueOf(data, "flags")) ReadTable(Memory::serverSideFlags, *flags, "flags");
}

void Header::ReadTitleData() {
    if (!IsOnline()) return;
    Backend::Keys keys = {
        Memory::tournament,       "mtc2", "NetworkMode", "RealRacerPrices", "VehicleGoldPrices", "SpecialtyWheelPrices",
        "CurrencyPurchasePrices", "flags"};
    if (Memory::renewSalesCountdown) {
        keys.push_back("SalesExpirationTime");
        GetServerTimeStamp();
    }
    if (const std::string key = GreenTimeKey(); !key.empty()) keys.push_back(key);
    Backend::GetTitleData(keys, &Header::ApplyTitleData);
}

void Header::ReadPriceLists(const TextMap& data) {
    using Racers = RealRacerUtil;
    Racers::GetPrices(Racers::RealRacerPrices, ValueOf(data, "RealRacerPrices"), Racers::LoadDefaultRealRacerPrices);
    Racers::GetPrices(Racers::SpecialtyWheelPrices, ValueOf(data, "SpecialtyWheelPrices"),
                      Racers::LoadDefaultSpecialtyWheelPrices);
    Racers::GetPrices(GoldMenu::CurrencyPurchasePrices, ValueOf(data, "CurrencyPurchasePrices"),
                      GoldMenu::LoadDefaultCurrencyPurchasePrices);
    VehiclePrice::GetVehicleGoldPrices(ValueOf(data, "VehicleGoldPrices"));
    VehiclePrice::LoadVehicleSales();
}

void Header::GetServerTimeStamp() {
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
