/*
 * Draws a square that the arrow keys move and Space makes blink, on top of the Kestrel engine.
 * Initialise keeps the engine pointer that every later method uses. It also builds the shader
 * program, a vertex array with its buffer, and the timers. OnKeyDown and Blink only change the
 * position, the timer or the tint and then ask for a redraw. OnFrame then uploads the square's
 * four corners again and draws them. The destructor frees the OpenGL objects only when Initialise
 * has run.
 */
#include "tools/kestrel-demo/CDemoController.h"

#include "engine/Kestrel/ICoreModule.h"
#include "engine/Kestrel/IShaderModule.h"

#include <algorithm>

namespace KestrelDemo
{

namespace
{

constexpr int XSize = 640;
constexpr int YSize = 360;
constexpr int SquareSize = 80;
constexpr int Step = 10;
constexpr int BlinkPeriod = 400;

} // namespace

CDemoController::CDemoController(int aQuitAfter) : mQuitAfter(aQuitAfter)
{
}

CDemoController::~CDemoController()
{
    // The engine destroys the controller while the OpenGL context still exists,
    // but without OpenGL 3.1 there never was one, nor an Initialise.
    if (mKestrel != nullptr)
    {
        glDeleteBuffers(1, &mVertexBuffer);
        glDeleteVertexArrays(1, &mVertexArray);
    }
}

Kestrel::CControllerOptions CDemoController::GetOptions()
{
    return {XSize, YSize, ""};
}

void CDemoController::Initialise(Kestrel::IKestrel& aKestrel)
{
    mKestrel = &aKestrel;
    Kestrel::IShaderModule& shaders = aKestrel.Shaders();
    mProgram = &shaders.CreateCustomProgram(shaders.LoadCustomVertexShader("DemoVert.glsl"),
                                            shaders.LoadCustomFragmentShader("DemoFrag.glsl"));
    // The attribute is bound to location 0 before Link, so it matches the index 0 that
    // glVertexAttribPointer and glEnableVertexAttribArray use below.
    mProgram->BindAttribute(0, "Position");
    mProgram->Link();

    glGenVertexArrays(1, &mVertexArray);
    glBindVertexArray(mVertexArray);
    glGenBuffers(1, &mVertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
    // Two tightly packed floats per vertex, read from offset 0 of the buffer bound just above; the
    // buffer's contents are supplied anew by each OnFrame.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(0);

    Kestrel::ICoreModule& core = aKestrel.Core();
    // The blink timer is only created here; Space starts it or stops it.
    mBlinkTimer = &core.CreateTimer([this] { Blink(); });
    if (mQuitAfter > 0)
    {
        mQuitTimer = &core.CreateTimer([this] { mKestrel->Core().Quit(); });
        mQuitTimer->Start(mQuitAfter);
    }
    core.Log("Kestrel demo: arrows move, Space blinks, Escape quits");
    // Asks for the first frame, since nothing else has asked for one yet.
    core.Redraw();
}

void CDemoController::OnFrame()
{
    glClearColor(0.08f, 0.1f, 0.16f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    mKestrel->Shaders().UseCustomProgram(*mProgram);
    glUniform3f(glGetUniformLocation(mProgram->ID(), "Tint"), mTint.R, mTint.G, mTint.B);
    const auto left = static_cast<float>(mX);
    const auto top = static_cast<float>(mY);
    const float right = left + SquareSize;
    const float bottom = top + SquareSize;
    // Strip order top-left, top-right, bottom-left, bottom-right: two triangles that cover the
    // square, in the same window pixels as mX and mY.
    const float corners[] = {left, top, right, top, left, bottom, right, bottom};
    glBindVertexArray(mVertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
    // The whole buffer is replaced on every frame, because the position can change between frames.
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void CDemoController::OnKeyDown(Kestrel::EKey aKey)
{
    switch (aKey)
    {
    case Kestrel::EKey::Left: mX = std::max(0, mX - Step); break;
    // Keeps the square inside the window: the largest mX is 640 - 80 = 560, so from 555 a step
    // gives 560, not 565.
    case Kestrel::EKey::Right: mX = std::min(XSize - SquareSize, mX + Step); break;
    case Kestrel::EKey::Up: mY = std::max(0, mY - Step); break;
    case Kestrel::EKey::Down: mY = std::min(YSize - SquareSize, mY + Step); break;
    case Kestrel::EKey::Space:
        if (mBlinkTimer->Started())
        {
            mBlinkTimer->Stop();
        }
        else
        {
            mBlinkTimer->Start(BlinkPeriod);
        }
        break;
    // Escape and unhandled keys return early and skip the Redraw below.
    case Kestrel::EKey::Escape: mKestrel->Core().Quit(); return;
    default: return;
    }
    mKestrel->Core().Redraw();
}

void CDemoController::OnKeyUp(Kestrel::EKey)
{
}

void CDemoController::Blink()
{
    // Inverts each channel, so two blinks restore the colour: (1, 0.75, 0.2) becomes (0, 0.25,
    // 0.8) and then goes back.
    mTint = Kestrel::CColour(1.0f - mTint.R, 1.0f - mTint.G, 1.0f - mTint.B);
    mKestrel->Core().Redraw();
}

} // namespace KestrelDemo
