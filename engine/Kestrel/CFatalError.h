#pragma once

#include <source_location>
#include <stdexcept>
#include <string>

namespace Kestrel
{

// A failed platform call or a broken engine invariant. No engine code handles it:
// inside a controller call the controller guard catches it like any failure of the
// controller; anywhere else it leaves the engine's loop and reaches the process entry.
class CFatalError : public std::runtime_error
{
public:
    explicit CFatalError(const std::string& aWhat,
                         const std::source_location& aLocation = std::source_location::current());

    const std::source_location& Location() const noexcept { return mLocation; }

private:
    std::source_location mLocation;
};

// Throws CFatalError with aWhat when aCondition is false.
inline void Check(bool aCondition, const char* aWhat,
                  const std::source_location& aLocation = std::source_location::current())
{
    if (!aCondition) [[unlikely]]
    {
        throw CFatalError(aWhat, aLocation);
    }
}

} // namespace Kestrel
