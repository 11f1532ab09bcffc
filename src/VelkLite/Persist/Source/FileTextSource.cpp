/*
 * Loads a folder of keyed record files into the cache and queues a background task for each later
 * change. The constructor reads the folder and marks files that gave no text as unread in the
 * shared FolderWrites. The source's tasks register their change there when they are built and run
 * it through there when they execute, and IsSaved and SaveError ask the same object. Tasks hold
 * copies and a shared pointer, so they can outlive the source.
 */
#include "VelkLite/Persist/Source/FileTextSource.h"

#include "Base/Files.h"
#include "VelkLite/Logger/LastingFault.h"
#include "VelkLite/Logger/Log.h"
#include "VelkLite/Persist/DataPersistManager.h"
#include "VelkLite/Persist/Source/FolderWrites.h"
#include "VelkLite/Utils/IOUtils.h"

namespace Tech::Velk::Persist::Source {

namespace {

namespace fs = std::filesystem;
using Utils::PersistUtils;

std::string recordName(std::string id) {
    // The id becomes part of the path to delete, so one that is not a record name is refused
    // before a task exists.
    if (!PersistUtils::IsRecordName(id)) {
        throw Base::ArgumentError(Base::Format("Key is not valid: {0}", id));
    }
    return id;
}

} // namespace

FileTextSource::FileTextSource(std::string path, Utils::DataKey key)
    : savePath_(std::move(path)), key_(std::move(key)), writes_(std::make_shared<FolderWrites>(savePath_)) {
    std::optional<Base::Error> unreadable;
    // A throw from load means that the folder could not be made or listed, a returned error that
    // only single records failed. Just the first marks every file unread, but both end up in
    // loadError_ for CheckFolder.
    loadError_ = Base::Try([&] { unreadable = load(); });
    LastingFault& loadFault = LastingFault::Named(savePath_);
    if (loadError_) {
        // Said once, however often the folder is opened again while the fault lasts.
        loadFault.Happened(*loadError_, "Cannot load data folder : {0}", savePath_);
        writes_->AddAllUnread();
    } else {
        loadFault.Ended("The data folder {0} loads again", savePath_);
        loadError_ = std::move(unreadable);
    }
}

std::optional<Base::Error> FileTextSource::load() {
    if (!Utils::IOUtils::CreateDir(savePath_)) {
        throw Base::IOError(Base::Format("Cannot create {0}", savePath_));
    }
    std::optional<Base::Error> unreadable;
    // Not IOUtils::FindFiles: a listing that failed must not pass for an empty folder.
    for (const fs::directory_entry& entry : fs::directory_iterator(savePath_)) {
        std::string id = entry.path().filename();
        std::error_code isUnknown;
        // An entry whose type cannot be determined is still read, so that a disk fault is recorded
        // instead of hiding the file. Reserved names, such as the .~unread sub-folder, are
        // skipped.
        if (!IsValidId(id) || (!entry.is_regular_file(isUnknown) && !isUnknown)) {
            continue;
        }
        std::optional<std::string> text;
        if (const auto error = Base::Try([&] { text = PersistUtils::ReadDataFileOrThrow(savePath_, id, key_); })) {
            // Not taken for damage: the record may be sound.
            writes_->AddUnread(std::move(id));
            if (!unreadable) {
                unreadable = error;
            }
        } else if (text) {
            Cache.emplace(std::move(id), *std::move(text));
        } else {
            // Without an exception the file is still marked for rescue, but it does not make
            // CheckFolder fail.
            writes_->AddUnread(std::move(id));
        }
    }
    return unreadable;
}

std::optional<Base::Error> FileTextSource::CheckFolder() const {
    if (loadError_) {
        return loadError_;
    }
    return Base::Try([&] {
        // The reserved prefix keeps the trial file from clashing with a record, and load skips one
        // left behind.
        const fs::path trial = fs::path(savePath_) / Base::Format("{0}trial", PersistUtils::ReservedPrefix);
        Base::ReplaceFile(trial, Base::AsBytes("trial"));
        fs::remove(trial);
    });
}

void FileTextSource::OnCreate(const std::string& id, const std::string& text) {
    DataPersistManager::Append(Base::New<TextDataSaveTask>(savePath_, id, text, key_, writes_));
}

void FileTextSource::OnUpdate(const std::string& id, const std::string& text) {
    FileTextSource::OnCreate(id, text);
}

void FileTextSource::OnDelete(const std::string& id) {
    DataPersistManager::Append(Base::New<TextFileDeleteTask>(*this, id));
}

bool FileTextSource::IsValidId(std::string_view id) const {
    return PersistUtils::IsRecordName(id);
}

bool FileTextSource::IsSaved(std::string_view id) const {
    return writes_->IsSaved(id);
}

std::optional<Base::Error> FileTextSource::SaveError(std::string_view id) const {
    return writes_->SaveError(id);
}

// The change number is taken here, so IsSaved says false before the writer reaches the task. Two
// saves of a new id queued together get 1 and 2, and finishing 1 alone does not count as saved.
TextDataSaveTask::TextDataSaveTask(std::string path, std::string id, std::string text, Utils::DataKey key,
                                   std::shared_ptr<FolderWrites> writes)
    : path_(std::move(path)),
      id_(std::move(id)),
      text_(std::move(text)),
      key_(std::move(key)),
      writes_(std::move(writes)),
      change_(writes_ ? writes_->Changed(id_) : 0) {}

void TextDataSaveTask::Execute() {
    if (!writes_) {
        PersistUtils::WriteDataFile(path_, id_, text_, key_);
        return;
    }
    // A copy of the text, since the write may have to wait for later than this task lives.
    writes_->Run(id_, change_, [path = path_, id = id_, text = text_, key = key_] {
        PersistUtils::WriteDataFileOrThrow(path, id, text, key);
    });
}

TextFileDeleteTask::TextFileDeleteTask(const FileTextSource& source, std::string id)
    : path_(source.SavePath()),
      id_(recordName(std::move(id))),
      writes_(source.writes_),
      change_(writes_->Changed(id_)) {}

void TextFileDeleteTask::Execute() {
    writes_->Run(id_, change_, [file = fs::path(path_) / id_] {
        const auto error = Base::Try([&] {
            // A file that is already gone counts as deleted, so the change is noted as made.
            if (!file.parent_path().empty() && fs::is_regular_file(file)) {
                Log::Debug("X -> {0}", file);
                fs::remove(file);
                Base::SyncFolder(file.parent_path());
            }
        });
        // Thrown on with the full path, because Run keeps a change for another try only when it
        // throws.
        if (error) {
            throw Base::IOError(Base::Format("Delete save data error : {0}", Utils::IOUtils::FullPath(file)), *error);
        }
    });
}

} // namespace Tech::Velk::Persist::Source
