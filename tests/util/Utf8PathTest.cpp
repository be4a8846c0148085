#include "util/CFileStream.h"
#include "util/Utf8Path.h"

#include <gtest/gtest.h>

#include <random>

namespace
{

using Util::CFileStream;
using Util::PathFromUtf8;

// A name outside every single-byte code page, so that a path read in the system's
// narrow encoding (the ANSI code page on Windows) cannot hold it.
const std::string FileName = "Grüße Ωμέγα.sav";

TEST(Utf8PathTest, NamesFilesInUtf8OnEverySystem)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / PathFromUtf8("utf8-path-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    {
        auto file = CFileStream::Open(folder / PathFromUtf8(FileName), CFileStream::EAccess::ReadWrite);
        ASSERT_NE(file, nullptr);
        const std::uint8_t bytes[] = {1, 2, 3};
        EXPECT_EQ(file->Write(bytes), 3u);
    }

    std::vector<std::filesystem::path> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        names.push_back(entry.path().filename());
    }
    ASSERT_EQ(names.size(), 1u);
    const std::u8string systemName = names[0].u8string();
    EXPECT_EQ(std::string(systemName.begin(), systemName.end()), FileName);
    EXPECT_EQ(Util::Utf8FromPath(names[0]), FileName);

    auto reopened = CFileStream::Open(folder / names[0], CFileStream::EAccess::Read);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->Size(), 3);
    reopened.reset(); // Windows removes no folder that holds an open file
    std::filesystem::remove_all(folder);
}

} // namespace
