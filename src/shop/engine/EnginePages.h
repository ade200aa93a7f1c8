#pragma once

#include "shop/engine/EnginePage.h"

namespace kestrune {

/// On the police car the last exhaust level leaves at the rear, in place of the bull horns.
bool HasRearExhaust();

class EngineBlock : public LevelPage {
public:
    EngineBlock();
};

class EngineHeads : public LevelPage {
public:
    EngineHeads();
};

class EngineIgnition : public LevelPage {
public:
    EngineIgnition();
};

class EngineIntake : public LevelPage {
public:
    EngineIntake();
};

/// Crankshaft, pistons, connecting rods and valvetrain, on one page.
class EngineInternal : public LevelPage {
public:
    EngineInternal();

private:
    Entry EntryAt(int number) const override;
    /// Which of the four parts such a number stands for is unknown, so the dyno keeps showing the last one.
    std::string KeyOutsideCatalogue() const override;
};

class EngineExhaust : public LevelPage {
public:
    EngineExhaust();

private:
    Entry EntryAt(int number) const override;
    /// Every level from the last one up shows the last one's picture.
    std::optional<int> PicturedEntry(int number) const override;
};

}  // namespace kestrune
