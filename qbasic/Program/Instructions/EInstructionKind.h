#pragma once

#include <cstdint>

namespace QBasic::Program
{

// The class of an instruction as a small number, so that code that lowers instructions (the
// compiler of flat code) switches on it instead of asking each instruction to dispatch back.
enum class EInstructionKind : std::int32_t
{
    Assignment,
    BLoad,
    Branch,
    DefSeg,
    ExtensionCommand,
    FileClose,
    FileGet,
    FileLineInput,
    FileOpen,
    FilePut,
    FileSeek,
    ForInit,
    For,
    ForNext,
    GraphicsLine,
    GraphicsPut,
    If,
    LoopStart,
    Mid,
    Out,
    Redim,
    SelectCase,
    Select,
    SubCall,
};

} // namespace QBasic::Program
