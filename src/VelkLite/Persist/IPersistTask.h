#pragma once

#include "Base/Object.h"

#include <string>

namespace Tech::Velk::Persist {

/// A piece of work for `DataPersistManager`. It runs on the writer thread, so it carries a copy of what it writes.
class IPersistTask : public virtual Base::Object {
public:
    /// What the task writes. Of tasks with the same id and scope that wait back to back, only the last one runs.
    virtual std::string Id() const = 0;

    /// Where the id is unique: for a file, its folder.
    virtual std::string Scope() const { return {}; }

    virtual void Execute() = 0;
};

} // namespace Tech::Velk::Persist
