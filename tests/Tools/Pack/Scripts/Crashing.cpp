#include <cstdlib>

/// Ends any process that loads it.
[[maybe_unused]] static const int crash = (std::abort(), 0);
