// The local server as a program of its own: localserver --port N --data-dir DIR
#include "localserver/LocalServer.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdlib>
#include <exception>
#include <iostream>

#include <unistd.h>

namespace {

// The type that a signal handler may portably write; volatile makes the loop in run read it anew
// each time.
volatile std::sig_atomic_t g_stop = 0;

void stop(int) {
    g_stop = 1;
}

// getenv gives null for an unset variable, which must not be made into a std::string. Unset and
// empty therefore look the same to run.
const char* environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

int run(int argc, char** argv) {
    CLI::App app{"Stand-in for the configuration and game servers of Stone Generals"};
    localserver::Options options;
    app.add_option("--port", options.port, "port on 127.0.0.1; 0 takes any free one")->default_val(0);
    app.add_option("--data-dir", options.dataDir, "folder of the saves")->required();
    // The macro returns from run by itself on a parsing error or on --help, with the exit code
    // that CLI11 chose.
    CLI11_PARSE(app, argc, argv);

    options.salt = environment("STONEGENERALS_SALT");
    options.offerSign = environment("STONEGENERALS_OFFER_SIGN");
    if (options.salt.empty()) {
        std::cerr << "localserver: set STONEGENERALS_SALT to the signature salt\n";
        return EXIT_FAILURE;
    }
    std::string error;
    // The options are moved away here, so everything in them has to be set before.
    const auto server = localserver::LocalServer::start(std::move(options), error);
    if (!server) {
        std::cerr << "localserver: " << error << '\n';
        return EXIT_FAILURE;
    }
    std::signal(SIGINT, stop);
    std::signal(SIGTERM, stop);
    // With port 0 this line tells which port was taken. std::endl flushes it, so a program reading
    // through a pipe gets it at once.
    std::cout << "listening on " << server->url() << std::endl;
    while (!g_stop) {
        pause();
    }
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "localserver: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
