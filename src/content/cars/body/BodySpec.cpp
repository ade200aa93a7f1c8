/*
 * Turns a body's JSON document into a BodySpec, and keeps each one loaded for the rest of the run.
 * LoadBody reads the file and hands it to ParseBody, which resolves shared entries and calls a
 * small reader for each part of the body. The steps in ParseBody build on one another: the curves
 * need the shell's ends and the cabin, and the axles need the finished width curve. Dressings, the
 * lists of features, are fetched from the library by name and copied into the spec.
 */
#include "content/cars/body/BodySpec.h"

#include <fmt/format.h>

#include "content/cars/body/Entry.h"
#include "platform/base/Files.h"

namespace kestrune::Cars {
namespace {

constexpr std::array TyreInset = {0.03f, 0.012f};  ///< m from the fender's skin to the front and rear tyre's wall

// The keys are the words used in the body and library files, so renaming one breaks the documents
// that use it. "trim" must stay, as it is also the fallback for features and window trim. The
// lamps carry both a finish, which sorts them into a mesh of their own, and a glowing surface.
const std::map<std::string, Coat>& Coats() {
    static const std::map<std::string, Coat> coats = {
        {"paint", Finish::Paint},
        {"trim", Finish::Trim},
        {"dark", Surfaces::Satin},
        {"void", Surfaces::Void},
        {"mesh", Surfaces::Gunmetal},
        {"alloy", Surfaces::Aluminum},
        {"amber", Surfaces::Glowing({1, 0.3f, 0.01f}, 0.5f)},
        {"head", {Finish::HeadLamp, Surfaces::Glowing({1, 0.96f, 0.88f}, 2.2f)}},
        {"brake", {Finish::BrakeLamp, Surfaces::Glowing({0.3f, 0.003f, 0.004f}, 8)}},
        {"reverse", {Finish::ReverseLamp, Surfaces::Glowing(Vec3(0.7f), 3)}},
    };
    return coats;
}

void AddFeatures(const Entry& entry, std::vector<Feature>& features) {
    using enum Feature::Kind;
    using enum Feature::Side;
    static const std::map<std::string, Feature::Kind> Kinds = {
        {"opening", Opening}, {"inlay", Inlay},     {"seam", Seam},     {"lamp", Lamp},
        {"bucket", Bucket},   {"cluster", Cluster}, {"bumper", Bumper}, {"splitter", Splitter},
        {"spoiler", Spoiler}, {"pipe", Pipe},       {"bullet", Bullet}};
    static const std::map<std::string, Feature::Side> Sides = {
        {"front", Front}, {"rear", Rear}, {"flank", Flank}, {"hood", Hood}};

    Feature feature{.kind = entry["kind"].OneOf(Kinds),
                    .side = entry["on"].OneOf(Sides),
                    .at = entry["at"].Pair(),
                    .size = entry["size"].Pair(Vec2(1)),
                    .round = entry["round"].Number(0.03f),
                    .slant = entry["slant"].Number(0),
                    .lean = entry["lean"].Number(0),
                    .depth = entry["depth"].Number(0),
                    .bars = entry["bars"].Pair(Vec2()),
                    .bar = entry["bar"].Number(0.005f),
                    .coat = entry["coat"].OneOf(Coats(), "trim")};
    if (entry["frame"]) feature.frame = entry["frame"].OneOf(Coats());
    // The step is added after each copy is stored, so the first stays where "at" puts it. With a
    // count of 3, "at" 0.2, 0.5 and a step of 0.1, 0, the copies lie at 0.2, 0.3 and 0.4 across.
    for (int copy = 0; copy < entry["count"].Count(32, 1); ++copy) {
        features.push_back(feature);
        feature.at += entry["step"].Pair(Vec2());
    }
}

// Splits the name at its first slash, so "a/b/c" means the entry "b/c" on the shelf "a". One
// library item may add several features, through its count.
std::vector<Feature> ReadDressing(const Entry& name) {
    const std::string text = name.Text();
    const size_t slash = text.find('/');
    if (slash == std::string::npos) name.Fail("must be written shelf/name");
    std::vector<Feature> features;
    for (const Entry& item : Entry::FromLibrary(text.substr(0, slash), text.substr(slash + 1), name).Items()) {
        AddFeatures(item, features);
    }
    return features;
}

std::vector<Feature> ReadDressings(const Entry& names) {
    std::vector<Feature> features;
    for (const Entry& name : names.Items()) std::ranges::copy(ReadDressing(name), std::back_inserter(features));
    return features;
}

AccessorySpec ReadAccessory(const Entry& entry) {
    using enum AccessorySpec::Design;
    static const std::map<std::string, AccessorySpec::Design> Designs = {
        {"vinylTop", VinylTop}, {"tonneau", Tonneau}, {"rollBar", RollBar}, {"bedRails", BedRails},
        {"roofRack", RoofRack}, {"visor", Visor},     {"louvres", Louvres}, {"pushBar", PushBar}};
    const Entry design = entry["design"];
    // A slash marks a dressing from the library; a name without one must be a key of Designs. Only
    // a dressing brings features, and the other designs leave that list empty.
    const bool isDressing = design.Text().find('/') != std::string::npos;
    return {entry["menu"].Count(5), isDressing ? Dressing : design.OneOf(Designs), entry["default"].Flag(),
            isDressing ? ReadDressing(design) : std::vector<Feature>()};
}

// The values are matched to the fields of Section by position, so a change of order there must be
// made here too. ReadEnd depends on End in the same way.
Section ReadSection(const Entry& entry) {
    return {entry["tumble"].Number(), entry["crease"].Number(), entry["shoulder"].Number(),
            entry["tuck"].Number(),   entry["flare"].Number(),  entry["bulge"].Number(0)};
}

End ReadEnd(const Entry& entry) {
    return {entry["round"].Number(), entry["sweep"].Number(), entry["point"].Number(0), entry["rake"].Number(0),
            entry["peak"].Number(0)};
}

Cabin ReadCabin(const Entry& entry) {
    using enum Cabin::Roof;
    const std::vector<float> at = entry["at"].Numbers(4);
    // Equal neighbours pass, so two of the four stations may coincide, but none may lie ahead of
    // the one before it.
    if (!std::ranges::is_sorted(at)) entry["at"].Fail("must run from nose to tail");
    return {.roof = entry["roof"].OneOf<Cabin::Roof>({{"closed", Closed}, {"windscreen", Windscreen}, {"none", None}},
                                                     "closed"),
            .cowl = at[0],
            .roofStart = at[1],
            .roofEnd = at[2],
            .end = at[3],
            .height = entry["height"].Number(),
            .width = entry["width"].Number(),
            .bow = entry["bow"].Number(),
            .dome = entry["dome"].Number(0.07f),
            .hump = entry["hump"].Number(0.022f),
            .taper = entry["taper"].Number(0),
            .glassEnd = entry["glassEnd"].Pair(Vec2()),
            .backlightInset = entry["backlightInset"].Number(0.1f),
            .pillars = entry["pillars"].Numbers(),
            .pillarWidth = entry["pillarWidth"].Number(0),
            .splitScreen = entry["splitScreen"].Flag(),
            .doors = entry["doors"].Count(2, 1)};
}

/// `end` is 0 for the front axle and 1 for the rear.
Axle ReadAxle(const Entry& body, int end, float z, float shellWidth) {
    Axle axle{.z = z, .track = body["track"].Pair(Vec2())[end], .hump = body["humps"].Pair(Vec2())[end]};
    // The four numbers are the pod's reach ahead of and behind the axle, its height and its width,
    // in that order.
    if (const Entry pod = body[end == 0 ? "frontFender" : "rearFender"]) {
        const std::vector<float> numbers = pod.Numbers(4);
        axle.pod = Pod{numbers[0], numbers[1], numbers[2], numbers[3]};
    }
    // Must be settled before the next line fills in a missing track, or each wheel without a pod
    // would count as exposed. A track in the file therefore means an open wheel, unless a pod
    // covers it.
    axle.exposed = !axle.pod && axle.track > 0;
    // With a shell 0.9 m wide from the centre line, the front tyre's wall comes to 0.87 and the
    // rear one's to 0.888.
    if (axle.track <= 0) axle.track = shellWidth - TyreInset[end];
    return axle;
}

// Needs body.start, body.length and body.cabin.cowl to be set already, since they place the ends
// of the curves and the crown's middle station.
void ReadCurves(const Entry& entry, float frontAxle, float rearAxle, BodySpec& body) {
    // The waist lies 58% of the way between the axles: with these at 0.8 and 3.6, it is at 2.424.
    const float waist = std::lerp(frontAxle, rearAxle, 0.58f), nose = body.start, tail = body.length;
    body.belt = entry["belt"].CurveOver({nose, frontAxle, waist, rearAxle, tail});
    body.width = entry["width"].CurveOver({nose, frontAxle, waist, rearAxle, tail});
    body.crown = entry["crown"].CurveOver({nose, body.cabin.cowl, tail});
    body.sill = entry["sill"].CurveOver({nose, frontAxle, rearAxle - 0.45f, tail});
    // The fin grows from nothing 0.7 m ahead of the rear axle to 30% of its height above it and
    // the whole at the tail. For fins of 0.2, that is 0, 0.06 and 0.2.
    body.fin = {{{rearAxle - 0.7f, 0}, {rearAxle, entry["fins"].Number(0) * 0.3f}, {tail, entry["fins"].Number(0)}}};
}

}  // namespace

BodySpec ParseBody(const Json& document, const std::string& fileName) {
    const Entry entry = Entry(document, fileName).Resolved("families");
    // The spans are nose to front axle, axle to axle, and rear axle to tail. Spans of 0.8, 2.8 and
    // 1 put the axles at 0.8 and 3.6 and, unless "shell" says otherwise, the shell's ends at 0 and
    // 4.6.
    const std::vector<float> spans = entry["spans"].Numbers(3);
    const float frontAxle = spans[0], rearAxle = frontAxle + spans[1];
    const Vec2 shell = entry["shell"].Pair(Vec2(0, rearAxle + spans[2]));

    // The id is not in the document and stays 0 here; LoadBody sets it. MeshesOf keys its meshes
    // by that id, so a parsed body needs its own before it is given meshes.
    BodySpec body{.about = entry["about"].Text(""),
                  .start = shell.x,
                  .length = shell.y,
                  .section = ReadSection(entry["section"].Resolved("sections")),
                  .nose = ReadEnd(entry["nose"].Resolved("ends")),
                  .tail = ReadEnd(entry["tail"].Resolved("ends")),
                  .cabin = ReadCabin(entry["cabin"].Resolved("cabins")),
                  .archSquareness = entry["archSquareness"].Number(0),
                  .windowTrim = entry["windowTrim"].OneOf(Coats(), "trim"),
                  .premiumHoods = entry["premiumHoods"].Count(4),
                  .premiumWings = entry["premiumWings"].Count(3),
                  .stripes = entry["stripes"].Flag(),
                  .vinylTop = entry["vinylTop"].Flag(),
                  .stickers = entry["stickers"].Text("")};
    ReadCurves(entry, frontAxle, rearAxle, body);
    body.front = ReadAxle(entry, 0, frontAxle, body.width(frontAxle));
    body.rear = ReadAxle(entry, 1, rearAxle, body.width(rearAxle));
    if (entry["bed"].Flag()) body.bedStart = body.cabin.end + 0.05f;
    if (const Entry open = entry["open"]) {
        body.open = {open["engine"].Pair(), open["wingHeight"].Number(0), open["frontWingSpan"].Number(0),
                     open["tank"].Flag()};
    }
    body.features = ReadDressings(entry["dressing"]);
    const Entry models = entry["models"];
    for (const auto& [name, added] : models.Value().items()) body.models[name] = ReadDressings(models[name]);
    // ShowCar::Build starts from "BaseLow" if the body lists it and from "standard_bars" if not,
    // so a file without "models" gets the former, with no features added.
    if (!models) body.models["BaseLow"] = {};
    for (const Entry& item : entry["accessories"].Items()) body.accessories.push_back(ReadAccessory(item));
    return body;
}

// The reference stays valid as others are added, because a std::map does not move its elements.
// Batch in Workshop.cpp holds on to such a reference, so entries must not be erased. A body is
// stored only after it has parsed, so a failed load is tried again at the next call.
const BodySpec& LoadBody(int id) {
    static std::map<int, BodySpec> bodies;
    if (const auto known = bodies.find(id); known != bodies.end()) return known->second;
    const std::string file = fmt::format("cars/bodies/{:02}.json", id);
    const std::optional<Json> document = ParseJson(ReadAsset(file));
    if (!document) throw std::runtime_error(file + " is not JSON");
    BodySpec body = ParseBody(*document, file);
    body.id = id;
    return bodies.emplace(id, std::move(body)).first->second;
}

}  // namespace kestrune::Cars
