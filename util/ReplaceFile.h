#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace Util
{

// Makes aBytes the whole content of the file aPath so that no moment, crash or power
// cut leaves anything but the old file or the new one: the bytes go to a temporary
// file beside it ("NAME.new"), which is flushed to the disk and then renamed over
// the old file. A symbolic link keeps pointing where it did: the file it leads to is
// the one replaced. The new file keeps the old one's permissions.
//
// Refused, leaving everything as it was: a target that is not a regular file (a
// directory, a pipe) and one the user may not write (a read-only file stays
// read-only). Returns why the file could not be written; empty when it was.
std::string ReplaceFile(const std::filesystem::path& aPath, std::span<const std::uint8_t> aBytes);

} // namespace Util
