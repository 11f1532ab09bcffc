/*
 * Runs the service as a local HTTP server. main reads the options, loads the settings and calls
 * serve, which binds the port, builds a GameService and passes requests to it until the server
 * stops. The order matters twice: the service reads its keys from the settings when it is built,
 * and its address needs the port that was really bound.
 */
#include "Base/Error.h"
#include "Base/Settings.h"
#include "Base/Text.h"
#include "DevServer/GameService.h"

#include <CLI/CLI.hpp>
#include <httplib.h>

#include <csignal>
#include <cstdio>

namespace {

// Loopback only: this server is for one developer's machine.
constexpr const char* Address = "127.0.0.1";

void printLine(const std::string& line) {
    std::puts(line.c_str());
    // Output to a pipe or a file is buffered, so without this a line could appear much later.
    std::fflush(stdout);
}

void serve(const std::string& site, int port) {
    httplib::Server server;
    server.set_tcp_nodelay(true);
    // The default would also let a second server share the port, and take half of the requests.
    server.set_socket_options([](int socket) {
        const int on = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    // bind_to_any_port returns the port it got, bind_to_port only whether it worked; both end up
    // as a port or a negative number.
    const int bound = port == 0 ? server.bind_to_any_port(Address) : server.bind_to_port(Address, port) ? port : -1;
    if (bound < 0) {
        throw Base::IOError::FromErrno(Base::Format("Cannot listen on port {0}", port));
    }

    const std::string baseUrl = Base::Format("http://{0}:{1}/", Address, bound);
    const DevServer::GameService service(baseUrl, site, printLine);
    // Holds service by reference, which lasts because listen_after_bind returns only when the
    // server has stopped.
    const auto answer = [&](const httplib::Request& request, httplib::Response& response, std::string body) {
        const auto reply =
            service.Answer({request.path, {request.params.begin(), request.params.end()}, std::move(body)});
        response.status = reply.Status;
        response.set_content(reply.Body, "application/octet-stream");
    };
    server.Get(".*",
               [&](const httplib::Request& request, httplib::Response& response) { answer(request, response, {}); });
    // Read by hand, because the library would take a form's body for name and value pairs, and refuse a long one.
    server.Post(".*",
                [&](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
                    std::string body;
                    // Called for each piece of the body; returning false would break off the
                    // reading.
                    read([&](const char* data, std::size_t size) {
                        body.append(data, size);
                        return true;
                    });
                    answer(request, response, std::move(body));
                });

    // Comes after binding, so with port 0 this line tells which port was chosen.
    printLine("Listening on " + baseUrl);
    server.listen_after_bind();
}

} // namespace

int main(int argc, char** argv) {
    std::string site;
    std::string settings;
    int port = 8750;

    CLI::App options("Serves a packed game to the client, on this machine only.");
    options.add_option("--site", site, "The folder that velk-pack wrote")->required()->check(CLI::ExistingDirectory);
    options.add_option("--settings", settings, "The client's settings.json")->required();
    options.add_option("--port", port, "The port; 0 takes any free one")
        ->capture_default_str()
        ->check(CLI::Range(0, 65535));
    // Returns from main after --help or a bad option.
    CLI11_PARSE(options, argc, argv);

    // A client that hangs up during an answer could otherwise end the process through this signal.
    std::signal(SIGPIPE, SIG_IGN);
    // A failure to load the settings or to bind the port ends as one line on stderr and exit code
    // 1.
    const auto error = Base::Try([&] {
        Base::Settings::Load(settings);
        serve(site, port);
    });
    if (error) {
        std::fprintf(stderr, "velk-devserver: %s\n", error->what());
    }
    return error ? 1 : 0;
}
