/*
 * Plays the scene's audio sources through OpenAL, either on the default device or into memory for
 * a recording. Update moves the listener, deletes the voices that have fallen silent, then gives
 * the playing sources a voice and their current position, volume and pitch. Samples are
 * synthesised on worker threads, and a source stays unheard until an Update finds them ready and
 * uploads them. A recording therefore needs an Update to start its clips, FinishLoading, another
 * Update to upload them, and then Mix.
 */
#include "platform/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>
#include <cstdlib>
#include <future>
#include <map>

#include "platform/audio/AudioSource.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"

namespace kestrune {
namespace {

/// Faster than any car, in m/s: such a move is a cut or a respawn and must not bend the pitch.
constexpr float TeleportSpeed = 200;

/// The sound library's space is right-handed.
Vec3 Mirrored(Vec3 vector) { return {vector.x, vector.y, -vector.z}; }

/// Estimates a velocity from positions.
struct Motion {
    Vec3 position, velocity;

    void MoveTo(Vec3 next) {
        // The floor on the frame time avoids a division by zero. The estimate closes 30% of the
        // gap per call: from rest, a measured 50 m/s gives 15, then 25.5. A jump of 100 m in a
        // frame of 0.02 seconds measures 5000 m/s and sets it to zero.
        const Vec3 measured = (next - position) / std::max(Time::UnscaledDelta(), 1e-4f);
        velocity = glm::length(measured) < TeleportSpeed ? Lerp(velocity, measured, 0.3f) : Vec3();
        position = next;
    }
};

/// A clip's samples, on their way to the device or on it.
struct Buffer {
    // Valid from the start of the synthesis until the upload; name stays 0 for as long.
    std::future<std::vector<float>> samples;
    ALuint name = 0;
};

/// The device's side of one playing source.
struct Voice {
    Handle<AudioSource> source;
    ALuint name = 0;
    ALuint buffer = 0;
    unsigned jumps = 0;
    Motion motion;
};

void Place(Voice& voice, const AudioSource& source, const Motion& listener) {
    voice.motion.MoveTo(source.Owner().Position());
    const Vec3 position = source.positional ? Mirrored(voice.motion.position) : Vec3();
    // The listener is given no velocity, so each source can scale the difference by its own doppler level.
    const Vec3 velocity =
        source.positional ? Mirrored(voice.motion.velocity - listener.velocity) * source.dopplerLevel : Vec3();
    // A source without a position sits on the listener: relative to it, at the origin.
    alSourcei(voice.name, AL_SOURCE_RELATIVE, !source.positional);
    alSourcefv(voice.name, AL_POSITION, &position.x);
    alSourcefv(voice.name, AL_VELOCITY, &velocity.x);
    alSourcef(voice.name, AL_REFERENCE_DISTANCE, source.fullVolumeRange);
    alSourcef(voice.name, AL_GAIN, source.Volume());
    // OpenAL takes no negative pitch. Written this way round, the test also turns a NaN into 0.05.
    alSourcef(voice.name, AL_PITCH, source.pitch > 0.05f ? source.pitch : 0.05f);
    alSourcei(voice.name, AL_LOOPING, source.loop);
}

/// Without a sound card the sound library's ALSA back end lets ALSA print a page of complaints, before our one line
/// says the same. While it lives they are dropped.
class QuietAlsa {
public:
    // Loading by name lets the game run where ALSA is missing: library_ is then null and
    // SetHandler does nothing.
    QuietAlsa() : library_(dlopen("libasound.so.2", RTLD_LAZY)) { SetHandler(&Ignore); }
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;
    ~QuietAlsa() {
        SetHandler(nullptr);  // ALSA's own again
        if (library_) dlclose(library_);
    }

private:
    using Handler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);

    static void Ignore(const char*, int, const char*, int, const char*, ...) {}

    void SetHandler(Handler handler) {
        using Setter = int (*)(Handler);
        const auto set = library_ ? reinterpret_cast<Setter>(dlsym(library_, "snd_lib_error_set_handler")) : nullptr;
        if (set) set(handler);
    }

    void* library_;
};

// OpenAL refuses a new buffer on a playing source, so the stop comes first. Storing the jump count
// keeps Sound from restarting the voice in the next frame.
void Restart(Voice& voice, const AudioSource& source, ALuint buffer) {
    voice.buffer = buffer;
    voice.jumps = source.Jumps();
    alSourceStop(voice.name);
    alSourcei(voice.name, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(voice.name, AL_SEC_OFFSET, source.Seconds());
    alSourcePlay(voice.name);
}

}  // namespace

struct AudioDevice::State {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::map<std::shared_ptr<AudioClip>, Buffer> buffers;
    std::vector<Voice> voices;
    Motion listener;

    void Open(ALCdevice* opened, const ALCint* attributes) {
        device = opened;
        context = device ? alcCreateContext(device, attributes) : nullptr;
        if (!context) return Log::Warning("There is no sound device; the game runs silent.");
        alcMakeContextCurrent(context);
    }

    /// 0 while the clip is being synthesised.
    ALuint BufferOf(const std::shared_ptr<AudioClip>& clip) {
        const auto [entry, isNew] = buffers.try_emplace(clip);
        Buffer& buffer = entry->second;
        if (isNew) buffer.samples = std::async(std::launch::async, clip->synthesise);
        // A wait of zero seconds merely asks, so the frame goes on while the clip is in the
        // making. get() empties the future, which makes the upload happen once.
        if (buffer.samples.valid() && buffer.samples.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            const std::vector<float> samples = buffer.samples.get();
            alGenBuffers(1, &buffer.name);
            alBufferData(buffer.name, clip->channels == 2 ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32,
                         samples.data(), static_cast<ALsizei>(samples.size() * sizeof(float)), AudioClip::SampleRate);
        }
        return buffer.name;
    }

    void Sound(AudioSource& source) {
        const ALuint buffer = BufferOf(source.clip);
        if (!buffer) return;
        auto voice = std::ranges::find(voices, Handle<AudioSource>(&source), &Voice::source);
        if (voice == voices.end()) {
            // Starting at the source's position makes the first measured velocity zero, not a leap
            // from the origin.
            voice = voices.insert(voice, {.source = &source, .motion = {source.Owner().Position()}});
            alGenSources(1, &voice->name);
        }
        Place(*voice, source, listener);
        // A new voice has buffer 0 and so starts here; later a changed clip or a jump restarts it.
        // A sound that has run out matches on both counts and is left alone.
        if (voice->buffer != buffer || voice->jumps != source.Jumps()) Restart(*voice, source, buffer);
    }

    void ReleaseVoices(bool all) {
        std::erase_if(voices, [&](const Voice& voice) {
            const bool silent = all || !voice.source || !voice.source->IsPlaying();
            if (silent) alDeleteSources(1, &voice.name);
            return silent;
        });
    }
};

AudioDevice::AudioDevice() : state_(std::make_unique<State>()) {}

std::unique_ptr<AudioDevice> AudioDevice::Speakers() {
    // The sound library would also log its failure to open a device. It reads this once; the player's own value wins.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    auto speakers = std::make_unique<AudioDevice>();
    const QuietAlsa quiet;
    speakers->state_->Open(alcOpenDevice(nullptr), nullptr);
    return speakers;
}

std::unique_ptr<AudioDevice> AudioDevice::Recorder() {
    constexpr ALCint Format[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 AudioClip::SampleRate,
                                 0};
    auto recorder = std::make_unique<AudioDevice>();
    recorder->state_->Open(alcLoopbackOpenDeviceSOFT(nullptr), Format);
    return recorder;
}

AudioDevice::~AudioDevice() {
    if (state_->context) {
        // Sources go before buffers, since OpenAL will not delete a buffer that a source still
        // uses, and the context goes before its device. The name 0 of a clip not yet uploaded is
        // ignored by alDeleteBuffers.
        state_->ReleaseVoices(true);
        for (const auto& [clip, buffer] : state_->buffers) alDeleteBuffers(1, &buffer.name);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(state_->context);
    }
    if (state_->device) alcCloseDevice(state_->device);
}

void AudioDevice::Update(const Pose& listener) {
    if (!state_->context) return;
    // The listener moves first, because Place subtracts its velocity from that of the source.
    state_->listener.MoveTo(listener.position);
    const Vec3 position = Mirrored(listener.position);
    const Vec3 orientation[] = {Mirrored(listener.rotation * Axis::Forward), Mirrored(listener.rotation * Axis::Up)};
    alListenerfv(AL_POSITION, &position.x);
    alListenerfv(AL_ORIENTATION, &orientation[0].x);
    alListenerf(AL_GAIN, Clamp01(AudioListener::Volume));

    // A pause deletes the voices; afterwards Sound makes new ones, which take up at
    // source.Seconds().
    state_->ReleaseVoices(AudioListener::Paused);
    if (AudioListener::Paused) return;
    for (Component* component : World::Users(Hook::LateFrame))
        if (auto* source = dynamic_cast<AudioSource*>(component); source && source->IsPlaying()) state_->Sound(*source);
}

void AudioDevice::FinishLoading() {
    for (const auto& [clip, buffer] : state_->buffers)
        if (buffer.samples.valid()) buffer.samples.wait();
}

void AudioDevice::Mix(std::span<float> samples) {
    // OpenAL counts stereo frames here, so 2048 floats are 1024 of them.
    alcRenderSamplesSOFT(state_->device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

}  // namespace kestrune
