#pragma once

// The login and account service. Each of these headers is one of its topics.
#include "accounts/login/DeviceLinking.h"
#include "accounts/login/DisplayNames.h"
#include "accounts/login/Errors.h"
#include "accounts/login/Login.h"
#include "accounts/login/Outcomes.h"
#include "accounts/login/PlayerData.h"
#include "accounts/login/Registration.h"
#include "accounts/login/TitleSettings.h"
