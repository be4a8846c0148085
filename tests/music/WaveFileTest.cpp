/*
 * Writes and reads WAV files through CWaveFile in the temp directory. One test checks that sample
 * rate, channel count and samples come back unchanged; the other checks that Read finds the format
 * and data chunks past another chunk in a hand-built file.
 */
#include "music/CWaveFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

using Music::CWaveFile;

namespace
{

std::filesystem::path TemporaryFile(const std::string& aName)
{
    // The process id in the name keeps test runs that happen at the same time from using the same
    // file.
    return std::filesystem::temp_directory_path() /
           ("music_tests_" + std::to_string(::getpid()) + "_" + aName);
}

TEST(WaveFile, WrittenSamplesReadBack)
{
    const std::filesystem::path path = TemporaryFile("round.wav");
    const std::vector<std::int16_t> samples = {0, 1, -1, 32767, -32768, 1234};
    ASSERT_TRUE(CWaveFile::Write(path, samples, 44100));
    const auto sound = CWaveFile::Read(path);
    // The file is removed before the ASSERTs, so a failed read still leaves nothing behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->mSampleRate, 44100);
    EXPECT_EQ(sound->mChannels, 1);
    EXPECT_EQ(sound->mSamples, samples);
}

TEST(WaveFile, ReadingSkipsOtherChunksAndTakesTheDataOfAnUnclosedWriter)
{
    const std::filesystem::path path = TemporaryFile("unclosed.wav");
    {
        std::ofstream out(path, std::ios::binary);
        // Samples are little-endian 16-bit, so the pair FF FF reads back as -1. The LIST chunk's
        // size of 3 is odd, so Read must also skip its pad byte to reach the data chunk.
        const unsigned char bytes[] = {
            'R', 'I', 'F', 'F', 0xFF, 0xFF, 0xFF, 0xFF, 'W',  'A', 'V', 'E', 'f',  'm',  't', ' ', 16,
            0,   0,   0,   1,   0,    2,    0,    0x80, 0xBB, 0,   0,   0,   0xEE, 2,    0,   4,   0,
            16,  0,   'L', 'I', 'S',  'T',  3,    0,    0,    0,   'a', 'b', 'c',  0, // odd size, padded
            'd', 'a', 't', 'a', 0xFF, 0xFF, 0xFF, 0xFF, 1,    0,   2,   0,   0xFF, 0xFF, 4,   0,
        };
        out.write(reinterpret_cast<const char*>(bytes), sizeof(bytes));
    }
    const auto sound = CWaveFile::Read(path);
    std::filesystem::remove(path);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->mSampleRate, 48000);
    EXPECT_EQ(sound->mChannels, 2);
    EXPECT_EQ(sound->mSamples, (std::vector<std::int16_t>{1, 2, -1, 4}));
}

} // namespace
