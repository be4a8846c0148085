/*
 * Reads a data file whole into a string sized from the stream's reported size, then hands the
 * stream back to the core module to close.
 */
#include "game/Game/ReadDataFile.h"

#include "engine/Kestrel/ICoreModule.h"

#include <cstdint>
#include <span>

namespace Game
{

std::string ReadDataFile(Kestrel::ICoreModule& aCore, const std::string& aFileName)
{
    auto stream = aCore.OpenDataFile(aFileName);
    std::string text(static_cast<std::size_t>(stream->Size()), '\0');
    const std::size_t read =
        stream->Read(std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(text.data()), text.size()));
    // Trims the string to the bytes actually read when that is fewer than the reported size.
    text.resize(read);
    aCore.CloseFile(std::move(stream));
    return text;
}

} // namespace Game
