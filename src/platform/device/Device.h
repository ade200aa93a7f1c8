#pragma once

#include <functional>
#include <string>

namespace kestrune {

enum class DeviceKind { Desktop, Android, Ios };

namespace Device {

DeviceKind Kind();
void SetKind(DeviceKind kind);
inline bool IsPhone() { return Kind() != DeviceKind::Desktop; }

/// Stable for a profile, and kept outside the preferences. It logs a player in, so never log it.
const std::string& Id();
void SetId(std::string id);

std::string OperatingSystem();

/// In English: "English", "German" ...
std::string Language();

/// Opens a web page, a store page or a "mailto:" form.
void OpenUrl(const std::string& url);

/// Without an opener, as in a run without a window, a link is only logged.
void SetUrlOpener(std::function<void(const std::string&)> opener);

}  // namespace Device
}  // namespace kestrune
