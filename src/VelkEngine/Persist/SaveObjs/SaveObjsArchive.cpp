/*
 * Keeps the loaded records in a map by id and writes changed ones back to the source in batches.
 * Update marks a record's entry and queues its id; flush, run after a frame, at quit and from
 * Dispose, takes the queue and has write hand each record's text to the source.
 */
#include "VelkEngine/Persist/SaveObjs/SaveObjsArchive.h"

#include "Base/Event.h"
#include "Base/Immortal.h"
#include "Base/MainLoop.h"
#include "VelkEngine/Core/VelkEngine.h"
#include "VelkLite/Logger/Log.h"

namespace Tech::Velk::Orvan::Persist::SaveObjs {
namespace {

/// Called at shutdown: no frame ends after the game's last changes, which its exit listeners may make.
struct QuitEvent : Base::Event<> {
    QuitEvent() {
        Base::MainLoop::AtShutdown([this] { (*this)(); });
    }
};

QuitEvent& onQuit() {
    static Base::Immortal<QuitEvent> instance;
    return *instance;
}

} // namespace

SaveObjsArchive::SaveObjsArchive(std::shared_ptr<ITextSource> source) : source_(std::move(source)) {
    if (!source_) {
        throw Base::ArgumentError("A save archive needs a source");
    }
}

void SaveObjsArchive::OnConstructed() {
    ISaveObjOwner::OnConstructed();
    // The delegates hold a shared reference, which keeps the archive alive until Dispose removes
    // them.
    const Base::Delegate<void()> flusher(Base::Shared(this), &SaveObjsArchive::flush);
    Core::VelkEngine::BEAT_BY_POST_FRAME.Add(flusher);
    onQuit().Add(flusher);
}

void SaveObjsArchive::Dispose() {
    const Base::Delegate<void()> flusher(Base::Shared(this), &SaveObjsArchive::flush);
    Core::VelkEngine::BEAT_BY_POST_FRAME.Remove(flusher);
    onQuit().Remove(flusher);
    flush();
}

bool SaveObjsArchive::Has(std::string_view id) const {
    return source_->Has(id);
}

bool SaveObjsArchive::isValid(std::string_view id) const {
    if (source_->IsValidId(id)) {
        return true;
    }
    Log::Error("Key is not valid: {0}", id);
    return false;
}

std::shared_ptr<ISaveObj> SaveObjsArchive::adopt(std::string_view id, std::shared_ptr<ISaveObj> obj) {
    obj->SetId(std::string(id));
    obj->SetOwner(Base::Shared(this));
    if (Has(id)) {
        obj->FromSaveData(source_->Get(id));
    } else {
        source_->Create(id, obj->ToSaveData());
    }
    // Entered last, so a text that fails to load leaves no entry and the next request tries again.
    objs_[std::string(id)] = {obj};
    return obj;
}

void SaveObjsArchive::Update(const std::shared_ptr<ISaveObj>& obj) {
    if (!obj) {
        Log::Debug("Update object is empty: {0}", *this);
    } else if (Entry* const entry = entryOf(*obj); entry && !std::exchange(entry->IsChanged, true)) {
        // Reached once per record between writes: three changes in one frame queue one id and cost
        // one write.
        changedIds_.push_back(obj->Id());
    }
}

void SaveObjsArchive::Delete(const std::shared_ptr<ISaveObj>& obj) {
    if (!obj) {
        Log::Debug("Delete object is empty: {0}", *this);
    } else if (entryOf(*obj)) {
        const std::string id = obj->Id();
        // The id may still wait in changedIds_, which does no harm, since write skips an id
        // without an entry.
        objs_.erase(id);
        source_->Delete(id);
    }
}

SaveObjsArchive::Entry* SaveObjsArchive::entryOf(const ISaveObj& obj) {
    const auto cached = objs_.find(obj.Id());
    if (cached == objs_.end()) {
        Log::Error("No cache object: {0}", obj.Id());
        return nullptr;
    }
    // An object deleted and then replaced under the same id must not mark or delete the new
    // record.
    if (cached->second.Obj.get() != &obj) {
        Log::Error("Diff cache object: {0} != {1}", cached->second.Obj, obj);
        return nullptr;
    }
    return &cached->second;
}

void SaveObjsArchive::flush() {
    // Taken first, because writing a record may change or delete others.
    for (const std::string& id : std::exchange(changedIds_, {})) {
        // Tried one by one, so that a failing record does not hold up the rest.
        if (const auto error = Base::Try([&] { write(id); })) {
            Log::Error(*error, "Save objects error");
        }
    }
}

void SaveObjsArchive::write(const std::string& id) {
    const auto cached = objs_.find(id);
    // Cleared before the text is made, so a change during the write queues the record again for
    // the next flush.
    if (cached != objs_.end() && std::exchange(cached->second.IsChanged, false) && Has(id)) {
        const std::shared_ptr<ISaveObj> obj = cached->second.Obj;
        source_->Update(id, obj->ToSaveData());
    }
}

void SaveObjsArchive::logWrongType(const ISaveObj& obj, const Base::Type& wanted) {
    Log::Error("Cannot convert from {0} to {1}", obj, wanted);
}

} // namespace Tech::Velk::Orvan::Persist::SaveObjs
