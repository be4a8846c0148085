# Build for WebAssembly with Debian's Emscripten. BRINDLEMOOR_WEB_DEPS names the
# prefix of the libraries that scripts/build-web-libs compiled with emcc; it and
# Emscripten's own sysroot are the only places searched, never the build machine's
# libraries. Programs run under node (CMAKE_CROSSCOMPILING_EMULATOR, set by
# Emscripten's file), so tests and build steps can run what the build makes.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

set(BRINDLEMOOR_WEB_DEPS "" CACHE PATH "Prefix of the libraries built with emcc")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES BRINDLEMOOR_WEB_DEPS)
list(APPEND CMAKE_FIND_ROOT_PATH ${BRINDLEMOOR_WEB_DEPS})

# pkg-config reads the prefix's .pc files only, with paths inside it.
set(ENV{PKG_CONFIG_LIBDIR} "${BRINDLEMOOR_WEB_DEPS}/lib/pkgconfig:${BRINDLEMOOR_WEB_DEPS}/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")

# The code throws and catches C++ exceptions; Emscripten leaves catching off unless asked.
# Standard headers its C++ library lacks come from emscripten-include.
set(CMAKE_CXX_FLAGS_INIT "-fexceptions -isystem ${CMAKE_CURRENT_LIST_DIR}/emscripten-include")

# The programs run under node on the real file system and grow their memory as needed.
# They compile their code synchronously: given the choice, this Emscripten loads it with
# node's fetch, which cannot read a file path. At exit the C++ runtime is torn down as
# on the desktop, so buffered output is written. A program for the browser (the game's
# page) sets its own environment and file system on its target.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions -sENVIRONMENT=node -sNODERAWFS=1 -sWASM_ASYNC_COMPILATION=0 \
-sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1")
