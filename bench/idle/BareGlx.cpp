/*
 * Measures the least CPU a program pays to show one picture through GLX. It opens the X display,
 * picks a frame buffer configuration, creates and maps a 640 x 360 window with a matching
 * colormap, makes an OpenGL 3.1 context, and clears and presents one frame. It then reads process
 * CPU time across a settling sleep and an idle sleep, tears everything down in reverse order and
 * prints the phases as the engine's idle run does.
 */
#include "bench/idle/PrintIdlePhases.h"
#include "bench/idle/ProcessCpuSeconds.h"

#include "engine/Platform/X11/GlxContext.h"

#include <epoxy/gl.h>
#include <epoxy/glx.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

// bench_idle_glx [IDLE_MILLISECONDS]: the least any program pays for a picture
// through GLX: a window with an OpenGL 3.1 context, one cleared frame presented,
// then nothing. The engine's start-up is measured against this floor.
int main(int aArgumentCount, char** aArguments)
{
    // std::atoi gives 0 for a non-numeric argument, which makes the idle phase empty.
    const int idleMilliseconds = aArgumentCount > 1 ? std::atoi(aArguments[1]) : 5000;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
    {
        std::fprintf(stderr, "no X display\n");
        return EXIT_FAILURE;
    }
    const int screen = DefaultScreen(display);
    const GLXFBConfig config = Platform::ChooseFrameBufferConfig(display, screen, 16);
    // A null config skips glXGetVisualFromFBConfig, so both failures end with the same message.
    XVisualInfo* visualInfo = config != nullptr ? glXGetVisualFromFBConfig(display, config) : nullptr;
    if (visualInfo == nullptr)
    {
        std::fprintf(stderr, "no frame buffer configuration\n");
        return EXIT_FAILURE;
    }
    const Window root = RootWindow(display, screen);
    XSetWindowAttributes attributes{};
    attributes.colormap = XCreateColormap(display, root, visualInfo->visual, AllocNone);
    const Window window = XCreateWindow(display, root, 0, 0, 640, 360, 0, visualInfo->depth, InputOutput,
                                        visualInfo->visual, CWColormap, &attributes);
    // The visual info is needed only to create the colormap and window, so it is freed at once;
    // the colormap is kept until XFreeColormap at the end.
    XFree(visualInfo);
    XMapWindow(display, window);

    const GLXContext context = Platform::CreateRenderingContextForDevice(31, display, config, window);
    if (context == nullptr)
    {
        std::fprintf(stderr, "no OpenGL 3.1 context\n");
        return EXIT_FAILURE;
    }
    glClearColor(0.08f, 0.1f, 0.16f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glXSwapBuffers(display, window);
    // glFinish and XSync wait until the frame is drawn and the X server has handled every request,
    // so the start-up reading includes that work.
    glFinish();
    XSync(display, False);

    IdleBench::SIdlePhases phases;
    phases.mStartUp = IdleBench::ProcessCpuSeconds();
    std::this_thread::sleep_for(std::chrono::milliseconds(IdleBench::SIdlePhases::SettleMilliseconds));
    phases.mSettled = IdleBench::ProcessCpuSeconds();
    std::this_thread::sleep_for(std::chrono::milliseconds(idleMilliseconds));
    phases.mIdleEnd = IdleBench::ProcessCpuSeconds();

    Platform::DeleteRenderingContext(display, context);
    XDestroyWindow(display, window);
    XFreeColormap(display, attributes.colormap);
    XCloseDisplay(display);
    phases.mShutDown = IdleBench::ProcessCpuSeconds();
    IdleBench::PrintIdlePhases(phases, idleMilliseconds);
    return EXIT_SUCCESS;
}
