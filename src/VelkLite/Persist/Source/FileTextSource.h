#pragma once

#include "Base/Error.h"
#include "VelkLite/Persist/IPersistTask.h"
#include "VelkLite/Persist/Source/ACacheTextSource.h"
#include "VelkLite/Utils/PersistUtils.h"

namespace Tech::Velk::Persist::Source {

class FolderWrites;

/// Keeps each text in a keyed data file named after its id (see `PersistUtils::IsRecordName`). A change can be read
/// back at once and is written in the background by `DataPersistManager`. Whenever the process dies, each record is
/// left with its old text or its new one.
///
/// If a write fails, the old text stays on the disk and the new one waits in memory (see `SaveError`): the newest
/// change of each record is written again before each later change in the folder and when the game quits. The fault
/// is logged once at error level, then at debug level while it lasts, and at info level when all is written; what is
/// still unwritten when the game quits is logged as lost, at warning level.
///
/// A file that does not read back is logged and left out. When its id is written again, the file is first copied into
/// the sub-folder ".~unread", where it may still be rescued. While that copy cannot be made, the file stays as it is
/// and the newest text of its id waits in the same way.
class FileTextSource : public ACacheTextSource {
public:
    /// Makes the folder if need be and reads all of it. Keep one source for a folder: another would not see this
    /// one's changes, not even those that were waiting for the writer when it was made.
    FileTextSource(std::string path, Utils::DataKey key);

    const std::string& SavePath() const { return savePath_; }
    const Utils::DataKey& Key() const { return key_; }

    /// Why the folder is of no use, if so: it could not be made or listed, the disk failed to give one of its records
    /// (which is then left out, as a damaged one is), or a trial write fails now. This waits for the disk.
    ///
    /// Ask it before the player sees what the folder holds. When it fails, a record may be missing that is on the
    /// disk, and a game that went on would start the player afresh and write over what they had. So show the storage
    /// error instead, write nothing through this source, and try again a little later with a new source, until the
    /// check passes (the sample game's `Wallet` does so).
    [[nodiscard]] std::optional<Base::Error> CheckFolder() const;

    /// A plain file name that does not begin with `PersistUtils::ReservedPrefix` (".~").
    bool IsValidId(std::string_view id) const override;

    bool IsSaved(std::string_view id) const override;
    std::optional<Base::Error> SaveError(std::string_view id) const override;

protected:
    void OnCreate(const std::string& id, const std::string& text) override;
    void OnUpdate(const std::string& id, const std::string& text) override;
    void OnDelete(const std::string& id) override;

private:
    friend class TextFileDeleteTask;

    /// The first failure of the disk to give a record, if any.
    std::optional<Base::Error> load();

    const std::string savePath_;
    const Utils::DataKey key_;
    const std::shared_ptr<FolderWrites> writes_;
    std::optional<Base::Error> loadError_;
};

/// Writes the file `id` in the folder `path`.
class TextDataSaveTask : public IPersistTask {
public:
    /// `writes` is for `FileTextSource`'s own use.
    TextDataSaveTask(std::string path, std::string id, std::string text, Utils::DataKey key,
                     std::shared_ptr<FolderWrites> writes = nullptr);

    std::string Id() const override { return id_; }
    std::string Scope() const override { return path_; }
    void Execute() override;

private:
    const std::string path_;
    const std::string id_;
    const std::string text_;
    const Utils::DataKey key_;
    const std::shared_ptr<FolderWrites> writes_;
    const std::uint64_t change_;
};

/// Deletes the file `id` in the folder of `source`.
class TextFileDeleteTask : public IPersistTask {
public:
    /// Throws `Base::ArgumentError` for an id that no record can have.
    TextFileDeleteTask(const FileTextSource& source, std::string id);

    std::string Id() const override { return id_; }
    std::string Scope() const override { return path_; }
    void Execute() override;

private:
    const std::string path_;
    const std::string id_;
    const std::shared_ptr<FolderWrites> writes_;
    const std::uint64_t change_;
};

} // namespace Tech::Velk::Persist::Source
