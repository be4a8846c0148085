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
    try
    {
        return CProgramFileName::IsSaveFile(aPath) ? core.OpenLocalFile(aPath) : core.OpenDataFile(aPath);
    }
    catch (const Kestrel::CKestrelException&)
    {
        // The core module has logged which file it could not open.
        return nullptr;
    }
    catch (const std::runtime_error& aFailure)
    {
        // The local directory itself is missing or cannot be made; nothing logged it yet.
        core.Log(aFailure.what());
        return nullptr;
    }
}

void CFileSystem::Close(std::unique_ptr<Util::IByteStream> aStream)
{
    mKestrel.Core().CloseFile(std::move(aStream));
}

} // namespace Windows
