#pragma once

#include <stdexcept>

// The failures of the run-time layer. Each carries the message the user is shown, in French,
// without the closing full stop that the error box adds.

// A text that is not a correct integer.
class TConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A string list read outside its entries.
class TListError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
