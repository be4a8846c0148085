#pragma once

#include "engine/Kestrel/CColour.h"
#include "engine/Kestrel/IController.h"
#include "engine/Kestrel/IKestrel.h"
#include "engine/Kestrel/IShaderProgram.h"
#include "engine/Kestrel/ITimer.h"

#include <epoxy/gl.h>

namespace KestrelDemo
{

// A square on a dark field, drawn with the demo's own shader program. The arrow
// keys move it, Space makes it blink on a timer (and stops that again), Escape
// ends the run. With aQuitAfter > 0 the run also ends by itself after that many
// milliseconds, which lets a script measure an idle engine.
class CDemoController : public Kestrel::IController
{
public:
    explicit CDemoController(int aQuitAfter);
    ~CDemoController() override;

    Kestrel::CControllerOptions GetOptions() override;
    void Initialise(Kestrel::IKestrel& aKestrel) override;
    void OnFrame() override;
    void OnKeyDown(Kestrel::EKey aKey) override;
    void OnKeyUp(Kestrel::EKey aKey) override;

private:
    void Blink();

    int mQuitAfter;
    Kestrel::IKestrel* mKestrel = nullptr;
    Kestrel::IShaderProgram* mProgram = nullptr;
    Kestrel::ITimer* mBlinkTimer = nullptr;
    Kestrel::ITimer* mQuitTimer = nullptr;
    GLuint mVertexArray = 0;
    GLuint mVertexBuffer = 0;
    // Top-left corner of the square in window pixels.
    int mX = 280;
    int mY = 140;
    // The square's colour now.
    Kestrel::CColour mTint{1.0f, 0.75f, 0.2f};
};

} // namespace KestrelDemo
