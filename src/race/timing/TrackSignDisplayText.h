#pragma once

#include "core/Lane.h"
#include "platform/scene/Handle.h"

namespace kestrune {

class Text3D;

struct SignTexts {
    Handle<Text3D> elapsedTime;
    Handle<Text3D> speedInMPH;
    Handle<Text3D> win;
};

/// One lane's scoreboard. What it shows depends on the mode in which it was made.
class TrackSignDisplayText : public SignTexts {
public:
    TrackSignDisplayText(Lane lane, SignTexts texts);

    void InitSignDisplay() const;
    void UpdateSignDisplay() const;
    /// Puts the lane's dial-in on the speed board, where the mode has breakouts.
    void SetDialIn() const;

private:
    enum class Shows { TimeAndSpeed, TimeAndDialIn, Dashes };

    void ShowSoloStart() const;

    Lane lane_;
    bool solo_;
    Shows shows_;
};

}  // namespace kestrune
