#pragma once

#include "Base/Task.h"
#include "VelkEngine/Res/ResProgress.h"
#include "VelkLite/Data/ResInfoSet.h"

#include <optional>

namespace Tech::Velk::Orvan::Res {

/// Turns the name of a resource into its bytes or its file. A resource is looked for among the shipped files, then
/// in the cache, and is otherwise downloaded into the cache. While the server cannot be reached, a download waits.
///
/// Failures are logged and give an absent result. Before `Init`, the operations that need the list and say nothing
/// else throw `Base::StateError`. Main thread only.
class ResBus {
public:
    ResBus() = delete;

    /// A shipped resource is the file "<id>.resource", and its id is a line of the shipped file "list".
    static constexpr std::string_view STREAMING_RES_EXT = ".resource";

    /// Takes the resource list, the cache folder below the data folder, and the server's base address.
    /// Fails with `Base::FormatError`, and changes nothing, if the list is malformed JSON.
    static Base::Task<> Init(std::string resJson, std::string local, std::string remote);

    /// The resource list; null before `Init`.
    static std::shared_ptr<Data::ResInfoSet> InfoSet();

    /// Before `Init`, both log an error.
    static Base::Task<std::optional<Base::Bytes>> Load(std::string resName, ResProgress onProgress = nullptr);
    static Base::Task<std::optional<Base::Bytes>> Load(std::shared_ptr<Data::ResInfo> info,
                                                       ResProgress onProgress = nullptr);

    /// Brings what is not solved into the cache. Done when every download has ended, well or not. A collection
    /// reports its summed progress once a frame.
    static Base::Task<> Download(std::vector<std::string> names, ResProgress onProgress = nullptr);
    static Base::Task<> Download(Data::ResInfoList infos, ResProgress onProgress = nullptr);
    static Base::Task<> Download(std::string name, ResProgress onProgress = nullptr);
    static Base::Task<> Download(std::shared_ptr<Data::ResInfo> info, ResProgress onProgress = nullptr);

    /// The records that would have to be downloaded, in the given order.
    static Data::ResInfoList Unsolved(const std::vector<std::string>& names);
    static Data::ResInfoList Unsolved(const Data::ResInfoList& infos);

    /// Null if the resource is solved or unknown, and before `Init`.
    static std::shared_ptr<Data::ResInfo> Unsolved(const std::string& name);

    /// Whether the resource is shipped or has a file in the cache.
    static bool IsSolved(const std::shared_ptr<Data::ResInfo>& info);

    /// The address of a shipped bundle or the path of a cached one; otherwise empty. The name's letter case does not
    /// matter, and its ".assetbundle" may be left out.
    static std::string AssetBundlePath(std::string_view name);

    /// The same, after downloading the bundle if need be.
    static Base::Task<std::string> AssetBundlePathAsync(std::string name);

    /// For a bundle that gave trouble: checks its cached file against its id, and deletes it if it is damaged, so
    /// that it is downloaded again. Tells whether it was deleted. The file is hashed on a worker.
    static Base::Task<bool> DiscardDamagedBundle(std::string name);
};

} // namespace Tech::Velk::Orvan::Res
