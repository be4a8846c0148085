#pragma once

#include "qbasic/CByteString.h"
#include "qbasic/EKey.h"

#include <string_view>

namespace QBasic::System
{
class IFileSystem;
} // namespace QBasic::System

namespace QBasic::Interpreter
{

// The services the evaluator (operators, conversions, built-ins) needs from its
// owner: the interpreter at run time, the parser while it folds constants.
class IEvaluatorState
{
public:
    virtual ~IEvaluatorState() = default;

    // Records a run-time error; the caller then returns false or a null value.
    virtual void SetError(std::string_view aMessage) = 0;
    // For the built-ins EOF, LOF and FREEFILE.
    virtual System::IFileSystem& FileSystem() = 0;
    // For INKEY$: true with the pending key, which is consumed; false when none is
    // pending, and the run then counts as waiting for a key.
    virtual bool GetKey(EKey& aKey) = 0;
    // For COMMAND$: the run's command line in code page 437.
    virtual const CByteString& CommandLine() = 0;
};

} // namespace QBasic::Interpreter
