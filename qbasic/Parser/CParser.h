#pragma once

#include "qbasic/CByteString.h"
#include "qbasic/Parser/CNameTables.h"
#include "qbasic/Parser/CProcedureCode.h"
#include "qbasic/Parser/CTokeniser.h"
#include "qbasic/Parser/EParseError.h"
#include "qbasic/Program/CProgram.h"
#include "qbasic/Program/Expressions/CExpression.h"
#include "qbasic/Program/Instructions/CSelectCase.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Util
{
class IByteStream;
}

namespace QBasic
{
class CCP437Encoder;
}

namespace QBasic::Parser
{

class CExpressionParser;
class IParserCallback;

// Compiles a whole source in one pass into a CProgram: it reads one statement at a
// time and emits its instructions at once, with no syntax tree. Open blocks wait on a
// context stack until their end patches their branch targets; names resolve against
// tables filled as the text goes, so everything is declared before its first use
// (assigning to an unknown name declares it).
//
// Parsing stops at the first error, recorded with the token current at that moment.
// Malformed text and literals that cannot be converted (bad digits, a string character
// without a code page 437 form) leave Parse as a CSourceError with their position.
//
// A constant fold that fails (an overflow, a division by 0) is left for the run time, which
// reports it with its position.
class CParser final
{
public:
    // Both arguments must outlive the parser.
    CParser(Util::IByteStream& aStream, const CCP437Encoder& aCP437Encoder);
    ~CParser();

    void SetParserCallback(IParserCallback* aParserCallback) { mParserCallback = aParserCallback; }
    // Compiles the whole stream; call once.
    void Parse();
    bool Success() const { return mSuccess; }
    // Requires Success().
    Program::CProgramPtr GetProgram() const;
    // Require a failed Parse: the error and the 0-based line and column of its token.
    EParseError GetError() const;
    std::int32_t GetErrorLine() const;
    std::int32_t GetErrorPos() const;
    // Requires a failed Parse: the error as a host shows it (DescribeSourceError).
    std::string DescribeError() const;

private:
    // ---- tokens and errors (CParser.cpp)
    void Consume();
    bool IsKeyword(std::string_view aKeyword) const;
    bool IsSymbol(std::string_view aSymbol) const;
    bool IsNewline() const;
    bool IsIdentifier() const;
    // A line end, a colon or the end of the source.
    bool IsEndStatement() const;
    bool ExpectKeyword(std::string_view aKeyword);
    bool ExpectSymbol(std::string_view aSymbol);
    bool ExpectIdentifier();
    // Records the error at the current token (the last one read at the end of the source).
    bool ParseError(EParseError aError);
    // Records the error at an earlier token of the statement.
    bool ParseError(EParseError aError, const CTokenPtr& aToken);

    // ---- the statement loop (CParser.cpp)
    bool ParseStatements();
    bool FinishSource();
    bool ReadStatement();
    bool ReadKeywordStatement();
    bool ReadEndStatement();
    bool ReadEndIfStatement();
    bool CloseLineIfStatements();

    // ---- expressions, targets, types (CParserExpressions.cpp)
    enum class EOffer
    {
        Accepted, // the token belongs to the expression
        Refused,  // the token ends the expression
        Failed,   // an error was recorded
    };
    bool ParseExpression(bool aReference, std::optional<Program::EPrimitiveType> aResultType,
                         Program::CExpressionPtr& aExpression);
    EOffer ProcessExpressionToken(CExpressionParser& aParser);
    EOffer ProcessIdentifier(CExpressionParser& aParser);
    EOffer ProcessFieldSelection(CExpressionParser& aParser);
    bool ReadAssignableExpression(Program::CTypePtr& aTargetType, Program::CExpressionPtr& aExpression);
    bool ReadConstExpression(Program::CValue& aResult, std::optional<Program::EPrimitiveType> aType);
    // The type named by the current token (INTEGER, LONG, STRING or a user type); the
    // token stays current so that the caller can check the declaration against it.
    bool ReadTypeName(Program::CTypePtr& aType);
    // Reads AS and the type name after a declared name; the type's token stays current.
    bool ReadAsClause(const Program::CIdentifier& aName, Program::CTypePtr& aType);
    static std::optional<Program::EPrimitiveType> GetIdentifierType(const Program::CIdentifier& aIdentifier,
                                                                    bool aDefault);

    // ---- declarations and procedures (CParserDeclarations.cpp)
    bool ReadDeclareStatement();
    bool ReadParameters(std::vector<Program::CArgument>& aParameters);
    bool ReadParameter(std::vector<Program::CArgument>& aParameters);
    bool ReadProcedureHeader();
    bool ReadEndProcedure();
    bool ReadExitProcedure(bool aFunction);
    bool ReadTypeStatement();
    bool ReadTypeField(STypeInfo& aInfo, std::vector<Program::CTypePtr>& aFieldTypes, std::int32_t& aSize);
    bool ReadConstStatement();
    bool ReadDimStatement();
    bool ReadDimDeclaration(bool aShared);
    bool ReadDefIntStatement();
    void RegisterMainProcedure();

    // ---- control flow (CParserControlFlow.cpp)
    bool ReadIfStatement();
    bool ReadElseIfStatement();
    bool ReadElseStatement();
    bool ReadDoStatement();
    bool ReadLoopStatement();
    bool ReadForStatement();
    bool ReadNextStatement();
    bool ReadExitStatement();
    bool ReadSelectStatement();
    bool ReadCaseStatement();
    bool ReadCaseElse();
    bool ReadCaseItem(std::vector<Program::CSelectCase>& aItems,
                      Program::EPrimitiveType aSelectorType);
    bool ReadEndSelectStatement();
    bool ReadLoopCondition(bool& aUntil, Program::CExpressionPtr& aCondition);
    // The condition of IF, ELSEIF, DO or LOOP: a number of any type, true unless zero, so
    // that neither a LONG nor a fraction is narrowed to an INTEGER first.
    bool ReadCondition(Program::CExpressionPtr& aCondition);
    // The top context is one of the given kinds (else InvalidBlockEnd at the current token).
    bool ExpectContext(std::initializer_list<EContextType> aTypes);

    // ---- other statements (CParserStatements.cpp)
    bool ReadAssignment();
    bool ReadSubCall();
    bool ReadArgumentFor(const Program::CArgument& aParameter, Program::CExpressionPtr& aArgument);
    bool ReadMidStatement();
    bool ReadOpenStatement();
    bool ReadCloseStatement();
    bool ReadGetStatement();
    bool ReadPutStatement();
    bool ReadFilePut();
    bool ReadGraphicsPut();
    bool ReadLineStatement();
    bool ReadLineInput();
    bool ReadSeekStatement();
    bool ReadOutStatement();
    bool ReadDefSegStatement();
    bool ReadBLoadStatement();
    bool ReadRedimStatement();
    // QB.KEYRATE, QB.KEYSTOP, QB.PLAY, QB.MUSIC, QB.SOUND: the keyword, then the arguments.
    bool ReadExtensionCommand();
    bool ReadRemStatement();
    bool ReadIgnoredStatement();
    bool ReadFileNumber(Program::CExpressionPtr& aNumber);
    bool ReadIntegerExpression(Program::CExpressionPtr& aExpression);
    // A number read whole as a LONG: file numbers (any int32), file positions, and string
    // positions, which INTEGER would cut short.
    bool ReadLongExpression(Program::CExpressionPtr& aExpression);
    bool ReadStringTarget(Program::CExpressionPtr& aTarget);
    bool ReadCoordinatePair(Program::CExpressionPtr& aX, Program::CExpressionPtr& aY);
    bool CheckWholeValue(const Program::CExpression& aExpression, const Program::CType& aExpected);

    const CCP437Encoder& mCP437Encoder;   // turns string literals into code page 437 bytes
    CTokeniser mTokeniser;                // the source's tokens, read on demand
    IParserCallback* mParserCallback = nullptr; // optional observer of every token read

    bool mParsed = false;                 // Parse has run
    bool mSuccess = false;                // result of Parse
    EParseError mError = EParseError::ExpectedStatement; // the error recorded
    CTokenPtr mErrorToken;                // the token current when it was recorded
    CTokenPtr mToken;                     // the current token; null at the end of the source
    CTokenPtr mLastToken;                 // the last token read, for errors at the end of the source

    bool mFirstStatement = true;          // the current statement is the first on its line
    // Single-line IFs open on the current line; the line end closes them all.
    std::int32_t mLineIfCount = 0;
    // The statement just read opened or continued a single-line IF (THEN or ELSE), so a
    // statement may follow without a separator.
    bool mLineIfFirst = false;

    std::shared_ptr<Program::CProgram> mProgram; // the program being built
    CNameTables mNames;                   // types, constants, procedures and variables
    bool mMainRegistered = false;         // a SUB or FUNCTION header ended the main code
    std::optional<Program::CIdentifier> mCurrentProcedure; // the SUB or FUNCTION being compiled
    Program::CProcedureInfoPtr mCurrentInfo;              // its declared signature
    std::vector<Program::CIdentifier> mArgumentVariables; // its parameter names, in order
    CProcedureCode mCode;                 // the current procedure's code and open blocks
};

} // namespace QBasic::Parser
