#pragma once

#include <initializer_list>
#include <string>

#include "accounts/OnGUIDriver.h"

namespace kestrune {

/// A screen that describes its page to the widget layer whenever it is opened or the window changes its size.
class WidgetScreen : public Component {
protected:
    virtual void BuildPage() = 0;

    /// Starts from an empty layer.
    void Rebuild();

    /// The backdrop and the panel, in the accounts' skin.
    static void Panel(const Rect& tenths, int buttonFontSize = 15);

    /// The X in the corner, whose top left is given, inside an invisible square that is easier to hit.
    static void ClosePair(Vec2 corner, float reach, const OnGUIDriver::Action& close);

    static OnGUIDriver::Action Opens(std::string screen);
    static void GoHome();

private:
    void OnSwitchOn() override;
    void OnLateFrame() override;

    Rect builtFor_;
};

/// The pieces from which the account and login screens are put together. Positions are tenths of the screen.
class AccountScreen : public WidgetScreen {
protected:
    struct Choice {
        std::string caption;  ///< empty leaves the place free
        OnGUIDriver::Action action;
        const char* style = AccountCustomStyles::partsButton;
        int fontSize = 0;  ///< 0 for the screen's own
    };

    static void Frame(const std::string& title, int buttonFontSize = 15);
    static void CloseButtons(const OnGUIDriver::Action& close) { ClosePair({7.55f, 2.035f}, 1, close); }

    /// Two or three buttons.
    static void BottomRow(std::initializer_list<Choice> choices);
    static void CenteredText(const Rect& place, const std::string& text, int fontSize);

    /// It ends at `right`.
    static void FormLabel(float right, float y, const std::string& label);

    /// A label, and an input field that begins at `x`.
    static void FormField(float x, float y, const std::string& label, const char* fieldName, int length);
    static void PasswordField(float x, float y, const std::string& label, const char* fieldName);
};

}  // namespace kestrune
