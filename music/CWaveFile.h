#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace Music
{

// 16-bit PCM in a RIFF WAVE file.
struct SWaveSound
{
    std::int32_t mSampleRate = 0;
    std::int32_t mChannels = 1;
    std::vector<std::int16_t> mSamples; // channels interleaved
};

class CWaveFile final
{
  public:
    // Writes mono samples; false when the file cannot be written.
    static bool Write(const std::filesystem::path& aPath, const std::vector<std::int16_t>& aSamples,
                      std::int32_t aSampleRate);
    // Reads a 16-bit PCM file, walking its chunks to "fmt " and "data" (writers put
    // others between them); nothing for another format or a damaged file.
    static std::optional<SWaveSound> Read(const std::filesystem::path& aPath);
};

} // namespace Music
