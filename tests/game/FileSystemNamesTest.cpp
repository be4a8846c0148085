/*
 * Checks the two name filters of the file system: which names count as plain file names and which
 * count as local save files.
 */
#include "game/Windows/CFileSystem.h"

#include <gtest/gtest.h>

namespace
{

using Windows::CFileSystem;

TEST(FileSystemNamesTest, OnlyPlainFileNamesAreOpened)
{
    for (const char* name : {"save0.sav", "Map1.txt", "..sav", "a.b.c", "with space.sav"})
    {
        EXPECT_TRUE(CFileSystem::IsPlainFileName(name)) << name;
    }
    // Empty names, the dot entries and anything holding a forward or back slash are refused, while
    // dots elsewhere in a name are accepted.
    for (const char* name : {"", ".", "..", "../save0.sav", "/etc/passwd", "Data/Map1.txt", "..\\x.sav", "sub\\a"})
    {
        EXPECT_FALSE(CFileSystem::IsPlainFileName(name)) << name;
    }
}

TEST(FileSystemNamesTest, OnlyALowerCaseSavEndingMakesALocalFile)
{
    // The ending check is case-sensitive and needs no stem, so a bare .sav passes.
    EXPECT_TRUE(CFileSystem::IsLocalFileName("save3.sav"));
    EXPECT_TRUE(CFileSystem::IsLocalFileName(".sav"));
    for (const char* name : {"save3.SAV", "save3.Sav", "save3.sav.txt", "sav", "Map1.txt"})
    {
        EXPECT_FALSE(CFileSystem::IsLocalFileName(name)) << name;
    }
}

} // namespace
