/*
 * Writes mono 16-bit samples as a 44-byte RIFF WAVE header followed by the data, and reads such
 * files back by walking their chunks. Both directions build and parse little-endian fields byte by
 * byte through PutInteger and GetInteger, so the result does not depend on the host's byte order.
 * Read loads the whole file into memory. It returns the first data chunk that follows a usable
 * format chunk.
 */
#include "music/CWaveFile.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>

namespace Music
{

namespace
{

constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t FormatExtensible = 0xFFFE;

void PutBytes(std::vector<char>& aOut, std::string_view aBytes)
{
    aOut.insert(aOut.end(), aBytes.begin(), aBytes.end());
}

// Little-endian, as RIFF is.
template <typename TInteger> void PutInteger(std::vector<char>& aOut, TInteger aValue)
{
    for (std::size_t byte = 0; byte < sizeof(TInteger); ++byte)
    {
        // Widening to 64 bits first lets a signed value shift out its two's-complement bytes.
        aOut.push_back(static_cast<char>((static_cast<std::uint64_t>(aValue) >> (8 * byte)) & 0xFF));
    }
}

template <typename TInteger> TInteger GetInteger(const std::vector<char>& aIn, std::size_t aAt)
{
    std::uint64_t value = 0;
    for (std::size_t byte = 0; byte < sizeof(TInteger); ++byte)
    {
        // Each byte goes through unsigned char so that a byte above 0x7F is not sign-extended over
        // the higher bytes.
        value |= static_cast<std::uint64_t>(static_cast<unsigned char>(aIn[aAt + byte])) << (8 * byte);
    }
    return static_cast<TInteger>(value);
}

} // namespace

bool CWaveFile::Write(const std::filesystem::path& aPath, const std::vector<std::int16_t>& aSamples,
                      std::int32_t aSampleRate)
{
    // Two bytes for each mono sample.
    const auto dataBytes = static_cast<std::uint32_t>(aSamples.size() * sizeof(std::int16_t));
    std::vector<char> file;
    file.reserve(44 + dataBytes);
    PutBytes(file, "RIFF");
    // The RIFF size counts everything after this field: the 4 bytes of WAVE, the 24-byte fmt chunk
    // and the 8-byte data header make 36.
    PutInteger<std::uint32_t>(file, 36 + dataBytes);
    PutBytes(file, "WAVEfmt ");
    // The fmt body is 16 bytes, the size for plain PCM.
    PutInteger<std::uint32_t>(file, 16);
    PutInteger<std::uint16_t>(file, FormatPcm);
    PutInteger<std::uint16_t>(file, 1); // mono
    PutInteger<std::uint32_t>(file, static_cast<std::uint32_t>(aSampleRate));
    PutInteger<std::uint32_t>(file, static_cast<std::uint32_t>(aSampleRate) * 2); // bytes a second
    PutInteger<std::uint16_t>(file, 2);                                           // bytes a frame
    PutInteger<std::uint16_t>(file, 16);                                          // bits a sample
    PutBytes(file, "data");
    PutInteger<std::uint32_t>(file, dataBytes);
    for (const std::int16_t sample : aSamples)
    {
        // Written as unsigned, so -1 becomes the bytes FF FF.
        PutInteger<std::uint16_t>(file, static_cast<std::uint16_t>(sample));
    }
    std::ofstream out(aPath, std::ios::binary | std::ios::trunc);
    out.write(file.data(), static_cast<std::streamsize>(file.size()));
    out.close();
    // A failed open, write or close leaves the stream failed, so the result covers the whole
    // sequence.
    return static_cast<bool>(out);
}

std::optional<SWaveSound> CWaveFile::Read(const std::filesystem::path& aPath)
{
    std::ifstream in(aPath, std::ios::binary);
    // A missing file reads as empty, and the size check below refuses it.
    const std::vector<char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (file.size() < 12 || std::memcmp(file.data(), "RIFF", 4) != 0 ||
        std::memcmp(file.data() + 8, "WAVE", 4) != 0)
    {
        return std::nullopt;
    }
    SWaveSound sound;
    bool format = false;
    // Each chunk starts with an 8-byte header of id and size; the walk stops once fewer than 8
    // bytes remain.
    for (std::size_t at = 12; at + 8 <= file.size();)
    {
        const std::string_view id(file.data() + at, 4);
        // A writer that was not closed leaves the size of its data unknown: what is there counts.
        const std::size_t size =
            std::min<std::size_t>(GetInteger<std::uint32_t>(file, at + 4), file.size() - at - 8);
        const std::size_t body = at + 8;
        if (id == "fmt " && size >= 16)
        {
            const auto tag = GetInteger<std::uint16_t>(file, body);
            // The bits-per-sample field at offset 14 must be 16; any other depth, or any other
            // format tag, refuses the whole file.
            if ((tag != FormatPcm && tag != FormatExtensible) ||
                GetInteger<std::uint16_t>(file, body + 14) != 16)
            {
                return std::nullopt;
            }
            sound.mChannels = GetInteger<std::uint16_t>(file, body + 2);
            sound.mSampleRate = GetInteger<std::int32_t>(file, body + 4);
            format = true;
        }
        else if (id == "data" && format)
        {
            // A data chunk seen before the format chunk is passed over because format is still
            // false; halving drops an odd final byte.
            sound.mSamples.resize(size / 2);
            for (std::size_t sample = 0; sample < sound.mSamples.size(); ++sample)
            {
                sound.mSamples[sample] =
                    static_cast<std::int16_t>(GetInteger<std::uint16_t>(file, body + 2 * sample));
            }
            return sound;
        }
        // A chunk of 3 bytes is followed by one pad byte, so the next header begins at body + 4.
        at = body + size + (size & 1); // chunks are padded to even sizes
    }
    // Reached when no data chunk follows a usable format chunk.
    return std::nullopt;
}

} // namespace Music
