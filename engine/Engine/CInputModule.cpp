/*
 * Maps virtual-key codes from the main window to engine keys and back. A compile-time table holds
 * one canonical code per key, and a second small table accepts the generic modifier codes as the
 * left-hand keys. OnKeyDown and OnKeyUp look a code up with GetKey and pass the key on to the
 * IKeyEvents target, dropping codes that match nothing. GetVirtualKey reads the canonical table
 * the other way.
 */
#include "engine/Engine/CInputModule.h"

#include "engine/Kestrel/CFatalError.h"

#include <array>

namespace Engine
{

namespace
{

using Kestrel::EKey;

// Canonical virtual-key code of each key, indexed by its value.
constexpr std::array<std::uint32_t, Kestrel::KeyCount> CanonicalCodes = [] {
    std::array<std::uint32_t, Kestrel::KeyCount> codes{};
    const std::uint32_t named[] = {0x25, 0x27, 0x26, 0x28, 0x0D, 0x20, 0x1B, 0x08,
                                   0x09, 0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5};
    // The keys with values 0 to 14, in enumeration order, take the named codes; the loops below
    // then fill the letter and digit ranges by offset.
    for (std::size_t key = 0; key < std::size(named); ++key)
    {
        codes[key] = named[key];
    }
    for (std::uint32_t letter = 0; letter < 26; ++letter)
    {
        // Letters are contiguous from EKey::A: the third letter, A + 2, gets 0x41 + 2 = 0x43.
        codes[static_cast<std::size_t>(EKey::A) + letter] = 0x41 + letter;
    }
    for (std::uint32_t digit = 0; digit < 10; ++digit)
    {
        codes[static_cast<std::size_t>(EKey::Digit0) + digit] = 0x30 + digit;
    }
    codes[static_cast<std::size_t>(EKey::Insert)] = 0x2D;
    codes[static_cast<std::size_t>(EKey::Delete)] = 0x2E;
    codes[static_cast<std::size_t>(EKey::Home)] = 0x24;
    codes[static_cast<std::size_t>(EKey::End)] = 0x23;
    codes[static_cast<std::size_t>(EKey::PageUp)] = 0x21;
    codes[static_cast<std::size_t>(EKey::PageDown)] = 0x22;
    return codes;
}();

// Key messages carry the generic modifier codes, which stand for the left keys.
struct SGenericCode
{
    std::uint32_t mCode;
    EKey mKey;
};
constexpr SGenericCode GenericCodes[] = {
    {0x10, EKey::LeftShift},
    {0x11, EKey::LeftControl},
    {0x12, EKey::LeftAlt},
};

} // namespace

CInputModule::CInputModule(IKeyEvents& aEngine) : mEngine(aEngine)
{
}

void CInputModule::OnKeyDown(std::uint32_t aVirtualKey)
{
    if (EKey key; GetKey(aVirtualKey, key))
    {
        mEngine.OnKeyDown(key);
    }
}

void CInputModule::OnKeyUp(std::uint32_t aVirtualKey)
{
    if (EKey key; GetKey(aVirtualKey, key))
    {
        mEngine.OnKeyUp(key);
    }
}

bool CInputModule::GetKey(std::uint32_t aVirtualKey, EKey& aKey) const
{
    // Reset first, so a failed lookup leaves aKey at 0.
    aKey = EKey{0};
    // Generic codes are tried before the canonical table, so such a code yields the left key.
    // GetVirtualKey of that key then returns the key's canonical code, not the generic one.
    for (const SGenericCode& generic : GenericCodes)
    {
        if (generic.mCode == aVirtualKey)
        {
            aKey = generic.mKey;
            return true;
        }
    }
    // Linear search; the first key whose canonical code matches wins.
    for (std::size_t key = 0; key < CanonicalCodes.size(); ++key)
    {
        if (CanonicalCodes[key] == aVirtualKey)
        {
            aKey = static_cast<EKey>(key);
            return true;
        }
    }
    return false;
}

std::uint32_t CInputModule::GetVirtualKey(EKey aKey) const
{
    // Converted to a signed type so that a negative enumeration value fails the range check
    // instead of wrapping to a huge index.
    const auto index = static_cast<std::int32_t>(aKey);
    Kestrel::Check(index >= 0 && index < Kestrel::KeyCount, "GetVirtualKey() of a value that is no key");
    return CanonicalCodes[static_cast<std::size_t>(index)];
}

} // namespace Engine
