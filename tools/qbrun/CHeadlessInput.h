#pragma once

#include "qbasic/IInputExternal.h"

namespace QBRun
{

// qbrun hands keys over from a list, one per key wait; there is no held key to repeat, so
// QB.KEYRATE and QB.KEYSTOP are accepted and change nothing.
class CHeadlessInput final : public QBasic::IInputExternal
{
public:
    void KeyRate(std::int32_t, std::int32_t) override {}
    void KeyStop() override {}
};

} // namespace QBRun
