#pragma once

#include "qbasic/Program/CReference.h"
#include "qbasic/Program/Instructions/ELineType.h"
#include "qbasic/Program/Instructions/EPutOperation.h"

#include <cstdint>

namespace QBasic::System
{

// The program's screen and palette ports. Operations that return bool return
// false after reporting a run-time error through the interpreter's SetError.
class IGraphics
{
public:
    virtual ~IGraphics() = default;

    // OUT &H3C8: the palette entry the next complete colour goes to (0..255).
    virtual void SetCurrentColourIndex(std::int32_t aIndex) = 0;
    // OUT &H3C9: the next component, 0..63; false (without an error) otherwise.
    virtual bool SetCurrentColourElement(std::int32_t aValue) = 0;
    virtual bool Line(std::int32_t aX0, std::int32_t aY0, std::int32_t aX1, std::int32_t aY1,
                      std::int32_t aColour, Program::ELineType aType) = 0;
    // Draws the image held in the variable aImage designates.
    virtual bool Put(std::int32_t aX, std::int32_t aY, const Program::CReference& aImage,
                     Program::EPutOperation aOperation) = 0;
};

} // namespace QBasic::System
