#include "content/Content.h"

#include "content/skins/Skins.h"

namespace kestrune {

void RegisterContent() {
    // One line for each family of resources.
    RegisterSkins();
}

}  // namespace kestrune
