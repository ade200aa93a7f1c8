#pragma once

#include <span>
#include <string_view>

#include "platform/gui/Gui.h"
#include "platform/scene/Component.h"

namespace kestrune {

/// How a family of shop pages starts each GUI event.
struct ShopLook {
    const char* skin;
    int depth;
    std::span<const StyleSize> fonts;
    bool (*gate)(std::string_view page);  ///< whether the page of that name may draw
    const char* backdrop;                 ///< empty leaves the car in view
    float backdropHeight;                 ///< this and the next two are shares of the screen's height
    float frameTop, frameHeight;
    bool smallFrames = false;  ///< the skin has other frames for narrow screens
    float tabletGrowth = 0;    ///< added to the backdrop's height on screens 1024 or 2048 pixels wide
};

extern const ShopLook EngineLook, ChassisLook, TuneLook, BodyLook;

/// There is a car, and nothing covers the menus.
bool CanWorkOnCar();

/// A part, tuning or paint page. It sets up the skin and draws the gold confirmation over the page; the rest is the
/// page's own, put together from Layout.h and Trade.h.
class ShopPage : public Component {
protected:
    /// Where the gold question is shown while it is up: in the places for it that the page draws
    /// (`Shop::goldQuestionPlaces`), or anywhere.
    enum class Question { BesidePurchase, Anywhere };

    explicit ShopPage(const ShopLook& look, Question question = Question::BesidePurchase)
        : look_(look), question_(question) {}

    /// Each time the page is switched on. `Memory::PartIndex` may hold anything then: see `Levels::Admit`.
    virtual void OnOpen() {}
    virtual void DrawPage(Gui& gui) = 0;

    void DrawBackdrop(Gui& gui) const;
    void DrawLeftFrame(Gui& gui) const;
    void DrawRightFrame(Gui& gui) const;

    /// All three.
    void DrawFrames(Gui& gui) const;

private:
    void OnSwitchOn() final;
    void OnGui(Gui& gui) final;

    ShopLook look_;
    Question question_;
    bool asks_ = false;  ///< the question's place was drawn on the last event
};

}  // namespace kestrune
