#pragma once

#include <functional>
#include <string>

#include "platform/scene/Component.h"

/// Named scenes. A load takes effect at the end of the frame; of several requests in one frame the last one counts.
namespace kestrune::Scenes {

/// `build` creates the scene's objects. All of its components wake when it has finished.
void Register(std::string name, std::function<void()> build);

bool Exists(const std::string& name);

void Load(std::string name);

/// Lets the old scene run for a few more frames first, so that a loading overlay is on screen during the load.
void LoadInBackground(std::string name);

bool Loading();

/// 0..1 for the load under way, 1 when there is none.
float Progress();

const std::string& Current();

/// `handler` gets the scene's name after its components have woken and before they start. Handlers run in
/// subscription order and end with their owner; one subscribed while a scene wakes is told of that scene too.
void WhenLoaded(Component& owner, std::function<void(const std::string&)> handler);

/// For the frame loop.
void FinishLoad();

}  // namespace kestrune::Scenes
