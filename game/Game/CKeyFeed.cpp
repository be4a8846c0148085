#include "game/Game/CKeyFeed.h"

#include "engine/Kestrel/ITimer.h"
#include "util/Contracts.h"

namespace Game
{

CKeyFeed::CKeyFeed(IKeyConsumer& aConsumer, Kestrel::ITimer& aKeyMinTimer, Kestrel::ITimer& aKeyRepeatTimer)
    : mConsumer(aConsumer)
    , mKeyMinTimer(aKeyMinTimer)
    , mKeyRepeatTimer(aKeyRepeatTimer)
{
    mKeyQueue.reserve(MaxQueuedKeys);
}

CKeyFeed::~CKeyFeed()
{
    StopTimers();
}

void CKeyFeed::KeyDown(QBasic::EKey aKey)
{
    // The platform repeats a held key by itself; our own repeat timer does that job.
    if (mCurrentKey == aKey || mKeyKillSwitch)
    {
        return;
    }
    mCurrentKey = aKey;
    if (mKeyMinTimer.Started())
    {
        if (mKeyQueue.size() < MaxQueuedKeys)
        {
            mKeyQueue.push_back(aKey);
        }
        return;
    }
    mKeyMinTimer.Start(KeySpacing);
    if (mKeyQueue.empty())
    {
        RestartRepeat();
    }
    Deliver(aKey);
}

void CKeyFeed::KeyUp(std::optional<QBasic::EKey> aKey)
{
    if (mKeyKillSwitch)
    {
        mKeyKillSwitch = false;
        return;
    }
    if (aKey && mCurrentKey == aKey)
    {
        mCurrentKey.reset();
        mKeyRepeatTimer.Stop();
    }
}

void CKeyFeed::KeyRate(std::int32_t aPeriod, std::int32_t aFirstDelay)
{
    // A timer needs a positive period; a program asking for none wants no repeat.
    mKeyRepeatDelay = aPeriod < 1 ? 0 : aPeriod;
    mKeyFirstRepeatDelay = aFirstDelay < 1 ? mKeyRepeatDelay : aFirstDelay;
    if (!mKeyRepeatTimer.Started())
    {
        return;
    }
    mKeyRepeatTimer.Stop();
    if (mKeyRepeatDelay > 0)
    {
        mKeyRepeatTimer.Start(mFirstRepeatDue ? mKeyFirstRepeatDelay : mKeyRepeatDelay);
    }
}

void CKeyFeed::KeyStop()
{
    if (mCurrentKey)
    {
        mCurrentKey.reset();
        mKeyRepeatTimer.Stop();
        mKeyKillSwitch = true;
    }
    mKeyQueue.clear();
}

void CKeyFeed::KeyMinTimer()
{
    if (!mKeyQueue.empty())
    {
        const QBasic::EKey key = mKeyQueue.front();
        mKeyQueue.erase(mKeyQueue.begin());
        if (!Deliver(key))
        {
            return;
        }
        if (mKeyQueue.empty() && mCurrentKey)
        {
            RestartRepeat();
        }
    }
    if (mKeyQueue.empty())
    {
        mKeyMinTimer.Stop();
    }
}

void CKeyFeed::KeyRepeatTimer()
{
    // Releases and QB.KEYSTOP stop this timer, and a stopped timer never ticks.
    Util::Require(mCurrentKey.has_value(), "a key repeats only while it is held");
    // Restarting the spacing timer queues any other key pressed within 80 ms of this repeat.
    mKeyMinTimer.Start(KeySpacing);
    if (mFirstRepeatDue)
    {
        mFirstRepeatDue = false;
        mKeyRepeatTimer.Start(mKeyRepeatDelay);
    }
    Deliver(*mCurrentKey);
}

bool CKeyFeed::Deliver(QBasic::EKey aKey)
{
    // A held or queued key can outlive the program it was meant for: a new game
    // started from the menu may already have ended or failed. Such a program takes
    // no key, and the timers stop instead of handing it one.
    if (mConsumer.IsWaitingForKey())
    {
        mConsumer.DeliverKey(aKey);
    }
    if (!mConsumer.IsWaitingForKey())
    {
        StopTimers();
        return false;
    }
    return true;
}

void CKeyFeed::RestartRepeat()
{
    if (mKeyRepeatTimer.Started())
    {
        mKeyRepeatTimer.Stop();
    }
    if (mKeyRepeatDelay > 0)
    {
        mFirstRepeatDue = true;
        mKeyRepeatTimer.Start(mKeyFirstRepeatDelay);
    }
}

void CKeyFeed::StopTimers()
{
    mKeyMinTimer.Stop();
    mKeyRepeatTimer.Stop();
}

} // namespace Game
