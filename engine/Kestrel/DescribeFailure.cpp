/*
 * Turns a stored exception into text by rethrowing it and catching by type: the dynamic type is
 * demangled, followed by the message and, for the two kinds that record one, the raising source
 * location.
 */
#include "engine/Kestrel/DescribeFailure.h"

#include "engine/Kestrel/CFatalError.h"
#include "util/Contracts.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <source_location>
#include <typeinfo>

namespace Kestrel
{

namespace
{

std::string TypeName(const std::type_info& aType)
{
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(aType.name(), nullptr, nullptr, &status), &std::free);
    // Falls back to the mangled name when demangling fails; the unique_ptr frees the buffer the
    // demangler allocates.
    return status == 0 && name ? name.get() : aType.name();
}

std::string Place(const std::source_location& aLocation)
{
    return std::string("\nat ") + aLocation.file_name() + ":" + std::to_string(aLocation.line()) + " in " +
           aLocation.function_name();
}

} // namespace

std::string DescribeFailure(const std::exception_ptr& aFailure)
{
    try
    {
        std::rethrow_exception(aFailure);
    }
    catch (const Util::CContractViolation& failure)
    {
        return TypeName(typeid(failure)) + ": " + failure.what() + Place(failure.Location());
    }
    catch (const CFatalError& failure)
    {
        return TypeName(typeid(failure)) + ": " + failure.what() + Place(failure.Location());
    }
    catch (const std::exception& failure)
    {
        return TypeName(typeid(failure)) + ": " + failure.what();
    }
    catch (...)
    {
        // A value caught by ... has no typeid, so the ABI is asked for the type of the exception
        // being handled.
        const std::type_info* type = abi::__cxa_current_exception_type();
        return type != nullptr ? "Unknown failure of type " + TypeName(*type) : "Unknown failure";
    }
}

} // namespace Kestrel
