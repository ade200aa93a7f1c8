#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/rooms/RoomListener.h"
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace kestrune {

/// The race hub. It offers the race modes a page at a time, stays on under their set-up screens and lobbies, and takes
/// the player from any room into its race scene.
class RaceMenu : public Component, public RoomListener {
public:
    /// The editor that the lobbies and the career panel show: 1 the dial-in, 2 the delay box.
    static inline int PartIndex = 1;

    // Scrolling by touch, of the room lists and of the grudge host panel. The impulses are pixels a GUI event.
    static inline Vec2 scrollPosition, scrollPositionHost;
    static inline float TouchScroll = 0, TouchScrollHost = 0;
    /// From this impulse on, a release ends a drag and presses nothing.
    static constexpr float RestingImpulse = 0.1f;
    /// Once a frame: a moving finger replaces an impulse.
    static void HandleTouchScreen();
    /// Once a GUI event: the impulses move the lists and fade.
    static void GlideScrolling();

    // The warning line, which takes the start button's place for a moment.
    static void FlashWarningText(std::string text);
    /// Draws the warning while there is one.
    static bool IsFlashingText(Gui& gui);
    static void HandleFlashingText();
    static void ResetFlashingText();

    // Rows of digits, the most significant first.
    static void IncrementDigit(int& digit);
    /// Unset, 0 to 9, and unset again.
    static void IncrementNullableDigit(std::optional<int>& digit);
    static std::string PinDigitToString(std::optional<int> digit);
    static std::string PinNumberToString(std::span<const std::optional<int>> pin);
    static bool IsMaxWager(std::span<const int> selector);
    /// All nines count as the next power of ten. An amount too large for an int gives 0.
    static int CalculateWager(std::span<const int> selector, int multiplier);

    /// Recounts `Memory`'s live races of each mode from the lobby list.
    static void UpdateNumberOfPlayersInRaces();

    /// Opens the player's custom tournament, or the screen on which they are hosted and joined.
    static void LoadCustomWarzone();

    void OnCreatedRoom() override;
    void OnJoinedRoom() override;
    void OnRoomServiceCreateRoomFailed() override;
    void OnRoomServiceJoinRoomFailed() override;

private:
    void OnWake() override;
    void OnSwitchOn() override;
    void OnFrame() override;
    void OnGui(Gui& gui) override;

    void GiveUpStrandedRoom();
    /// The live-qualifying panel, while the mode is a class's qualifying.
    static void DrawQualifyingPanel(Gui& gui);
};

}  // namespace kestrune
