#pragma once

namespace Audio
{

// Throws std::runtime_error naming aWhat when OpenAL reports an error since the last
// check.
void CheckAl(const char* aWhat);

} // namespace Audio
