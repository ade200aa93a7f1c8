#include <cstdlib>

#include "platform/base/Files.h"
#include "platform/base/Settings.h"
#include "server/Service.h"

/// The input is a call's name, a line feed and its body, sent by a player who is logged in.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace kestrune;
    static const TemporaryFolder folder;
    static Server::Service service({.dataFolder = folder.Path(), .throwaway = true, .sandboxStore = true});
    static const std::string login =
        ToText({{"titleId", Settings::TitleId()}, {"kind", "custom"}, {"id", "fuzzer"}, {"createAccount", true}});

    const std::string input(bytes, bytes + size);
    const std::size_t nameEnd = input.find('\n');
    const std::string ticket = service.Handle({"LoginWithDevice", login}).result.at("ticket");
    const Backend::Answer answer = service.Handle({input.substr(0, nameEnd), input.substr(nameEnd + 1), ticket});
    // Bad input has to be refused, never to break something.
    if (answer.error && answer.error->code == Backend::ErrorCode::ServiceUnavailable) std::abort();
    return 0;
}
