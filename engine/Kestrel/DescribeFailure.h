#pragma once

#include <exception>
#include <string>

namespace Kestrel
{

// The full text of a failure for logs and error boxes: its kind, its message and,
// where it carries one, the place in the source that raised it.
std::string DescribeFailure(const std::exception_ptr& aFailure);

} // namespace Kestrel
