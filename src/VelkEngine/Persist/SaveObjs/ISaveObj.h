#pragma once

#include "Base/Object.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Tech::Velk::Orvan::Persist::SaveObjs {

class ISaveObjOwner;

/// A record that is stored as one text. It needs a constructor without arguments. To write one, derive from
/// `ASaveObj`.
class ISaveObj : public virtual Base::Object {
public:
    virtual std::string Id() const = 0;
    virtual void SetId(std::string id) = 0;

    /// Null without an owner. The owner holds the record, so the record must link back weakly.
    virtual std::shared_ptr<ISaveObjOwner> Owner() const = 0;
    virtual void SetOwner(std::weak_ptr<ISaveObjOwner> owner) = 0;

    virtual void FromSaveData(std::optional<std::string_view> str) = 0;
    virtual std::string ToSaveData() const = 0;
};

class ISaveObjOwner : public virtual Base::Object {
public:
    /// The record has changed and must be written.
    virtual void Update(const std::shared_ptr<ISaveObj>& obj) = 0;

    /// The record must be removed.
    virtual void Delete(const std::shared_ptr<ISaveObj>& obj) = 0;
};

/// Holds a record's id and its link to the owner.
class ASaveObj : public ISaveObj {
public:
    std::string Id() const override { return id_; }
    void SetId(std::string id) override { id_ = std::move(id); }

    std::shared_ptr<ISaveObjOwner> Owner() const override { return owner_.lock(); }
    void SetOwner(std::weak_ptr<ISaveObjOwner> owner) override { owner_ = std::move(owner); }

    /// Tells the owner, if any, that the record has changed.
    void Update() {
        if (const auto owner = Owner()) {
            owner->Update(Base::Shared(this));
        }
    }

    /// Asks the owner, if any, to remove the record.
    void Delete() {
        if (const auto owner = Owner()) {
            owner->Delete(Base::Shared(this));
        }
    }

private:
    std::string id_;
    std::weak_ptr<ISaveObjOwner> owner_;
};

} // namespace Tech::Velk::Orvan::Persist::SaveObjs
