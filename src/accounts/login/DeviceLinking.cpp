#include "accounts/login/DeviceLinking.h"

#include "accounts/login/DisplayNames.h"
#include "accounts/login/PlayerData.h"
#include "accounts/login/Requests.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"

namespace kestrune::Authenticator {
namespace {

using Backend::Error;
using enum Backend::ErrorCode;

void Bind(bool forceLink, Backend::OnDone onBound, Backend::OnError onError) {
    Backend::LinkDevice(ThisDevice().kind, Memory::DeviceID(), forceLink, std::move(onBound), std::move(onError));
    Log::Info("Binding {} Device ID", ThisDevice().bindingName);
}

void OnBound() {
    Log::Info("Link Device ID: Successfully bound {} device ID", ThisDevice().name);
    if (ThisDevice().kind == Backend::DeviceIdKind::Ios) SaveiOSDeviceIdToKeychain();
}

void ConfirmDeviceLinking(const Error& error) {
    Log::Info("Failed to Link Device ID: Error code: {} Report: {}", error.Name(), error.Report());
    const bool taken = error.code == DeviceIdTaken || error.code == CustomIdTaken;
    if (taken && MenuDriver::subMenus) MenuDriver::ActivateSub("AttachDeviceConfirm");
    FallBackIfUnavailable(error);
}

Backend::OnError LogAndFallBack(const char* failure) {
    return [failure](const Error& error) {
        Log::Error("{}", failure);
        FallBackIfUnavailable(error);
    };
}

}  // namespace

bool IsAccountRecoverable(std::function<void(bool)> onResult, TextCallback onError) {
    return Backend::CallFunction(
        "isAccountRecoverable", nullptr,
        [=](const Json& answer) {
            answer.is_boolean() ? onResult(answer.get<bool>()) : onError("The server gave an unreadable answer.");
        },
        ShowMessageWith(onError));
}

void AccountIsNowRecoverable() {
    Memory::SignedUp = Memory::LoggedIn = 1;
    AwardGoldForNewRecoverableAccount();
    CreateRandomDisplayName();
}

void AwardGoldForNewRecoverableAccount() {
    Backend::CallFunction(
        "rewardNewRecoverableAccount", nullptr,
        [](const Json& granted) {
            if (granted == true) UpdateGoldDisplay();
        },
        [](const Error& error) {
            if (error.code == FunctionRequestFailed)
                Memory::CloudAPICallBacklog.push_back(AwardGoldForNewRecoverableAccount);
        });
}

void LinkDeviceIdToAccount(bool forceLink) {
    Backend::GetAccountInfo(
        [forceLink](const Backend::AccountInfo& account) {
            if (account.*ThisDevice().boundId != Memory::DeviceID()) Bind(forceLink, OnBound, ConfirmDeviceLinking);
        },
        LogAndFallBack("Link Device ID: Unable to retrieve player info"));
}

void ForceLinkDeviceIdToAccount() {
    Bind(
        true, [] { Log::Info("Link Device ID: Successfully force bound {} device ID", ThisDevice().name); },
        LogAndFallBack(ThisDevice().forceBindFailure));
}

}  // namespace kestrune::Authenticator
