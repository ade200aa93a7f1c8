/*
 * Advances the playing clip by the frame time and writes the blended poses to the objects that its
 * tracks name. Play picks a clip and shows its start at once; OnFrame then moves the time on until
 * a clip played once passes its end.
 */
#include "platform/render/Animator.h"

#include "platform/scene/Time.h"

namespace kestrune {

float AnimationClip::Length() const {
    float length = 0;
    for (const Track& track : tracks)
        if (!track.keys.empty()) length = std::max(length, track.keys.back().seconds);
    return length;
}

void Animator::Play(std::string_view name, Repeat repeat) {
    const auto clip = std::ranges::find(clips_, name, &AnimationClip::name);
    if (clip == clips_.end()) return;
    repeat_ = repeat;
    // The repeat mode is already stored here, so playing the same clip again can change it without
    // a restart.
    if (std::exchange(playing_, &*clip) == &*clip) return;
    seconds_ = 0;
    Show(0);
}

void Animator::OnFrame() {
    if (!playing_) return;
    seconds_ += Time::Delta();
    const float length = playing_->Length();
    // Folds time into a there-and-back: with a length of 2, second 3 gives 2 - |3 - 2| = 1.
    if (repeat_ == Repeat::PingPong && length > 0)
        return Show(length - std::abs(std::fmod(seconds_, 2 * length) - length));
    Show(seconds_);
    if (seconds_ >= length) Stop();
}

void Animator::Show(float seconds) const {
    for (const auto& [path, keys] : playing_->tracks) {
        const Handle<Object> target = path.empty() ? &Owner() : Owner().Find(path);
        if (!target || keys.empty()) continue;
        const auto next = std::ranges::upper_bound(keys, seconds, {}, &AnimationClip::Key::seconds);
        // Before the first key and after the last, both ends are the same key, so the share is 0
        // and the pose holds.
        const AnimationClip::Key& from = next == keys.begin() ? *next : next[-1];
        const AnimationClip::Key& to = next == keys.end() ? from : *next;
        const float share = to.seconds > from.seconds ? (seconds - from.seconds) / (to.seconds - from.seconds) : 0;
        target->SetLocalPosition(Lerp(from.position, to.position, share));
        target->SetLocalEuler(Lerp(from.euler, to.euler, share));
        target->SetLocalScale(Lerp(from.scale, to.scale, share));
    }
}

}  // namespace kestrune
