#pragma once

#include <string>

namespace Kestrel
{

// The one log sink of a run (the console window).
class ILogger
{
public:
    virtual ~ILogger() = default;

    virtual void Log(const std::string& aMessage) = 0;
};

} // namespace Kestrel
