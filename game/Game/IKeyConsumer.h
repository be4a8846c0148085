#pragma once

#include "qbasic/EKey.h"

namespace Game
{

// The running program as the key feed sees it: it either waits for a key or
// cannot take one (it ended, failed, or no game has started).
class IKeyConsumer
{
public:
    virtual ~IKeyConsumer() = default;

    virtual bool IsWaitingForKey() const = 0;
    // Hands one key to the program and runs it until it waits again, ends or fails.
    // Called only while IsWaitingForKey is true.
    virtual void DeliverKey(QBasic::EKey aKey) = 0;
};

} // namespace Game
