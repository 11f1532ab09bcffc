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
        Base::SetUnhandledReporter([this](const Base::Error& error) { Messages.push_back(error.Message()); });
    }
    ~UnhandledErrors() { Forbid(); }

    static void Forbid() {
        Base::SetUnhandledReporter([](const Base::Error& error) { ADD_FAILURE() << "Unhandled " << error.ToString(); });
    }

    std::vector<std::string> Messages;
};

} // namespace Support
