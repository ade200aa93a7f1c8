#pragma once

#include "platform/scene/Component.h"

/// Keeps the waiting routines of all components.
namespace kestrune::Scheduler {

Task Start(Component& owner, Routine routine);

/// Resumes the routines whose time has come, never in the frame in which they began to wait.
void ResumeTimed();

}  // namespace kestrune::Scheduler
