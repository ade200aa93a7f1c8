/*
 * Sends the state of the player's own car to the room, and shows another player's car from the
 * packets that arrive. The room service calls OnRoomServiceSerializeView, which either fills a
 * CarPacket from the car, Memory and TimingSystem, or reads one. A packet read leaves its motion
 * and send time in received_ and packetTime_, while its lamps, figures and name go to the shared
 * lane data. Between packets OnFrame carries a remote car onward from those two fields.
 */
#include "online/rooms/ThirdPersonNetwork.h"

#include "core/Memory.h"
#include "core/SceneNames.h"
#include "platform/base/Strings.h"
#include "platform/rooms/NetView.h"
#include "platform/rooms/RoomClient.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "race/scene/Dashboard.h"
#include "race/scene/RacingInGame.h"
#include "race/timing/Options.h"
#include "race/timing/Statistics.h"
#include "race/timing/TimingSystem.h"
#include "race/timing/TrackFixtures.h"
#include "race/timing/TreeLamps.h"
#include "vehicle/Vehicle.h"

namespace kestrune {
namespace {

using Progress = CarPacket::Progress;

constexpr float PingInterval = 5;    ///< seconds
constexpr float StaleAfter = 0.75f;  ///< seconds without a packet, after which a car is put where it was last seen
constexpr float SnapDistance = 25;   ///< metres; a smaller error is closed by its share of this each frame
constexpr float TurnRate = 4;        ///< share of the error in rotation closed in a second

/// In the order of `CarPacket::Figure`.
constexpr std::array Figures{
    &Memory::Reaction, &Memory::SixtyFootTime, &Memory::ETEight, &Memory::MPHEight, &Memory::ET, &Memory::MPH};
// The index here is also the index into CarPacket::sign, so sender and receiver need the same
// order. SignOf relies on time and speed being the first two.
constexpr std::array SignBoards{&SignTexts::elapsedTime, &SignTexts::speedInMPH, &SignTexts::win};

bool InMenuScene() { return Scenes::Current() == SceneName::Menu; }

void CopyControls(const auto& from, auto& to) {
    to.BlownEngine = from.BlownEngine;
    to.Brake = from.Brake;
    to.DeployChute = from.DeployChute;
    to.Gear = from.Gear;
    to.LostTraction = from.LostTraction;
    to.Purge = from.Purge;
    to.Reverse = from.Reverse;
    to.Throttle = from.Throttle;
}

VehicleStatus StatusOf(const Vehicle& car, Lane lane) {
    VehicleStatus status{
        .PreStage = lane != Lane::None && TimingSystem::Of(lane).preStaged,
        .Stage = lane != Lane::None && TimingSystem::Of(lane).staged,
        // A perfect light reads 0, but earns round money.
        .HasReaction = TimingSystem::money.reaction != 0 || Statistics::GetReactionOf(lane) != 0,
        .HasSixtyFoot = Statistics::GetSixtyFootTimeOf(lane) != 0,
        .HasEighth = Statistics::GetEighthMileTimeOf(lane) != 0,
        .HasFinished = Statistics::HasFinishedRace(lane),
        .Lane = lane,
        .DialIn = Statistics::GetDialInOf(lane),
        .CarLightsOn = Memory::CustomLightsStatus(),
    };
    // Until the car prestages, its packets carry the name; after that they do so just while the
    // countdown is above 0. The reader leaves the stored name alone when the flag is off.
    status.WillSendName = !(status.PreStage || status.Stage) || ThirdPersonNetwork::nameTransmissionCountdown > 0;
    CopyControls(car, status);
    return status;
}

// A lane without a sign, or a board without an object, leaves its text empty. Hiding the times
// replaces the first two texts and leaves the win text as it is.
std::array<std::string, 3> SignOf(Lane lane) {
    std::array<std::string, 3> texts;
    const auto& sign = TimingSystem::Of(lane).sign;
    for (size_t i = 0; sign && i < texts.size(); ++i) {
        if (const Handle<Text3D>& board = (*sign).*SignBoards[i]) texts[i] = board->text;
    }
    if (Options::HidesOpponentsTime()) texts[0] = texts[1] = "----";
    return texts;
}

/// The other car's stream frees the player's own, and ends a guest's wait.
void EndWaitForOpponent() {
    Memory::LockedCar = false;
    // A guest always counts as waiting, a host just on these qualifying screens. Until
    // CompetitorVehicleID is known the loading text stays, although the car is already unlocked.
    const bool waits =
        !Memory::IsHost || IsOneOf(Memory::GameSubScreen, {"Bracket Qualifying", "Nitrous X Qualifying",
                                                           "ODR Qualifying", "RvW Qualifying", "IPM Qualifying"});
    if (!waits || Memory::CompetitorVehicleID.empty()) return;
    Memory::TimeCheck = 0;
    Memory::LoadingText.clear();
}

void ApplyToLane(const CarPacket& packet, Lane lane) {
    TreeLamps::SetPreStaged(lane, packet.status.PreStage);
    TreeLamps::SetStaged(lane, packet.status.Stage);
    Memory::Dial[lane] = packet.status.DialIn;
    if (packet.status.WillSendName) Memory::RacerName[lane] = packet.name;
    // A driver who was not home in time has lost the run on this device and his figures were wiped: later ones stay
    // out.
    if (TimingSystem::Of(lane).timedOut) return;
    // The figures have to be stored before the red light check below, which reads Memory::Reaction
    // for this lane.
    for (const CarPacket::Figure figure : packet.FiguresCarried()) (*Figures[figure])[lane] = packet.figures[figure];

    const auto& sign = TimingSystem::Of(lane).sign;
    if (packet.RunProgress() == Progress::Launched) {
        TimingSystem::CheckForRedLightForOpponent(lane, Memory::Reaction[lane]);
    } else if (packet.RunProgress() == Progress::Finished && Memory::isSpectating && sign) {
        for (size_t i = 0; i < SignBoards.size(); ++i) Write((*sign).*SignBoards[i], packet.sign[i]);
    }
}

// The type of the value tells its sender: an int is a ping, meant for the master, and a float is
// the master's tree delay. A float that reaches the master, or an int that reaches somebody else,
// changes nothing.
void TakeTiming(const NetValue& timing) {
    if (Memory::isSpectating) return;
    if (const int* ping = std::get_if<int>(&timing); ping && Rooms().IsMaster()) ThirdPersonNetwork::PingClient = *ping;
    if (const float* delay = std::get_if<float>(&timing); delay && !Rooms().IsMaster())
        TimingSystem::TreeDelay = *delay;
}

}  // namespace

void ThirdPersonNetwork::OnWake() {
    const Handle<NetView> view = Owner().Get<NetView>();
    // Without a view isRemote_ stays false, so OnFrame never corrects the car's position.
    if (!view) return;
    Owner().name += std::to_string(view->Id());
    isRemote_ = !view->IsMine();
}

void ThirdPersonNetwork::OnStart() {
    vehicle_ = Owner().Get<Vehicle>();
    // The start pose is stored as if it had just arrived. If no packet follows, the car is held
    // there after StaleAfter instead of being pulled to a pose that nobody sent.
    packetTime_ = Rooms().Time();
    received_ = {.position = Owner().Position(), .rotation = Owner().Rotation()};
    const auto correction = Memory::motorTorqueCorrection.find("net");
    if (correction != Memory::motorTorqueCorrection.end()) fudgeFactor_ = correction->second;
}

void ThirdPersonNetwork::OnFrame() {
    if (InMenuScene()) {
        // With either AR flag set, the car is locked during the set-up and free once AREnabled
        // alone remains.
        if (Memory::ARSetup || Memory::AREnabled) Memory::LockedCar = Memory::ARSetup;
        return;
    }
    if (nameTransmissionCountdown > 0) nameTransmissionCountdown -= Time::Delta();
    MeasurePing();
    if (isRemote_) CorrectVehiclePositionAndRotation();
}

void ThirdPersonNetwork::OnRoomServiceSerializeView(NetStream& stream) {
    if (InMenuScene() || Memory::Replay) return;
    if (!stream.IsWriting()) return ReadStream(stream);
    if (!Memory::isSpectating) WriteStream(stream);
}

void ThirdPersonNetwork::WriteStream(NetStream& stream) {
    const Lane lane = Memory::Lane;
    const Vehicle& car = *vehicle_;
    CarPacket packet{.status = StatusOf(car, lane),
                     .name = Memory::UserName,
                     .sign = SignOf(lane),
                     .timing = Rooms().IsMaster() ? NetValue(TimingSystem::TreeDelay) : NetValue(PingClient),
                     .motion = {Owner().Position(), car.rigidBody->velocity, car.linearAcceleration, Owner().Rotation(),
                                car.rigidBody->angularVelocity}};
    for (size_t i = 0; i < Figures.size(); ++i) packet.figures[i] = (*Figures[i])[lane];
    packet.Write(stream);
    // The master may be racing too, so his own launch marks the room just like one that he reads.
    if (lane != Lane::None) MarkRaceStarted(packet);
}

void ThirdPersonNetwork::ReadStream(NetStream& stream) {
    const CarPacket packet = CarPacket::Read(stream);
    packetTime_ = stream.SentAt();
    received_ = packet.motion;
    received_.rotation = glm::normalize(received_.rotation);
    EndWaitForOpponent();
    UpdateVehicleStatus(packet.status);

    // Nobody else speaks for the player's own lane: such a packet is read past, and nothing of it is taken.
    const Lane lane = vehicle_->Lane;
    // The lane is that of the car on this device, not packet.status.Lane. A car that has none can
    // still give its name and timing, but its figures have nowhere to go.
    if (Memory::isSpectating || lane != Memory::Lane) {
        if (packet.status.WillSendName) Memory::CompetitorName = packet.name;
        if (lane != Lane::None) {
            ApplyToLane(packet, lane);
            TimingSystem::Of(lane).heardAt = packetTime_;
            MarkRaceStarted(packet);
        }
        TakeTiming(packet.timing);
    }

    if (TimingSystem::instance) TimingSystem::instance->UpdateLatency(Rooms().Time() - packetTime_);
    CheckForReaction(packet.status.HasReaction);
}

void ThirdPersonNetwork::UpdateVehicleStatus(const VehicleStatus& status) {
    CopyControls(status, *vehicle_);
    if (std::exchange(customLightsOn_, status.CarLightsOn) != status.CarLightsOn)
        vehicle_->SetLightBars(customLightsOn_);
}

void ThirdPersonNetwork::MarkRaceStarted(const CarPacket& packet) {
    // The exchange stands last, so the flag is set just when the master sees a launch. Somebody
    // who becomes master later can still mark the room.
    if (packet.RunProgress() != Progress::Launched || !Rooms().IsMaster() || std::exchange(raceStarted_, true)) return;
    RacingInGame::SetRoomRaceStartedPropertyTo(true);
}

void ThirdPersonNetwork::CheckForReaction(bool hasCrossedReaction) {
    if (hasCrossedReaction && !std::exchange(hasReaction_, true)) Dashboard::PlayerPaidWager();
}

void ThirdPersonNetwork::MeasurePing() {
    pingCounter_ += Time::Delta();
    // No measurement is made while either sixty foot time is set. The counter runs on meanwhile,
    // so a measurement that has fallen due follows as soon as both are 0 again.
    if (pingCounter_ <= PingInterval || Memory::SixtyFootLeftTime != 0 || Memory::SixtyFootRightTime != 0) return;
    (Rooms().IsMaster() ? PingServer : PingClient) = Rooms().RoundTripMs();
    pingCounter_ = 0;
}

void ThirdPersonNetwork::CorrectVehiclePositionAndRotation() {
    Object& car = Owner();
    const auto age = static_cast<float>(Rooms().Time() - packetTime_);
    if (age < StaleAfter) {
        // The received motion is carried on by the packet's age: at 50 m/s, 20 m/s² and 0.1 s the
        // target lies 5 m plus 0.102 m further on. The share closed grows with the error, so 5 m
        // shrinks by a fifth, 1 m, in one frame, while 1 m shrinks by 4 cm.
        const Vec3 target = received_.position + received_.velocity * age +
                            fudgeFactor_ * 0.5f * received_.linearAcceleration * age * age;
        car.SetPosition(Lerp(car.Position(), target, glm::distance(target, car.Position()) / SnapDistance));
        car.SetRotation(Lerp(car.Rotation(), received_.rotation, TurnRate * Time::Delta()));
    } else {
        // This component otherwise sets the flag from packets alone, so a car that has gone silent
        // would keep the last value it was sent.
        vehicle_->LostTraction = false;
        car.SetPose({received_.position, received_.rotation});
    }
    UpdateSpectatorView();
}

void ThirdPersonNetwork::UpdateSpectatorView() {
    if (vehicle_->Lane != Lane::None) Memory::LanePositionSpectatorView[vehicle_->Lane] = Owner().Position();
}

}  // namespace kestrune
