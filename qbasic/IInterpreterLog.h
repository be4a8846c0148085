#pragma once

#include <string>

namespace QBasic
{

// The host's trace-log sink (breakpoint logs).
class IInterpreterLog
{
public:
    virtual ~IInterpreterLog() = default;

    // One line of trace text, UTF-8, without a line end.
    virtual void TraceLog(const std::string& aLog) = 0;
};

} // namespace QBasic
