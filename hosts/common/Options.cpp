/*
 * Turns command-line arguments into a HostOptions, or into a message and an exit code when there
 * is nothing to run. The environment is read beforehand into a ParseContext, so parsing works from
 * what it is handed. CLI11 deals with the syntax; afterwards the size, the server's URL scheme,
 * the account and the data folder are checked in that order, and the first failure ends the parse.
 */
#include "hosts/common/Options.h"

#include "hosts/common/Environment.h"

#include <CLI/CLI.hpp>

#include <charconv>

namespace hosts {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;
constexpr int kUsageError = 2;

// Reads one side in pixels. from_chars stops at the first character that cannot belong to the
// number, so the end check refuses "640px"; a leading space or plus sign fails outright.
std::optional<int> side(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < kSmallestSide || value > kLargestSide)
        return std::nullopt;
    return value;
}

// Splits at the first "x": "640x960" gives 640 and 960, while "640x960x2" is refused because
// "960x2" is not a whole number.
std::optional<engine::Size> surfaceSize(std::string_view text) {
    const auto cross = text.find('x');
    if (cross == std::string_view::npos)
        return std::nullopt;
    const auto width = side(text.substr(0, cross));
    const auto height = side(text.substr(cross + 1));
    if (!width || !height)
        return std::nullopt;
    return engine::Size{*width, *height};
}

} // namespace

ParseContext contextFromEnvironment(std::string program, bool withClock) {
    return {std::move(program), withClock, environmentVariable("XDG_DATA_HOME"), environmentVariable("HOME")};
}

std::string defaultDataDir(const ParseContext& context) {
    if (context.xdgDataHome)
        return *context.xdgDataHome + "/stonegenerals";
    if (context.home)
        return *context.home + "/.local/share/stonegenerals";
    return {};
}

ParsedOptions parseOptions(const ParseContext& context, const std::vector<std::string>& arguments) {
    HostOptions options;
    std::string size = "640x960";
    CLI::App app{"Stone Generals", context.program};
    app.add_option("--data-dir", options.dataDir, "Stored settings, caches and the local server's saves")
        ->type_name("DIR");
    app.add_option("--config-server", options.configServer, "A configuration server to use instead of the local one")
        ->type_name("URL");
    app.add_option("--account", options.account, "The account that the platform login answers with")
        ->type_name("NAME")
        ->capture_default_str();
    app.add_option("--size", size, "The surface size in pixels")->type_name("WxH")->capture_default_str();
    app.add_flag("--verbose", options.verbose, "The whole log on standard error");
    std::int64_t clock = 0;
    if (context.withClock)
        app.add_option("--clock", clock, "The wall clock at the start, in seconds since 1970")
            ->type_name("EPOCH_SECONDS");

    // CLI11 takes the arguments last to first.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    // CallForHelp is itself a ParseError in CLI11, so its handler has to come first, or asking for
    // help would end with the usage error code.
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        std::string help = app.help();
        while (help.ends_with('\n'))
            help.pop_back();
        return {std::nullopt, help, 0};
    } catch (const CLI::ParseError& error) {
        return {std::nullopt, context.program + ": " + error.what(), kUsageError};
    }

    const auto surface = surfaceSize(size);
    if (!surface)
        return {std::nullopt,
                context.program + ": --size wants WIDTHxHEIGHT, each from " + std::to_string(kSmallestSide) + " to " +
                    std::to_string(kLargestSide) + ", not " + size,
                kUsageError};
    options.size = *surface;
    if (!options.configServer.empty() && !options.configServer.starts_with("http://") &&
        !options.configServer.starts_with("https://"))
        return {std::nullopt, context.program + ": --config-server wants an http:// or https:// URL", kUsageError};
    if (options.account.empty())
        return {std::nullopt, context.program + ": --account must not be empty", kUsageError};
    // The count tells "--clock 0" from no clock at all, which the value alone cannot. withClock is
    // tested first because count throws for an option that was never added.
    if (context.withClock && app.count("--clock"))
        options.clock = clock;
    if (options.dataDir.empty())
        options.dataDir = defaultDataDir(context);
    // Still empty here means that neither --data-dir nor the two environment variables gave a
    // folder.
    if (options.dataDir.empty())
        return {std::nullopt, context.program + ": no data folder: set HOME or give --data-dir", kUsageError};
    return {options, {}, 0};
}

} // namespace hosts
