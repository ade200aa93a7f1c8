#include "accounts/login/DisplayNames.h"

#include "accounts/login/FormRules.h"
#include "core/LangResolver.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "core/Utils.h"
#include "platform/backend/Backend.h"
#include "platform/base/Strings.h"
#include "platform/scene/Random.h"
#include "platform/scene/Resources.h"

namespace kestrune {
namespace {

using Backend::Error;
using Backend::ErrorCode;
using Backend::RecordCall;

constexpr size_t LongestRandomName = 24;

/// One word a line. The list needs two different adjectives at least.
std::vector<std::string> WordList(std::string_view list) {
    const auto text = Resources::Load<std::string>(fmt::format("RandomNameGeneratorTextFiles/{}", list));
    if (!text) throw std::runtime_error("a word list is missing");
    return Split(TrimView(*text), '\n');
}

const std::string& ChooseWord(const std::vector<std::string>& words) {
    return words[Random::Int(0, static_cast<int>(words.size()))];
}

/// Two different ones, one after the other.
std::string ChooseAdjective(const std::vector<std::string>& adjectives) {
    const std::string& first = ChooseWord(adjectives);
    const std::string* second = &ChooseWord(adjectives);
    while (*second == first) second = &ChooseWord(adjectives);
    return first + *second;
}

void StoreName(std::string name) {
    std::erase_if(name, [](char c) { return c < ' ' || c > '~'; });
    Memory::UserName = Memory::sDisplayName = name;
}

void DisplayNameUpdatedToRandomName(const std::string& name) {
    StoreName(name);
    if (MenuDriver::subMenus) MenuDriver::ActivateSub("DefaultDisplayNameConfirmation");
}

Backend::OnError ShowCode(const char* call, const char* code, Authenticator::TextCallback show) {
    return [=](const Error& error) {
        Log::Error("Error {}: {}", call, error.Report());
        show(fmt::format("Error Code: {}{}", code, error.Number()));
    };
}

void SubmitDisplayNameChange(const std::string& name, const std::function<void()>& onChanged,
                             const Authenticator::TextCallback& show) {
    const auto onReported = [=](const Json& answer) {
        Log::Info("final_result: {}", Backend::TextOf(answer));
        onChanged();
        show(Tr("Display name updated:") + " " + Memory::UserName);
    };
    const auto onSet = [=](const std::string& stored) {
        StoreName(stored);
        Backend::CallFunction("DidChangeName", nullptr, onReported, ShowCode("CanChangeName3", "NC", show),
                              RecordCall::AsEvent);
    };
    Backend::SetDisplayName(name, onSet, [show](const Error& error) {
        show(error.code == ErrorCode::ProfaneName ? Tr("Display name must not contain vulgarity") : error.message);
    });
}

}  // namespace

std::string RandomNameGenerator::GenerateName() {
    const auto adjectives = WordList("adjectives"), nouns = WordList("nouns");
    std::string name;
    while (true) {
        name = ChooseAdjective(adjectives);
        name += ChooseWord(nouns);
        if (name.size() <= LongestRandomName) break;
        Log::Info("Longer than 25");
    }
    Log::Info("Random Name is: {}", name);
    return name;
}

bool Authenticator::ProcessDisplayName(const Backend::LoginResult& result) {
    const std::string name = result.info.account.displayName.value_or("");
    if (!name.empty()) StoreName(name);
    return !name.empty();
}

void Authenticator::CreateRandomDisplayName() {
    std::string name;
    while (!IsDisplayNameValid(name, [](const std::string&) {})) name = RandomNameGenerator::GenerateName();
    Backend::SetDisplayName(name, DisplayNameUpdatedToRandomName, [](const Error& error) {
        if (error.code == ErrorCode::ProfaneName || error.code == ErrorCode::NameUnavailable)
            CreateRandomDisplayName();
        else if (MenuDriver::subMenus)
            MenuDriver::ActivateOther("Main");
    });
}

void Authenticator::UpdateDisplayName(const std::string& name, const std::function<void()>& onChanged,
                                      const TextCallback& show) {
    if (name == Memory::sDisplayName) return show(Tr("Display name already set"));

    const auto onError = ShowCode("CanChangeName", "CC", show);
    // "canChange" is read in its text form, so an answer that is neither "True" nor "False" does nothing at all.
    const auto onAnswer = [=](const Json& answer) {
        const std::string canChange = Backend::TextOf(Member(answer, "canChange"));
        const int wait = Read<int>(answer, "time").value_or(0);
        if (canChange == "False")
            show(wait < 1 ? Tr("Unable to Change Name")
                          : Tr("Next name change in") + " " + Utils::TimeToSentence(wait));
        else if (canChange == "True" && IsDisplayNameValid(name, show))
            SubmitDisplayNameChange(name, onChanged, show);
    };
    if (!Backend::CallFunction("CanChangeName", nullptr, onAnswer, onError, RecordCall::AsEvent))
        show(Tr(NoConnectionText));
}

}  // namespace kestrune
