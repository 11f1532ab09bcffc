#include "VelkLite/Persist/Source/FileTextSource.h"

#include "Base/Files.h"
#include "VelkLite/Logger/Log.h"
#include "VelkLite/Persist/DataPersistManager.h"
#include "VelkLite/Persist/Source/UnreadFiles.h"
#include "VelkLite/Utils/IOUtils.h"

namespace Tech::Velk::Persist::Source {

namespace fs = std::filesystem;
using Utils::PersistUtils;

FileTextSource::FileTextSource(std::string path, Utils::DataKey key)
    : savePath_(std::move(path)), key_(std::move(key)), unread_(std::make_shared<UnreadFiles>(savePath_)) {
    std::optional<Base::Error> unreadable;
    loadError_ = Base::Try([&] { unreadable = load(); });
    if (loadError_) {
        Log::Error(*loadError_, "Cannot load data folder : {0}", savePath_);
        unread_->AddAll();
    } else {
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
        if (!IsValidId(id) || (!entry.is_regular_file(isUnknown) && !isUnknown)) {
            continue;
        }
        std::optional<std::string> text;
        if (const auto error = Base::Try([&] { text = PersistUtils::ReadDataFileOrThrow(savePath_, id, key_); })) {
            // Not taken for damage: the record may be sound.
            unread_->Add(std::move(id));
            if (!unreadable) {
                unreadable = error;
            }
        } else if (text) {
            Cache.emplace(std::move(id), *std::move(text));
        } else {
            unread_->Add(std::move(id));
        }
    }
    return unreadable;
}

std::optional<Base::Error> FileTextSource::CheckFolder() const {
    if (loadError_) {
        return loadError_;
    }
    return Base::Try([&] {
        const fs::path trial = fs::path(savePath_) / Base::Format("{0}trial", PersistUtils::ReservedPrefix);
        Base::ReplaceFile(trial, Base::AsBytes("trial"));
        fs::remove(trial);
    });
}

void FileTextSource::OnCreate(const std::string& id, const std::string& text) {
    DataPersistManager::Append(Base::New<TextDataSaveTask>(savePath_, id, text, key_, unread_));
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

TextDataSaveTask::TextDataSaveTask(std::string path, std::string id, std::string text, Utils::DataKey key,
                                   std::shared_ptr<UnreadFiles> unread)
    : path_(std::move(path)),
      id_(std::move(id)),
      text_(std::move(text)),
      key_(std::move(key)),
      unread_(std::move(unread)) {}

void TextDataSaveTask::Execute() {
    if (!unread_) {
        PersistUtils::WriteDataFile(path_, id_, text_, key_);
        return;
    }
    // A copy of the text, since the write may have to wait for later than this task lives.
    unread_->Replace(
        id_, [path = path_, id = id_, text = text_, key = key_] { PersistUtils::WriteDataFile(path, id, text, key); });
}

TextFileDeleteTask::TextFileDeleteTask(const FileTextSource& source, std::string id)
    : path_(source.SavePath()), id_(std::move(id)), unread_(source.unread_) {
    if (!PersistUtils::IsRecordName(id_)) {
        throw Base::ArgumentError(Base::Format("Key is not valid: {0}", id_));
    }
}

void TextFileDeleteTask::Execute() {
    const fs::path file = fs::path(path_) / id_;
    const auto error = Base::Try([&] {
        unread_->Rescue(id_);
        if (!path_.empty() && fs::is_regular_file(file)) {
            Log::Debug("X -> {0}", file);
            fs::remove(file);
            Base::SyncFolder(path_);
        }
    });
    if (error) {
        Log::Error(*error, "Delete save data error : {0}", Utils::IOUtils::FullPath(file));
    }
}

} // namespace Tech::Velk::Persist::Source
