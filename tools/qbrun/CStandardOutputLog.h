#pragma once

#include "qbasic/IInterpreterLog.h"

#include <iostream>

namespace QBRun
{

// The interpreter's trace lines (the breakpoint log) go to standard output.
class CStandardOutputLog final : public QBasic::IInterpreterLog
{
public:
    void TraceLog(const std::string& aLog) override { std::cout << aLog << '\n'; }
};

} // namespace QBRun
