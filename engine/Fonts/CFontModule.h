#pragma once

#include "engine/Core/IFileSystem.h"
#include "engine/Fonts/CFont.h"
#include "engine/Kestrel/IFontModule.h"

#include <memory>
#include <vector>

namespace Fonts
{

// Opens TrueType fonts of the data directory with FreeType; owns every face it
// opens and closes them when destroyed.
class CFontModule final : public Kestrel::IFontModule
{
public:
    explicit CFontModule(Core::IFileSystem& aFileSystem);
    ~CFontModule() override;
    CFontModule(const CFontModule&) = delete;
    CFontModule& operator=(const CFontModule&) = delete;

    Kestrel::IFont& LoadFont(const std::string& aFileName) override;

private:
    Core::IFileSystem& mFileSystem;             // paths of font files
    bool mFreeTypeInitialised = false;          // initialisation was attempted (once only)
    FT_Library mFreeTypeLibrary = nullptr;      // null when initialisation failed
    std::vector<FT_Face> mFaces;                // every face opened, in order
    std::vector<std::unique_ptr<CFont>> mFonts; // the objects handed out for them
};

} // namespace Fonts
