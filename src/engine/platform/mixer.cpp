#include "engine/platform/mixer.hpp"

#include "base/maths.hpp"

#include <algorithm>
#include <cassert>

namespace quendari::platform {
namespace {

// The two threads share only these, and neither may wait for the other.
static_assert(std::atomic<std::size_t>::is_always_lock_free && std::atomic<unsigned>::is_always_lock_free);

constexpr float Ceiling = 0.98f;
/// After a loud moment the full level is back within a fifth of a second or so.
constexpr float RecoveryPerBlock = 0.005f;

/// The curve through four neighbouring samples, `t` of the way from the second to the third. A straight line would
/// give the bells a harsh edge.
float CatmullRom(const float* y, float t) {
    const float cubic = 1.5f * (y[1] - y[2]) + 0.5f * (y[3] - y[0]);
    const float square = y[0] - 2.5f * y[1] + 2 * y[2] - 0.5f * y[3];
    return ((cubic * t + square) * t + 0.5f * (y[2] - y[0])) * t + y[1];
}

float SampleAt(const std::vector<float>& samples, double position, bool loops) {
    const int index = static_cast<int>(position);
    const auto t = static_cast<float>(position - index);
    if (index >= 1 && index + 2 < Count(samples)) return CatmullRom(samples.data() + index - 1, t);

    float edge[4];
    for (int i = 0; i < 4; ++i) {
        const int at = loops ? Wrap(index - 1 + i, Count(samples)) : index - 1 + i;
        edge[i] = HasIndex(samples, at) ? samples[at] : 0;
    }
    return CatmullRom(edge, t);
}

float SafeGain(std::span<const float> block) {
    float peak = Ceiling;
    for (const float sample : block) peak = std::max(peak, std::abs(sample));
    return Ceiling / peak;
}

} // namespace

void Mixer::Start(int voice, const SharedClip& clip, VoiceSettings settings) {
    assert(HasIndex(_started, voice));
    Order order{voice, Prepare(clip, settings)};
    order.voice.serial = _started[voice] + 1;
    // A flood of effects must leave room for the order that stops the music.
    if (Send(order, MaxOrders / 2)) ++_started[voice];
}

bool Mixer::IsPlaying(int voice) const {
    return _finished[voice] != _started[voice];
}

void Mixer::PlayLoop(const SharedClip& clip, float volume, float fadeSeconds) {
    Order order{LoopVoice, Prepare(clip, {.volume = volume})};
    order.voice.level = 0;
    order.voice.risePerBlock = BlockFrames / std::max<float>(fadeSeconds * Rate, BlockFrames);
    Send(order, MaxOrders);
}

void Mixer::PauseLoop() {
    Send({.index = LoopVoice}, MaxOrders);
}

Mixer::Voice Mixer::Prepare(const SharedClip& clip, VoiceSettings settings) {
    assert(!clip->samples.empty() && settings.pitch > 0);
    _clips.insert(clip);
    // Equal power: a sound is as loud at the side as in the middle.
    const float angle = (settings.pan + 1) * Pi / 4;
    return {.clip = clip.get(),
            .step = static_cast<double>(settings.pitch) * clip->rate / Rate,
            .left = settings.volume * std::cos(angle),
            .right = settings.volume * std::sin(angle)};
}

bool Mixer::Send(const Order& order, std::size_t queueLimit) {
    const std::size_t sent = _ordersSent;
    if (sent - _ordersTaken >= queueLimit) return false;
    _orders[sent % MaxOrders] = order;
    _ordersSent = sent + 1;
    return true;
}

void Mixer::Render(std::span<float> stereo) {
    while (!stereo.empty()) {
        if (_served == _ready.size()) NextBlock();
        const std::size_t count = std::min(stereo.size(), _ready.size() - _served);
        std::copy_n(_ready.begin() + _served, count, stereo.begin());
        _served += count;
        stereo = stereo.subspan(count);
    }
}

void Mixer::NextBlock() {
    Block block{};
    TakeOrders(block);
    for (int index = 0; index < Count(_voices); ++index) {
        MixVoice(index, std::min(1.0f, _voices[index].level + _voices[index].risePerBlock), block);
    }
    Limit(block);
    _held = block;
    _served = 0;
}

void Mixer::TakeOrders(Block& block) {
    for (; _ordersTaken != _ordersSent; ++_ordersTaken) {
        auto [index, voice] = _orders[_ordersTaken % MaxOrders];
        // What is cut off fades out over this block; stopping it dead would click.
        MixVoice(index, 0, block);
        if (index == LoopVoice) voice.position = _voices[index].position;
        _voices[index] = voice;
    }
}

void Mixer::MixVoice(int index, float endLevel, Block& block) {
    Voice& voice = _voices[index];
    if (voice.clip == nullptr) return;
    const std::vector<float>& samples = voice.clip->samples;
    const bool loops = index == LoopVoice;
    const float slope = (endLevel - voice.level) / BlockFrames;

    for (int frame = 0; frame < static_cast<int>(BlockFrames); ++frame) {
        const float level = voice.level + slope * static_cast<float>(frame);
        const float sample = level * SampleAt(samples, voice.position + voice.step * frame, loops);
        const std::size_t left = 2 * static_cast<std::size_t>(frame);
        block[left] += sample * voice.left;
        block[left + 1] += sample * voice.right;
    }
    voice.level = endLevel;
    voice.position += voice.step * BlockFrames;

    if (voice.position < Count(samples)) return;
    if (loops) {
        voice.position = std::fmod(voice.position, Count(samples));
    } else {
        voice.clip = nullptr;
        _finished[index] = voice.serial;
    }
}

/// The gain slides, over the held block, to one that suits it and the block ahead: down in time, and never in a step.
void Mixer::Limit(const Block& ahead) {
    const float endGain = std::min({_gain + RecoveryPerBlock, SafeGain(_held), SafeGain(ahead)});
    const float slope = (endGain - _gain) / BlockFrames;
    for (std::size_t frame = 0; frame < BlockFrames; ++frame) {
        const float gain = _gain + slope * static_cast<float>(frame);
        _ready[2 * frame] = _held[2 * frame] * gain;
        _ready[2 * frame + 1] = _held[2 * frame + 1] * gain;
    }
    _gain = endGain;
}

} // namespace quendari::platform
