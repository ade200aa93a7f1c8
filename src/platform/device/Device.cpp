#include "platform/device/Device.h"

#include <sys/utsname.h>
#include <cstdlib>

#include "platform/base/Log.h"

namespace kestrune::Device {
namespace {

constexpr std::pair<std::string_view, const char*> Languages[] = {
    {"de", "German"}, {"es", "Spanish"},    {"fr", "French"},  {"it", "Italian"}, {"ja", "Japanese"}, {"ko", "Korean"},
    {"nl", "Dutch"},  {"pt", "Portuguese"}, {"ru", "Russian"}, {"sv", "Swedish"}, {"zh", "Chinese"},
};

DeviceKind deviceKind = DeviceKind::Desktop;
std::string deviceId;
std::function<void(const std::string&)> urlOpener;

utsname System() {
    utsname system{};
    uname(&system);
    return system;
}

std::string_view LocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return value;
    return "";
}

}  // namespace

DeviceKind Kind() { return deviceKind; }
void SetKind(DeviceKind kind) { deviceKind = kind; }
const std::string& Id() { return deviceId; }
void SetId(std::string id) { deviceId = std::move(id); }

std::string OperatingSystem() {
    const utsname system = System();
    const char* name = deviceKind == DeviceKind::Android ? "Android"
                       : deviceKind == DeviceKind::Ios   ? "iOS"
                                                         : system.sysname;
    return fmt::format("{} {}", name, system.release);
}

std::string Language() {
    for (const auto& [code, name] : Languages)
        if (LocaleName().starts_with(code)) return name;
    return "English";
}

void OpenUrl(const std::string& url) {
    if (urlOpener) return urlOpener(url);
    Log::Info("Link: {}", url);
}

void SetUrlOpener(std::function<void(const std::string&)> opener) { urlOpener = std::move(opener); }

}  // namespace kestrune::Device
