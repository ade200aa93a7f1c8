#include "platform/base/Strings.h"
#include "server/Call.h"

namespace kestrune::Server {
namespace {

template <Shelf::Kind Kind>
Json GetData(Call& call, const Json& arguments) {
    const Shelf shelf = Kind == Shelf::Title ? Shelf{Kind} : call.Own(Kind);
    const auto keys = arguments.value("keys", Keys{});
    return keys.empty() ? call.storage.GetAll(shelf) : call.storage.GetMany(shelf, keys);
}

template <Shelf::Kind Kind>
Json UpdateData(Call& call, const Json& arguments) {
    for (const auto& [key, value] : arguments.at("data").get<TextMap>()) {
        Require(!IsOneOf(key, {"isBanned", "verifiedPlayer", "AutomaticShifting"}), ErrorCode::Forbidden,
                "Only the operator may change that.");
        call.storage.Set(call.Own(Kind), key, value);
    }
    return {};
}

Json WriteEvent(Call& call, const Json& arguments) {
    call.storage.AddEvent({call.now, call.player, Field<std::string>(arguments, "name"), Member(arguments, "body")});
    return {};
}

constexpr Route Routes[] = {
    {"GetUserData", GetData<Shelf::User>},
    {"GetReadOnlyData", GetData<Shelf::ReadOnly>},
    {"GetTitleData", GetData<Shelf::Title>},
    {"UpdateUserData", UpdateData<Shelf::User>},
    {"UpdatePublisherData", UpdateData<Shelf::Publisher>},
    {"GetNews", [](Call& call, const Json&) -> Json { return call.storage.News(); }},
    {"WriteEvent", WriteEvent},
    {"GetContentUrl",
     [](Call&, const Json&) -> Json { throw Refusal(ErrorCode::NotFound, "This server hosts no downloads."); }},
};

}  // namespace

std::span<const Route> DataRoutes() { return Routes; }

}  // namespace kestrune::Server
