/*
 * Finds the plug-in types in the loaded modules, creates them and then initialises them. `Init`
 * passes the modules that match the prefix, and then the application's, to `examine`, which picks
 * out the `IGamePlugin` types for `create` to add to a shared list. The second loop starts only
 * when that list is complete, so `InitPlugin` can already find the other plug-ins through
 * `Plugins`.
 */
#include "VelkEngine/Core/VelkPlugins.h"

#include "Base/Immortal.h"
#include "Base/Module.h"
#include "Base/Strings.h"
#include "Base/Value.h"
#include "VelkLite/Logger/Log.h"

namespace Tech::Velk::Orvan::Core {
namespace {

constexpr std::string_view PluginModulePrefix = "plugin";
constexpr std::string_view ApplicationModule = "Zemlox";

std::vector<std::shared_ptr<IGamePlugin>>& plugins() {
    static Base::Immortal<std::vector<std::shared_ptr<IGamePlugin>>> instance;
    return *instance;
}

void create(const Base::Type& type) {
    Log::Info("Add game plugin : {0}", type);
    Base::Value object;
    // A type that fails here, or whose object is not an `IGamePlugin`, is logged and stays off the
    // list, so `InitPlugin` is not called for it.
    if (const auto error = Base::Try([&] { object = type.Create(); })) {
        Log::Error(*error, "Create game plugin {0} error : {1}", type, error->Message());
    } else if (auto plugin = object.TryGet<std::shared_ptr<IGamePlugin>>()) {
        plugins().push_back(*std::move(plugin));
    } else {
        Log::Error("Type {0} not a IGamePlugin", type);
    }
}

void examine(const Base::Module& module) {
    for (const Base::Type* type : Base::Type::DescribedIn(module)) {
        if (type->IsA(Base::Type::Of<IGamePlugin>())) {
            create(*type);
        }
    }
}

} // namespace

void VelkPlugins::Init() {
    for (const Base::Module* module : Base::Module::Loaded()) {
        // Lower-casing lets a module named "PluginShop" match as well as "pluginshop".
        if (Base::ToLower(module->Name()).starts_with(PluginModulePrefix)) {
            examine(*module);
        }
    }
    if (const Base::Module* application = Base::Module::Find(ApplicationModule)) {
        examine(*application);
    }

    // `Plugins` returns a copy, so the loop's iterators stay valid whatever `InitPlugin` does.
    for (const auto& plugin : Plugins()) {
        if (const auto error = Base::Try([&] { plugin->InitPlugin(); })) {
            Log::Error(*error, "Init game plugin {0} error : {1}", plugin, error->Message());
        }
    }
}

std::vector<std::shared_ptr<IGamePlugin>> VelkPlugins::Plugins() {
    return plugins();
}

} // namespace Tech::Velk::Orvan::Core
