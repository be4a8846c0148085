/*
 * Checks Engine::CWindowSettings, which stores a window's size, fullscreen flag and maximised flag
 * in Core::CSettings and reads them back. Read takes the settings together with a default state,
 * 960 by 576, and two bounding states, 160 by 96 and 1280 by 1024. A stored state survives Format
 * and Parse. A size that is missing, partial, not a number, signed, suffixed, or outside the
 * bounds falls back to the default size. The fullscreen flag is read separately from the size.
 */
#include "engine/Core/CSettings.h"
#include "engine/Engine/CWindowSettings.h"

#include <gtest/gtest.h>

namespace
{

using SState = Engine::CWindowSettings::SState;

SState Read(const std::string& aText)
{
    return Engine::CWindowSettings::Read(Core::CSettings::Parse(aText), SState{960, 576, false},
                                         SState{160, 96, false}, SState{1280, 1024, false});
}

TEST(WindowSettingsTest, AStoredStateReadsBack)
{
    for (const SState& stored : {SState{1024, 700, true, false}, SState{800, 600, false, true}})
    {
        Core::CSettings settings;
        Engine::CWindowSettings::Store(settings, stored);
        const SState state = Read(settings.Format());
        EXPECT_EQ(state.mXSize, stored.mXSize);
        EXPECT_EQ(state.mYSize, stored.mYSize);
        EXPECT_EQ(state.mFullscreen, stored.mFullscreen);
        EXPECT_EQ(state.mMaximised, stored.mMaximised);
    }
}

TEST(WindowSettingsTest, WhatIsNotAUsableSizeGivesTheDefaultSize)
{
    for (const char* text :
         {"", "window.width=1024\n", "window.width=abc\nwindow.height=700\n",
          "window.width=100\nwindow.height=700\n", "window.width=5000\nwindow.height=700\n",
          "window.width=1024x\nwindow.height=700\n", "window.width=-1024\nwindow.height=700\n"})
    {
        const SState state = Read(text);
        EXPECT_EQ(state.mXSize, 960) << text;
        EXPECT_EQ(state.mYSize, 576) << text;
    }
    EXPECT_FALSE(Read("window.fullscreen=yes\n").mFullscreen);
    // A broken width does not stop the fullscreen flag from being read.
    EXPECT_TRUE(Read("window.width=oops\nwindow.fullscreen=1\n").mFullscreen);
}

} // namespace
