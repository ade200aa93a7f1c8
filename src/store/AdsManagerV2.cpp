/*
 * Takes one request for a rewarded ad from the backend's permission to the end of the ad. The
 * backend's answer either ends the attempt or leads to ServeAd, which initialises the ad service
 * if that has not been done, and then loads the ad; a loaded ad is shown at once. The steps are
 * joined by callbacks, so each way out has to reach SwitchOff, or the component would stay on.
 */
#include "store/AdsManagerV2.h"

#include "accounts/OnGUIDriver.h"
#include "carbuild/PlayerEvent.h"
#include "core/LangResolver.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "core/Utils.h"
#include "platform/base/Format.h"
#include "platform/base/Settings.h"
#include "platform/device/Device.h"
#include "platform/services/AdService.h"

namespace kestrune {
namespace {

void Say(const std::string& message) { OnGUIDriver::DisplayMessage(message, "GreyBox"); }

void SwitchOff() { MenuDriver::DisableHelperScript("AdsManagerV2"); }

void EndWith(const std::string& message) {
    Say(message);
    SwitchOff();
}

// Serves both the reward and the closing of the ad. Nothing is credited here.
void EndQuietly() {
    OnGUIDriver::ClearErrorMessage();
    SwitchOff();
}

void OnRequestFailed() { EndWith(Tr("Ad Request Failed")); }

/// The ad network's messages are in English, so our own takes their place in the languages that the game speaks.
auto OnAdFailed(std::string_view ours) {
    // Keeps a view and not a copy, so the text must outlive the ad, as the literals passed below
    // do. The language is read when the failure arrives.
    return [ours](const std::string& theirs) {
        const std::string language = Device::Language();
        EndWith(language == "Spanish" || language == "Portuguese" ? Tr(ours) : theirs);
    };
}

/// Test ads only on the simulator and on the developer's phone.
AdService::Request CreateAdRequest(bool childDirectedTreatment) {
    // An unanswered consent counts as a refusal: only a stored true gives "0".
    const char* notPersonalised = Memory::adConsent.value_or(false) ? "0" : "1";
    return {.userId = Memory::Backend_UID,
            .childDirected = childDirectedTreatment,
            .extras = {{"color_bg", "9B30FF"}, {"npa", notPersonalised}},
            .adUnitId = Device::Kind() == DeviceKind::Ios ? Settings::IosAdUnitId() : Settings::AndroidAdUnitId(),
            .testDevices = {"Simulator", Settings::AdTestDeviceId()}};
}

void ShowRewardedAd() {
    // Sent only once an ad has loaded, and its answer is not awaited.
    Backend::CallFunction("adServed");
    AdService::Show();
}

}  // namespace

void AdsManagerV2::OnSwitchOn() {
    const auto onAnswer = WhileAlive([this](const Json& answer) { OnAdRequested(answer); });
    // The call can fail at once, by returning false, or later through the error callback. Both
    // must end the attempt.
    if (!Backend::CallFunction("requestAd", nullptr, onAnswer, [](const Backend::Error&) { OnRequestFailed(); }))
        OnRequestFailed();
}

void AdsManagerV2::OnAdRequested(const Json& answer) {
    if (!answer.is_object() || !answer.contains("ready")) return OnRequestFailed();
    const std::string ready = Backend::TextOf(answer["ready"]);
    if (ready == "True") return ServeAd();
    // Any other answer than "True" or "False" ends the attempt without a message.
    if (ready != "False") return SwitchOff();
    // A time that is missing or not a number counts as 0 and gives the general message; from 1 on,
    // the player is told how long to wait.
    const int wait = ParseInt(Backend::TextOf(Member(answer, "time"))).value_or(0);
    EndWith(wait < 1 ? Tr("Unable to load ad") : Tr("Next ad available in") + " " + Utils::TimeToSentence(wait));
}

void AdsManagerV2::ServeAd() {
    if (Memory::adsInit) {
        RequestAndLoadRewardedAd();
    } else {
        Say("Preparing ads... Please wait");
        // adsInit is set outside the WhileAlive wrapper, so the finished initialisation is
        // remembered whatever has become of this component.
        AdService::Initialise([load = WhileAlive([this] { RequestAndLoadRewardedAd(); })] {
            Memory::adsInit = true;
            load();
        });
    }
    WritePlayerEvent("adRequest",
                     {{"Ad Credits", fmt::format("Client-side variable contains {} credits", Memory::adCredits)}},
                     "Wrote ad request event", "Error writing ad request event");
}

void AdsManagerV2::RequestAndLoadRewardedAd() {
    Say(Tr("Loading Ad... Please wait. This may take a while"));
    // The loading message stays until the ad opens, or until a failure puts its own in its place.
    AdService::Load(CreateAdRequest(childDirectedTreatment),
                    {.loaded = ShowRewardedAd,
                     .failedToLoad = OnAdFailed("Ads not available at this time... Please try again later"),
                     .opening = OnGUIDriver::ClearErrorMessage,
                     .failedToShow = OnAdFailed("Ad failed to load. If problem persists, contact support"),
                     .rewarded = EndQuietly,
                     .closed = EndQuietly});
}

}  // namespace kestrune
