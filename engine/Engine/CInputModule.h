#pragma once

#include "engine/Engine/IKeyEvents.h"
#include "engine/Kestrel/EKey.h"
#include "engine/Kestrel/IInputHandler.h"

#include <cstdint>

namespace Engine
{

// Turns the main window's virtual-key codes into engine keys. Every press,
// auto-repeats included, becomes one key-down and every release one key-up; keys
// outside the table are ignored. Repeat logic and text input are the game's.
class CInputModule : public Kestrel::IInputHandler
{
public:
    explicit CInputModule(IKeyEvents& aEngine);

    void OnKeyDown(std::uint32_t aVirtualKey) override;
    void OnKeyUp(std::uint32_t aVirtualKey) override;
    // The key whose accepted codes contain aVirtualKey; false (and aKey 0) for none.
    virtual bool GetKey(std::uint32_t aVirtualKey, Kestrel::EKey& aKey) const;
    // The canonical code of aKey; a value outside the enumeration is fatal.
    virtual std::uint32_t GetVirtualKey(Kestrel::EKey aKey) const;

private:
    IKeyEvents& mEngine;
};

} // namespace Engine
