// The help's contents menu, and the frame in which its pages and the licence page scroll.
#include "core/LangResolver.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "header/Header.h"
#include "header/help/Page.h"
#include "header/help/Trees.h"
#include "platform/base/Strings.h"
#include "platform/scene/Time.h"
#include "platform/text/RichText.h"
#include "shop/Layout.h"

namespace kestrune {
namespace {

using Shop::AtLeft;
using Shop::AtLeftNarrowed;

struct Topic {
    const char* name;
    // Only the address is stored, so the table can be `constexpr` although the pages own vectors
    // that are built at run time. Null marks a topic that leads to another screen.
    const Help::Page* page;
    const char* besideMode = nullptr;  ///< the race mode beside whose panel it stands too
    void (*drawTree)(Gui&, float time) = nullptr;
};

/// The screen of each is "Help" and its index.
constexpr Topic Topics[] = {
    {"Basics", &Help::Basics, "TandT", Help::DrawSportsmanTree},
    {"Engine", &Help::Engine},
    {"Chassis", &Help::Chassis},
    {"Gearing", &Help::Gearing},
    {"Tuning", &Help::Tuning},
    {"Bracket", &Help::Bracket, "Computer", Help::DrawBracketTree},
    {"Heads Up", &Help::HeadsUp, nullptr, Help::DrawProTree},
    {"Account", nullptr},
};

// The index comes from the entry's address, so the argument must be an element of `Topics` itself;
// a copy would give a meaningless number. "Bracket" is the sixth entry and yields "Help5".
// Reordering the table renames the screens, and `StepHelpAnimations` spells out three of them.
std::string ScreenOf(const Topic& topic) { return fmt::format("Help{}", &topic - Topics); }

const Topic* ShownTopic() {
    // At the races the sub-screen picks the topic, so "TandT" shows the basics; elsewhere the
    // screen's own name does.
    const bool atTheRaces = Contains(Memory::GameScreen, "Race");
    if (!atTheRaces && !Memory::GameScreen.starts_with("Help")) return nullptr;
    for (const Topic& topic : Topics)
        if (atTheRaces ? topic.besideMode && Memory::GameSubScreen == topic.besideMode
                       : Memory::GameScreen == ScreenOf(topic))
            return &topic;
    return nullptr;
}

void DrawContents(Gui& gui, Vec2& scroll) {
    const auto coloured = [](std::string_view color, std::string_view text) { return Colored(color, Tr(text)); };
    gui.SetFontSizes({{"HeaderText", 28}, {"TableRow", 18}, {"TableRowOn", 20}});
    gui.Label(AtLeft(0.012f, 0.06f, 0.2f, 0.12f), "HeaderText", coloured("silver", "Help Contents"));
    for (const Topic& topic : Topics) {
        const Rect row = AtLeft(0.012f, 0.165f + 0.065f * static_cast<float>(&topic - Topics), 0.2f, 0.07f);
        if (Memory::GameScreen == ScreenOf(topic)) {
            gui.Label(row, "TableRowOn", coloured("silver", topic.name));
        } else if (gui.Button(row, "TableRow", coloured("grey", topic.name))) {
            // All pages share one scroll position, so without this a new page would open as far
            // down as the last one was left.
            scroll = {};
            topic.page ? MenuDriver::ActivateOther(ScreenOf(topic)) : MenuDriver::ActivateSub("AccountsMain");
        }
    }
    gui.Label(AtLeft(0.012f, 0.075f, 0.2f, 0.66f), "BorderEmpty");
}

void DrawElement(Gui& gui, const Help::Element& element) {
    const char* text = element.chosen ? element.chosen() : element.text;
    // Null skips the underline as well as the text.
    if (!text) return;
    Rect place = Shop::OnScreen(element.place);
    // Done in pixels, after the conversion, because equal shares of width and height differ in
    // length unless the screen is square.
    if (element.square) place.width = place.height;
    gui.Label(place, element.style, element.literal ? std::string(text) : Tr(text));
    if (element.underline > 0)
        gui.Label(At(0.005f, element.place.y + element.ruleDrop, element.underline, 0.04f), "HorizontalLine");
}

/// Draws the page in its frame. Whatever is drawn while the result lives scrolls with it.
Gui::Scope OpenPage(Gui& gui, const Help::Page& page, Vec2& scroll, int titleSize = 28) {
    gui.SetFontSize({"TitleText", "HowToPlay"}, titleSize);
    gui.SetFontSize({"BodyText", "BodyTextRight", "Pressure3"}, 20);
    gui.Label(AtLeftNarrowed(0.224f, 0.075f, 0.764f, 0.66f), "Border");
    gui.Label(AtLeftNarrowed(0.234f, 0.085f, 0.744f, 0.64f), "Checkered");
    Gui::Scope view =
        gui.ScrollView(AtLeftNarrowed(0.235f, 0.085f, 0.745f, 0.645f), scroll, At(0, 0, 0.6f, page.height));
    // The first page has a title of its own.
    if (&page == &Help::Basics) {
        gui.Label(At(0.02f, 0.005f, 0.09f, 0.12f), "HowToPlay", Tr(page.title));
    } else {
        gui.Label(At(-0.01f, 0.005f, 0.17f, 0.12f), "TitleText", Tr(page.title));
    }
    gui.Label(At(0.005f, 0.07f, 0.73f, 0.04f), "HorizontalLine");
    for (const Help::Element& element : page.elements) DrawElement(gui, element);
    // The caller has to keep this in a variable while it draws the tree or the gauge; if dropped,
    // the scope ends before them.
    return view;
}

/// The green band narrows as the pressure rises above its lowest value.
void DrawTirePressure(Gui& gui, float raisedBy) {
    gui.Label(At(0.03f, 1.21f, 0.188f, 0.085f), "Pressure3", fmt::format("{:.1f}", 7.5f + raisedBy));
    const Rect gauge = At(0.27f, 1.21f, 0.16f, 0.108f);
    gui.Label(gauge, "TireTemp");
    // The two styles turn by equal angles in opposite directions. Their common pivot lies at 0.35,
    // the middle of the gauge: 0.27 + 0.16 / 2.
    for (const auto& [style, degrees] : {std::pair{"TireTempLow", -raisedBy}, {"TireTempHigh", raisedBy}}) {
        const auto turned = gui.Rotated(degrees, {0.35f * ScreenSize().x, 1.1f * ScreenSize().y});
        gui.Label(gauge, style);
    }
}

// The clock may pass the length by part of a frame before it restarts from 0.
void StepCycle(float& clock, float length) { clock = clock > length ? 0 : clock + Time::Delta(); }

}  // namespace

void Header::StepHelpAnimations() {
    const std::string& screen = Memory::GameScreen;
    // One timer serves every tree, but this screen's cycle lasts 4 seconds and the others' 8.
    if (screen == "Help6") {
        StepCycle(TreeTimer, 4);
        StepCycle(TirePressureCounter, 8.5f);
    } else if (screen == "Help0" || screen == "Help5" || Memory::GameSubScreen == "TandT" ||
               Memory::GameSubScreen == "Computer") {
        StepCycle(TreeTimer, 8);
    }
}

void Header::DrawHelp(Gui& gui) {
    if (Contains(Memory::GameScreen, "Help")) DrawContents(gui, scrollPosition);
    const Topic* topic = ShownTopic();
    if (!topic || !topic->page) return;
    const auto view = OpenPage(gui, *topic->page, scrollPosition);
    if (topic->drawTree) topic->drawTree(gui, TreeTimer);
    // Of the 8.5 seconds, the first shows the lowest pressure and the last the highest, with a
    // steady climb between. At a counter of 4 the rise is 3, so the number reads 10.5; it runs
    // from 7.5 to 14.0.
    if (topic->page == &Help::HeadsUp) DrawTirePressure(gui, std::clamp(TirePressureCounter - 1, 0.0f, 6.5f));
    // Only for the basics shown beside the race panel, not on their own help screen.
    if (topic->page == &Help::Basics && Memory::GameScreen != "Help0")
        gui.Label(At(0.37f, 0.005f, 0.38f, 0.12f), "TitleText", Tr("Earn $100 / pass"));
}

bool Header::DrawLicensePage(Gui& gui) {
    constexpr std::array Covering{"TimeTicket", "TimeTicketBasicGameScreen", "Cash", "Gold"};
    // The result tells the caller whether the page was drawn; on these screens it gives way.
    if (Memory::GameSubScreen != "License" || std::ranges::count(Covering, Memory::GameScreen) > 0) return false;
    const auto view = OpenPage(gui, Help::License, scrollPosition, 20);
    return true;
}

}  // namespace kestrune
