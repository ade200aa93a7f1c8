#pragma once

/// The driver in the other lane of a race against the computer or a career round. Each set-up leaves his car, his
/// dial-in and his reaction adjustment in `Memory`, and his shift points in `RacingInGame::ShiftRPM`.
namespace kestrune::ComputerOpponent {

/// Draws one of the opponents that the player has got to. Call it while the last race's figures still stand.
void SetUpForComputerRace();
/// For the opponent named by `Memory::CompetitorName`.
void SetUpForCareerRound();
/// Adds the race that has just ended to the opponent's record, from which he dials and leaves next time.
void SaveAIInformation();

}  // namespace kestrune::ComputerOpponent
