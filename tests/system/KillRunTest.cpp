#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <map>
#include <random>
#include <thread>

#include "carbuild/Build.h"
#include "carbuild/GarageSaves.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "driver/Driver.h"
#include "mainmenu/MainMenu.h"
#include "platform/backend/Backend.h"
#include "platform/base/Format.h"
#include "platform/device/Preferences.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "race/scene/Dashboard.h"
#include "shop/Trade.h"
#include "store/GoldMenu.h"
#include "store/Purchaser.h"
#include "support/RealServer.h"

namespace kestrune {
namespace {

/// A seeded run of the game that is killed at random moments while it buys and saves, and of a server that is killed
/// while the game buys. VIVUDEVO_KILL_SEED, VIVUDEVO_GAME_KILLS and VIVUDEVO_SERVER_KILLS ask for another or a longer
/// run; two thirds of the game's kills go to the account, the rest to the offline profile.
///
/// What the player holds is the list of cars with their builds and paints, the cash and the gold. After each kill the
/// game is started again and waited for until it is settled, and what it holds then must be what it held when it was
/// last settled, or that with the whole of the step that the kill interrupted: never a step twice, never a price paid
/// without its goods, and never goods kept without their price.
///
/// Settled is when everything that the player was shown is final. For an account that is when the backend has
/// answered: the saves of the garage are confirmed, no balance change is on its way or left open, no gold purchase
/// waits for its answer, no bought item is left in the inventory, and the balances that the game shows are the
/// backend's. Offline it is when the copy on the device holds the garage and the cash that the game shows. A purchase
/// that was shown but is not yet final may be lost by a kill, but only with its price.
class KillRun : public testing::Test {
protected:
    enum class Fault { Game, Server };

    /// At these counts it found a price paid for a part that was lost, offline and online, and gold whose answer was
    /// lost taken for nothing after a restart.
    static constexpr int FirstFaultsSeed = 7;

    struct Tally {
        int gameKills = 0, serverKills = 0, stepsSettled = 0, interruptedStepsKept = 0;
        std::map<std::string, int> stepsBegun;
    };

    static int Asked(const char* variable, int otherwise) {
        const char* asked = std::getenv(variable);
        return ParseInt(asked ? asked : "").value_or(otherwise);
    }

    /// Each round plays one life of the game, which ends with a kill.
    void Play(std::vector<Fault> faults, std::optional<RealServer>& server) {
        std::minstd_rand random(Asked("VIVUDEVO_KILL_SEED", FirstFaultsSeed));
        std::shuffle(faults.begin(), faults.end(), random);
        for (std::size_t round = 0; round < faults.size() && !HasFailure(); ++round) {
            SCOPED_TRACE(fmt::format("round {} of seed {}", round, Asked("VIVUDEVO_KILL_SEED", FirstFaultsSeed)));
            Live(faults[round], server, random);
        }
        fmt::print("{} game kills, {} server kills, {} steps settled, {} interrupted steps kept whole\n",
                   tally.gameKills, tally.serverKills, tally.stepsSettled, tally.interruptedStepsKept);
        for (const auto& [step, count] : tally.stepsBegun) fmt::print("  {} begun {} times\n", step, count);
    }

    TemporaryFolder profile;
    Tally tally;

private:
    /// Where a life is cut short: after the step of that number has begun, either by the game itself so many frames
    /// later, or from outside after a delay.
    struct Moment {
        int step = 0;
        int frames = -1;
        std::chrono::milliseconds delay{0};
    };

    static Moment ChooseMoment(std::minstd_rand& random, Fault fault) {
        Moment moment{.step = static_cast<int>(random() % 3)};
        if (fault == Fault::Game && random() % 2 == 0) {
            moment.frames = static_cast<int>(random() % 40);
        } else {
            // Most often within the first answers of the step, sometimes well after them.
            const int longest = random() % 4 == 0 ? 3000 : 150;
            moment.delay = std::chrono::milliseconds(random() % longest);
        }
        return moment;
    }

    void Live(Fault fault, std::optional<RealServer>& server, std::minstd_rand& random) {
        const Moment moment = ChooseMoment(random, fault);
        const unsigned seed = random();
        int lines[2];
        ASSERT_EQ(pipe(lines), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(lines[0]);
            Child(server ? server->Url() : "http://127.0.0.1:1", seed, fault == Fault::Game ? moment.frames : -1,
                  moment.step, lines[1]);
        }
        close(lines[1]);
        reader_ = {lines[0]};
        begun_ = 0;
        settledInLife_ = 0;

        if (moment.frames < 0) {
            ReadUntil([&] { return begun_ > moment.step; });
            std::this_thread::sleep_for(moment.delay);
            if (fault == Fault::Server) {
                server->Stop(SIGKILL);
                server->Start();
                ++tally.serverKills;
                const int settled = settledInLife_;
                ReadUntil([&] { return settledInLife_ > settled; });
            }
            kill(child, SIGKILL);
        }
        ReadUntil([] { return false; });
        close(lines[0]);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game failed";
        if (fault == Fault::Game) ++tally.gameKills;
    }

    /// Reads the game's lines until the condition holds or the game has ended.
    void ReadUntil(const std::function<bool()>& enough) {
        constexpr int Patience = 600'000;  ///< milliseconds
        while (!enough()) {
            if (const auto newline = reader_.unread.find('\n'); newline != std::string::npos) {
                Take(reader_.unread.substr(0, newline));
                reader_.unread.erase(0, newline + 1);
                continue;
            }
            pollfd waiting{.fd = reader_.fd, .events = POLLIN};
            char bytes[4096];
            if (poll(&waiting, 1, Patience) != 1) return ADD_FAILURE() << "the game has gone silent";
            const ssize_t count = read(reader_.fd, bytes, sizeof bytes);
            // A line cut short by the kill is dropped with the rest.
            if (count <= 0) return;
            reader_.unread.append(bytes, count);
        }
    }

    void Take(const std::string& line) {
        const std::string word = line.substr(0, line.find(' '));
        const std::string rest = line.substr(word.size() + 1);
        if (word == "failed") return ADD_FAILURE() << rest;
        if (word == "begin") {
            ++begun_;
            const std::size_t json = rest.find(" {");
            ++tally.stepsBegun[rest.substr(0, json)];
            planned_ = ParseJson(rest.substr(json + 1)).value();
            return;
        }
        const Json held = ParseJson(rest).value();
        if (!before_.is_null()) {
            EXPECT_TRUE(held == before_ || held == planned_)
                << "the game holds\n " << rest << "\nbut held\n " << ToText(before_)
                << "\nand was to hold after its step\n " << ToText(planned_);
        }
        if (settledInLife_ == 0 && !planned_.is_null() && held == planned_) ++tally.interruptedStepsKept;
        if (settledInLife_ > 0) ++tally.stepsSettled;
        ++settledInLife_;
        before_ = held;
        planned_ = nullptr;
    }

    // The game's side

    /// Cut short by the kill; it writes "begin" with what it will hold after each step, and "settled" with what it
    /// holds, and only ends of itself when something fails.
    [[noreturn]] void Child(const std::string& server, unsigned seed, int killFrames, int killStep, int lines) {
        lines_ = lines;
        try {
            const bool online = server != "http://127.0.0.1:1";
            Driver game({.game = {.profile = profile.Path(), .server = server, .seed = seed, .speed = 10}});
            ReachGarage(game, online);
            std::minstd_rand random(seed);
            Settle(game, online);
            // A purchase that the kill cut off before it reached the server is told of once it is dropped; the player
            // reads it and goes on.
            game.Wait(1);
            if (game.FindButton("OK")) game.Tap("OK");
            for (int step = 0;; ++step) {
                const auto arm = [&] {
                    if (step == killStep && killFrames >= 0) Object::Create("KillSwitch").Add<KillSwitch>(killFrames);
                };
                TakeAStep(game, online, random, arm);
                Settle(game, online);
            }
        } catch (const std::exception& error) {
            Write("failed", error.what());
        }
        _exit(1);
    }

    /// Kills its process so many frames after it was made.
    class KillSwitch : public Component {
    public:
        explicit KillSwitch(int frames) : frames_(frames) {
            if (frames_ == 0) raise(SIGKILL);
        }

    private:
        void OnFrame() override {
            if (--frames_ <= 0) raise(SIGKILL);
        }
        int frames_;
    };

    void Write(std::string_view word, std::string_view text) const {
        const std::string line = fmt::format("{} {}\n", word, text);
        // One write, so that a kill cuts a line short rather than leaving a half of one in the middle.
        [[maybe_unused]] const ssize_t written = write(lines_, line.data(), line.size());
    }

    static void ReachGarage(Driver& game, bool online) {
        game.WaitFor(
            "a garage or the welcome page",
            [&] { return Memory::VehicleCount > 0 || game.FindButton("Play As Guest"); }, 120);
        if (online && game.FindButton("Play As Guest")) game.Tap("Play As Guest");
        game.WaitFor(
            "the garage", [&] { return Memory::VehicleCount > 0 && (!online || Memory::LoggedIn == 1); }, 120);
    }

    static Json Holding() {
        Json cars = Json::array();
        for (int slot = 0; slot < Memory::VehicleCount; ++slot)
            if (const VData* car = Memory::Garage->At(slot))
                cars.push_back(Json::array({car->VehicleID, car->PaintID}));
        return {{"cars", cars}, {"cash", Memory::ModCash}, {"gold", Memory::GetGold()}};
    }

    static bool CurrentCarIsInItsRecord() {
        const VData* record = Memory::Garage ? Memory::Garage->At(Memory::CarIndex) : nullptr;
        return record && record->VehicleID == Memory::VehicleID && record->PaintID == Memory::PaintID;
    }

    static bool DeviceCopyIsWhole() {
        const auto copy = GoldMenu::GetLocalGarage();
        if (!copy || Preferences::GetInt("Cash", -1) != Memory::ModCash) return false;
        for (int slot = 0; slot < Memory::VehicleCount; ++slot)
            if (!copy->At(slot) || copy->At(slot)->VehicleID != Memory::Garage->At(slot)->VehicleID ||
                copy->At(slot)->PaintID != Memory::Garage->At(slot)->PaintID)
                return false;
        return !copy->At(Memory::VehicleCount);
    }

    /// Waits until all that the game has shown is final, and reports what it holds.
    void Settle(Driver& game, bool online) const {
        // The backend's view is read afresh, so that an answer on its way is waited for.
        struct Look {
            bool asked = false;
            /// A charge leaves once its goods are confirmed, so only a look asked for after that sees it.
            bool garageConfirmedWhenAsked = false;
            std::optional<Backend::Inventory> inventory;
        };
        const auto look = std::make_shared<Look>();
        const auto backendAgrees = [look] {
            if (!look->asked) {
                look->inventory.reset();
                look->garageConfirmedWhenAsked = !GarageSaves::HasUnconfirmedChanges();
                look->asked = Backend::GetInventory([look](const Backend::Inventory& now) { look->inventory = now; },
                                                    [look](const Backend::Error&) { look->asked = false; });
                return false;
            }
            if (!look->inventory) return false;
            look->asked = false;
            const Backend::Inventory& now = *look->inventory;
            // A gold spend whose answer was lost is kept on the device until it is decided.
            return now.items.empty() && now.balances.cash == Memory::ModCash &&
                   now.balances.gold == Memory::GetGold() && look->garageConfirmedWhenAsked &&
                   !GarageSaves::HasUnconfirmedChanges() && Preferences::GetString("OpenGoldSpends").empty() &&
                   Preferences::GetString("OpenCashCharges").empty() &&
                   Preferences::GetString("OpenCashCredits").empty();
        };
        constexpr double Patience = 900;  ///< seconds of game time: the header looks for a lost server every 30
        game.WaitFor(
            "the game to settle",
            [&] {
                return !Memory::PurchaseInProgress && CurrentCarIsInItsRecord() &&
                       (online ? backendAgrees() : DeviceCopyIsWhole());
            },
            Patience);
        Write("settled", ToText(Holding()));
    }

    // The steps, the ways a player buys. Each tells what the game will hold after it before it starts.

    void TakeAStep(Driver& game, bool online, std::minstd_rand& random, const std::function<void()>& arm) const {
        using Step = void (KillRun::*)(Driver&, const std::function<void()>&) const;
        std::vector<Step> steps{&KillRun::WinARace};
        if (Memory::ModCash >= PartPrice.cash) steps.push_back(&KillRun::BuyAPartWithCash);
        if (Memory::ModCash >= CarPrice && Memory::VehicleCount < MostCars) steps.push_back(&KillRun::BuyACar);
        if (online) steps.push_back(&KillRun::BuyGold);
        if (online && Memory::GetGold() >= GoldPartPrice) steps.push_back(&KillRun::BuyAPartWithGold);
        MenuDriver::ActivateOther("Main");
        game.Wait(0.2);
        (this->*steps[random() % steps.size()])(game, arm);
    }

    static constexpr Shop::Price PartPrice{.gold = 5, .cash = 500};
    static constexpr int GoldPartPrice = 5;
    static constexpr int CarPrice = 8000;  ///< a builder truck
    static constexpr int MostCars = 8;
    static constexpr int GoldPack = 25;

    void Begin(std::string_view step, const Json& after) const {
        Write("begin", fmt::format("{} {}", step, ToText(after)));
    }

    /// The payout of a won race, as the race's end asks for it.
    void WinARace(Driver& game, const std::function<void()>& arm) const {
        const int prize = 2000 + static_cast<int>(Memory::VehicleCount) * 3000;
        Json after = Holding();
        after["cash"] = Memory::ModCash + prize;
        Begin("race win", after);
        arm();
        Dashboard::bDashAwake = true;
        Memory::AddCash(prize);
        game.Wait(0.1);
    }

    /// What the shop's "Purchase" button for cash does: the next exhaust, fitted.
    void BuyAPartWithCash(Driver& game, const std::function<void()>& arm) const {
        const std::string build =
            Build::Exhaust.With(Memory::VehicleID, Build::Exhaust.Read(Memory::VehicleID) % 5 + 1);
        Json after = Holding();
        after["cars"][Memory::CarIndex][0] = build;
        after["cash"] = Memory::ModCash - PartPrice.cash;
        Begin("cash part", after);
        arm();
        if (!Shop::BuyWithCash(PartPrice, build, {})) throw std::runtime_error("the part was refused");
        game.Wait(0.1);
    }

    /// What the gold "Purchase" button and the dialog's "Yes" do: the next intake, fitted.
    void BuyAPartWithGold(Driver& game, const std::function<void()>& arm) const {
        const std::string build = Build::Intake.With(Memory::VehicleID, Build::Intake.Read(Memory::VehicleID) % 5 + 1);
        Json after = Holding();
        after["cars"][Memory::CarIndex][0] = build;
        after["gold"] = Memory::GetGold() - GoldPartPrice;
        Begin("gold part", after);
        arm();
        MainMenu::didConfirmGoldPurchase = true;
        Memory::PurchaseItem(Memory::VehicleID, Memory::VehicleExtendedID, build, GoldPartPrice, {});
        game.Wait(0.1);
    }

    void BuyACar(Driver& game, const std::function<void()>& arm) const {
        game.Play("tap \"DEALERSHIP\"\ntap \"TRUCKS\"\nexpect \"$8000 Cash\"");
        Json after = Holding();
        after["cars"].push_back(Json::array({Memory::VehicleID, Memory::PaintID}));
        after["cash"] = Memory::ModCash - CarPrice;
        Begin("car", after);
        arm();
        game.Play("tap \"Buy With Cash\"");
    }

    /// Through the store's stand-in, whose purchases the backend confirms as a real store's.
    void BuyGold(Driver& game, const std::function<void()>& arm) const {
        game.WaitFor("the store", Purchaser::IsInitialized, 120);
        game.Play("tap-at 0.9 0.03\nexpect \"25 Gold - $4.99\"");
        Json after = Holding();
        after["gold"] = Memory::GetGold() + GoldPack;
        Begin("gold pack", after);
        arm();
        game.Play("tap \"25 Gold - $4.99\"\ntap \"Buy\"");
    }

    struct Reader {
        int fd = -1;
        std::string unread;
    };
    Reader reader_;
    int begun_ = 0, settledInLife_ = 0;
    Json before_, planned_;
    int lines_ = -1;
};

TEST_F(KillRun, AnAccountKeepsAllThatWasConfirmedThroughKillsOfTheGameAndTheServer) {
    const int gameKills = Asked("VIVUDEVO_GAME_KILLS", 30);
    std::vector<Fault> faults(gameKills - gameKills / 3, Fault::Game);
    faults.insert(faults.end(), Asked("VIVUDEVO_SERVER_KILLS", 15), Fault::Server);
    std::optional<RealServer> server(std::in_place, std::vector<std::string>{"--sandbox-store"});
    Play(faults, server);
}

TEST_F(KillRun, AnOfflineGuestKeepsAllThatWasSavedThroughKillsOfTheGame) {
    std::optional<RealServer> none;
    Play(std::vector(Asked("VIVUDEVO_GAME_KILLS", 30) / 3, Fault::Game), none);
}

}  // namespace
}  // namespace kestrune
