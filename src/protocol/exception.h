#pragma once

#include <stdexcept>

namespace torva {

// A command's refusal. The input loop writes the message as a line and reads on.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace torva
