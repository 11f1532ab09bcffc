/*
 * Reads the command line, checks the script modules, packs everything and prints a line for each
 * resource. The steps share one Options object, which the parser fills and Build reads.
 */
#include "Base/Error.h"
#include "Base/Settings.h"
#include "Pack/Packer.h"
#include "Pack/ScriptCheck.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
    Pack::Options options;
    std::filesystem::path settings;

    CLI::App app("Packs assets and script modules into the files that the client downloads.", "velk-pack");
    app.add_option("--settings", settings, "The settings.json of the build, for its keys")->required();
    app.add_option("--assets", options.Assets, "A folder with one folder for each bundle");
    app.add_option("--script", options.Scripts,
                   "A script module, with <module>.debug beside it; in loading order. They are loaded as the client "
                   "loads them, and the last must describe Velk::Zemlox::<its name>::ScriptEnter with a static Enter");
    app.add_option("--aot", options.AotImages, "A metadata image, for a package tagged AOT");
    app.add_option("--name", options.Name, "The name in the version record")->required();
    // Stays without a value when the option is not given, which makes Build choose the version.
    app.add_option("--version", options.Version,
                   "The resource version, never one that --out holds with other content; by default the newest in "
                   "--out, or a higher one if anything changed");
    app.add_option("--out", options.Output, "The folder that the resource server serves")->required();
    // The macro returns from main itself, with the library's exit code, on a bad command line and
    // also after --help.
    CLI11_PARSE(app, argc, argv);

    // The order matters: Build needs the loaded keys, and checking the scripts first means that a
    // bad module stops the run before anything is written to the output folder.
    if (const auto error = Base::Try([&] {
            Base::Settings::Load(settings);
            Pack::CheckScripts(options.Scripts);
            for (const auto& record : Pack::Build(options).AllRes()) {
                std::cout << record->Id << "  " << record->Name << '\n';
            }
        })) {
        std::cerr << "velk-pack: " << error->Message() << '\n';
        return 1;
    }
    return 0;
}
