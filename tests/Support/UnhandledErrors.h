#pragma once

#include "Base/Error.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Support {

/// While it lives, collects the failures that reach `Base::ReportUnhandled`, which otherwise fail the test.
class UnhandledErrors {
public:
    UnhandledErrors() {
        Base::SetUnhandledReporter([this](const Base::Error& error) {
            Messages.push_back(error.Message());
            Causes.push_back(error.Inner() ? error.Inner()->Message() : "");
        });
    }
    ~UnhandledErrors() { Forbid(); }

    static void Forbid() {
        Base::SetUnhandledReporter([](const Base::Error& error) { ADD_FAILURE() << "Unhandled " << error.ToString(); });
    }

    std::vector<std::string> Messages;
    /// The message of each one's inner error, or nothing.
    std::vector<std::string> Causes;
};

} // namespace Support
