#include "content/Content.h"

#include "content/Texts.h"
#include "content/places/Places.h"
#include "content/skins/Skins.h"

namespace kestrune {

void RegisterContent() {
    // One line for each family of resources.
    RegisterSkins();
    RegisterPlaces();
    RegisterTexts();
}

}  // namespace kestrune
