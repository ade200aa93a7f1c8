#pragma once

#include <string>
#include <string_view>

#include "core/RaceTypes.h"
#include "core/TagColors.h"
#include "online/rooms/BitField.h"
#include "online/rooms/RoomTypes.h"

namespace kestrune {

/// The packed word "O": what the lobby shows of a race.
struct LobbyViewableParameters {
    std::int32_t options = 0;

    /// The room may not be joined from the list.
    bool RoomFull() const { return FullBit.Read(options); }
    bool RaceStarted() const { return StartedBit.Read(options); }
    /// The creator's in the published word; a joiner turns it into its own in a private copy.
    kestrune::Lane Lane() const { return LeftLaneBit.Read(options) ? Lane::Left : Lane::Right; }
    Location Track() const { return TrackBits.Read(options); }
    /// 0 when never set.
    TreeType Tree() const { return TreeBits.Read(options); }
    NameColors NameColor() const { return NameColorBits.Read(options); }
    TagColors TagColor() const { return TagColorBits.Read(options); }
    kestrune::RoomType RoomType() const { return TypeBits.Read(options); }
    /// Four characters, each a digit or "-".
    std::string Pin() const;
    Distance RaceDistance() const { return QuarterBit.Read(options) ? Distance::QuarterMile : Distance::EighthMile; }

    void SetRoomFull(bool full) { FullBit.Write(options, full); }
    void SetRaceStarted(bool started) { StartedBit.Write(options, started); }
    void SetLane(kestrune::Lane lane) { LeftLaneBit.Write(options, lane == Lane::Left); }
    void SetTrack(Location track) { TrackBits.Write(options, track); }
    void SetTree(TreeType tree) { TreeBits.Write(options, tree); }
    void SetNameColor(NameColors color) { NameColorBits.Write(options, color); }
    void SetTagColor(TagColors color) { TagColorBits.Write(options, color); }
    void SetRoomType(kestrune::RoomType type) { TypeBits.Write(options, type); }
    /// Takes the last four characters; anything but a digit counts as "-".
    void SetPin(std::string_view pin);
    void SetRaceDistance(Distance distance) { QuarterBit.Write(options, distance == Distance::QuarterMile); }

    /// A tournament's round room, or the room in which a custom one gathers.
    bool IsTournament() const { return RoomType() == RoomType::Warzone || RoomType() == RoomType::CustomWarzone; }
    /// Raced against another player: every type after the career's (test and tune, the computer, licences and the
    /// career are run alone).
    bool NeedsOpponent() const { return RoomType() > RoomType::Career; }

private:
    static constexpr BitField<bool> FullBit{0}, StartedBit{1}, LeftLaneBit{2}, QuarterBit{31};
    static constexpr BitField<Location> TrackBits{3, 2};
    static constexpr BitField<TreeType> TreeBits{5, 2};
    static constexpr BitField<NameColors> NameColorBits{7, 2};
    static constexpr BitField<TagColors> TagColorBits{9, 4};
    static constexpr BitField<kestrune::RoomType> TypeBits{13, 4};
    static constexpr BitField<int> PinBits{17, 14};
};

}  // namespace kestrune
