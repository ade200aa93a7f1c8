/*
 * Puts pages together from widgets in the layer that OnGUIDriver shares between screens.
 * WidgetScreen calls the page's BuildPage on opening and again when the window changes its size,
 * and then carries the typed text over to the new fields. AccountScreen supplies the pieces that a
 * BuildPage calls in turn; Frame goes first, as it sets the skin and the button font size for what
 * follows.
 */
#include "accounts/screens/AccountScreen.h"

#include "core/MenuDriver.h"
#include "platform/gui/Gui.h"

namespace kestrune {
namespace {

namespace Styles = AccountCustomStyles;

constexpr float LabelGap = 0.1f;
constexpr int PasswordLength = 100;

}  // namespace

void WidgetScreen::OnSwitchOn() {
    builtFor_ = At(0, 0, 1, 1);
    BuildPage();
}

void WidgetScreen::OnLateFrame() {
    if (builtFor_ == At(0, 0, 1, 1)) return;
    // These are copies, because Rebuild empties the driver's lists before the page fills them
    // again.
    const auto typed = OnGUIDriver::textFieldList, typedPasswords = OnGUIDriver::passwordFieldList;
    Rebuild();
    // Texts are matched by field name, so one whose field is not on the new page is dropped.
    for (const GUITextField& field : typed)
        if (GUITextField* rebuilt = OnGUIDriver::FindField(field.fieldName)) rebuilt->value = field.value;
    for (const GUITextField& field : typedPasswords)
        if (GUITextField* rebuilt = OnGUIDriver::FindPasswordField(field.fieldName)) rebuilt->value = field.value;
}

// Typed text is lost here unless the caller saves it, as OnLateFrame does. OnSwitchOn also records
// the new size, without which OnLateFrame would rebuild on every frame.
void WidgetScreen::Rebuild() {
    OnGUIDriver::ClearAllGUI();
    OnSwitchOn();
}

void WidgetScreen::Panel(const Rect& tenths, int buttonFontSize) {
    OnGUIDriver::SetGUISkin(GUISkinNames::accountsMenu);
    OnGUIDriver::SetButtonFontSize(buttonFontSize);
    OnGUIDriver::AddTiledImage();
    OnGUIDriver::AddImage(tenths, "AccountMenuBG");
}

void WidgetScreen::ClosePair(Vec2 corner, float reach, const OnGUIDriver::Action& close) {
    constexpr float Side = 0.6f;
    // For the corner (7.55, 2.035) and a reach of 1, the invisible button is a square of 2.6 that
    // starts at (6.55, 1.035), with the X in its middle.
    const float area = Side + 2 * reach;
    OnGUIDriver::CreateButton({corner.x - reach, corner.y - reach, area, area}, "", close, "BlankButton");
    OnGUIDriver::CreateButton({corner.x, corner.y, Side, Side}, "", close, "CloseButton");
}

OnGUIDriver::Action WidgetScreen::Opens(std::string screen) {
    return [screen = std::move(screen)] { MenuDriver::ActivateSub(screen); };
}

void WidgetScreen::GoHome() { MenuDriver::ActivateOther("Main"); }

void AccountScreen::Frame(const std::string& title, int buttonFontSize) {
    Panel({2, 1.9f, 6, 6}, buttonFontSize);
    OnGUIDriver::AddImage({2.04f, 2.7f, 5.92f, 3.2f}, "HorizontalLine");
    OnGUIDriver::AddCustomTextWithShadow({2.15f, 2.1f, 4.5f, 0.5f}, title, Styles::subTextLeft, 22);
}

void AccountScreen::BottomRow(std::initializer_list<Choice> choices) {
    constexpr float RowOfThree[] = {2.28f, 4.15f, 6.02f}, RowOfTwo[] = {3.2f, 5.1f};
    const float* x = choices.size() == 3 ? RowOfThree : RowOfTwo;
    for (const Choice& choice : choices) {
        // The place is used up before the caption is checked. A row of "Back", an empty choice and
        // "Delete Account" therefore has its buttons at 2.28 and 6.02, with 4.15 left free.
        const Rect place{*x++, 6.45f, 1.7f, 1.05f};
        if (choice.caption.empty()) continue;
        OnGUIDriver::CreateButton(place, choice.caption, choice.action, choice.style,
                                  choice.fontSize ? choice.fontSize : OnGUIDriver::buttonFontSize);
    }
}

void AccountScreen::CenteredText(const Rect& place, const std::string& text, int fontSize) {
    OnGUIDriver::AddCustomTextWithShadow(place, text, Styles::subTextCenter, fontSize);
}

void AccountScreen::FormLabel(float right, float y, const std::string& label) {
    // The box starts at the left edge of the screen and its text is right-aligned, so its width is
    // also the point where the label ends.
    OnGUIDriver::AddCustomTextWithShadow({0, y, right, 0.25f}, label, Styles::subTextRight, 18);
}

void AccountScreen::FormField(float x, float y, const std::string& label, const char* fieldName, int length) {
    // A field at 4.6 gets a label that ends at 4.5.
    FormLabel(x - LabelGap, y, label);
    OnGUIDriver::CreateTextField({x, y, 3, 0.5f}, fieldName, length);
}

void AccountScreen::PasswordField(float x, float y, const std::string& label, const char* fieldName) {
    FormLabel(x - LabelGap, y, label);
    OnGUIDriver::CreatePasswordField({x, y, 3, 0.5f}, fieldName, PasswordLength);
}

}  // namespace kestrune
