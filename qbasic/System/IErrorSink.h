#pragma once

#include <string_view>

namespace QBasic::System
{

// Where the program's devices (files, screen, sound) report a run-time error of the statement
// they serve; the device then returns false, and the run stops with that message.
class IErrorSink
{
public:
    virtual ~IErrorSink() = default;

    virtual void SetError(std::string_view aMessage) = 0;
};

} // namespace QBasic::System
