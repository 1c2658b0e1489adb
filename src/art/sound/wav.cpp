/*
 * Converts between float samples and the bytes of a 16-bit PCM RIFF/WAVE file. Wav writes a
 * 44-byte header and then the samples; ReadWav finds its two chunks by name, so others may lie
 * between them, and checks the format before it touches the data. Put and Get work low byte first,
 * whatever the byte order of the machine.
 */
#include "art/sound/wav.hpp"

#include "base/maths.hpp"

namespace quendari {
namespace {

constexpr float FullScale = 32767;
constexpr std::uint32_t Pcm = 1;
constexpr std::uint32_t SampleBytes = 2;
constexpr std::uint32_t FormatBytes = 16;
constexpr std::size_t FileHeaderBytes = 12;
constexpr std::size_t ChunkHeaderBytes = 8;
constexpr std::uint32_t LowestRate = 8000;
constexpr std::uint32_t HighestRate = 96000;

void Put(std::string& file, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) file += static_cast<char>(value >> (8 * i));
}

std::uint32_t Get(std::string_view file, std::size_t offset, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= std::uint32_t{static_cast<unsigned char>(file[offset + i])} << (8 * i);
    return value;
}

/// Empty when the chunk is missing or cut short.
std::string_view Chunk(std::string_view file, std::string_view name) {
    for (std::size_t offset = FileHeaderBytes; offset + ChunkHeaderBytes <= file.size();) {
        const std::size_t size = Get(file, offset + 4, 4);
        // Subtracting on the right, which the loop condition keeps from going below zero, avoids
        // the overflow that adding a huge size to the offset could cause.
        if (size > file.size() - offset - ChunkHeaderBytes) break;
        if (file.substr(offset, 4) == name) return file.substr(offset + ChunkHeaderBytes, size);
        // Chunks are padded to an even length: one of 5 bytes takes 8 + 5 + 1 = 14.
        offset += ChunkHeaderBytes + size + size % 2;
    }
    return {};
}

} // namespace

std::string Wav(std::span<const float> samples, int rate, int channels) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * SampleBytes);
    std::string file = "RIFF";
    // The size leaves out the first 8 bytes of the 44-byte header, hence 36.
    Put(file, 36 + dataBytes, 4);
    file += "WAVEfmt ";
    Put(file, FormatBytes, 4);
    Put(file, Pcm, 2);
    Put(file, channels, 2);
    Put(file, rate, 4);
    Put(file, rate * channels * SampleBytes, 4);
    Put(file, channels * SampleBytes, 2);
    Put(file, 8 * SampleBytes, 2);
    file += "data";
    Put(file, dataBytes, 4);
    // Clamping makes a sample of 1.5 the loudest value, 32767, where the low 16 bits alone would
    // wrap to a wrong one.
    for (const float sample : samples)
        Put(file, static_cast<int>(Clamp(sample * FullScale, -32768, 32767)), SampleBytes);
    return file;
}

std::optional<platform::AudioClip> ReadWav(std::string_view file) {
    const std::string_view format = Chunk(file, "fmt ");
    // The length is tested first: a 16-byte format chunk means a file of at least 36 bytes, so
    // substr stays in range, as do the reads below.
    if (format.size() < FormatBytes || !file.starts_with("RIFF") || file.substr(8, 4) != "WAVE") return std::nullopt;
    const std::uint32_t channels = Get(format, 2, 2);
    const std::uint32_t rate = Get(format, 4, 4);
    if (Get(format, 0, 2) != Pcm || Get(format, 14, 2) != 8 * SampleBytes) return std::nullopt;
    if (channels == 0 || rate < LowestRate || rate > HighestRate) return std::nullopt;

    const std::string_view data = Chunk(file, "data");
    // Rounds down to whole frames, dropping stray bytes at the end.
    std::vector<float> samples(data.size() / (std::size_t{channels} * SampleBytes));
    if (samples.empty()) return std::nullopt;
    for (std::size_t i = 0; i < samples.size() * channels; ++i) {
        // The cast restores the sign, and the division averages the channels: 16384 on the left
        // and 0 on the right give about 0.25.
        samples[i / channels] += static_cast<std::int16_t>(Get(data, i * SampleBytes, 2)) / (FullScale * channels);
    }
    return platform::AudioClip{.rate = static_cast<int>(rate), .samples = std::move(samples)};
}

} // namespace quendari
