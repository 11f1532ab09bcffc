#pragma once

#include "Host/Scene/Object.h"

#include <string_view>

namespace Host {

/// The assets built into the application: the files of its "resources" folder.
class Resources {
public:
    Resources() = delete;

    /// The asset of `type` at `path`, which has no extension: "UI/LoadingUI". Empty if there is none. A second load
    /// gives the same object while it lasts. Throws `Base::FormatError`, naming the file, if it is malformed.
    static Ref<Object> Load(std::string_view path, const Base::Type& type);

    template <std::derived_from<Object> T>
    static Ref<T> Load(std::string_view path) {
        return Load(path, Base::Type::Of<T>()).template As<T>();
    }
};

} // namespace Host
