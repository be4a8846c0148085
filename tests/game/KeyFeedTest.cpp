#include "game/Game/CKeyFeed.h"

#include "CFakeClock.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace
{

using QBasic::EKey;

// A program that waits for keys and remembers when each one arrived.
class CFakeProgram : public Game::IKeyConsumer
{
public:
    explicit CFakeProgram(const GameTests::CFakeClock& aClock) : mClock(aClock) {}

    bool IsWaitingForKey() const override { return mWaiting; }
    void DeliverKey(EKey aKey) override
    {
        ASSERT_TRUE(mWaiting);
        mKeys.emplace_back(mClock.Now(), aKey);
        if (mOnKey)
        {
            mOnKey(aKey);
        }
    }

    const GameTests::CFakeClock& mClock;
    bool mWaiting = true;
    std::vector<std::pair<std::int64_t, EKey>> mKeys; // (time, key)
    std::function<void(EKey)> mOnKey;                 // what the program does with a key
};

class KeyFeedTest : public testing::Test
{
protected:
    GameTests::CFakeClock mClock;
    CFakeProgram mProgram{mClock};
    Game::CKeyFeed* mFeedPointer = nullptr;
    GameTests::CFakeClock::CTimer& mMinTimer = mClock.CreateTimer([this] { mFeedPointer->KeyMinTimer(); });
    GameTests::CFakeClock::CTimer& mRepeatTimer = mClock.CreateTimer([this] { mFeedPointer->KeyRepeatTimer(); });
    Game::CKeyFeed mFeed{mProgram, mMinTimer, mRepeatTimer};

    void SetUp() override { mFeedPointer = &mFeed; }

    using Keys = std::vector<std::pair<std::int64_t, EKey>>;
};

TEST_F(KeyFeedTest, HeldKeyRepeatsEvery90MsIgnoringPlatformRepeatsUntilReleased)
{
    mFeed.KeyDown(EKey::Right);
    for (int i = 0; i < 10; ++i)
    {
        mClock.Advance(30);
        mFeed.KeyDown(EKey::Right); // the platform's own auto-repeat
    }
    mFeed.KeyUp(EKey::Right);
    mClock.Advance(1000);
    EXPECT_EQ(mProgram.mKeys, (Keys{{0, EKey::Right}, {90, EKey::Right}, {180, EKey::Right}, {270, EKey::Right}}));
    EXPECT_FALSE(mRepeatTimer.Started());
    EXPECT_FALSE(mMinTimer.Started());
}

TEST_F(KeyFeedTest, KeyRateSetsTheRepeatPeriodAndRestartsARunningRepeat)
{
    mFeed.KeyDown(EKey::Down);
    mClock.Advance(20);
    mFeed.KeyRate(50, 50); // the repeat due at 90 ms now comes 50 ms after this call
    mClock.Advance(180);
    mFeed.KeyUp(EKey::Down);
    EXPECT_EQ(mProgram.mKeys, (Keys{{0, EKey::Down}, {70, EKey::Down}, {120, EKey::Down}, {170, EKey::Down}}));
}

TEST_F(KeyFeedTest, KeyRateCalledWhileTheProgramTakesAKeySetsTheNextRepeat)
{
    mProgram.mOnKey = [this](EKey) { mFeed.KeyRate(200, 200); };
    mFeed.KeyDown(EKey::Up);
    mClock.Advance(450);
    EXPECT_EQ(mProgram.mKeys, (Keys{{0, EKey::Up}, {200, EKey::Up}, {400, EKey::Up}}));
    EXPECT_EQ(mRepeatTimer.Period(), 200);
}

TEST_F(KeyFeedTest, AFirstDelayHoldsBackOnlyTheFirstRepeat)
{
    mFeed.KeyRate(130, 250);
    mFeed.KeyDown(EKey::Right); // a tap shorter than the delay is one key
    mClock.Advance(200);
    mFeed.KeyUp(EKey::Right);
    mClock.Advance(100);
    mFeed.KeyDown(EKey::Left); // a hold: the first repeat after 250 ms, then every 130 ms
    mClock.Advance(700);
    mFeed.KeyUp(EKey::Left);
    mClock.Advance(500);
    EXPECT_EQ(mProgram.mKeys, (Keys{{0, EKey::Right},
                                    {300, EKey::Left},
                                    {550, EKey::Left},
                                    {680, EKey::Left},
                                    {810, EKey::Left},
                                    {940, EKey::Left}}));
}

TEST_F(KeyFeedTest, KeyRateDuringTheFirstDelayRestartsItAndAfterItThePeriod)
{
    mFeed.KeyDown(EKey::Down);
    mClock.Advance(20);
    mFeed.KeyRate(100, 200); // still before the first repeat: it now comes 200 ms from here
    mClock.Advance(250);     // the first repeat at 220
    mFeed.KeyRate(50, 300);  // repeating already: the next comes one new period from here, at 320
    mClock.Advance(80);
    mFeed.KeyUp(EKey::Down);
    EXPECT_EQ(mProgram.mKeys, (Keys{{0, EKey::Down}, {220, EKey::Down}, {320, EKey::Down}}));
}

TEST_F(KeyFeedTest, ARateBelowOneTurnsTheRepeatOffAndADelayBelowOneIsOnePeriod)
{
    struct SCase
    {
        std::int32_t mPeriod;
        std::int32_t mFirstDelay;
        Keys mExpected; // times from the press
    };
    const SCase cases[] = {
        {0, 250, Keys{{0, EKey::Up}}},
        {-5, -5, Keys{{0, EKey::Up}}},
        {100, 0, Keys{{0, EKey::Up}, {100, EKey::Up}, {200, EKey::Up}}},
        {100, -1, Keys{{0, EKey::Up}, {100, EKey::Up}, {200, EKey::Up}}},
    };
    for (const SCase& test : cases)
    {
        mProgram.mKeys.clear();
        const std::int64_t start = mClock.Now();
        mFeed.KeyRate(test.mPeriod, test.mFirstDelay);
        mFeed.KeyDown(EKey::Up);
        mClock.Advance(250);
        mFeed.KeyUp(EKey::Up);
        mClock.Advance(250);
        Keys expected;
        for (const auto& [time, key] : test.mExpected)
        {
            expected.emplace_back(start + time, key);
        }
        EXPECT_EQ(mProgram.mKeys, expected) << test.mPeriod << ", " << test.mFirstDelay;
    }
}

TEST_F(KeyFeedTest, TurningTheRepeatOffWhileAKeyRepeatsStopsItWithoutFailing)
{
    mFeed.KeyDown(EKey::Right);
    mClock.Advance(100);
    mFeed.KeyRate(0, 0);
    EXPECT_FALSE(mRepeatTimer.Started());
    EXPECT_NO_THROW(mClock.Advance(500));
    mFeed.KeyUp(EKey::Right);
    EXPECT_EQ(mProgram.mKeys, (Keys{{0, EKey::Right}, {90, EKey::Right}}));
}

TEST_F(KeyFeedTest, FastKeysArePacedAt80MsInOrderAndASeventhQueuedKeyIsLost)
{
    mFeed.KeyDown(EKey::Right);
    const EKey pressed[] = {EKey::Left, EKey::Up, EKey::Down, EKey::Enter, EKey::Delete, EKey::Left, EKey::Up};
    for (EKey key : pressed)
    {
        mClock.Advance(5);
        mFeed.KeyDown(key);
    }
    mFeed.KeyUp(EKey::Up);
    mClock.Advance(1000);
    EXPECT_EQ(mProgram.mKeys, (Keys{{0, EKey::Right},
                                    {80, EKey::Left},
                                    {160, EKey::Up},
                                    {240, EKey::Down},
                                    {320, EKey::Enter},
                                    {400, EKey::Delete},
                                    {480, EKey::Left}}));
    EXPECT_FALSE(mMinTimer.Started());
}

TEST_F(KeyFeedTest, HeldKeyRepeatsAfterTheQueueIsDelivered)
{
    mFeed.KeyDown(EKey::Right);
    mClock.Advance(10);
    mFeed.KeyUp(EKey::Right);
    mFeed.KeyDown(EKey::Left); // queued, and still held when it is delivered at 80 ms
    mClock.Advance(250);
    mFeed.KeyUp(EKey::Left);
    mClock.Advance(500);
    EXPECT_EQ(mProgram.mKeys, (Keys{{0, EKey::Right}, {80, EKey::Left}, {170, EKey::Left}, {260, EKey::Left}}));
}

TEST_F(KeyFeedTest, ReleasingAnotherKeyChangesNothingAndQueuedKeysSurviveTheRelease)
{
    mFeed.KeyDown(EKey::Right);
    mClock.Advance(10);
    mFeed.KeyDown(EKey::Up);   // queued; Up is now the held key
    mFeed.KeyUp(EKey::Right);  // not the held key: nothing changes
    mFeed.KeyUp(std::nullopt); // a key the program cannot read: nothing changes
    EXPECT_TRUE(mRepeatTimer.Started());
    mFeed.KeyUp(EKey::Up);     // stops the repeat, the queued Up still comes
    EXPECT_FALSE(mRepeatTimer.Started());
    mClock.Advance(500);
    EXPECT_EQ(mProgram.mKeys, (Keys{{0, EKey::Right}, {80, EKey::Up}}));
}

TEST_F(KeyFeedTest, KeyStopSwallowsPressesUntilAReleaseWhichOnlyRearmsInput)
{
    mFeed.KeyDown(EKey::Right);
    mClock.Advance(10);
    mFeed.KeyDown(EKey::Left); // queued
    mFeed.KeyStop();           // a text box opens: forget the held key and the queue
    mClock.Advance(100);
    mFeed.KeyDown(EKey::Enter); // swallowed
    mFeed.KeyUp(EKey::Left);    // re-arms only
    mClock.Advance(100);
    mFeed.KeyDown(EKey::Enter);
    mFeed.KeyUp(EKey::Enter);
    mClock.Advance(100);
    EXPECT_EQ(mProgram.mKeys, (Keys{{0, EKey::Right}, {210, EKey::Enter}}));
}

TEST_F(KeyFeedTest, KeyStopWithoutAHeldKeyOnlyEmptiesTheQueue)
{
    mFeed.KeyDown(EKey::Right);
    mFeed.KeyUp(EKey::Right);
    mFeed.KeyDown(EKey::Left);
    mFeed.KeyUp(EKey::Left);
    mFeed.KeyStop();
    mFeed.KeyDown(EKey::Up); // not swallowed: no key was held at KeyStop; queued behind the spacing
    mFeed.KeyUp(EKey::Up);
    mClock.Advance(200);
    EXPECT_EQ(mProgram.mKeys, (Keys{{0, EKey::Right}, {80, EKey::Up}}));
}

TEST_F(KeyFeedTest, ProgramThatStopsWaitingStopsBothTimers)
{
    mProgram.mOnKey = [this](EKey) { mProgram.mWaiting = false; }; // the program ends on its first key
    mFeed.KeyDown(EKey::Enter);
    EXPECT_FALSE(mMinTimer.Started());
    EXPECT_FALSE(mRepeatTimer.Started());
    mClock.Advance(500);
    EXPECT_EQ(mProgram.mKeys.size(), 1u);
}

TEST_F(KeyFeedTest, HeldKeyMeetingAProgramThatNoLongerWaitsStopsInsteadOfFailing)
{
    // A key held while a new game starts, and that game fails before it reads a key.
    mFeed.KeyDown(EKey::Right);
    mProgram.mWaiting = false;
    EXPECT_NO_THROW(mClock.Advance(500));
    EXPECT_EQ(mProgram.mKeys.size(), 1u);
    EXPECT_FALSE(mRepeatTimer.Started());
    EXPECT_FALSE(mMinTimer.Started());
}

TEST_F(KeyFeedTest, AFeedThatGoesAwayStopsItsTimers)
{
    auto& minTimer = mClock.CreateTimer([] {});
    auto& repeatTimer = mClock.CreateTimer([] {});
    {
        Game::CKeyFeed feed(mProgram, minTimer, repeatTimer);
        feed.KeyDown(EKey::Right);
        EXPECT_TRUE(minTimer.Started());
        EXPECT_TRUE(repeatTimer.Started());
    }
    EXPECT_FALSE(minTimer.Started());
    EXPECT_FALSE(repeatTimer.Started());
}

} // namespace
