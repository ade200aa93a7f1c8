#include "platform/services/StandInSheet.h"

namespace kestrune::StandInSheet {

bool IsOpen() { return false; }

void Open(Content, std::function<void(bool)> onClosed) {
    onClosed(false);  // TODO: draw the sheet.
}

}  // namespace kestrune::StandInSheet
