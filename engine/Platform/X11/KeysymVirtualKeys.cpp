/*
 * Maps X keysyms to Windows virtual-key numbers: letters, digits, keypad digits and function keys
 * by their offset within contiguous keysym ranges, the rest through a switch. Keysyms differing
 * only by case, and keypad navigation keys, give the same number as their main key.
 */
#include "engine/Platform/X11/KeysymVirtualKeys.h"

#include "engine/Platform/VirtualKeys.h"

#include <X11/keysym.h>

namespace Platform
{

std::uint32_t VirtualKeyFromKeysym(KeySym aKeysym)
{
    if (aKeysym >= XK_a && aKeysym <= XK_z)
    {
        // Both cases give the upper-case letter's code: c and C both give 0x41 + 2 = 0x43.
        return 0x41 + static_cast<std::uint32_t>(aKeysym - XK_a);
    }
    if (aKeysym >= XK_A && aKeysym <= XK_Z)
    {
        return 0x41 + static_cast<std::uint32_t>(aKeysym - XK_A);
    }
    if (aKeysym >= XK_0 && aKeysym <= XK_9)
    {
        // The digit row keeps the character codes: 7 gives 0x30 + 7 = 0x37.
        return 0x30 + static_cast<std::uint32_t>(aKeysym - XK_0);
    }
    if (aKeysym >= XK_KP_0 && aKeysym <= XK_KP_9)
    {
        // Keypad digits, as they come with Num Lock on, get numbers of their own: KP_5 gives 0x65.
        return 0x60 + static_cast<std::uint32_t>(aKeysym - XK_KP_0);
    }
    if (aKeysym >= XK_F1 && aKeysym <= XK_F24)
    {
        // F1 gives 0x70 and F12 gives 0x70 + 11 = 0x7B.
        return 0x70 + static_cast<std::uint32_t>(aKeysym - XK_F1);
    }
    switch (aKeysym)
    {
    case XK_BackSpace: return 0x08;
    case XK_Tab:
    // Shift+Tab usually arrives as ISO_Left_Tab and still counts as Tab.
    case XK_ISO_Left_Tab: return 0x09;
    case XK_Return:
    case XK_KP_Enter: return 0x0D;
    case XK_Shift_L:
    case XK_Shift_R: return 0x10;
    case XK_Control_L:
    case XK_Control_R: return 0x11;
    case XK_Alt_L:
    case XK_Alt_R:
    case XK_Meta_L:
    case XK_Meta_R: return VirtualKeyAlt;
    case XK_Pause: return 0x13;
    case XK_Caps_Lock: return 0x14;
    case XK_Escape: return 0x1B;
    case XK_space: return 0x20;
    case XK_Prior:
    case XK_KP_Prior: return 0x21;
    case XK_Next:
    case XK_KP_Next: return 0x22;
    case XK_End:
    case XK_KP_End: return 0x23;
    case XK_Home:
    case XK_KP_Home: return 0x24;
    case XK_Left:
    case XK_KP_Left: return 0x25;
    case XK_Up:
    case XK_KP_Up: return 0x26;
    case XK_Right:
    case XK_KP_Right: return 0x27;
    case XK_Down:
    case XK_KP_Down: return 0x28;
    case XK_Insert:
    case XK_KP_Insert: return 0x2D;
    case XK_Delete:
    case XK_KP_Delete: return 0x2E;
    case XK_KP_Multiply: return 0x6A;
    case XK_KP_Add: return 0x6B;
    case XK_KP_Subtract: return 0x6D;
    case XK_KP_Decimal: return 0x6E;
    case XK_KP_Divide: return 0x6F;
    case XK_Num_Lock: return 0x90;
    case XK_Scroll_Lock: return 0x91;
    // Punctuation goes by the character the keysym names, not by the key's place on the keyboard.
    case XK_semicolon: return 0xBA;
    case XK_equal: return 0xBB;
    case XK_comma: return 0xBC;
    case XK_minus: return 0xBD;
    case XK_period: return 0xBE;
    case XK_slash: return 0xBF;
    case XK_grave: return 0xC0;
    case XK_bracketleft: return 0xDB;
    case XK_backslash: return 0xDC;
    case XK_bracketright: return 0xDD;
    case XK_apostrophe: return 0xDE;
    // Any other keysym, such as another layout's letter, gives 0.
    default: return 0;
    }
}

} // namespace Platform
