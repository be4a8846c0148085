// artpack: compiles text pixel art into the files the game program loads.
//
//     artpack --palette PALETTE.txt --out DIR SHEET.txt...
//
// Writes DIR/palette.dat (the palette as the program reads it) and, for every
// sheet NAME, DIR/NAME.bin (a BLOAD file of PUT images) and DIR/NAME.key (the
// image keys and flags).
#include "tools/artpack/CPalette.h"
#include "tools/artpack/CPutImageEncoder.h"
#include "tools/artpack/CSheet.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace
{

// Returned by move; a path that cannot be opened throws, so the caller's catch reports it.
std::ifstream OpenSource(const std::string& aPath)
{
    std::ifstream stream(aPath);
    if (!stream)
        throw std::runtime_error("cannot read " + aPath);
    return stream;
}

void WriteFile(const std::filesystem::path& aPath, const void* aData, std::size_t aSize)
{
    std::ofstream stream(aPath, std::ios::binary | std::ios::trunc);
    stream.write(static_cast<const char*>(aData), static_cast<std::streamsize>(aSize));
    // One check covers both a file that could not be opened and a write that failed, since either
    // leaves the stream failed.
    if (!stream)
        throw std::runtime_error("cannot write " + aPath.string());
}

void WriteText(const std::filesystem::path& aPath, const std::string& aText)
{
    WriteFile(aPath, aText.data(), aText.size());
}

int Usage()
{
    std::cerr << "usage: artpack --palette PALETTE.txt --out DIR SHEET.txt...\n";
    // 64 for bad usage, kept apart from the 1 returned when reading or writing fails.
    return 64;
}

} // namespace

int main(int argc, char** argv)
{
    std::string palettePath;
    std::filesystem::path outDir;
    std::vector<std::string> sheets;
    for (int i = 1; i < argc; ++i)
    {
        const std::string argument = argv[i];
        // A flag with no value after it, or any other word starting with "--", ends in the usage
        // message; every other word is a sheet path.
        if (argument == "--palette" && i + 1 < argc)
            palettePath = argv[++i];
        else if (argument == "--out" && i + 1 < argc)
            outDir = argv[++i];
        else if (!argument.starts_with("--"))
            sheets.push_back(argument);
        else
            return Usage();
    }
    if (palettePath.empty() || outDir.empty())
        return Usage();

    try
    {
        std::ifstream paletteSource = OpenSource(palettePath);
        const ArtPack::CPalette palette = ArtPack::CPalette::Parse(paletteSource, palettePath);
        // The palette is parsed before anything is written, so a bad palette leaves no output
        // folder; sheets then go in order, and a failing sheet stops the run with the earlier
        // sheets' files already written.
        std::filesystem::create_directories(outDir);
        WriteText(outDir / "palette.dat", palette.ProgramText());
        for (const std::string& sheetPath : sheets)
        {
            std::ifstream source = OpenSource(sheetPath);
            const ArtPack::CSheet sheet = ArtPack::CSheet::Parse(source, sheetPath, palette);
            const ArtPack::Bytes file =
                ArtPack::CPutImageEncoder::WrapForBload(ArtPack::CPutImageEncoder::EncodeSheet(sheet));
            // Output names come from the NAME in the sheet line, not from the source file's name.
            WriteFile(outDir / (sheet.Name() + ".bin"), file.data(), file.size());
            WriteText(outDir / (sheet.Name() + ".key"), sheet.KeyText());
        }
    }
    catch (const std::exception& error)
    {
        std::cerr << "artpack: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
