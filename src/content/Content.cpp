/*
 * Calls the registration function of each content family in turn, so that resources can be made
 * later, when something asks for them.
 */
#include "content/Content.h"

#include "content/ColorCharts.h"
#include "content/Texts.h"
#include "content/cars/CarModels.h"
#include "content/cars/PosterCars.h"
#include "content/parts/CogMarker.h"
#include "content/parts/Effects.h"
#include "content/parts/ShopParts.h"
#include "content/parts/TailGear.h"
#include "content/parts/Wheels.h"
#include "content/places/Places.h"
#include "content/skins/Skins.h"
#include "content/sounds/Pieces.h"
#include "content/sounds/Sounds.h"
#include "content/textures/Layers.h"

namespace kestrune {

void RegisterContent() {
    // One line for each family of resources.
    RegisterSkins();
    RegisterPlaces();
    RegisterTexts();
    RegisterColorCharts();
    // The "FileNames" maker reads its list only when it runs, so families registered after this
    // one can still add paths through `ListInFileNames`.
    RegisterCars();
    RegisterPosterCars();
    RegisterLayerTextures();
    RegisterSounds();
    RegisterMusic();
    RegisterWheels();
    RegisterShopParts();
    RegisterCogMarker();
    RegisterTailGear();
    RegisterEffects();
}

}  // namespace kestrune
