/*
 * Compiles the source statement by statement. Parse reads the first token and runs the statement
 * loop. The loop sends each statement, by its leading token, to a reader, then checks the
 * separator after it. The current token is the shared cursor: Consume advances it, keeps the last
 * non-null token for errors at the end of the source, and shows each token to the optional
 * callback. Errors are recorded, not thrown: ParseError stores the kind and token and returns
 * false, each reader passes that up, and Parse stores it as mSuccess. Single-line IFs are counted
 * and closed at each line end or at the end of the source.
 */
#include "qbasic/Parser/CParser.h"

#include "qbasic/Parser/CSourceError.h"
#include "qbasic/Parser/IParserCallback.h"
#include "util/Contracts.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace QBasic::Parser
{

CParser::CParser(Util::IByteStream& aStream, const CCP437Encoder& aCP437Encoder)
    : mCP437Encoder(aCP437Encoder), mTokeniser(aStream)
{
}

CParser::~CParser() = default;

void CParser::Parse()
{
    // mParsed is set before any parsing, so a Parse that throws cannot be run a second time
    // either.
    Util::Require(!mParsed, "a parser parses its source once");
    mParsed = true;
    // A fresh program for the single parse; FinishSource gives it the shared variable table at the
    // end.
    mProgram = std::make_shared<Program::CProgram>();
    try
    {
        // Loads the first token; for an empty source mToken stays null and the loop goes straight
        // to FinishSource.
        Consume();
        mSuccess = ParseStatements();
    }
    catch (const CSourceError&)
    {
        // Errors that already carry a position pass through unchanged.
        throw;
    }
    catch (const std::runtime_error& aFailure)
    {
        // A literal that cannot be converted is the current token.
        const CToken& token = mToken ? *mToken : *mLastToken;
        // The failure's message is kept and placed at that token's line and column.
        throw CSourceError(token.Line(), token.Pos(), aFailure.what());
    }
}

std::string CParser::DescribeError() const
{
    // Built from the error getters, so it has their precondition: call it only after a failed
    // Parse.
    return DescribeSourceError(GetErrorLine(), GetErrorPos(), ParseErrorName(GetError()));
}

Program::CProgramPtr CParser::GetProgram() const
{
    Util::Require(mParsed && mSuccess, "a program exists after a successful parse");
    return mProgram;
}

EParseError CParser::GetError() const
{
    Util::Require(mParsed && !mSuccess, "an error exists after a failed parse");
    return mError;
}

std::int32_t CParser::GetErrorLine() const
{
    Util::Require(mParsed && !mSuccess, "an error exists after a failed parse");
    // With no token recorded (nothing was read before the error), line and column are reported as
    // 0.
    return mErrorToken ? mErrorToken->Line() : 0;
}

std::int32_t CParser::GetErrorPos() const
{
    Util::Require(mParsed && !mSuccess, "an error exists after a failed parse");
    return mErrorToken ? mErrorToken->Pos() : 0;
}

// ---- tokens and errors

void CParser::Consume()
{
    // A null token marks the end of the source; every Is... test below is false for it.
    mToken = mTokeniser.ReadToken();
    if (mToken)
    {
        // Only real tokens are kept, so an error at the end of the source still points at the last
        // text read.
        mLastToken = mToken;
    }
    if (mParserCallback != nullptr)
    {
        // The callback also sees the null token at the end of the source.
        mParserCallback->ReadToken(mToken.get());
    }
}

bool CParser::IsKeyword(std::string_view aKeyword) const
{
    return mToken && mToken->Type() == ETokenType::Keyword && mToken->Text() == aKeyword;
}

bool CParser::IsSymbol(std::string_view aSymbol) const
{
    return mToken && mToken->Type() == ETokenType::Symbol && mToken->Text() == aSymbol;
}

bool CParser::IsNewline() const
{
    return mToken && mToken->Type() == ETokenType::Newline;
}

bool CParser::IsIdentifier() const
{
    return mToken && mToken->Type() == ETokenType::Identifier;
}

bool CParser::IsEndStatement() const
{
    // The end of the source ends a statement just as a line end or a colon does.
    return !mToken || IsNewline() || IsSymbol(":");
}

bool CParser::ExpectKeyword(std::string_view aKeyword)
{
    if (!IsKeyword(aKeyword))
    {
        // On a mismatch nothing is consumed, and the error is placed on the offending token.
        return ParseError(EParseError::ExpectedKeyword);
    }
    Consume();
    return true;
}

bool CParser::ExpectSymbol(std::string_view aSymbol)
{
    if (!IsSymbol(aSymbol))
    {
        return ParseError(EParseError::ExpectedSymbol);
    }
    Consume();
    return true;
}

bool CParser::ExpectIdentifier()
{
    // Unlike the other Expect methods, this one leaves the identifier current, so the caller can
    // still read its text.
    return IsIdentifier() || ParseError(EParseError::ExpectedIdentifier);
}

bool CParser::ParseError(EParseError aError)
{
    return ParseError(aError, mToken ? mToken : mLastToken);
}

bool CParser::ParseError(EParseError aError, const CTokenPtr& aToken)
{
    mError = aError;
    mErrorToken = aToken;
    // Always false, so a reader can write return ParseError(...) in one step.
    return false;
}

// ---- the statement loop

bool CParser::ParseStatements()
{
    // Each pass handles one line end, one statement, or the end of the source.
    while (true)
    {
        if (!mToken)
        {
            return FinishSource();
        }
        if (IsNewline())
        {
            // A line end first closes every single-line IF opened on that line, patching their
            // branches as END IF would.
            if (mLineIfCount > 0 && !CloseLineIfStatements())
            {
                return false;
            }
            Consume();
            // The next statement is the first on its line, which a block IF requires.
            mFirstStatement = true;
            continue;
        }
        if (!ReadStatement())
        {
            return false;
        }
        if (mLineIfCount > 0)
        {
            // Inside a single-line IF: the statement right after THEN or ELSE needs no
            // separator, ELSE starts the ELSE part, and the line end closes the IF.
            const bool directlyAfter = std::exchange(mLineIfFirst, false);
            // mLineIfFirst was read and cleared above, so only the single statement right after
            // THEN or ELSE skips the separator check. For IF a THEN b = 1 ELSE b = 2,
            // directlyAfter is true before each assignment, and ELSE is allowed after the first
            // one.
            mFirstStatement = false;
            if (IsSymbol(":"))
            {
                Consume();
            }
            else if (!directlyAfter && !IsKeyword("ELSE") && !IsEndStatement())
            {
                // Inside a single-line IF, any token other than a colon, ELSE or a statement end
                // after a statement is an error.
                return ParseError(EParseError::ExpectedEndStatement);
            }
            continue;
        }
        if (IsSymbol(":"))
        {
            Consume();
            // After a colon, the next statement is no longer first on its line.
            mFirstStatement = false;
        }
        else if (!IsEndStatement())
        {
            return ParseError(EParseError::ExpectedEndStatement);
        }
    }
}

bool CParser::FinishSource()
{
    // A source that ends without a final line end still closes its open single-line IFs here.
    if (mLineIfCount > 0 && !CloseLineIfStatements())
    {
        return false;
    }
    // A block or procedure left open would leave branch targets unset.
    if (mCode.HasOpenBlocks() || mCurrentProcedure)
    {
        return ParseError(EParseError::InvalidBlockEnd);
    }
    if (!mMainRegistered)
    {
        // A source with no SUB or FUNCTION header registers its main code only here.
        RegisterMainProcedure();
    }
    // The program gets the same table pointer that the parser filled.
    mProgram->SetSharedVariables(mNames.SharedVariables());
    return true;
}

bool CParser::CloseLineIfStatements()
{
    // Each pass closes the innermost open single-line IF and lowers the count, until none is left.
    for (; mLineIfCount > 0; --mLineIfCount)
    {
        if (!ReadEndIfStatement())
        {
            return false;
        }
    }
    mLineIfFirst = false;
    return true;
}

bool CParser::ReadStatement()
{
    // The position of the statement's first token is set on the code before any of its
    // instructions are emitted.
    mCode.SetStatementPosition(mToken->Line(), mToken->Pos());
    switch (mToken->Type())
    {
    case ETokenType::Identifier:
        // An identifier starts a SUB call only when a SUB of that name is already known; any other
        // name is read as an assignment.
        return mNames.IsSub(Program::CIdentifier(mToken->Text())) ? ReadSubCall() : ReadAssignment();
    case ETokenType::Keyword:
        return ReadKeywordStatement();
    default:
        return ParseError(EParseError::ExpectedStatement);
    }
}

bool CParser::ReadKeywordStatement()
{
    using CReader = bool (CParser::*)();
    // The table is searched linearly by exact keyword text. SUB and FUNCTION share the header
    // reader, the QB. keywords share the extension reader, and RANDOMIZE, SCREEN and WIDTH share
    // the ignored-statement reader. The size 38 must match the number of entries.
    static constexpr std::array<std::pair<std::string_view, CReader>, 38> Readers = {{
        {"BLOAD", &CParser::ReadBLoadStatement},
        {"CASE", &CParser::ReadCaseStatement},
        {"CLOSE", &CParser::ReadCloseStatement},
        {"CONST", &CParser::ReadConstStatement},
        {"DECLARE", &CParser::ReadDeclareStatement},
        {"DEF", &CParser::ReadDefSegStatement},
        {"DEFINT", &CParser::ReadDefIntStatement},
        {"DIM", &CParser::ReadDimStatement},
        {"DO", &CParser::ReadDoStatement},
        {"ELSE", &CParser::ReadElseStatement},
        {"ELSEIF", &CParser::ReadElseIfStatement},
        {"END", &CParser::ReadEndStatement},
        {"EXIT", &CParser::ReadExitStatement},
        {"FOR", &CParser::ReadForStatement},
        {"FUNCTION", &CParser::ReadProcedureHeader},
        {"GET", &CParser::ReadGetStatement},
        {"IF", &CParser::ReadIfStatement},
        {"LINE", &CParser::ReadLineStatement},
        {"LOOP", &CParser::ReadLoopStatement},
        {"MID$", &CParser::ReadMidStatement},
        {"NEXT", &CParser::ReadNextStatement},
        {"OPEN", &CParser::ReadOpenStatement},
        {"OUT", &CParser::ReadOutStatement},
        {"PUT", &CParser::ReadPutStatement},
        {"QB.KEYRATE", &CParser::ReadExtensionCommand},
        {"QB.KEYSTOP", &CParser::ReadExtensionCommand},
        {"QB.MUSIC", &CParser::ReadExtensionCommand},
        {"QB.PLAY", &CParser::ReadExtensionCommand},
        {"QB.SOUND", &CParser::ReadExtensionCommand},
        {"RANDOMIZE", &CParser::ReadIgnoredStatement},
        {"REDIM", &CParser::ReadRedimStatement},
        {"REM", &CParser::ReadRemStatement},
        {"SCREEN", &CParser::ReadIgnoredStatement},
        {"SEEK", &CParser::ReadSeekStatement},
        {"SELECT", &CParser::ReadSelectStatement},
        {"SUB", &CParser::ReadProcedureHeader},
        {"TYPE", &CParser::ReadTypeStatement},
        {"WIDTH", &CParser::ReadIgnoredStatement},
    }};
    for (const auto& [keyword, reader] : Readers)
    {
        if (mToken->Text() == keyword)
        {
            return (this->*reader)();
        }
    }
    // A keyword that starts no statement, such as THEN or TO, ends up here.
    return ParseError(EParseError::ExpectedStatement);
}

bool CParser::ReadEndStatement()
{
    // Kept so that a bare END is reported at END itself rather than at the line end after it.
    const CTokenPtr endToken = mToken;
    Consume();
    if (IsKeyword("IF"))
    {
        // A single-line IF ends with its line, never with END IF.
        if (mLineIfCount > 0 || !ReadEndIfStatement())
        {
            // Either END IF inside a single-line IF, or no matching IF; both cases are reported as
            // InvalidBlockEnd at the IF token.
            return ParseError(EParseError::InvalidBlockEnd);
        }
        // ReadEndIfStatement does not consume, so IF is consumed here.
        Consume();
        return true;
    }
    if (IsKeyword("SELECT"))
    {
        return ReadEndSelectStatement();
    }
    if (IsKeyword("SUB") || IsKeyword("FUNCTION"))
    {
        return ReadEndProcedure();
    }
    if (IsEndStatement())
    {
        // A bare END statement is reported as Unsupported, at the END token.
        return ParseError(EParseError::Unsupported, endToken);
    }
    return ParseError(EParseError::ExpectedKeyword);
}

bool CParser::ReadEndIfStatement()
{
    std::vector<SContext>& contexts = mCode.Contexts();
    // The ELSE part needs no patching: its branch is the one its IF context points to.
    while (!contexts.empty() && contexts.back().Type == EContextType::Else)
    {
        contexts.pop_back();
    }
    // Pops and patches ElseIf contexts until it reaches the IF. For IF a … ELSEIF b … END IF, the
    // ElseIf context holds b's test and the If context holds the branch that ELSEIF emitted; both
    // jump past the block.
    while (true)
    {
        // Any other top context, such as an open FOR inside the IF, fails here.
        if (!ExpectContext({EContextType::If, EContextType::ElseIf}))
        {
            return false;
        }
        const SContext context = std::move(contexts.back());
        contexts.pop_back();
        // The target is the next instruction to be emitted, which is the first one after the
        // block.
        mCode.SetTarget(context.InstructionIndex, mCode.NextIndex());
        if (context.Type == EContextType::If)
        {
            return true;
        }
    }
}

bool CParser::ExpectContext(std::initializer_list<EContextType> aTypes)
{
    const std::vector<SContext>& contexts = mCode.Contexts();
    // Only the top context counts; a matching context deeper in the stack is rejected, so inner
    // blocks must be closed first.
    if (!contexts.empty())
    {
        for (const EContextType type : aTypes)
        {
            if (contexts.back().Type == type)
            {
                return true;
            }
        }
    }
    return ParseError(EParseError::InvalidBlockEnd);
}

} // namespace QBasic::Parser
