#pragma once

// What a folder may hold under a save slot's or settings file's name, and a check that
// reading it whole and replacing it whole each do what they should.
#include "tests/engine/CTemporaryDirectory.h"

#include "util/CWholeFileStream.h"
#include "util/ReadWholeFile.h"
#include "util/ReplaceFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <span>
#include <string>
#include <vector>

inline std::span<const std::uint8_t> Bytes(const std::string& aText)
{
    return {reinterpret_cast<const std::uint8_t*>(aText.data()), aText.size()};
}

inline std::string ReadBack(const std::filesystem::path& aPath)
{
    std::ifstream file(aPath, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// One thing under the name "slot": how to make it, what reading it finds, and why
// replacing it is refused (empty when it is replaced).
struct SPlacement
{
    const char* mName;
    std::function<void(const std::filesystem::path&)> mMake;
    Util::SWholeFile::EState mRead;
    std::string mReadFailure;
    std::string mWriteFailure;
};

inline void ExpectEachPlacement(const std::vector<SPlacement>& aPlacements)
{
    for (const SPlacement& placement : aPlacements)
    {
        SCOPED_TRACE(placement.mName);
        CTemporaryDirectory folder;
        const auto path = folder.Path() / "slot";
        placement.mMake(path);

        const Util::SWholeFile read = Util::ReadWholeFile(path, Util::CWholeFileStream::SizeLimit);
        EXPECT_EQ(read.mState, placement.mRead);
        EXPECT_EQ(read.mFailure, placement.mReadFailure);

        EXPECT_EQ(Util::ReplaceFile(path, Bytes("new")), placement.mWriteFailure);
        if (placement.mWriteFailure.empty())
        {
            EXPECT_EQ(ReadBack(path), "new");
        }
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "slot.new")) << "no temporary file is left";
    }
}
