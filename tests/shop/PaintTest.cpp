/*
 * Follows a car's paint between its digit string, the parsed livery and the saved record, and
 * checks the lists and pictures that the paint pages draw on. PaintCar holds the paint being
 * edited, and SavePaint carries it into Memory, where the tests read the string and the extended
 * texture ids. The last test takes a list of file names as JSON and derives from it what each body
 * has to offer.
 */
#include <gtest/gtest.h>

#include "core/Memory.h"
#include "platform/scene/Resources.h"
#include "shop/body/ResourceFiles.h"
#include "shop/paint/LayerTextures.h"
#include "shop/paint/LetteringTextures.h"

namespace kestrune {
namespace {

TEST(Livery, ComposesWhatItParsed) {
    // Both fields run through 0 to 1000 in one string, so a digit lost or shifted by parsing makes
    // the composed string differ from the written one.
    std::string paint = Paint::Initial;
    for (int value = 0; value <= 1000; ++value) {
        Paint::Wing2.Green().Write(paint, value);
        Paint::Scoop1.ScaleY().Write(paint, value);
        ASSERT_EQ(Livery::ParsePaintID(paint, {}).Compose(), paint);
    }
    // An id of 130 is too long for the two digits that a texture has in the string. The composed
    // string is therefore sound only together with the ids from TextureIDs(), which give 130 back.
    Livery livery = Livery::ParsePaintID(paint, {});
    livery.blocks[Livery::Scoop2].id = 130;
    EXPECT_FALSE(IsSoundPaint(livery.Compose(), {}));
    EXPECT_EQ(Livery::ParsePaintID(livery.Compose(), {.texturesID = livery.TextureIDs()}).blocks[Livery::Scoop2].id,
              130);
    EXPECT_FALSE(IsSoundPaint(paint.replace(7, 1, "x"), {}));
}

// Of the ids set on the car, only 134 is bought before the second save. The saved textures hold
// 134 but neither 133 nor 198.
TEST(PaintState, SavesOnlyOwnedTextures) {
    PaintCar::State = Livery::ParsePaintID(Memory::PaintID, {});
    PaintCar::SavePaint();
    PaintCar::Lettering1.id = 134;
    PaintCar::ResetLettering(1);
    PaintCar::Wing1.id = 198;
    PaintCar::Lettering2.id = 133;
    LetteringTextures::AddPurchasedTexture(134);
    PaintCar::SavePaint();
    EXPECT_EQ(Memory::PremiumTextures, (PremiumBits{0, 1, 0}));
    EXPECT_EQ(Memory::VehicleExtendedID.texturesID, (ExtendedVehicleID::Textures{134, 134, 0, 52, 52, 52}));
    EXPECT_EQ(Paint::Scoop1.Block().Text(Memory::PaintID), "9810001000100010000011001000");
}

// Buying 120 moves it up to third place, ahead of 102. The id 103 follows 124, because the groups
// come before numeric order.
TEST(LetteringTextures, AreSortedOwnedThenCashThenGold) {
    LetteringTextures::AddPurchasedTexture(120);
    LetteringTextures::SortLetteringTextures(500);
    const std::vector<int>& ids = LetteringTextures::letteringTextures;
    EXPECT_EQ(std::vector(ids.begin(), ids.begin() + 11),
              (std::vector{100, 101, 120, 102, 117, 118, 119, 121, 123, 124, 103}));
    EXPECT_EQ(ids.back(), 197);
    EXPECT_EQ(LetteringTextures::GetTextureIndexOf(99), -1);
}

TEST(LayerPictures, FollowEachBlocksRule) {
    Resources::Register<Texture>("Lettering/", [](std::string_view) { return std::make_shared<Texture>(Image()); });
    // The pictures are kept from one load to the next, so the order of the loads matters. Slot 3
    // takes 77, still shows it after 79 is loaded, and changes to 52 with 99, while slot 5 keeps
    // 77 to the end.
    std::array<PaintCar::Pictures, Livery::SlotCount> pictures;
    const auto load = [&](int id) {
        Livery livery;
        for (PaintBlock& block : livery.blocks) block.id = id;
        LoadLayerPictures(livery, 1, pictures);
    };
    const auto expect = [&](std::array<int, Livery::SlotCount> ids) {
        for (int slot = 0; slot < Livery::SlotCount; ++slot)
            EXPECT_EQ(pictures[slot].texture, LoadLetteringTexture(ids[slot])) << slot;
    };
    load(77);
    expect({0, 77, 0, 77, 0, 77});
    load(79);
    expect({79, 79, 0, 77, 0, 77});
    load(99);
    expect({52, 52, 52, 52, 0, 77});
}

TEST(ResourceFiles, AreReadByBodyAndName) {
    const FileNameInfo files = FileNameInfo::Parse(R"({"fileNames": [
        "Vehicles/05/Hood3", "Vehicles/05/Hood12OpenFlat", "Vehicles/5/Hood40", "Vehicles/06/Wing3", 7,
        "Vehicles/05/Accessory_3_1_Default", "Vehicles/05/AccessoryRack", "Vehicles/05/Accessory_4_1",
        "Lettering/Lettering130", "Lettering/Lettering3Icon"]})");
    // Hood12OpenFlat counts as hood 12. Hood40 does not count, since its folder is "5" and not
    // "05", and the bare 7 in the list is passed over.
    EXPECT_EQ(files.GetHoodAmount(5), 12);
    EXPECT_EQ(files.GetWingAmount(5), 0);
    EXPECT_TRUE(files.DetermineOpenHoodAvailability(5, 12).hasOpenFlatHood &&
                !files.DetermineOpenHoodAvailability(5, 12).hasOpenHood);
    // The file name has the two numbers the other way round: Accessory_3_1_Default is read as {1,
    // 3, true}.
    EXPECT_EQ(files.ReadAvailableAccessories(5), (std::vector<Accessory>{{1, 3, true}, {1, 4, false}}));
    EXPECT_EQ(files.LetteringCount(), 130);
    EXPECT_EQ(files.LetteringIcons(), std::vector{3});
}

}  // namespace
}  // namespace kestrune
