/*
 * Turns one line of a test script into calls on a Driver. RunCommand cuts the line into words,
 * looks the first one up in the Commands table and hands the rest to that row's function, which
 * reads them through Arguments. DescribeCommands builds the help from the same table, so a new row
 * can be run and is listed at once. Bad input, such as a missing quote or an unknown command,
 * leaves as an exception.
 */
#include "driver/Commands.h"

#include <fmt/format.h>

#include "core/Memory.h"
#include "driver/Driver.h"
#include "driver/Pilot.h"
#include "driver/State.h"
#include "platform/backend/Connection.h"
#include "platform/base/Format.h"
#include "platform/base/Json.h"
#include "platform/base/Strings.h"
#include "server/LocalServer.h"

namespace kestrune {
namespace {

/// The words after the command's name.
struct Arguments {
    std::vector<std::string> words;

    const std::string& Text(size_t index) const {
        if (index >= words.size()) throw std::runtime_error("an argument is missing");
        return words[index];
    }

    double Number(size_t index) const {
        if (const auto number = ParseDouble(Text(index))) return *number;
        throw std::runtime_error(fmt::format("\"{}\" is not a number", Text(index)));
    }

    // The fallback stands in only for an absent word. A word that is there but is no number still
    // throws.
    double Number(size_t index, double fallback) const { return index < words.size() ? Number(index) : fallback; }
    Vec2 Point(size_t index) const { return {Number(index), Number(index + 1)}; }
};

using Args = const Arguments&;

void Print(std::string_view text) {
    fmt::print("{}", text);
    // Output to a pipe is buffered, so it is flushed for the reader to have it before the next
    // command runs.
    std::fflush(stdout);
}

void ChangeKey(Driver& driver, Args args) {
    const auto key = KeyNamed(args.Text(0));
    // Both words are checked before any input is fed. One line sends one edge only, so a key
    // pressed here needs a second line with "up".
    if (!key || !IsOneOf(args.Text(1), {"down", "up"})) throw std::runtime_error("give a key's name and down or up");
    InputFeed::KeyChange(*key, args.Text(1) == "down");
    driver.Frame();
}

void ExpectNot(Driver& driver, Args args) {
    // The frame lets the previous command take effect first. Unlike `expect`, this does not wait:
    // the text must be gone after that one frame.
    driver.Frame();
    if (driver.Shows(args.Text(0))) throw std::runtime_error("that text is on screen");
}

void Grant(Driver& driver, Args args) {
    const std::string& currency = args.Text(0);
    if (!IsOneOf(currency, {Backend::Cash, Backend::Gold})) throw std::runtime_error("give CA or GO and an amount");
    driver.WaitFor("a login", [] { return Backend::HasTicket() && !Memory::Backend_UID.empty(); });

    // The operator's console of another server is out of reach, so there the money is asked for as winnings are.
    const auto balance = std::make_shared<std::optional<int>>();
    const int amount = static_cast<int>(args.Number(1));
    if (driver.KeepsPace()) {
        // The callback owns a share of `balance`, so an answer that comes after the wait below has
        // thrown still writes to live memory.
        Backend::AddCurrency(currency, amount, [balance](int answer) { *balance = answer; });
    } else {
        // Money that the game has already asked for, such as a new player's, comes first.
        driver.WaitFor("the server's answers", [] { return !Backend::IsBusy(); });
        *balance = driver.TheGame().OwnServer().admin.Grant(Memory::Backend_UID, currency, amount);
    }

    constexpr double TwoRefreshes = 65;  // the header reads the balances every 30 s
    // A reference, so each test of the condition reads the game's current figure. While `balance`
    // is still empty it equals no number, and the wait goes on.
    const int& shown = currency == Backend::Gold ? Memory::GoldCash : Memory::ModCash;
    driver.WaitFor(
        "the new balance", [&] { return *balance == shown; }, TwoRefreshes);
}

// Only `name` takes part in the lookup; `arguments` and `purpose` are printed. `run` is a plain
// function pointer, so the lambdas in the table cannot capture anything.
struct Command {
    std::string_view name, arguments, purpose;
    void (*run)(Driver&, Args);
};

const Command Commands[] = {
    {"wait", "SECONDS", "let game time pass", [](Driver& d, Args a) { d.Wait(a.Number(0)); }},
    {"tap", "\"TEXT\" [N]", "press the Nth button with that text or style name; waits up to 10 s for it",
     [](Driver& d, Args a) { d.Tap(a.Text(0), static_cast<int>(a.Number(1, 1))); }},
    {"tap-at", "X Y", "fractions of the screen, from the top left", [](Driver& d, Args a) { d.TapAt(a.Point(0)); }},
    {"drag", "X Y X Y", "press, move and release", [](Driver& d, Args a) { d.Drag(a.Point(0), a.Point(2)); }},
    {"key", "NAME down|up", "a to z, up, down, left, right, space, \"left shift\", enter, escape", ChangeKey},
    {"type", "\"TEXT\"", "replace the open keyboard's text, then done", [](Driver& d, Args a) { d.Type(a.Text(0)); }},
    {"expect", "\"TEXT\" [SECONDS]", "some visible text contains it; waits up to 10 s or SECONDS",
     [](Driver& d, Args a) { d.Expect(a.Text(0), a.Number(1, Driver::Patience)); }},
    {"expect-not", "\"TEXT\"", "no visible text contains it", ExpectNot},
    {"grant", "CA|GO AMOUNT", "give cash or gold as the operator would, and wait until the game shows it", Grant},
    {"pass", "[REACTION]", "one run by keys, or fingers on a phone: burnout, stage, launch, shift, stop",
     [](Driver& d, Args a) { Pilot(d).Pass(a.Number(0, Pilot::UsualReaction)); }},
    {"leave", "", "press the dashboard's back button and wait for the menu scene",
     [](Driver& d, Args) { Pilot(d).Leave(); }},
    {"widgets", "", "print each visible widget: kind, style, rectangle, text",
     [](Driver& d, Args) { Print(d.DescribeWidgets()); }},
    {"state", "", "print the game's state as one JSON line", [](Driver&, Args) { Print(ToText(GameState()) + "\n"); }},
    {"shot", "FILE.png", "draw this frame at the best quality", [](Driver& d, Args a) { d.Shot(a.Text(0)); }},
};

}  // namespace

// Each turn takes one word off the front. For example, `tap "Say \"hi\"" 2 # twice` gives tap, Say
// "hi" and 2. A "#" ends the line only where a word would begin, so `a#b` is one word.
std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    for (line = TrimView(line); !line.empty() && line.front() != '#'; line = TrimView(line)) {
        std::string& word = words.emplace_back();
        const bool quoted = line.front() == '"';
        size_t at = quoted ? 1 : 0;
        for (; at < line.size() && line[at] != (quoted ? '"' : ' '); ++at) {
            // A backslash counts only inside quotes and with a character after it. Stepping past
            // it here keeps an escaped quote from ending the word in the loop's test.
            const bool escaped = quoted && line[at] == '\\' && at + 1 < line.size();
            if (escaped) ++at;
            word += escaped && line[at] == 'n' ? '\n' : line[at];
        }
        if (quoted && at == line.size()) throw std::runtime_error("a closing quote is missing");
        // Drops the word and the quote or blank that ended it. An unquoted last word ends at the
        // line's end, where `at + 1` would be one too many for remove_prefix.
        line.remove_prefix(std::min(at + 1, line.size()));
    }
    return words;
}

void RunCommand(Driver& driver, std::string_view line) {
    const auto words = SplitWords(line);
    // Blank lines and lines that hold only a comment do nothing.
    if (words.empty()) return;
    const auto command = std::ranges::find(Commands, words.front(), &Command::name);
    if (command == std::end(Commands)) throw std::runtime_error("there is no such command");
    command->run(driver, {{words.begin() + 1, words.end()}});
}

std::string DescribeCommands() {
    std::string text;
    // The left part is padded to 28 columns: "wait SECONDS" has 12 characters and gets 16 blanks.
    // A longer one is not cut.
    for (const Command& command : Commands)
        text += fmt::format("  {:28}{}\n", fmt::format("{} {}", command.name, command.arguments), command.purpose);
    return text;
}

}  // namespace kestrune
