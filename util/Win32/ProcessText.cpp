/*
 * Windows arguments are reread from the wide command line and converted to UTF-8, and the standard
 * streams are set to pass bytes unchanged.
 */
#include "util/ProcessText.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <memory>
#include <windows.h>
#include <shellapi.h>

namespace Util
{

namespace
{

std::string Utf8FromWide(const wchar_t* aText)
{
    // With length -1 the size includes the terminating zero, so 1 means empty text and 0 a failed
    // conversion.
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, aText, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
    {
        return {};
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, aText, -1, text.data(), size, nullptr, nullptr);
    text.pop_back(); // the terminating zero
    return text;
}

struct SLocalFree
{
    void operator()(wchar_t** aArguments) const { ::LocalFree(aArguments); }
};

} // namespace

std::vector<std::string> Utf8Arguments(int /*aArgc*/, char** /*aArgv*/)
{
    int count = 0;
    // The array is freed with LocalFree when this goes out of scope; index 0 is the program name.
    const std::unique_ptr<wchar_t*, SLocalFree> arguments(::CommandLineToArgvW(::GetCommandLineW(), &count));
    std::vector<std::string> result;
    for (int index = 1; arguments != nullptr && index < count; ++index)
    {
        result.push_back(Utf8FromWide(arguments.get()[index]));
    }
    return result;
}

void PrepareStandardStreams()
{
    // Buffered text is flushed before the translation mode changes.
    std::fflush(stdout);
    std::fflush(stderr);
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
    ::SetConsoleOutputCP(CP_UTF8);
}

} // namespace Util
