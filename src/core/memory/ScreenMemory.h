#pragma once

#include <memory>
#include <string>

#include "platform/scene/Handle.h"

namespace kestrune {

class ScreenKeyboard;
class Object;

/// What is on the screen.
struct ScreenMemory {
    /// The enabled screen's class name, or a pseudo-screen such as "Main" or "Gold". Only MenuDriver writes it.
    static inline std::string GameScreen = "Main";
    static inline std::string GameScreenOld = "Main";
    static inline std::string GameSubScreen;    ///< the race mode or tab
    static inline bool FullScreen = false;      ///< an overlay owns the screen, and the menus draw nothing
    static inline bool FullScreenBack = false;  ///< a full-screen view with its own back button is open
    static inline float FullScreenDelay = 0;    ///< seconds for which input is held back after a screen change
    static inline int OffsetLeft = 0;           ///< pixels added to the x of left-hand panels
    static inline int ScreenWidth = 1920;       ///< the width class: 2048, 1920, 1334, 1136 or 1024
    static inline int screenHeight = 0, screenWidth = 0;  ///< pixels, as last seen
    static inline bool didResolutionChange = false;
    static inline std::shared_ptr<ScreenKeyboard> keyboard;
    static inline std::string LoadingText;  ///< shown while a race scene loads
    static inline Handle<Object> BackendLoadScreen;
    static inline int PartIndex = 1;  ///< the choice on a shop page, from 1; in the dealership, the body id
    static inline bool isBasicMenu = false;
    static inline bool ChooseACar = false;        ///< a car was sold, and another must be picked
    static inline float CarSaleLockoutTimer = 0;  ///< seconds
    static inline std::string TournamentMessage;
    static inline bool wasPlayerJustKickedTracker = false;
    static inline bool UnloadingLevel = false;
    static inline bool IsOldAndroid = false;
    static inline std::string OS_Info;
    static inline bool DownloadHiResTexturesInitialized = false;
    static inline int iTotalCars = 84;  ///< where the dealership's model picker wraps
    static inline bool ARSetup = false, AREnabled = false, ARSupported = false;
    static inline bool Tutorial = false;
    static inline int RuleIndex = 0, DistIndex = 1;
    static inline std::string previousMainMenu, previousSubMenu, GameSceneOld;

    static void SetIsBasicMenu(bool on);
    static bool IsOnAnyDealershipScreen();
    static void CheckIfResolutionChanged();
    /// Text-entry screens call this on each GUI event. While the keyboard is up it brings the caller to the front, and
    /// a tap anywhere closes the keyboard.
    static void ProcessKeyboardWorkaroundForAndroid(std::shared_ptr<ScreenKeyboard>& keyboard, int& depth,
                                                    int defaultDepth);
    static bool CheckIfPreviousMenusWereRaceMenuOrRaceSpectator();
    static void AttemptToResetMenusOnReturnFromFocusChange();
};

}  // namespace kestrune
