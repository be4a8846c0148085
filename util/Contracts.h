#pragma once

#include <source_location>
#include <stdexcept>
#include <string>

namespace Util
{

// A violated precondition, postcondition or invariant: a defect in the code,
// never a user error. It stays a catchable exception in every build so that the
// nearest guard can report it instead of running on with corrupted state.
class CContractViolation : public std::logic_error
{
public:
    CContractViolation(const std::string& aWhat, const std::source_location& aLocation);

    const std::source_location& Location() const noexcept { return mLocation; }

private:
    std::source_location mLocation;
};

[[noreturn]] void FailContract(const char* aWhat, std::source_location aLocation);

// The location is taken by value here and by FailContract, one pointer in a register: a
// reference would make every caller build it in memory first, even where the condition
// holds, and Require runs on the interpreter's every call.
inline void Require(bool aCondition, const char* aWhat,
                    std::source_location aLocation = std::source_location::current())
{
    if (!aCondition) [[unlikely]]
    {
        FailContract(aWhat, aLocation);
    }
}

} // namespace Util
