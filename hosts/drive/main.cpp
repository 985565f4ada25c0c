/*
 * Reads commands from standard input, one per line, and answers each with one line of JSON until
 * the input ends. A command that fails is answered and the loop goes on; only a failed start gives
 * exit code 1.
 */
#include "hosts/common/Environment.h"
#include "hosts/common/HostLog.h"
#include "hosts/drive/Driver.h"

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    const auto parsed = hosts::parseOptions(hosts::contextFromEnvironment("drive", true), {argv + 1, argv + argc});
    if (!parsed.options) {
        std::fprintf(parsed.exitCode == 0 ? stdout : stderr, "%s\n", parsed.message.c_str());
        return parsed.exitCode;
    }
    hosts::configureLog(parsed.options->verbose);

    std::string error;
    const auto driver = hosts::Driver::open({*parsed.options, hosts::assetFolderBesideProgram()}, error);
    if (!driver) {
        std::fprintf(stderr, "drive: %s\n", error.c_str());
        return 1;
    }
    for (std::string line; std::getline(std::cin, line);)
        std::cout << driver->runLine(line) << std::endl;
    return 0;
}
