/*
 * Plays the mixer's output through SDL. A thread started by the constructor opens the device, so
 * Open returns without waiting, and SDL then calls Fill whenever it needs samples. Without a
 * device, the Mixer can still be called but nothing asks it for sound.
 */
#include "engine/platform/audio_out.hpp"

#include "base/log.hpp"
#include "base/text.hpp"
#include "engine/platform/mixer.hpp"

#include <SDL.h>
#include <dlfcn.h>

#include <thread>

namespace quendari::platform {
namespace {

// At 48,000 frames a second, for example, a buffer of this size lasts about 21 ms.
constexpr Uint16 BufferFrames = 1024;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// On a machine without a sound card ALSA would fill standard error with its search for one.
void QuietenAlsa() {
    // Looking the library up at run time means the program also starts where it is not installed.
    // The handle stays open because the handler must remain set.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (void* setHandler = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr) {
        reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
    }
}

class SdlAudioOut final : public Mixer {
public:
    SdlAudioOut() = default;
    // The thread and the callback both hold `this`, so the object must stay where it is.
    SdlAudioOut(const SdlAudioOut&) = delete;
    SdlAudioOut& operator=(const SdlAudioOut&) = delete;
    ~SdlAudioOut() override {
        // The thread writes `_device` and `_started`, so it must end before they are read. Closing
        // the device then stops the callback before the Mixer base is destroyed.
        _opening.join();
        if (_device != 0) SDL_CloseAudioDevice(_device);
        if (_started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

private:
    void OpenDevice() {
        QuietenAlsa();
        const SDL_AudioSpec wanted{.freq = Rate,
                                   .format = AUDIO_F32SYS,
                                   .channels = 2,
                                   .samples = BufferFrames,
                                   .callback = Fill,
                                   .userdata = this};
        _started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        // The 0 allows no changes to the format, so SDL converts where needed and Render can count
        // on stereo floats.
        if (_started) _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (_device == 0) return Log::Warning(Cat("No audio device, so no sound: ", SDL_GetError()));
        // SDL opens devices paused.
        SDL_PauseAudioDevice(_device, 0);
    }

    static void Fill(void* self, Uint8* stream, int bytes) {
        // 1024 stereo frames arrive as 8192 bytes, which makes 2048 floats.
        static_cast<SdlAudioOut*>(self)->Render({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
    }

    // These must stay above `_opening`: members are initialised in order, and the thread writes to
    // both as soon as it starts.
    bool _started = false;
    SDL_AudioDeviceID _device = 0;
    /// A sound server can take a second to answer, and the menu should not wait for it.
    std::thread _opening{[this] { OpenDevice(); }};
};

} // namespace

std::unique_ptr<AudioOut> AudioOut::Open() {
    return std::make_unique<SdlAudioOut>();
}

} // namespace quendari::platform
