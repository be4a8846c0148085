#pragma once

#include "engine/Kestrel/ILogger.h"

#include <string>
#include <vector>

// Keeps every logged message for the test to inspect.
class CRecordingLogger : public Kestrel::ILogger
{
public:
    void Log(const std::string& aMessage) override { mMessages.push_back(aMessage); }

    std::vector<std::string> mMessages;
};
