#pragma once

#include "VelkEngine/Persist/SaveObjs/ISaveObj.h"
#include "VelkLite/Persist/Source/ITextSource.h"

#include <map>
#include <vector>

namespace Tech::Velk::Orvan::Persist::SaveObjs {

/// Owns the records of one text source. Each is loaded once, and written after every frame in which it changed and
/// when the game quits. The archive lives until it is disposed. Main thread only.
///
///     const auto saves = Base::New<SaveObjsArchive>(Base::New<FileTextSource>(folder, key));
///     saves->GetOrNew<JsonSaveObj>("player")->SetInt("gold", 100);
///
/// Asking for a record as another type than it was loaded as gives null and an error line. So does every entry for an
/// id that the source cannot store (see `ITextSource::IsValidId`), since such a record could never be saved: for a
/// `FileTextSource` an id must be a plain file name that does not begin with ".~", which is reserved; for a
/// `PrefsTextSource` it must hold no comma. If a stored text does not load, the record's failure reaches the caller
/// and the text stays as it is.
class SaveObjsArchive : public ISaveObjOwner, public Base::MadeByNew {
public:
    using ITextSource = Velk::Persist::Source::ITextSource;

    /// Throws `Base::ArgumentError` for null.
    explicit SaveObjsArchive(std::shared_ptr<ITextSource> source);

    const std::shared_ptr<ITextSource>& Source() const { return source_; }

    bool Has(std::string_view id) const;

    /// Null if there is no such record.
    template <std::derived_from<ISaveObj> T>
    std::shared_ptr<T> Get(std::string_view id) {
        return isValid(id) && (objs_.contains(id) || Has(id)) ? GetOrNew<T>(id) : nullptr;
    }

    /// A record that is missing is made and handed to the source at once.
    template <std::derived_from<ISaveObj> T>
    std::shared_ptr<T> GetOrNew(std::string_view id) {
        if (!isValid(id)) {
            return nullptr;
        }
        const auto cached = objs_.find(id);
        const std::shared_ptr<ISaveObj> obj = cached != objs_.end() ? cached->second.Obj : adopt(id, Base::New<T>());
        auto typed = std::dynamic_pointer_cast<T>(obj);
        if (!typed) {
            logWrongType(*obj, Base::Type::Of<T>());
        }
        return typed;
    }

    /// The same as `GetOrNew`: it never overwrites.
    template <std::derived_from<ISaveObj> T>
    std::shared_ptr<T> Create(std::string_view id) {
        return GetOrNew<T>(id);
    }

    template <std::derived_from<ISaveObj> T>
    std::vector<std::shared_ptr<T>> FindWithPrefix(std::string_view prefix) {
        std::vector<std::shared_ptr<T>> found;
        for (const std::string& id : source_->Ids(prefix)) {
            if (auto obj = Get<T>(id)) {
                found.push_back(std::move(obj));
            }
        }
        return found;
    }

    template <std::derived_from<ISaveObj> T>
    std::vector<std::shared_ptr<T>> FindAll() {
        return FindWithPrefix<T>("");
    }

    // Both refuse, with a log line, a record that this archive does not hold.
    void Update(const std::shared_ptr<ISaveObj>& obj) override;
    void Delete(const std::shared_ptr<ISaveObj>& obj) override;

    /// Writes the records that have changed, and stops watching for more.
    virtual void Dispose();

protected:
    void OnConstructed() override;

private:
    struct Entry {
        std::shared_ptr<ISaveObj> Obj;
        bool IsChanged = false;
    };

    /// Logs an id that the source refuses.
    bool isValid(std::string_view id) const;
    std::shared_ptr<ISaveObj> adopt(std::string_view id, std::shared_ptr<ISaveObj> obj);
    Entry* entryOf(const ISaveObj& obj);
    void flush();
    void write(const std::string& id);
    static void logWrongType(const ISaveObj& obj, const Base::Type& wanted);

    const std::shared_ptr<ITextSource> source_;
    std::map<std::string, Entry, std::less<>> objs_;
    /// In the order of their first change, which is then the order of the writes.
    std::vector<std::string> changedIds_;
};

} // namespace Tech::Velk::Orvan::Persist::SaveObjs
