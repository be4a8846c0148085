#pragma once

#include "qbasic/Parser/CToken.h"

namespace QBasic::Parser
{

// An observer of the tokens the parser reads (for tools that follow the source).
class IParserCallback
{
public:
    virtual ~IParserCallback() = default;
    // Called with every token read, and with null at the end of the source.
    virtual void ReadToken(const CToken* aToken) = 0;
};

} // namespace QBasic::Parser
