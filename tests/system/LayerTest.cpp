/*
 * Loads each registered layer texture and checks that its pixels fill its width and height, that
 * only id 0 has a thousand inked pixels or fewer, and that no two pictures are the same.
 */
#include <gtest/gtest.h>

#include "content/textures/Layers.h"
#include "platform/render/Texture.h"
#include "platform/scene/Resources.h"

namespace kestrune {
namespace {

TEST(LayerTextures, EachIsItsOwnPictureAndOnlyTheFirstIsBlank) {
    RegisterLayerTextures();
    std::set<size_t> seen;
    for (const int id : LayerTextureIds()) {
        const auto texture = Resources::Load<Texture>(LayerTexturePath(id));
        const std::span<const Pixel> pixels = texture->Pixels().Pixels();
        ASSERT_EQ(std::ssize(pixels), texture->Width() * texture->Height()) << id;
        const auto inked = std::ranges::count_if(pixels, [](Pixel pixel) { return pixel.a > 128; });
        EXPECT_EQ(inked > 1000, id != 0) << id;
        const std::string_view bytes(reinterpret_cast<const char*>(pixels.data()), pixels.size_bytes());
        // The set keeps a hash of each picture's raw bytes, so insert reports false at the second
        // id of a repeated picture.
        EXPECT_TRUE(seen.insert(std::hash<std::string_view>()(bytes)).second) << id;
    }
    EXPECT_EQ(seen.size(), 108u);
}

}  // namespace
}  // namespace kestrune
