/*
 * Reads an optional quit delay and runs the engine with the demo controller. The process exits 0
 * when Run succeeds and 1 when it fails or throws; a thrown failure is also shown in an error box.
 */
#include "tools/kestrel-demo/CDemoController.h"

#include "engine/Kestrel/DescribeFailure.h"
#include "engine/Kestrel/IEngine.h"
#include "engine/Kestrel/ShowErrorBox.h"

#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <string>

// kestrel-demo [--quit-after MILLISECONDS]
int main(int aArgumentCount, char** aArguments)
{
    int quitAfter = 0;
    const std::string usage = "usage: kestrel-demo [--quit-after MILLISECONDS]";
    if (aArgumentCount == 3 && std::string(aArguments[1]) == "--quit-after")
    {
        // atoi gives 0 for text that is not a number, so "--quit-after abc" becomes 0 and fails
        // the positive check below.
        quitAfter = std::atoi(aArguments[2]);
    }
    // Only one or three arguments are accepted, and with three the delay must be positive.
    if ((aArgumentCount != 1 && aArgumentCount != 3) || (aArgumentCount == 3 && quitAfter <= 0))
    {
        std::cerr << usage << std::endl;
        return 64;
    }
    try
    {
        return Kestrel::CreateEngine("Kestrel demo", std::make_unique<KestrelDemo::CDemoController>(quitAfter))
                       ->Run()
                   ? 0
                   : 1;
    }
    catch (...)
    {
        Kestrel::ShowErrorBox("Kestrel demo", "Fatal error: " + Kestrel::DescribeFailure(std::current_exception()));
        return 1;
    }
}
