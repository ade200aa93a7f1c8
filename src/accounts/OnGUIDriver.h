#pragma once

#include <string>

#include "core/Memory.h"

namespace kestrune {

/// The retained widgets of the account screens.
class OnGUIDriver : public Component {
public:
    static void ClearAllGUI() { Memory::FullScreen = false; }  // TODO
    static void ClearConfirmationDialog() {}                   // TODO
    static void DisplayErrorMessage(const std::string&) {}     // TODO
};

}  // namespace kestrune
