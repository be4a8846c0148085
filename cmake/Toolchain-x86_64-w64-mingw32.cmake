# Cross build for 64-bit Windows with Debian's MinGW-w64 (POSIX threads, so that
# std::thread, std::mutex and friends exist). BRINDLEMOOR_WINDOWS_DEPS names the
# prefix of the libraries that scripts/build-windows-libs cross-compiled; only it and
# the MinGW root are searched, never the build machine's own libraries.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triple}-windres)

set(BRINDLEMOOR_WINDOWS_DEPS "" CACHE PATH "Prefix of the cross-compiled libraries")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES BRINDLEMOOR_WINDOWS_DEPS)
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triple} ${BRINDLEMOOR_WINDOWS_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# ctest runs the programs and tests under Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/run-under-wine)

# pkg-config reads the cross prefix's .pc files only, with paths inside it.
set(ENV{PKG_CONFIG_LIBDIR} "${BRINDLEMOOR_WINDOWS_DEPS}/lib/pkgconfig:${BRINDLEMOOR_WINDOWS_DEPS}/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")

# The compiler's own runtime (libgcc, libstdc++, winpthread) is linked in, so the
# executables need no MinGW DLL beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")
