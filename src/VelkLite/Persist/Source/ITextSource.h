#pragma once

#include "Base/Error.h"
#include "Base/Object.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tech::Velk::Persist::Source {

/// A lasting store of texts by id. Main thread only.
class ITextSource : public virtual Base::Object {
public:
    /// The ids that begin with `prefix`.
    virtual std::vector<std::string> Ids(std::string_view prefix) const = 0;

    /// Whether a text can be stored under `id`. A change under any other id is refused with an error line.
    virtual bool IsValidId(std::string_view id) const { return !id.empty(); }

    virtual bool Has(std::string_view id) const = 0;
    virtual std::optional<std::string> Get(std::string_view id) const = 0;

    /// Adds or overwrites a text. An absent value is stored as the empty text.
    virtual void Create(std::string_view id, std::optional<std::string_view> value) = 0;

    /// As `Create`, but an id that the source lacks is refused with an error line.
    virtual void Update(std::string_view id, std::optional<std::string_view> value) = 0;

    /// Does nothing for an id that the source lacks.
    virtual void Delete(std::string_view id) = 0;

    /// Whether the newest change of `id` is stored. A source that stores in the background says false until then.
    virtual bool IsSaved(std::string_view /*id*/) const { return true; }

    /// Why the newest change of `id` could not be stored, if it was tried and failed. Such a change is kept (`Get`
    /// gives it) and stored again with the next change in the source and when the game quits; setting the same value
    /// again through `PropsArchive` stores it again at once.
    virtual std::optional<Base::Error> SaveError(std::string_view /*id*/) const { return std::nullopt; }
};

} // namespace Tech::Velk::Persist::Source
