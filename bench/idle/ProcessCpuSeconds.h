#pragma once

namespace IdleBench
{

// CPU time used so far by the whole process, every thread included (the
// software renderer works in threads of its own), in seconds.
double ProcessCpuSeconds();

} // namespace IdleBench
