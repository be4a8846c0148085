// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include "engine/Engine/CInputModule.h"
#include "engine/Kestrel/CFatalError.h"
#include "engine/Platform/VirtualKeys.h"
#include "engine/Platform/X11/KeysymVirtualKeys.h"

#include <X11/keysym.h>

#include <string>
#include <vector>

namespace
{

using Kestrel::EKey;

// Logs each call as "down N" or "up N", where N is the key's enumeration value; OnKeyDown returns
// true and OnKeyUp false.
class CRecordingEngine : public Engine::IKeyEvents
{
public:
    bool OnKeyDown(EKey aKey) override
    {
        mEvents.push_back("down " + std::to_string(static_cast<int>(aKey)));
        return true;
    }
    bool OnKeyUp(EKey aKey) override
    {
        mEvents.push_back("up " + std::to_string(static_cast<int>(aKey)));
        return false;
    }

    std::vector<std::string> mEvents;
};

TEST(InputModule, EveryKeyHasItsCanonicalCodeAndTheCodeMapsBack)
{
    CRecordingEngine engine;
    const Engine::CInputModule input(engine);
    struct SCase
    {
        EKey mKey;
        std::uint32_t mCode;
    };
    // The codes are the Windows virtual-key numbers, which the VirtualKeys test below also expects
    // from X keysyms.
    const SCase cases[] = {
        {EKey::Left, 0x25},      {EKey::Right, 0x27},        {EKey::Up, 0x26},          {EKey::Down, 0x28},
        {EKey::Enter, 0x0D},     {EKey::Space, 0x20},        {EKey::Escape, 0x1B},      {EKey::Backspace, 0x08},
        {EKey::Tab, 0x09},       {EKey::LeftShift, 0xA0},    {EKey::RightShift, 0xA1},  {EKey::LeftControl, 0xA2},
        {EKey::RightControl, 0xA3}, {EKey::LeftAlt, 0xA4},   {EKey::RightAlt, 0xA5},    {EKey::A, 0x41},
        {EKey::M, 0x4D},         {EKey::Z, 0x5A},            {EKey::Digit0, 0x30},      {EKey::Digit9, 0x39},
        {EKey::Insert, 0x2D},    {EKey::Delete, 0x2E},       {EKey::Home, 0x24},        {EKey::End, 0x23},
        {EKey::PageUp, 0x21},    {EKey::PageDown, 0x22},
    };
    for (const SCase& test : cases)
    {
        EXPECT_EQ(input.GetVirtualKey(test.mKey), test.mCode) << static_cast<int>(test.mKey);
        // Starting from Z means a GetKey that succeeds without writing its result fails every case
        // except Z's own.
        EKey key = EKey::Z;
        EXPECT_TRUE(input.GetKey(test.mCode, key));
        EXPECT_EQ(key, test.mKey);
    }
    // Every value of the enumeration round-trips, none is skipped.
    for (int value = 0; value < Kestrel::KeyCount; ++value)
    {
        EKey key = EKey::Z;
        // Feeding GetVirtualKey's result to GetKey checks, for each value from 0 to KeyCount - 1,
        // that no code comes back that GetKey rejects or maps elsewhere.
        ASSERT_TRUE(input.GetKey(input.GetVirtualKey(static_cast<EKey>(value)), key));
        EXPECT_EQ(static_cast<int>(key), value);
    }
}

TEST(InputModule, GenericModifierCodesAreTheLeftKeysAndOtherKeysAreNone)
{
    CRecordingEngine engine;
    const Engine::CInputModule input(engine);
    EKey key = EKey::Z;
    // 0x10, 0x11 and 0x12 are the generic shift, control and alt codes, which keysyms of either
    // side produce (Shift_R gives 0x10 below), so GetKey resolves them to the left keys.
    EXPECT_TRUE(input.GetKey(0x10, key));
    EXPECT_EQ(key, EKey::LeftShift);
    EXPECT_TRUE(input.GetKey(0x11, key));
    EXPECT_EQ(key, EKey::LeftControl);
    EXPECT_TRUE(input.GetKey(0x12, key));
    EXPECT_EQ(key, EKey::LeftAlt);
    // F1, F12, the numeric pad, punctuation, the Windows keys, nothing at all.
    for (const std::uint32_t code : {0x70u, 0x7Bu, 0x60u, 0x69u, 0x6Bu, 0xBAu, 0xBCu, 0x5Bu, 0x00u, 0xFFu})
    {
        // A failed lookup must also write EKey{0} into key, not leave the Z put here.
        key = EKey::Z;
        EXPECT_FALSE(input.GetKey(code, key)) << code;
        EXPECT_EQ(key, EKey{0});
    }
    // Values cast into EKey from outside the tested range make GetVirtualKey throw CFatalError
    // instead of returning a code.
    EXPECT_THROW((void)input.GetVirtualKey(static_cast<EKey>(57)), Kestrel::CFatalError);
    EXPECT_THROW((void)input.GetVirtualKey(static_cast<EKey>(-1)), Kestrel::CFatalError);
}

TEST(InputModule, PassesKnownKeysToTheEngineAndIgnoresTheRest)
{
    CRecordingEngine engine;
    Engine::CInputModule input(engine);
    // Trace: 0x10 becomes LeftShift (value 9), 0x41 becomes A (value 15) twice, with no repeat
    // filtering, and 0x7B (F12) has no key, so neither its press nor its release reaches the
    // engine.
    input.OnKeyDown(0x10);
    input.OnKeyDown(0x41);
    input.OnKeyDown(0x41);
    input.OnKeyDown(0x7B);
    input.OnKeyUp(0x7B);
    input.OnKeyUp(0x41);
    input.OnKeyUp(0x10);
    EXPECT_EQ(engine.mEvents, (std::vector<std::string>{"down 9", "down 15", "down 15", "up 15", "up 9"}));
}

TEST(VirtualKeys, KeysymsBecomeTheWindowsNumbers)
{
    struct SCase
    {
        KeySym mKeysym;
        std::uint32_t mCode;
    };
    // Both letter cases give one code, and keypad Enter and keypad Left give the main keys' codes.
    // Keypad digits keep their own 0x60 range, and XK_section has no code, so it gives 0.
    const SCase cases[] = {
        {XK_a, 0x41},          {XK_A, 0x41},          {XK_z, 0x5A},           {XK_0, 0x30},
        {XK_9, 0x39},          {XK_Left, 0x25},       {XK_Up, 0x26},          {XK_Right, 0x27},
        {XK_Down, 0x28},       {XK_Return, 0x0D},     {XK_KP_Enter, 0x0D},    {XK_space, 0x20},
        {XK_Escape, 0x1B},     {XK_BackSpace, 0x08},  {XK_Tab, 0x09},         {XK_Shift_L, 0x10},
        {XK_Shift_R, 0x10},    {XK_Control_R, 0x11},  {XK_Alt_L, 0x12},       {XK_Insert, 0x2D},
        {XK_Delete, 0x2E},     {XK_Home, 0x24},       {XK_End, 0x23},         {XK_Prior, 0x21},
        {XK_Next, 0x22},       {XK_F1, 0x70},         {XK_F12, 0x7B},         {XK_KP_0, 0x60},
        {XK_KP_7, 0x67},       {XK_KP_Left, 0x25},    {XK_comma, 0xBC},       {XK_section, 0},
    };
    for (const SCase& test : cases)
    {
        EXPECT_EQ(Platform::VirtualKeyFromKeysym(test.mKeysym), test.mCode) << test.mKeysym;
    }
}

} // namespace
