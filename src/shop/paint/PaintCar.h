#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "shop/paint/Livery.h"

namespace kestrune {

class Texture;

/// Paints the car that carries it. There is one paint state for the whole game: that of the car painted last. The
/// paint pages edit it in place, and then set `Memory::RepaintCar` or call `SavePaint`.
class PaintCar : public Component {
public:
    struct Pictures {
        std::shared_ptr<const Texture> texture, icon;
    };

    static inline Livery State;
    /// By `Livery::Slot`. An id without a picture of its own leaves the last one in place.
    static inline std::array<Pictures, Livery::SlotCount> BlockPictures;
    static inline std::string PaintID;  ///< the string that was applied last
    static inline ExtendedVehicleID VehicleExtendedID;

    static constexpr PaintBlock &Lettering1 = State.blocks[Livery::Lettering1],
                                &Lettering2 = State.blocks[Livery::Lettering2];
    static constexpr PaintBlock &Scoop1 = State.blocks[Livery::Scoop1], &Scoop2 = State.blocks[Livery::Scoop2];
    static constexpr PaintBlock &Wing1 = State.blocks[Livery::Wing1], &Wing2 = State.blocks[Livery::Wing2];
    static constexpr float &ColorRed = State.bodyColor.r, &ColorGreen = State.bodyColor.g,
                           &ColorBlue = State.bodyColor.b;
    static constexpr int& TrimOption = State.trim;

    /// Gives scoop and wing the body's texture on layer 1 or 2, resets all three and asks for a repaint.
    static void ResetLettering(int option);

    static bool DoesOwnTexture(int textureID);
    /// The paint state, but with the current car's installed block wherever it shows a texture that is not bought.
    static std::string GetOwnedPaintID();
    static ExtendedVehicleID::Textures GetOwnedTexturesID();
    /// Installs that into the current car and asks for a repaint.
    static void SavePaint();

    /// Decodes the car's own paint into the paint state, and puts it on all of the car's renderers.
    void Paint();
    /// The build whose wheel finishes the car shows: on the tyre page, the page's choice.
    const std::string& GetLocalVehicleID() const;
    /// By the build's paint material digit; any other finish is gloss.
    static bool IsMattePaint(int paintMaterialID) {
        return paintMaterialID == 0 || paintMaterialID == 2 || paintMaterialID == 4;
    }

private:
    void OnFrame() override;
};

}  // namespace kestrune
