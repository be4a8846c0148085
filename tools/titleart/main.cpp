// titleart: writes "Title.png" (960x576), "Menu cursor.png" (13x17), the
// instructions page "Instructions.png" (960x576) with its edge strip
// "Instructions edge.png" (960x30) and the window icon "Icon.png" (64x64) into
// the data folder, and with --icons the desktop's icon theme folders
// NxN/apps/brindlemoor.png for every usual size.
//
//     titleart --palette PALETTE.txt --sprites SPRITES.txt --out DIR [--icons DIR]
#include "tools/artpack/CPalette.h"
#include "tools/artpack/CSheet.h"
#include "tools/titleart/CPngWriter.h"
#include "tools/titleart/CTitlePainter.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace
{

// The title is painted at the game's screen size and shown three times larger,
// exactly like the game's own pixels.
constexpr int TitleScale = 3;
// The window icon: large enough for task bars and Alt+Tab, which scale it down.
constexpr int WindowIconScale = 4;
// The icon theme's usual sizes, each a whole multiple of the 16-pixel art.
constexpr int IconSizes[] = {16, 32, 48, 64, 128, 256};

std::ifstream OpenSource(const std::string& aPath)
{
    std::ifstream stream(aPath);
    if (!stream)
        throw std::runtime_error("cannot read " + aPath);
    return stream;
}

} // namespace

int main(int argc, char** argv)
{
    std::string palettePath;
    std::string spritesPath;
    std::filesystem::path outDir;
    std::filesystem::path iconDir;
    for (int i = 1; i + 1 < argc; i += 2)
    {
        const std::string option = argv[i];
        if (option == "--palette")
            palettePath = argv[i + 1];
        else if (option == "--sprites")
            spritesPath = argv[i + 1];
        else if (option == "--out")
            outDir = argv[i + 1];
        else if (option == "--icons")
            iconDir = argv[i + 1];
    }
    if (palettePath.empty() || spritesPath.empty() || outDir.empty() || (argc != 7 && argc != 9))
    {
        std::cerr << "usage: titleart --palette PALETTE.txt --sprites SPRITES.txt --out DIR [--icons DIR]\n";
        return 64;
    }
    try
    {
        std::ifstream paletteSource = OpenSource(palettePath);
        const ArtPack::CPalette palette = ArtPack::CPalette::Parse(paletteSource, palettePath);
        std::ifstream spriteSource = OpenSource(spritesPath);
        const ArtPack::CSheet sprites = ArtPack::CSheet::Parse(spriteSource, spritesPath, palette);

        TitleArt::CTitlePainter painter(palette, sprites);
        TitleArt::CPngWriter writer;
        std::filesystem::create_directories(outDir);
        const TitleArt::CCanvas title = painter.PaintTitle();
        writer.Write((outDir / "Title.png").string(), title.Width() * TitleScale, title.Height() * TitleScale,
                     title.ToRgba(palette, TitleScale));
        const TitleArt::CCanvas cursor = painter.PaintCursor();
        writer.Write((outDir / "Menu cursor.png").string(), cursor.Width(), cursor.Height(), cursor.ToRgba(palette, 1));
        for (const auto& [name, page] : {std::pair{"Instructions.png", painter.PaintPage()},
                                         std::pair{"Instructions edge.png", painter.PaintPageEdge()}})
        {
            writer.Write((outDir / name).string(), page.Width() * TitleScale, page.Height() * TitleScale,
                         page.ToRgba(palette, TitleScale));
        }
        const TitleArt::CCanvas icon = painter.PaintIcon();
        writer.Write((outDir / "Icon.png").string(), icon.Width() * WindowIconScale,
                     icon.Height() * WindowIconScale, icon.ToRgba(palette, WindowIconScale));
        if (!iconDir.empty())
            for (const int size : IconSizes)
            {
                const std::string folder = std::to_string(size) + "x" + std::to_string(size);
                std::filesystem::create_directories(iconDir / folder / "apps");
                writer.Write((iconDir / folder / "apps" / "brindlemoor.png").string(), size, size,
                             icon.ToRgba(palette, size / icon.Width()));
            }
    }
    catch (const std::exception& error)
    {
        std::cerr << "titleart: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
