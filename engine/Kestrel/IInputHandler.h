#pragma once

#include <cstdint>

namespace Kestrel
{

// Receives the main window's key messages as virtual-key codes in the Windows
// numbering (the platform layer translates X keysyms into it).
class IInputHandler
{
public:
    virtual ~IInputHandler() = default;

    virtual void OnKeyDown(std::uint32_t aVirtualKey) = 0;
    virtual void OnKeyUp(std::uint32_t aVirtualKey) = 0;
};

} // namespace Kestrel
