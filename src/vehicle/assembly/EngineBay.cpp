/*
 * Chooses the names of the engine, hood and scoop models from the build alone, without touching a
 * car. Bodies outside the three known kinds get an exposed engine and nothing more. For the others
 * the hood decides what opening there is, and the opening and the build decide which engine shows.
 * An empty engine name means that nothing shows, and the hood then takes its closed form.
 */
#include "vehicle/assembly/EngineBay.h"

#include <fmt/format.h>

#include "carbuild/BuildQueries.h"

namespace kestrune {
namespace {

constexpr int FlatIntake = 3, InjectedIntake = 6;

/// The number in the name of an engine without forced induction, by its intake.
constexpr std::array<std::string_view, 10> EngineNumbers{"01", "01", "03", "04", "05", "06", "02", "01", "01", "01"};

/// What a hood lets the engine show.
enum class Opening { None, Flat, Cowl };

/// The hoods 0 to 2 of two racers, which have no livery or premium forms.
struct RacerHoods {
    int body;
    std::array<Opening, 3> openings;
    bool hasScoop;
};
constexpr std::array<RacerHoods, 2> Racers{{
    {82, {Opening::Flat, Opening::Flat, Opening::Cowl}, false},
    {84, {Opening::Cowl, Opening::Flat, Opening::Cowl}, true},
}};

std::string BlowerEngine(Adder adder) { return adder == Adder::RootsBlower ? "Engine07Roots" : "Engine07Screw"; }
// The intake must be 0 to 9, as it indexes the table directly: intake 6 gives "Engine02".
std::string PlainEngine(int intake) { return fmt::format("Engine{}", EngineNumbers[intake]); }
std::string_view PlumbingOf(Adder adder) {
    // Whatever is neither centrifugal nor a single turbo comes out as "Twins", so callers check
    // `IsPiped` first.
    return IsCentrifugal(adder) ? "Cent" : adder == Adder::SingleTurbo ? "Single" : "Twins";
}
bool IsPiped(Adder adder) { return IsTurbo(adder) || IsCentrifugal(adder); }
bool HasClearCover(const BayBuild& build) { return IsNitrous(build.adder) && build.intake == FlatIntake; }

PartModel ExposedEngine(const BayBuild& build) {
    if (IsTopBlower(build.adder)) return {BlowerEngine(build.adder)};
    return {IsPiped(build.adder) ? fmt::format("Engine{}", PlumbingOf(build.adder)) : PlainEngine(build.intake)};
}

/// Only an engine that is tall enough to stand through the hood has a model.
PartModel EngineThrough(Opening opening, const BayBuild& build) {
    const bool cowl = opening == Opening::Cowl;
    if (opening == Opening::None) return {};
    // The order of the tests settles the result. Top blowers and the clear cover show through
    // either opening; beyond those a cowl shows nothing. Through a flat opening, intake 4 without
    // a power adder gives "Engine05Garage", but with any other adder only intake 6 has a model.
    if (IsTopBlower(build.adder)) return {BlowerEngine(build.adder) + (cowl ? "CowlGarage" : "Garage")};
    if (HasClearCover(build)) return {cowl ? "LexanCowl" : "LexanFlat", Facing::Straight};
    if (cowl || build.intake < FlatIntake || build.intake > InjectedIntake) return {};
    if (build.adder == Adder::None) return {PlainEngine(build.intake) + "Garage"};
    return {build.intake == InjectedIntake ? "Engine08Garage" : ""};
}

/// Hood 3 of body 69 is cut away whatever lies below it.
PartModel EngineThroughCutaway(const BayBuild& build) {
    if (IsTopBlower(build.adder) || HasClearCover(build)) return EngineThrough(Opening::Flat, build);
    // Unlike the flat opening, this lets carburettors show on nitrous too: intake 4 gives
    // "Engine05Garage" here and nothing there. Some engine is named in every case, so this hood
    // counts as open.
    const bool carburetted = !IsPiped(build.adder) && build.intake >= FlatIntake && build.intake < InjectedIntake;
    return {carburetted ? PlainEngine(build.intake) + "Garage" : "Engine08Garage"};
}

/// Hood 0 of bodies 77 and 85 shows the whole bay.
BayModels WholeBay(const BayBuild& build) {
    // Here `open` is set by hand and not taken from the engine's name: with a blower, a turbo or a
    // centrifugal supercharger the engine is shown, but the hood keeps its plain name.
    const auto bay = [](std::string engine, bool open = false) {
        return BayModels{.engine = {std::move(engine), Facing::Straight}, .open = open};
    };
    if (IsTopBlower(build.adder)) return bay(BlowerEngine(build.adder) + "GarageFull");
    if (IsPiped(build.adder)) return bay(fmt::format("EngineFull{}", PlumbingOf(build.adder)));
    if (HasClearCover(build)) return bay("LexanFlatFull", true);
    if (build.intake < 1 || build.intake > InjectedIntake) return {};
    const bool injected = build.intake == InjectedIntake;
    // With intake 6, nitrous gives "Engine08GarageFull" and no adder gives "Engine02GarageFull";
    // both open the hood.
    return bay((injected && IsNitrous(build.adder) ? "Engine08" : PlainEngine(build.intake)) + "GarageFull", injected);
}

BayModels OpenOver(PartModel engine) {
    // Has to be read before the next line moves the engine away.
    const bool open = !engine.name.empty();
    return {.engine = std::move(engine), .open = open};
}

Opening OpeningOf(const BayBuild& build) {
    // Standard hoods 0 and 1 are flat, 2 is a cowl and the rest are closed. For a premium hood its
    // forms decide, and the flat one wins if it has both.
    if (build.hood < FirstPremiumID::Hood)
        return build.hood < 2 ? Opening::Flat : build.hood == 2 ? Opening::Cowl : Opening::None;
    return build.premiumForms.hasOpenFlatHood ? Opening::Flat
           : build.premiumForms.hasOpenHood   ? Opening::Cowl
                                              : Opening::None;
}

BayModels ClosedBay(const BayBuild& build) {
    // The special pairs of hood and body are settled before the general rule, which would
    // otherwise treat hood 0 as an ordinary flat opening.
    if (build.hood == 0 && (build.body == 77 || build.body == 85)) return WholeBay(build);
    if (build.hood == 0 && build.body == 90 && !IsTopBlower(build.adder)) return {};
    if (build.hood == 3 && build.body == 69) return OpenOver(EngineThroughCutaway(build));
    return OpenOver(EngineThrough(OpeningOf(build), build));
}

/// On nitrous the racers show only the clear cover, and not even that through the first one's stock hood.
BayModels RacerBay(const RacerHoods& racer, const BayBuild& build) {
    // Also keeps the index below within the three openings.
    if (build.hood < 0 || build.hood >= std::ssize(racer.openings)) return {};
    const Opening opening = racer.openings[build.hood];
    // With nitrous and intake 3 under hood 0, body 82 has a flat opening and shows nothing, while
    // body 84 has a cowl and shows "LexanCowl".
    const bool coverShows = HasClearCover(build) && (build.hood != 0 || opening == Opening::Cowl);
    return IsNitrous(build.adder) && !coverShows ? BayModels() : OpenOver(EngineThrough(opening, build));
}

PartModel BoostScoop(const BayBuild& build) {
    const bool blown = IsCentrifugal(build.adder);
    const std::string name = !blown ? "NoBoost" : build.adder == Adder::BeltSupercharger ? "SmallBoost" : "BigBoost";
    if (build.body == 80) {
        // Body 80 has scoops for hoods up to 5 only, and hoods 2, 4 and 5 take the second shape,
        // such as "NoBoost_2".
        if (build.hood > 5) return {};
        return {build.hood == 2 || build.hood > 3 ? name + "_2" : name, Facing::Straight};
    }
    return blown ? PartModel{name} : PartModel{build.body == 1 ? "" : name, Facing::Straight};
}

std::string_view HoodForm(const BayBuild& build, bool open) {
    const bool premium = build.hood >= FirstPremiumID::Hood;
    // Standard hoods above 2 have no open model, so hood 3 of body 69 keeps its plain name even
    // when an engine shows through it.
    if (!open || (build.hood > 2 && !premium)) return "";
    return premium && build.premiumForms.hasOpenFlatHood ? "OpenFlat" : "Open";
}

}  // namespace

BayModels ChooseBayModels(const BayBuild& build) {
    const int body = build.body;
    if (!BuildQueries::IsSteelBody(body) && !BuildQueries::IsProMod(body) && !BuildQueries::IsRoadster(body)) {
        return {.engine = ExposedEngine(build)};
    }
    const auto racer = std::ranges::find(Racers, body, &RacerHoods::body);
    BayModels models = racer == Racers.end() ? ClosedBay(build) : RacerBay(*racer, build);
    const std::string_view form = HoodForm(build, models.open);
    models.flat = form == "OpenFlat";
    // The parts of the name have a fixed order: hood 2, open and in livery, is "Hood2OpenReal".
    models.hood = fmt::format("Hood{}{}{}", build.hood, form, build.livery ? "Real" : "");
    if (racer == Racers.end() || racer->hasScoop) models.scoop = BoostScoop(build);
    return models;
}

}  // namespace kestrune
