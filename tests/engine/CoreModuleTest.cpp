/*
 * Tests for Core::CCoreModule over a temporary directory reached through CTestFileSystem. Data
 * files are read-only, and a missing one is logged and thrown. Local files read as empty when
 * absent, are written to disk only when written to, and are replaced whole on close. Unreadable
 * local files are logged but never thrown. The fixture's members are built in declaration order,
 * so mRoot exists before mFileSystem takes its path. CCoreModule receives mEngine twice: as engine
 * control and as timer factory.
 */
#include "tests/engine/CRecordingLogger.h"
#include "tests/engine/CTemporaryDirectory.h"
#include "tests/engine/CTestFileSystem.h"

#include "engine/Core/CCoreModule.h"
#include "engine/Core/CSettings.h"
#include "engine/Engine/CTimer.h"
#include "engine/Kestrel/CKestrelException.h"
#include "util/Contracts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace
{

class CNoDisplay : public Kestrel::IDisplay
{
public:
    // Reports a 0 by 0 display and ignores redraws.
    void GetSize(std::int32_t& aX, std::int32_t& aY) const override { aX = aY = 0; }
    void Redraw() override {}
};

class CNoEngine : public Engine::IEngineControl, public Kestrel::ITimerFactory
{
public:
    void StartTimer() override {}
    void Quit() override {}
    Kestrel::ISettings& Settings() override { return mSettings; }
    // Takes ownership of the timer and returns the stored object, so a test can compare addresses
    // with what CreateTimer returned.
    Engine::CTimer& RegisterTimer(std::unique_ptr<Engine::CTimer> aTimer) override
    {
        return *mTimers.emplace_back(std::move(aTimer));
    }
    void TimerStart(Engine::CTimer&, int) override {}
    void TimerStop(Engine::CTimer&) override {}

    // Timers are held by unique_ptr, so their addresses stay fixed when the vector grows.
    std::vector<std::unique_ptr<Engine::CTimer>> mTimers;
    Core::CSettings mSettings;
};

std::string ReadWhole(const std::filesystem::path& aPath)
{
    std::ifstream file(aPath, std::ios::binary);
    // Reads every byte in binary mode; a file that cannot be opened yields an empty string.
    return {std::istreambuf_iterator<char>(file), {}};
}

class CoreModuleTest : public ::testing::Test
{
protected:
    CTemporaryDirectory mRoot;
    CTestFileSystem mFileSystem{mRoot.Path()};
    CRecordingLogger mLogger;
    CNoDisplay mDisplay;
    CNoEngine mEngine;
    // Declared last because it takes references to all the members above it.
    Core::CCoreModule mCore{mDisplay, mEngine, mEngine, mFileSystem, mLogger};
};

TEST_F(CoreModuleTest, AMissingLocalFileReadsEmptyAndIsMadeOnlyWhenWritten)
{
    const auto path = mRoot.Path() / "Local" / "save1.sav";
    // A missing local file opens as a stream of size 0, and closing it unwritten must not create
    // it.
    auto stream = mCore.OpenLocalFile("save1.sav");
    EXPECT_EQ(stream->Size(), 0);
    mCore.CloseFile(std::move(stream));
    EXPECT_FALSE(std::filesystem::exists(path)) << "looking into a slot leaves nothing behind";

    stream = mCore.OpenLocalFile("save1.sav");
    const std::string save = "BRMS";
    stream->Write({reinterpret_cast<const std::uint8_t*>(save.data()), save.size()});
    mCore.CloseFile(std::move(stream));
    // The contents are checked only after CloseFile has taken the stream back.
    EXPECT_EQ(ReadWhole(path), save);
    EXPECT_TRUE(mLogger.mMessages.empty());
}

TEST_F(CoreModuleTest, AWrittenLocalFileIsReplacedWhole)
{
    std::filesystem::create_directory(mRoot.Path() / "Local");
    // A 100-byte file already exists; writing 10 bytes and closing must leave exactly 10, so the
    // old content is replaced rather than overwritten in place.
    std::ofstream(mRoot.Path() / "Local" / "save2.sav", std::ios::binary) << std::string(100, 'x');

    auto stream = mCore.OpenLocalFile("save2.sav");
    EXPECT_EQ(stream->Size(), 100);
    const std::string replacement = "0123456789";
    stream->Write({reinterpret_cast<const std::uint8_t*>(replacement.data()), replacement.size()});
    mCore.CloseFile(std::move(stream));

    EXPECT_EQ(ReadWhole(mRoot.Path() / "Local" / "save2.sav"), replacement) << "no tail of the older, longer file";
}

TEST_F(CoreModuleTest, MissingDataFileIsLoggedByNameAndThrown)
{
    EXPECT_THROW(mCore.OpenDataFile("Missing.txt"), Kestrel::CKestrelException);
    // The log names only the requested file, not the full path.
    EXPECT_EQ(mLogger.mMessages, std::vector<std::string>{"Data file not found: Missing.txt"});
}

TEST_F(CoreModuleTest, DataFilesOpenReadOnly)
{
    std::ofstream(mRoot.Path() / "Data" / "GameInfo.json") << "{}";
    auto stream = mCore.OpenDataFile("GameInfo.json");
    EXPECT_EQ(stream->Size(), 2);
    const std::uint8_t byte = 'x';
    // Write on a data stream reports 0 bytes written, and the file on disk is unchanged.
    EXPECT_EQ(stream->Write({&byte, 1}), 0u);
    mCore.CloseFile(std::move(stream));
    EXPECT_EQ(ReadWhole(mRoot.Path() / "Data" / "GameInfo.json"), "{}");
}

TEST_F(CoreModuleTest, ALocalFileThatCannotBeReadOrWrittenIsLoggedAndNeverThrown)
{
    // A directory stands where the save file is expected. Reading fails when the file is opened
    // and writing fails when it is closed, each logged once, and the directory is left as it was.
    std::filesystem::create_directories(mRoot.Path() / "Local" / "save3.sav");
    auto stream = mCore.OpenLocalFile("save3.sav");
    EXPECT_EQ(stream->ReadFailure(), "Is a directory");
    EXPECT_GT(stream->Size(), 0) << "it must not read as an empty slot";
    const std::uint8_t byte = 'x';
    stream->Write({&byte, 1});
    mCore.CloseFile(std::move(stream));
    EXPECT_EQ(mLogger.mMessages, (std::vector<std::string>{"Unable to read local file: save3.sav (Is a directory)",
                                                           "Unable to write local file: save3.sav (Is a directory)"}));
    EXPECT_TRUE(std::filesystem::is_directory(mRoot.Path() / "Local" / "save3.sav"));
}

TEST_F(CoreModuleTest, ALocalDirectoryThatCannotBeHadFailsTheListingButNotTheFiles)
{
    // With the local directory failing, opening a file still returns a stream that carries a read
    // failure and logs once, while GetLocalFiles throws.
    mFileSystem.mLocalDirectoryBroken = true;
    auto stream = mCore.OpenLocalFile("save0.sav");
    EXPECT_FALSE(stream->ReadFailure().empty());
    mCore.CloseFile(std::move(stream));
    EXPECT_EQ(mLogger.mMessages.size(), 1u);
    EXPECT_THROW(mCore.GetLocalFiles(), std::runtime_error);
}

TEST_F(CoreModuleTest, LocalFilesListsRegularFilesByBaseName)
{
    const auto local = mRoot.Path() / "Local";
    std::filesystem::create_directories(local / "subdirectory");
    std::ofstream(local / "save0.sav") << "abc";
    std::ofstream(local / "save3.sav") << "";
    // The subdirectory and the symbolic link are both left out of the count of 2, so only regular
    // files are listed. Entries are keyed by base name and carry the full path.
    std::filesystem::create_symlink(local / "save0.sav", local / "link.sav");
    const auto modified = std::chrono::file_clock::now() - std::chrono::hours(30);
    std::filesystem::last_write_time(local / "save0.sav", modified);

    const auto files = mCore.GetLocalFiles();

    ASSERT_EQ(files.size(), 2u);
    const Kestrel::SFileEntry& save0 = files.at("save0.sav");
    EXPECT_EQ(save0.FullName, (local / "save0.sav").string());
    EXPECT_EQ(save0.Size, 3u);
    // The file_clock time, set 30 hours back, must come back converted to system_clock at that
    // clock's duration.
    EXPECT_EQ(save0.LastWriteTime, std::chrono::time_point_cast<std::chrono::system_clock::duration>(
                                       std::chrono::file_clock::to_sys(modified)));
    EXPECT_TRUE(files.contains("save3.sav"));
}

TEST_F(CoreModuleTest, CloseFileTakesOnlyItsOwnStreams)
{
    // A stream that CCoreModule did not open; CloseFile must reject it with a contract violation.
    class CForeignStream : public Util::IByteStream
    {
      public:
        bool AtEnd() const override { return true; }
        bool ReadByte(std::uint8_t&) override { return false; }
        std::size_t Read(std::span<std::uint8_t>) override { return 0; }
        bool ReadExactly(std::span<std::uint8_t>) override { return false; }
        std::size_t Write(std::span<const std::uint8_t>) override { return 0; }
        bool Seek(std::int64_t, Util::ESeekOrigin) override { return false; }
        std::int64_t Position() const override { return 0; }
        std::int64_t Size() const override { return 0; }
    };
    EXPECT_THROW(mCore.CloseFile(std::make_unique<CForeignStream>()), Util::CContractViolation);
}

TEST_F(CoreModuleTest, CreatedTimersAreRegisteredAndStopped)
{
    // CreateTimer registers the timer through the timer factory and returns that same object, not
    // yet started.
    Kestrel::ITimer& timer = mCore.CreateTimer([] {});
    ASSERT_EQ(mEngine.mTimers.size(), 1u);
    EXPECT_EQ(&timer, mEngine.mTimers[0].get());
    EXPECT_FALSE(timer.Started());
}

} // namespace
