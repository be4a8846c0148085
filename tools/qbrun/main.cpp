// qbrun: runs a dialect program without a window, with keys handed in from the command line.
#include "tools/qbrun/CRunOptions.h"
#include "tools/qbrun/CRunner.h"
#include "util/ProcessText.h"

#include <exception>
#include <iostream>

int main(int aArgc, char** aArgv)
{
    Util::PrepareStandardStreams();
    QBRun::CRunOptions options;
    try
    {
        options = QBRun::CRunOptions::Parse(Util::Utf8Arguments(aArgc, aArgv));
    }
    catch (const QBRun::CUsageError& error)
    {
        std::cerr << error.what() << '\n' << QBRun::CRunOptions::UsageText().Synopsis() << '\n';
        return 64;
    }
    if (options.mRequest != Util::CUsageText::ERequest::None)
    {
        QBRun::CRunOptions::UsageText().Answer(options.mRequest, std::cout);
        return 0;
    }
    try
    {
        return QBRun::CRunner(std::move(options)).Run();
    }
    catch (const std::exception& exception)
    {
        // A broken contract inside the interpreter: a defect, not the program's mistake.
        std::cerr << "qbrun: internal error: " << exception.what() << '\n';
        return 70;
    }
}
