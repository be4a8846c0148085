/*
 * Opens font files through FreeType: the first LoadFont initialises the library, each face opened
 * is recorded and wrapped in a CFont returned by reference, and the destructor closes them all.
 */
#include "engine/Fonts/CFontModule.h"

#include <stdexcept>

namespace Fonts
{

CFontModule::CFontModule(Core::IFileSystem& aFileSystem) : mFileSystem(aFileSystem) {}

CFontModule::~CFontModule()
{
    // The wrappers go before the faces they refer to are closed.
    mFonts.clear();
    for (const FT_Face face : mFaces)
    {
        FT_Done_Face(face);
    }
    if (mFreeTypeLibrary != nullptr)
    {
        FT_Done_FreeType(mFreeTypeLibrary);
    }
}

Kestrel::IFont& CFontModule::LoadFont(const std::string& aFileName)
{
    if (!mFreeTypeInitialised)
    {
        // Marked before trying, so a failed initialisation is never attempted again.
        mFreeTypeInitialised = true;
        if (FT_Init_FreeType(&mFreeTypeLibrary) != 0)
        {
            mFreeTypeLibrary = nullptr;
            throw std::runtime_error("Failed to initialise FreeType library.");
        }
    }
    // Without a library (its initialisation failed) FreeType refuses the face.
    FT_Face face = nullptr;
    if (FT_New_Face(mFreeTypeLibrary, mFileSystem.GetDataFilePath(aFileName).c_str(), 0, &face) != 0)
    {
        throw std::runtime_error("Failed to load font: " + aFileName);
    }
    mFaces.push_back(face);
    return *mFonts.emplace_back(std::make_unique<CFont>(face));
}

} // namespace Fonts
