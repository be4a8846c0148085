/*
 * Turns a Win32 error code into the system's message as UTF-8, with trailing breaks and spaces
 * trimmed, via FormatMessageW and WideCharToMultiByte.
 */
#include "util/Win32/SystemErrorText.h"

#include <memory>
#include <windows.h>

namespace Util
{

namespace
{

struct SLocalFree
{
    void operator()(wchar_t* aText) const { ::LocalFree(aText); }
};

} // namespace

std::string SystemErrorText(unsigned long aError)
{
    wchar_t* buffer = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, aError, 0,
        reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    // Owned before the length check so both returns release it; unique_ptr skips the deleter while
    // it is null.
    const std::unique_ptr<wchar_t, SLocalFree> owned(buffer);
    if (length == 0)
    {
        // Zero length means no message text came back, so the number is given instead, e.g.
        // "system error 5".
        return "system error " + std::to_string(aError);
    }
    std::wstring text(buffer, length);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' '))
    {
        text.pop_back();
    }
    // A first call with no output buffer only measures the UTF-8 size; the second call fills the
    // string sized by it.
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size, nullptr, nullptr);
    return utf8;
}

} // namespace Util
