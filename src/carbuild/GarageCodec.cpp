/*
 * Turns a garage into JSON text and back. One list of keys per record drives both directions: a
 * visitor from WriterOf stores each field through Written, and one from ReaderOf fills it through
 * Take. The text of each car is cached by slot in a static that WriteGarage and EncodeAhead share
 * without a lock, so both belong on one thread. Damaged input leaves as an exception, mostly
 * through Checked. Reading keeps the slots as the text has them; RepairSlots is a separate step
 * that packs the cars and restores the full capacity.
 */
#include "carbuild/GarageCodec.h"

#include <algorithm>
#include <stdexcept>

#include "carbuild/GarageSaves.h"
#include "core/Utils.h"
#include "platform/base/Encoding.h"
#include "platform/base/Format.h"
#include "platform/base/Json.h"

namespace kestrune {
namespace {

using Textures = ExtendedVehicleID::Textures;

// Entry i names the class of Slots()[i] in BackupCarID, so both orders have to change together, or
// a saved choice is read into another class.
constexpr std::array ClassKeys{"UltraStreet", "NitrousX", "X275", "Odr", "NoTime", "Opm", "Ipm", "Rvw"};

/// Calls `visit(key, field)` for each key of a car's entry, in the order of the text.
template <class Car, class Visit>
void ForEachCarKey(Car& car, Visit visit) {
    // Car is const when writing and mutable when reading, so a key added here is both saved and
    // loaded. The names are the stored format: after a rename, the value in an existing save
    // counts as missing.
    visit("VehicleID", car.VehicleID);
    visit("PaintID", car.PaintID);
    visit("VehicleDescription", car.VehicleDescription);
    visit("PremiumWheels", car.PremiumWheels);
    visit("SpecialtyWheels", car.SpecialtyWheels);
    visit("PowerAdder", car.PowerAdder);
    visit("Crate", car.Crate);
    visit("Horsepower", car.Horsepower);
    visit("VehiclePartsInventory", car.VehiclePartsInventory);
    visit("Class", car.Class);
    visit("RearSticker", car.RearSticker);
    visit("RearStickerSimple", car.RearStickerSimple);
    visit("SideWindowSticker", car.SideWindowSticker);
    visit("SideWindowStickerSimple", car.SideWindowStickerSimple);
    visit("RearStickerSize", car.RearStickerSize);
    visit("SideWindowStickerSize", car.SideWindowStickerSize);
    visit("OldIndex", car.OldIndex);
    visit("DialIn", car.DialIn);
    visit("DelayBox", car.DelayBox);
    visit("Plate", car.Plate);
    visit("InstantCenter", car.InstantCenter);
    visit("bodyID", car.VehicleExtendedID.bodyID);
    visit("hoodID", car.VehicleExtendedID.hoodID);
    visit("wingID", car.VehicleExtendedID.wingID);
    visit("hoods", car.hoods);
    visit("textures", car.textures);
    visit("wings", car.wings);
    visit("accessories", car.accessories);
    visit("exhausts", car.exhausts);
    visit("textureIDs", car.VehicleExtendedID.texturesID);
    visit("accessoryIDs", car.VehicleExtendedID.accessoriesID);
}

/// The same for the garage's keys between "Vehicles" and "GarageVersion".
template <class Garage, class Visit>
void ForEachGarageKey(Garage& garage, Visit visit) {
    // The cars and the version are left out because WriteGarage adds them itself, the cars from
    // cached text and the version from GarageSaves rather than from the garage.
    visit("Count", garage.Count);
    visit("VehicleLimit", garage.VehicleLimit);
    visit("BackupCar", garage.BackupCar);
    visit("backupCarID", garage.backupCarID);
    visit("SelectedVehicle", garage.SelectedVehicle);
    visit("loginname", garage.loginname);
    visit("GameVersion", garage.GameVersion);
}

template <class T>
T Checked(std::optional<T> value, const char* fault) {
    if (!value) throw std::runtime_error(fault);
    return std::move(*value);
}

template <class T>
T Expect(const Json& value) {
    return Checked(As<T>(value), "a value has the wrong type");
}

std::string DecodeBytes(std::string_view text) { return Checked(FromBase64(text), "a value is not Base64"); }

template <class T, size_t Size>
std::array<T, Size> Fitted(const std::vector<T>& values) {
    // A short list leaves zeros at the end and a long one is cut, so a record of another length
    // still loads.
    std::array<T, Size> fitted{};
    std::copy_n(values.begin(), std::min(Size, values.size()), fitted.begin());
    return fitted;
}

// Each type of field, written and read. A null leaves a field as it is, except that it makes a number 0.

template <class Plain>
Json Written(const Plain& value) {
    // Types without an overload of their own come here and rely on Json's own conversion.
    return value;
}
Json Written(const std::optional<std::string>& text) { return text ? Json(*text) : Json(); }
Json Written(const PremiumBits& bits) { return GarageCodec::Encode(bits); }
Json Written(const std::optional<Textures>& ids) {
    return ids ? Json(GarageCodec::Encode(GarageCodec::EncodeShortSizedInts(*ids))) : Json();
}

Json Written(const std::vector<int>& accessories) {
    const auto bytes = ExtendedVehicleID::SerializeAccessories(accessories);
    // An empty list is stored as null, which ReaderOf skips, so the field keeps its default on
    // reading.
    return bytes.empty() ? Json() : Json(ToBase64(std::string(bytes.begin(), bytes.end())));
}

Json Written(BackupCarID choices) {
    Json json;
    for (size_t i = 0; i < ClassKeys.size(); ++i) json[ClassKeys[i]] = *choices.Slots()[i];
    return json;
}

void Take(const Json& value, std::string& text) { text = Expect<std::string>(value); }
void Take(const Json& value, std::optional<std::string>& text) { text = Expect<std::string>(value); }
void Take(const Json& value, PremiumBits& bits) {
    bits = Fitted<std::int32_t, 3>(GarageCodec::Decode(Expect<std::string>(value)));
}

void Take(const Json& value, std::optional<Textures>& ids) {
    // Six ids travel as three integers.
    ids = Fitted<int, 6>(GarageCodec::DecodeShortSizedInts(GarageCodec::Decode(Expect<std::string>(value))));
}

void Take(const Json& value, std::vector<int>& accessories) {
    const std::string bytes = DecodeBytes(Expect<std::string>(value));
    accessories = ExtendedVehicleID::DeserializeAccessories(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

void Take(const Json& value, BackupCarID& choices) {
    // A class without a readable number gets -1, not the 0 that a missing plain number gets.
    for (size_t i = 0; i < ClassKeys.size(); ++i) *choices.Slots()[i] = Read<int>(value, ClassKeys[i]).value_or(-1);
}

auto ReaderOf(const Json& object) {
    // Checked before any key is looked up, so that an array or a null is refused instead of
    // passing as a record full of defaults. The visitor keeps a reference to the object, which has
    // to outlive it.
    if (!object.is_object()) throw std::runtime_error("a record is not an object");
    return [&object]<class T>(const char* key, T& field) {
        const Json& value = Member(object, key);
        // Numbers are overwritten even when the value is null, so a default other than 0 does not
        // survive here; other types keep theirs.
        if constexpr (std::is_arithmetic_v<T>)
            field = value.is_null() ? 0 : Expect<T>(value);
        else if (!value.is_null())
            Take(value, field);
    };
}

auto WriterOf(Json& object) {
    return [&object](const char* key, const auto& field) { object[key] = Written(field); };
}

/// The autosave writes all cars although at most one has changed, so each slot's text is kept.
const std::string& TextOfCar(size_t slot, const VData& car) {
    struct Entry {
        VData car;
        std::string text;
    };
    static std::vector<Entry> written;
    // Growing may move the entries, so a returned reference holds only until the next call.
    // WriteGarage copies the text at once.
    if (slot >= written.size()) written.resize(slot + 1);
    Entry& entry = written[slot];
    // Comparing with the kept copy also catches a different car that has moved into the slot. If
    // encoding throws, the entry is not touched, and its car and text still match.
    if (entry.text.empty() || entry.car != car) entry = {car, ToAsciiText(GarageCodec::EncodeVehicleData(car))};
    return entry.text;
}

}  // namespace

std::string GarageCodec::WriteGarage(const VGarage& garage, EmptySlots emptySlots) {
    std::string text = R"({"Vehicles":[)";
    for (size_t slot = 0; slot < garage.Vehicles.size(); ++slot) {
        const auto& car = garage.Vehicles[slot];
        // Omitting renumbers the slots: car, empty, car is written as two neighbouring cars, where
        // Keep writes a null between them.
        if (!car && emptySlots == EmptySlots::Omit) continue;
        // The text ends in "[" only until the first element is added. The slot number could not
        // tell this, since leading empty slots may be omitted.
        if (!text.ends_with('[')) text += ',';
        text += car ? std::string_view(TextOfCar(slot, *car)) : "null";
    }
    Json rest;
    ForEachGarageKey(garage, WriterOf(rest));
    rest["GarageVersion"] = GarageSaves::saveVersion;
    // Dropping the opening brace of the second object joins its keys to the object begun above,
    // and its closing brace ends the whole. The version key ensures that something follows the
    // comma.
    return std::move(text) + "]," + ToAsciiText(rest).substr(1);
}

void GarageCodec::EncodeAhead(const VGarage& garage) {
    // Kept between calls, so each call takes the next slot and wraps round: 200 slots take 200
    // calls, empty ones included.
    static size_t next = 0;
    if (garage.Vehicles.empty()) return;
    const size_t slot = next++ % garage.Vehicles.size();
    try {
        // The result is unused; the call is made to fill the cache.
        if (const auto& car = garage.Vehicles[slot]) TextOfCar(slot, *car);
    } catch (const std::out_of_range&) {
    }
}

std::shared_ptr<VGarage> GarageCodec::ReadGarage(std::string_view text) {
    return DecodeGarageData(Checked(ParseJson(text), "the garage is not JSON"));
}

bool GarageCodec::GarageIsValid(const VGarage& garage) {
    // A failure to write or read passes on as an exception, so false means only that the empty
    // slots are split up.
    const auto cars = ReadGarage(WriteGarage(garage))->Vehicles;
    int emptyRuns = 0;
    // Counts the empty slots that start a run. Car, empty, empty, car, empty has two runs and
    // fails; car, empty, empty has one and passes.
    for (size_t slot = 0; slot < cars.size(); ++slot) emptyRuns += !cars[slot] && (slot == 0 || cars[slot - 1]);
    return emptyRuns <= 1;
}

Json GarageCodec::EncodeGarageData(const VGarage& garage) { return ParseJson(WriteGarage(garage)).value(); }

std::shared_ptr<VGarage> GarageCodec::DecodeGarageData(const Json& encoded) {
    auto garage = std::make_shared<VGarage>();
    ForEachGarageKey(*garage, ReaderOf(encoded));
    // Without the key the garage keeps the slots it was constructed with. A null under the key is
    // no array and throws.
    if (!encoded.contains("Vehicles")) return garage;

    const Json& cars = Member(encoded, "Vehicles");
    if (!cars.is_array()) throw std::runtime_error("the cars are not an array");
    // Slots from the constructor would otherwise stand before the cars that are read, and shift
    // their numbers.
    garage->Vehicles.clear();
    for (const Json& car : cars)
        garage->Vehicles.push_back(car.is_null() ? nullptr : std::make_shared<VData>(DecodeVehicleData(car)));
    return garage;
}

Json GarageCodec::EncodeVehicleData(const VData& car) {
    Json encoded;
    ForEachCarKey(car, WriterOf(encoded));
    return encoded;
}

VData GarageCodec::DecodeVehicleData(const Json& encoded) {
    VData car;
    ForEachCarKey(car, ReaderOf(encoded));
    return car;
}

std::string GarageCodec::Encode(std::span<const std::int32_t> values) {
    return ToBase64(Utils::ConvertIntArrayToByteArray(values));
}

std::vector<std::int32_t> GarageCodec::Decode(std::string_view text) {
    return Utils::ConvertByteArrayToIntArray(DecodeBytes(text));
}

std::vector<std::int32_t> GarageCodec::EncodeShortSizedInts(std::span<const int> ids) {
    // Rounded up, so five ids take three integers, and the unused upper half stays 0.
    std::vector<std::int32_t> pairs((ids.size() + 1) / 2);
    // Even positions fill the lower 16 bits and odd ones the upper: 5 and 7 give 5 + 7 * 65536 =
    // 458757. The mask keeps an id from spilling into its neighbour's half.
    for (size_t i = 0; i < ids.size(); ++i) pairs[i / 2] |= (ids[i] & 0xFFFF) << 16 * (i % 2);
    return pairs;
}

std::vector<int> GarageCodec::DecodeShortSizedInts(std::span<const std::int32_t> pairs) {
    std::vector<int> ids;
    // Lower half first, so 458757 gives 5 and 7 again. The result always has an even length: five
    // encoded ids come back as six, the last being 0.
    for (const std::int32_t pair : pairs) ids.insert(ids.end(), {pair & 0xFFFF, pair >> 16});
    return ids;
}

int RepairSlots(VGarage& garage) {
    auto& cars = garage.Vehicles;
    const int claimed = Checked(ParseInt(garage.Count), "the count of cars is not a number");
    // A negative count is taken as 0, and one beyond the slots as their number.
    const int used = std::clamp(claimed, 0, static_cast<int>(cars.size()));
    // Only empty slots within the count are gaps. With car, empty, car, car and a count of 3 there
    // is one gap, and all three cars are kept; with three cars in a row and a count of 2 there is
    // none, and the third is dropped.
    const int gaps = static_cast<int>(std::count(cars.begin(), cars.begin() + used, nullptr));
    // With gaps, the count was probably short by as many, so the cars behind it are kept too.
    if (gaps > 0)
        std::erase(cars, nullptr);
    else
        cars.resize(used);
    // Tested after packing, so empty slots do not count against the capacity, and before the last
    // resize, which would silently cut the surplus cars.
    if (cars.size() > VGarage::Capacity) throw std::runtime_error("there are more cars than the garage holds");

    // Here the list holds cars alone, so its size is the true count. The selection is also
    // compared before the padding, after which an index to an empty slot would seem to fit.
    garage.Count = std::to_string(cars.size());
    if (garage.SelectedIndex() >= std::ssize(cars)) garage.SelectedVehicle = "0";
    cars.resize(VGarage::Capacity);
    return gaps;
}

}  // namespace kestrune
