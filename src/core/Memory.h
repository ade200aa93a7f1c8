#pragma once

#include "carbuild/BuildQueries.h"
#include "core/memory/AccountMemory.h"
#include "core/memory/CarMemory.h"
#include "core/memory/RaceMemory.h"
#include "core/memory/ReplayMemory.h"
#include "core/memory/ScreenMemory.h"
#include "core/memory/SettingsMemory.h"
#include "core/memory/TournamentMemory.h"
#include "core/memory/WalletMemory.h"
#include "platform/scene/Component.h"
#include "platform/scene/World.h"

namespace kestrune {

/// The state that every screen and scene shares. The fields are static and lie in the groups that it inherits; a field
/// that ends in `Old` is a copy by which a change is noticed. The one live component reads the preferences and does
/// each frame's housekeeping.
class Memory : public Component,
               public ApplicationListener,
               public ScreenMemory,
               public AccountMemory,
               public SettingsMemory,
               public TitleMemory,
               public CarMemory,
               public BuildQueries,
               public WalletMemory,
               public RaceMemory,
               public ResultMemory,
               public ReplayMemory,
               public TournamentMemory {
public:
    static constexpr float gameVersion = 3.1039f;
    static constexpr float onlineVersion = 310390;  ///< players meet only those with the same one
    // Keys of the backend's title data and user data
    static constexpr char tournament[] = "TournamentStatus";
    static constexpr char GarageSaveSlot[] = "Garage3";
    static constexpr char RealRacerTunesVersion[] = "RealRacerTunes9";

    static inline Handle<Memory> instance;

    std::string UserNameOld;
    float VehicleDescriptionCount = 0;  ///< seconds for which a changed car name has been settling

    void OnFocusChanged(bool focused) override;

private:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
};

}  // namespace kestrune
