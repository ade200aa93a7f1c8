#include "accounts/OnGUIDriver.h"

#include <ranges>

#include "core/LangResolver.h"
#include "core/Memory.h"
#include "platform/base/Strings.h"
#include "platform/device/Screen.h"
#include "platform/gui/Gui.h"
#include "platform/input/ScreenKeyboard.h"
#include "platform/render/Texture.h"
#include "platform/scene/Resources.h"
#include "platform/text/RichText.h"

namespace kestrune {
namespace {

constexpr int Depth = 0;
constexpr int labelFontSize = 25, textFieldFontSize = 20, ErrorFontSize = 15;
constexpr char textFieldStyle[] = "AccountTextField";
constexpr float TilesAcross = 50;
constexpr float SlideLength = 4, SlideStep = 0.025f;  ///< tenths; the step is per GUI event

bool tiled = false;
std::string errorBarStyle = AccountCustomStyles::blueBox;
float scrollTimer = 0;

void DrawImages(Gui& gui) {
    if (tiled) {
        const Rect screen = At(0, 0, 1, 1);
        gui.DrawTexture(screen, Resources::Load<Texture>("Textures/CarbonFiber16x16"),
                        {0, 0, TilesAcross, TilesAcross * screen.height / screen.width});
    }
    for (const GUIImage& image : OnGUIDriver::imageList) gui.Box(image.position, image.style);
}

void DrawText(Gui& gui, const GUIText& text) {
    gui.StyleOf(text.style).textColor = ParseColor(text.color);
    gui.SetFontSize(text.style, text.fontSize);
    gui.Label(text.position, text.style, Tr(text.content));
}

void DrawTextLabels(Gui& gui) {
    for (const GUIText& text : OnGUIDriver::textList) DrawText(gui, text);
}

// An action may replace the whole page, so it runs from a copy, after the walk.

void DrawButtons(Gui& gui) {
    if (OnGUIDriver::ConfirmationDialog) return;
    OnGUIDriver::Action pressed;
    for (const GUIButton& button : OnGUIDriver::buttonList) {
        gui.SetFontSize({BuiltInStyle::Button, button.style}, button.fontSize);
        if (gui.Button(button.rectangle, button.style, Tr(button.text))) pressed = button.buttonClicked;
    }
    if (pressed) pressed();
}

void DrawToggles(Gui& gui) {
    OnGUIDriver::Action pressed;
    for (const GUIToggle& toggle : OnGUIDriver::toggleList)
        if (gui.Toggle(toggle.position, toggle.style, toggle.status) != toggle.status) pressed = toggle.toggleClicked;
    if (pressed) pressed();
}

void DeactivateAllInputFieldActivity() {
    for (auto* list : {&OnGUIDriver::textFieldList, &OnGUIDriver::passwordFieldList})
        for (GUITextField& field : *list) field.active = false;
}

/// Copies what is typed into the field. A tap on the page closes the keyboard and keeps the text.
void ProcessKeyboardWorkaroundForAndroid(Gui& gui, GUITextField& field) {
    if (!Memory::keyboard || !field.active) return;
    field.value = Memory::keyboard->text;
    if (Memory::keyboard->Active()) {
        if (!gui.Button(At(0, 0, 1, 1), BuiltInStyle::TextField)) return;
        std::exchange(Memory::keyboard, nullptr)->Hide();
    }
    DeactivateAllInputFieldActivity();
}

/// A password shows a "*" for each character, but keeps its line breaks.
std::string Masked(std::string_view text) {
    std::string shown;
    for (const char c : text)
        if (c == '\n' || c == '\r')
            shown += c;
        else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)  // not the rest of a longer character
            shown += '*';
    return shown;
}

void DrawField(Gui& gui, GUITextField& field, bool secure) {
    const std::string shown = secure ? Masked(field.value) : field.value;
    if (Memory::keyboard && Memory::keyboard->Active()) {
        gui.Label(field.position, textFieldStyle, shown);
    } else if (gui.Button(field.position, textFieldStyle, shown)) {
        Memory::keyboard = ScreenKeyboard::Open(field.value, {.secure = secure});
        DeactivateAllInputFieldActivity();
        field.active = true;
    }
    ProcessKeyboardWorkaroundForAndroid(gui, field);
}

void DrawTextFields(Gui& gui) {
    for (GUITextField& field : OnGUIDriver::textFieldList) DrawField(gui, field, false);
    for (GUITextField& field : OnGUIDriver::passwordFieldList) DrawField(gui, field, true);
}

GUITextField* LastNamed(std::vector<GUITextField>& list, std::string_view fieldName) {
    const auto found = std::ranges::find(list | std::views::reverse, fieldName, &GUITextField::fieldName);
    return found == list.rend() ? nullptr : &*found;
}

std::string ValueIn(std::vector<GUITextField>& list, std::string_view fieldName) {
    const GUITextField* field = LastNamed(list, fieldName);
    return field ? field->value : "";
}

float Scroller() {
    if (scrollTimer <= SlideLength) scrollTimer += SlideStep;
    return scrollTimer;
}

void DrawErrorMessage(Gui& gui) {
    if (!OnGUIDriver::errorMessage) return;
    gui.Box(OnGUIDriver::ConvertRectArgsGetRect({2, 0.5f, 6, 0.5f}), errorBarStyle);
    const float slide = Scroller();
    DrawText(gui, {*OnGUIDriver::errorMessage, OnGUIDriver::ConvertRectArgsGetRect({6 - slide, 0.5f, slide + 2, 0.5f}),
                   AccountCustomStyles::errorText, ErrorFontSize, Colors::beige});
}

}  // namespace

void OnGUIDriver::OnWake() {
    instance = this;
    ClearAllGUI();
    CurrentSkin = GUISkinNames::accountsMenu;
    buttonFontSize = 20;
}

void OnGUIDriver::OnGui(Gui& gui) {
    gui.Use(CurrentSkin, Depth);
    gui.SetFontSizes({{BuiltInStyle::Button, buttonFontSize},
                      {BuiltInStyle::Label, labelFontSize},
                      {AccountCustomStyles::partsButton, buttonFontSize}});
    if (!textFieldList.empty() || !passwordFieldList.empty())
        gui.SetFontSize({BuiltInStyle::TextField, textFieldStyle}, textFieldFontSize);
    if (!imageList.empty()) Memory::FullScreen = true;

    DrawImages(gui);
    DrawTextLabels(gui);
    DrawButtons(gui);
    DrawToggles(gui);
    DrawTextFields(gui);
    DrawErrorMessage(gui);
    if (const Action dialog = ConfirmationDialog) dialog();
}

void OnGUIDriver::AddTiledImage() { tiled = true; }

void OnGUIDriver::AddImage(const Rect& tenths, std::string style) {
    imageList.push_back({ConvertRectArgsGetRect(tenths), std::move(style)});
}

void OnGUIDriver::AddImageWithoutConversion(int width, int height, std::string style) {
    imageList.push_back({{0, 0, static_cast<float>(width), static_cast<float>(height)}, std::move(style)});
}

void OnGUIDriver::AddCenterImageWithoutConversion(int width, int height, std::string style) {
    imageList.push_back({CreateCenterRectangle(width, height), std::move(style)});
}

void OnGUIDriver::AddCenterImageByPercent(int percent, std::string style) {
    AddCenterImageWithoutConversion(percent * Screen::Width() / 100, percent * Screen::Height() / 100,
                                    std::move(style));
}

void OnGUIDriver::AddCustomText(const Rect& tenths, std::string text, std::string style, int fontSize,
                                std::string color) {
    textList.push_back({std::move(text), ConvertRectArgsGetRect(tenths), std::move(style), fontSize, std::move(color)});
}

void OnGUIDriver::AddCustomTextWithShadow(const Rect& tenths, const std::string& text, const std::string& style,
                                          int fontSize, const std::optional<std::string>& color) {
    AddCustomText(tenths.Moved(0.03f, 0.05f), text, style, fontSize, color.value_or(Colors::black));
    AddCustomText(tenths, text, style, fontSize, color.value_or(Colors::white));
}

void OnGUIDriver::CreateButton(const Rect& tenths, std::string text, Action action, std::string style, int fontSize) {
    Rect rectangle = ConvertRectArgsGetRect(tenths);
    if (tenths.width == tenths.height) rectangle.width = rectangle.height;
    buttonList.push_back({std::move(text), rectangle, std::move(style), fontSize, std::move(action)});
}

void OnGUIDriver::CreateToggle(const Rect& tenths, Action action, std::string style, bool status) {
    toggleList.push_back({ConvertRectArgsGetRect(tenths), std::move(style), status, std::move(action)});
}

void OnGUIDriver::CreateTextField(const Rect& tenths, std::string fieldName, int length) {
    textFieldList.push_back({ConvertRectArgsGetRect(tenths), std::move(fieldName), length});
}

void OnGUIDriver::CreatePasswordField(const Rect& tenths, std::string fieldName, int length) {
    passwordFieldList.push_back({ConvertRectArgsGetRect(tenths), std::move(fieldName), length});
}

GUITextField* OnGUIDriver::FindField(std::string_view fieldName) { return LastNamed(textFieldList, fieldName); }

GUITextField* OnGUIDriver::FindPasswordField(std::string_view fieldName) {
    return LastNamed(passwordFieldList, fieldName);
}

std::string OnGUIDriver::ValueOf(std::string_view fieldName) { return ValueIn(textFieldList, fieldName); }

std::string OnGUIDriver::PasswordOf(std::string_view fieldName) { return ValueIn(passwordFieldList, fieldName); }

void OnGUIDriver::DisplayErrorMessage(const std::string& message) {
    DisplayMessage(message, AccountCustomStyles::blueBox);
}

void OnGUIDriver::DisplayMessage(const std::string& message, std::string barStyle) {
    errorBarStyle = std::move(barStyle);
    errorMessage = message;
    scrollTimer = 0;
}

void OnGUIDriver::ClearAllGUI() {
    // The entry bar would otherwise stay up with nowhere to type into.
    const bool typing = std::ranges::any_of(textFieldList, &GUITextField::active) ||
                        std::ranges::any_of(passwordFieldList, &GUITextField::active);
    if (Memory::keyboard && typing) Memory::keyboard->Hide();
    tiled = false;
    imageList.clear();
    textList.clear();
    buttonList.clear();
    toggleList.clear();
    textFieldList.clear();
    passwordFieldList.clear();
    ClearErrorMessage();
    ClearConfirmationDialog();
    Memory::FullScreen = false;
    scrollTimer = 0;
}

Rect OnGUIDriver::ConvertRectArgsGetRect(const Rect& tenths) {
    return At(tenths.x / 10, tenths.y / 10, tenths.width / 10, tenths.height / 10);
}

Rect OnGUIDriver::CreateCenterRectangle(int width, int height) {
    if (width >= Screen::Width() || height >= Screen::Height()) {
        width = Screen::Width() * 4 / 5;
        height = Screen::Height() * 4 / 5;
    }
    const Vec2 corner((Screen::Width() - width) / 2, (Screen::Height() - height) / 2);
    return {corner.x, corner.y, static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace kestrune
