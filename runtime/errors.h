#pragma once

#include <stdexcept>

// The failures of the run-time layer. Each carries the message the user is shown, in French,
// without the closing full stop that the error box adds.
class TRuntimeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that is not a correct integer.
class TConvertError : public TRuntimeError {
public:
    using TRuntimeError::TRuntimeError;
};

// A string list read outside its entries.
class TListError : public TRuntimeError {
public:
    using TRuntimeError::TRuntimeError;
};
