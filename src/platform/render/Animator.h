#pragma once

#include <string>
#include <vector>

#include "platform/scene/Object.h"

namespace kestrune {

/// A movement of the objects below an animator.
struct AnimationClip {
    /// An object's local pose at a moment. Between keys it is blended evenly.
    struct Key {
        float seconds = 0;
        Vec3 position;
        Vec3 euler;
        Vec3 scale{1};
    };
    struct Track {
        std::string path;  ///< of child names; empty for the animator's own object
        std::vector<Key> keys;
    };

    std::string name;
    std::vector<Track> tracks;

    float Length() const;
};

/// Plays one of its clips at a time.
class Animator : public Component {
public:
    enum class Repeat { Once, PingPong };

    explicit Animator(std::vector<AnimationClip> clips = {}) : clips_(std::move(clips)) {}

    /// Starts the clip from its beginning, unless it is playing already. An unknown name does nothing.
    void Play(std::string_view name, Repeat repeat = Repeat::Once);
    /// Everything stays where it is.
    void Stop() { playing_ = nullptr; }
    bool IsPlaying() const { return playing_ != nullptr; }
    bool IsPlaying(std::string_view name) const { return playing_ && playing_->name == name; }

private:
    void OnFrame() override;
    void Show(float seconds) const;

    std::vector<AnimationClip> clips_;
    const AnimationClip* playing_ = nullptr;
    Repeat repeat_ = Repeat::Once;
    float seconds_ = 0;
};

}  // namespace kestrune
