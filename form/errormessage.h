#pragma once

#include <exception>
#include <string>

// What the error box says of Error, without its closing full stop: the run-time layer's own
// message, or, for a failure that layer did not foresee, what happened in French words, never
// the name of a C++ type.
std::string ErrorMessage(const std::exception_ptr& Error);
