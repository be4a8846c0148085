/*
 * Holds one command that the host carries out, plus that command's argument expressions. The
 * constructor moves the argument list in and checks that each entry is non-null, so anyone reading
 * Arguments can dereference every element. The command value decides how the host reads the
 * arguments; this class stores them in the order it receives them.
 */
#pragma once

#include "qbasic/Program/Expressions/CExpression.h"
#include "qbasic/Program/Instructions/CInstruction.h"
#include "qbasic/Program/Instructions/EInstructionKind.h"
#include "qbasic/Program/Instructions/EExtensionCommand.h"
#include "util/Contracts.h"

#include <vector>

namespace QBasic::Program
{

// QB.KEYRATE, QB.KEYSTOP, QB.PLAY, QB.MUSIC and QB.SOUND: commands carried out by the host.
class CExtensionCommandInstruction final : public CInstruction
{
public:
    CExtensionCommandInstruction(EExtensionCommand aCommand, std::vector<CExpressionPtr> aArguments)
        : mCommand(aCommand), mArguments(std::move(aArguments))
    {
        // An empty list passes this loop. Only null entries are checked here, not how many
        // arguments the command needs.
        for (const CExpressionPtr& expression : mArguments)
        {
            Util::Require(expression != nullptr, "CExtensionCommandInstruction has all its Arguments");
        }
    }

    EInstructionKind Kind() const override { return EInstructionKind::ExtensionCommand; }

    EExtensionCommand Command() const { return mCommand; }
    const std::vector<CExpressionPtr>& Arguments() const { return mArguments; }

private:
    EExtensionCommand mCommand;
    std::vector<CExpressionPtr> mArguments; // as EExtensionCommand lists them
};

} // namespace QBasic::Program
