#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "accounts/WidgetNames.h"
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace kestrune {

// The records of a page. Rectangles are pixels; font sizes are base sizes; texts are translated when drawn.

struct GUIImage {
    Rect position;
    std::string style;
};

struct GUIText {
    std::string content;
    Rect position;
    std::string style;
    int fontSize = 0;
    std::string color;
};

struct GUIButton {
    std::string text;
    Rect rectangle;
    std::string style;
    int fontSize = 0;
    std::function<void()> buttonClicked;
};

struct GUIToggle {
    Rect position;
    std::string style;
    bool status = false;
    std::function<void()> toggleClicked;
};

struct GUITextField {
    Rect position;
    std::string fieldName;
    int fieldLength = 0;  ///< what the page expects; the typed text is not cut to it
    std::string value;
    bool active = false;  ///< the open keyboard writes into it
};

/// The retained widget layer. A screen describes its page once, in tenths of the screen, and the layer draws that until
/// the next screen switch clears it. It also owns the error line.
class OnGUIDriver : public Component {
public:
    using Action = std::function<void()>;

    static inline Handle<OnGUIDriver> instance;
    static inline std::string CurrentSkin = GUISkinNames::accountsMenu;
    static inline int buttonFontSize = 20;
    static inline std::vector<GUIImage> imageList;
    static inline std::vector<GUIText> textList;
    static inline std::vector<GUIButton> buttonList;
    static inline std::vector<GUIToggle> toggleList;
    static inline std::vector<GUITextField> textFieldList;
    static inline std::vector<GUITextField> passwordFieldList;  ///< shown as a star for each character
    static inline std::optional<std::string> errorMessage;

    /// Draws itself over the page, whose buttons are hidden meanwhile.
    static inline Action ConfirmationDialog;

    static void SetGUISkin(std::string newSkin) { CurrentSkin = std::move(newSkin); }
    static void SetButtonFontSize(int size) { buttonFontSize = size; }

    /// Covers the screen with the backdrop.
    static void AddTiledImage();
    static void AddImage(const Rect& tenths, std::string style);
    static void AddImageWithoutConversion(int width, int height, std::string style);
    static void AddCenterImageWithoutConversion(int width, int height, std::string style = "Box");
    static void AddCenterImageByPercent(int percent, std::string style = AccountCustomStyles::partsFrameSmall);
    static void ShowEditorGrid() { AddImage({0, 0, 10, 10}, "EditorGrid"); }

    static void AddCustomText(const Rect& tenths, std::string text, std::string style, int fontSize,
                              std::string color = Colors::white);

    /// White over black, or both in the given colour.
    static void AddCustomTextWithShadow(const Rect& tenths, const std::string& text, const std::string& style,
                                        int fontSize, const std::optional<std::string>& color = {});

    /// Equal width and height make it square, in tenths of the screen's height.
    static void CreateButton(const Rect& tenths, std::string text, Action action, std::string style,
                             int fontSize = buttonFontSize);

    /// It keeps showing `status`: the action changes the setting and rebuilds the page.
    static void CreateToggle(const Rect& tenths, Action action, std::string style, bool status);

    static void CreateTextField(const Rect& tenths, std::string fieldName, int length);
    static void CreatePasswordField(const Rect& tenths, std::string fieldName, int length);

    /// The last field of that name, since a page built again over its old fields holds what was typed in that one.
    /// Null, or the empty text, when the page has no such field.
    static GUITextField* FindField(std::string_view fieldName);
    static GUITextField* FindPasswordField(std::string_view fieldName);
    static std::string ValueOf(std::string_view fieldName);
    static std::string PasswordOf(std::string_view fieldName);

    /// The line stays until it is cleared or replaced.
    static void DisplayErrorMessage(const std::string& message);
    static void DisplayMessage(const std::string& message, std::string barStyle);
    static void ClearErrorMessage() { errorMessage.reset(); }

    static void AddConfirmationDialog(Action dialog) { ConfirmationDialog = std::move(dialog); }
    static void ClearConfirmationDialog() { ConfirmationDialog = nullptr; }

    /// Removes the page, the error line and the dialog.
    static void ClearAllGUI();

    static Rect ConvertRectArgsGetRect(const Rect& tenths);

    /// Pixels. What would fill the screen in either direction gets 80 % of it.
    static Rect CreateCenterRectangle(int width, int height);

private:
    void OnWake() override;
    void OnGui(Gui& gui) override;
};

}  // namespace kestrune
