#include <gtest/gtest.h>

#include "carbuild/GarageCodec.h"
#include "core/Memory.h"
#include "server/Config.h"
#include "server/storage/Storage.h"
#include "shop/paint/StickerFormat.h"

namespace kestrune {
namespace {

/// Every text as long as its entry lets a player type it: 25 characters of name, 256 of each sticker, 7 of plate.
VData LongestCar() {
    const std::string sticker(256, 'W');
    const std::string rich = StickerFormat{sticker, true, true, StickerFormat::LargestSize, "ffffff"}.FormattedText();
    VData car{.VehicleDescription = std::string(25, 'W'),
              .RearSticker = rich,
              .RearStickerSimple = sticker,
              .SideWindowSticker = rich,
              .SideWindowStickerSimple = sticker,
              .Plate = "WWW-WWW"};
    car.VehicleExtendedID = {99, 99, 99, {{999, 999, 999, 999, 999, 999}}, std::vector<int>(32, 99)};
    return car;
}

TEST(LargestSave, FitsTheServersQuotaFourTimes) {
    VGarage garage;
    for (auto& slot : garage.Vehicles) slot = std::make_shared<VData>(LongestCar());
    garage.Count = std::to_string(VGarage::Capacity);
    const std::string record = GarageCodec::WriteGarage(garage, GarageCodec::EmptySlots::Omit);

    // The garage, its five backups and their times, as the game writes them.
    Backend::TextMap save{{Memory::GarageSaveSlot, record}, {"BackupTimes", "[1,2,3,4,5]"}, {"saveVersion", "3"}};
    for (int backup = 1; backup <= Memory::maxBackups; ++backup) save["GarageBackup" + std::to_string(backup)] = record;
    std::size_t bytes = 0;
    for (const auto& [key, value] : save) bytes += key.size() + value.size() + Server::Storage::RowBytes;
    EXPECT_LE(4 * bytes, Server::Config{}.userDataBytes) << bytes;
}

}  // namespace
}  // namespace kestrune
