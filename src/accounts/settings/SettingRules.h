#pragma once

#include <string>
#include <vector>

// What the controls of the settings page and of the settings panel do.
namespace kestrune::SettingRules {

struct Switch {
    const char* label;
    bool on;
    void (*set)(bool on);
};

/// As they stand, from left to right. Automatic shifting is among them only for an account that is allowed it.
std::vector<Switch> Switches();

void OnMusicButton();
void OnCameraButton();

// Rich text
std::string musicString();
std::string cameraString();

}  // namespace kestrune::SettingRules
