/*
 * Lets one object serve as both the evaluator's owner and its file system, so a test can see every
 * error in a single list. Every failure, file errors included, is appended to mErrors through
 * SetError, and a test reads that list after evaluating. A test sets the public fields before
 * evaluating to choose the key, command line, free file number, end-of-file flag and length the
 * evaluator receives.
 */
#pragma once

#include "qbasic/Interpreter/IEvaluatorState.h"
#include "qbasic/System/IFileSystem.h"

#include <optional>
#include <string>
#include <vector>

namespace QBasic::Interpreter
{

// An evaluator's owner for tests: records errors, hands out one key at a time and answers
// the file built-ins from fixed results.
class FakeEvaluatorState final : public IEvaluatorState, public System::IFileSystem
{
public:
    void SetError(std::string_view aMessage) override { mErrors.emplace_back(aMessage); }
    System::IFileSystem& FileSystem() override { return *this; }
    // Hands out mKey at most once: the first call copies and clears it, so later calls return
    // false until a test sets mKey again.
    bool GetKey(EKey& aKey) override
    {
        if (!mKey)
        {
            return false;
        }
        aKey = *mKey;
        mKey.reset();
        return true;
    }
    const CByteString& CommandLine() override { return mCommandLine; }

    // The file built-ins ask only for these; file number 1 is open, every other is not.
    std::int32_t FreeFile() override { return mFreeFile; }
    bool EndOfFile(std::int32_t aNumber, bool& aIsEndOfFile) override
    {
        // The out-value is written before the number is checked, so it holds mEndOfFile even when
        // the call fails and records an error.
        aIsEndOfFile = mEndOfFile;
        return IsOpen(aNumber);
    }
    bool LOF(std::int32_t aNumber, std::int32_t& aLength) override
    {
        aLength = mLength;
        return IsOpen(aNumber);
    }
    // File operations the built-ins are not expected to reach: each records an error that a test
    // can find in mErrors, and returns false.
    bool Open(std::int32_t, Program::EFileMode, const std::string&) override { return Unexpected(); }
    bool Close(std::int32_t) override { return Unexpected(); }
    bool ReadLine(std::int32_t, CByteString&) override { return Unexpected(); }
    bool Seek(std::int32_t, std::int32_t) override { return Unexpected(); }
    bool BLoad(const std::string&, CByteString&) override { return Unexpected(); }
    bool Get(std::int32_t, std::int32_t, CByteString&) override { return Unexpected(); }
    bool Put(std::int32_t, CByteView) override { return Unexpected(); }

    std::vector<std::string> mErrors;
    std::optional<EKey> mKey;
    CByteString mCommandLine;
    std::int32_t mFreeFile = 1;
    bool mEndOfFile = false;
    std::int32_t mLength = 0;

private:
    // Only file number 1 counts as open; any other number, 0 and negatives included, records the
    // error and returns false.
    bool IsOpen(std::int32_t aNumber)
    {
        if (aNumber != 1)
        {
            SetError("File number not open.");
        }
        return aNumber == 1;
    }
    bool Unexpected()
    {
        SetError("unexpected file operation");
        return false;
    }
};

} // namespace QBasic::Interpreter
