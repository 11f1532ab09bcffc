#pragma once

#include <string>
#include <string_view>

namespace Host {

/// Layers are numbered from 0 to 31.
class Layers {
public:
    Layers() = delete;

    static constexpr int Count = 32;
    static constexpr int Default = 0;
    static constexpr int UI = 5;

    static void SetName(int layer, std::string name);

    /// -1 for an unknown name.
    static int Find(std::string_view name);

    /// `layer` itself. Throws `Base::ArgumentError` for a number that is no layer.
    static int Checked(int layer);
};

} // namespace Host
