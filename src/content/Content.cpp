#include "content/Content.h"

namespace kestrune {

void RegisterContent() {}

}  // namespace kestrune
