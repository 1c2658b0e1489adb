#pragma once

#include "engine/platform/audio_out.hpp"

#include <array>
#include <atomic>
#include <set>
#include <span>

namespace quendari::platform {

/// Mixes the voices to stereo. One thread gives the orders and another may call Render, which neither allocates nor
/// blocks. When nobody calls Render it is an AudioOut that stays silent, as tests and fixed-step runs want.
class Mixer : public AudioOut {
public:
    static constexpr int Rate = 48000;

    void Start(int voice, const SharedClip& clip, VoiceSettings settings) override;
    [[nodiscard]] bool IsPlaying(int voice) const override;
    void PlayLoop(const SharedClip& clip, float volume, float fadeSeconds) override;
    void PauseLoop() override;

    /// Fills `stereo` with the next samples, left and right in turn, never beyond -1 and 1.
    void Render(std::span<float> stereo);

private:
    /// Orders take effect, and loudness is looked ahead at, in blocks of this many frames.
    static constexpr std::size_t BlockFrames = 64;
    static constexpr int LoopVoice = Voices;
    static constexpr std::size_t MaxOrders = 256;

    using Block = std::array<float, 2 * BlockFrames>;

    struct Voice {
        const AudioClip* clip = nullptr; ///< Null while silent.
        double position = 0;
        double step = 0;
        float left = 0;
        float right = 0;
        float level = 1;
        float risePerBlock = 0;
        unsigned serial = 0;
    };

    /// Replaces what a voice plays.
    struct Order {
        int index = 0;
        Voice voice;
    };

    Voice Prepare(const SharedClip& clip, VoiceSettings settings);
    bool Send(const Order& order, std::size_t queueLimit);

    void NextBlock();
    void TakeOrders(Block& block);
    void MixVoice(int index, float endLevel, Block& block);
    void Limit(const Block& ahead);

    // The ordering thread's.
    std::set<SharedClip> _clips;
    std::array<unsigned, Voices> _started{};

    // Shared.
    std::array<Order, MaxOrders> _orders;
    std::atomic<std::size_t> _ordersSent = 0;
    std::atomic<std::size_t> _ordersTaken = 0;
    std::array<std::atomic<unsigned>, Voices> _finished{};

    // The rendering thread's.
    std::array<Voice, Voices + 1> _voices;
    Block _held{};
    Block _ready{};
    std::size_t _served = _ready.size();
    float _gain = 1;
};

} // namespace quendari::platform
