#include "game/Windows/CFileSystem.h"

#include "engine/Kestrel/CKestrelException.h"
#include "engine/Kestrel/ICoreModule.h"
#include "engine/Kestrel/IKestrel.h"
#include "qbasic/System/CProgramFileName.h"

namespace Windows
{

CFileSystem::CFileSystem(Kestrel::IKestrel& aKestrel)
    : mKestrel(aKestrel)
{
}

std::unique_ptr<Util::IByteStream> CFileSystem::Open(const std::string& aPath)
{
    using QBasic::System::CProgramFileName;
    Kestrel::ICoreModule& core = mKestrel.Core();
    if (const char* refusal = CProgramFileName::Refusal(aPath))
    {
        core.Log(CProgramFileName::RefusalLog(aPath, refusal));
        return nullptr;
    }
    if (CProgramFileName::IsSaveFile(aPath))
    {
        // Never refused: a save that cannot be read reads as the reason, which is no
        // save, and one that cannot be written leaves the old file, which the program
        // sees when it reads back what it saved. So a bad slot never stops the game.
        return core.OpenLocalFile(aPath);
    }
    try
    {
        return core.OpenDataFile(aPath);
    }
    catch (const Kestrel::CKestrelException&)
    {
        // The core module has logged which file it could not open.
        return nullptr;
    }
}

void CFileSystem::Close(std::unique_ptr<Util::IByteStream> aStream)
{
    mKestrel.Core().CloseFile(std::move(aStream));
}

} // namespace Windows
