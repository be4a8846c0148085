#include "game/Windows/CFileSystem.h"

#include "engine/Kestrel/CKestrelException.h"
#include "engine/Kestrel/ICoreModule.h"
#include "engine/Kestrel/IKestrel.h"

namespace Windows
{

CFileSystem::CFileSystem(Kestrel::IKestrel& aKestrel)
    : mKestrel(aKestrel)
{
}

std::unique_ptr<Util::IByteStream> CFileSystem::Open(const std::string& aPath)
{
    if (!IsPlainFileName(aPath))
    {
        return nullptr;
    }
    Kestrel::ICoreModule& core = mKestrel.Core();
    try
    {
        return IsLocalFileName(aPath) ? core.OpenLocalFile(aPath) : core.OpenDataFile(aPath);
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

bool CFileSystem::IsPlainFileName(const std::string& aName)
{
    return !aName.empty() && aName != "." && aName != ".." && aName.find_first_of("/\\") == std::string::npos;
}

bool CFileSystem::IsLocalFileName(const std::string& aName)
{
    return aName.ends_with(".sav");
}

} // namespace Windows
