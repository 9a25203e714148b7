/*
 * Turns the command line into one job for the plug-in: rendering a file, showing the editor,
 * listing what can be set, or writing a demo sound. `wmain` hands the arguments to `CommandLine`,
 * whose constructor loads the plug-in and binds each option to a member. Parsing fills those
 * members, and then the callback of the chosen subcommand reads them and does the work. Failures
 * travel as exceptions up to `wmain`, which prints them and returns 1.
 */
#include "host/demo_sounds.h"
#include "host/editor_window.h"
#include "host/render.h"
#include "host/settings.h"
#include "host/wav_writer.h"

#include <CLI/CLI.hpp>
#include <bit>
#include <chrono>
#include <fcntl.h>
#include <io.h>
#include <iostream>
#include <windows.h>

namespace host {
namespace {

using Texts = std::vector<std::string>;

/// The DLL stands beside this program, and stays loaded until the program ends.
flp::EntryPoint loadPlugin() {
    const auto create = GetProcAddress(LoadLibraryW(L"Quorvane_x64.dll"), "CreatePlugInstance");
    if (create == nullptr)
        throw Failure{"Quorvane_x64.dll cannot be loaded"};
    return std::bit_cast<flp::EntryPoint>(create);
}

/// The arguments are kept as UTF-8, which a path takes for granted only of `char8_t`.
std::filesystem::path pathOf(const std::string& text) {
    return std::u8string{text.begin(), text.end()};
}

/// A percentage on the terminal, once the work has taken long enough to wonder about.
class ProgressLine {
public:
    // Four blanks cover the longest text, "100%". This also runs when rendering throws, so the
    // error message starts on an empty line.
    ~ProgressLine() {
        if (shownPercent >= 0)
            std::cerr << "\r    \r";
    }

    void show(double fraction) {
        const auto percent = static_cast<int>(fraction * 100);
        // Printing only when the whole percentage changes keeps the terminal from slowing the
        // work: 0.421 and 0.428 both give 42.
        if (onTerminal && percent != shownPercent && std::chrono::steady_clock::now() > quietUntil) {
            shownPercent = percent;
            std::cerr << '\r' << percent << '%';
        }
    }

private:
    bool onTerminal = _isatty(_fileno(stderr)) != 0;
    std::chrono::steady_clock::time_point quietUntil =
        std::chrono::steady_clock::now() + std::chrono::milliseconds{500};
    // -1 means that nothing has been printed, so even 0% counts as a change and the destructor
    // knows whether there is a line to wipe.
    int shownPercent = -1;
};

/// The options that `render` and `editor` share.
struct Setup {
    // `choosePreset` takes names and numbers, so without the option the first preset is loaded,
    // unless an earlier match exists by name.
    std::string preset = "0";
    Texts settings;

    void addTo(CLI::App& command, float& bpm) {
        command.add_option("--preset", preset, "A preset's name or number")->type_name("PRESET");
        // Without extra arguments each `--set` takes a single value, so in `--set Threshold=-24
        // in.wav out.wav` the file names are left for the positional options.
        command
            .add_option("--set", settings,
                        "Sets a parameter after the preset, as in Threshold=-24; repeatable")
            ->type_name("NAME=VALUE")
            ->allow_extra_args(false);
        // `numberIn` turns away text such as "nan", which a plain range comparison can let through
        // because NaN is neither below nor above a limit.
        command.add_option("--bpm", bpm, "The song's tempo")
            ->capture_default_str()
            ->check([](const std::string& text) { return numberIn(text) ? "" : text + " is not a number"; })
            ->check(CLI::Range(1.0f, 1000.0f));
    }

    // Settings are applied in the order given, after the preset, so the last of several for one
    // parameter wins. A bad one throws, but those before it have already been set.
    void applyTo(HostedPlugin& plugin) const {
        choosePreset(plugin, preset);
        for (const std::string& setting : settings)
            applySetting(plugin, setting);
    }
};

class CommandLine {
public:
    // The options keep references to members and the callbacks keep `this`, so the object must
    // stay where it is until `run` returns. All members exist before this body runs, even those
    // declared after `app`.
    CommandLine() {
        app.allow_windows_style_options(false);
        app.require_subcommand(1);
        addRender();
        addEditor();
        app.add_subcommand("list", "Prints the parameters and the presets")->callback([this] {
            listParametersAndPresets(plugin, std::cout);
        });
        addSynth();
    }

    /// CLI11 takes the arguments last first.
    void run(Texts reversedArguments) {
        // Calling the program without arguments would otherwise fail for want of a subcommand.
        if (reversedArguments.empty())
            reversedArguments = {"--help"};
        try {
            // This also runs the callback of the chosen subcommand, so exceptions from the work
            // itself leave through here too.
            app.parse(reversedArguments);
        } catch (const CLI::CallForHelp&) {
            std::cout << app.help("", CLI::AppFormatMode::All);
        }
    }

private:
    void addRender() {
        CLI::App& command =
            *app.add_subcommand("render", "Gates a WAV file; the output lines up with the input");
        command.add_option("IN.wav", input, "Mono or stereo; 16, 24 or 32-bit PCM or 32-bit float")
            ->required();
        command.add_option("OUT.wav", output, "Written as 32-bit float")->required();
        setup.addTo(command, renderJob.bpm);
        command.add_option("--block", renderJob.blockFrames, "Frames in each call of the plug-in")
            ->capture_default_str()
            ->check(CLI::Range(1, 65536));
        command
            .add_option("--note", notes, "Holds a MIDI note, in seconds; repeatable; needs \"MIDI Input=on\"")
            ->type_name("START:END")
            ->allow_extra_args(false);
        command.callback([this] {
            setup.applyTo(plugin);
            ProgressLine progress;
            renderJob.input = pathOf(input);
            renderJob.output = pathOf(output);
            // The function refers to the local `progress`, so it must not be called once this
            // callback has returned.
            renderJob.onProgress = [&](double fraction) { progress.show(fraction); };
            // A malformed note throws here, before `render` opens any file.
            std::ranges::transform(notes, std::back_inserter(renderJob.notes), parseNote);
            render(plugin, renderJob);
        });
    }

    void addEditor() {
        CLI::App& command =
            *app.add_subcommand("editor", "Opens the editor while audio runs through it, unheard");
        // Not required: the path then stays empty, which `LiveFeed` takes as a wish for the demo
        // loop.
        command.add_option("IN.wav", input, "The audio to loop instead of the demo drums");
        setup.addTo(command, editorJob.bpm);
        command.add_option("--scale", editorJob.scale, "The editor's size")
            ->capture_default_str()
            ->check(CLI::IsMember({0.75, 1.0, 1.25, 1.5, 1.75, 2.0}));
        command.add_option("--screenshot", output, "Saves a picture after a moment, and quits")
            ->type_name("OUT.png");
        command.callback([this] {
            setup.applyTo(plugin);
            editorJob.input = pathOf(input);
            editorJob.screenshot = pathOf(output);
            showEditor(plugin, editorJob);
        });
    }

    void addSynth() {
        CLI::App& command = *app.add_subcommand("synth", "Writes one of the demo sounds");
        command.add_option("SOUND", sound)->required()->check(CLI::IsMember({"drums", "pad"}));
        command.add_option("OUT.wav", output)->required();
        command.callback([this] {
            // The option's check lets only "drums" and "pad" through, so whatever is not "drums"
            // is "pad".
            const std::vector<Frame> frames = sound == "drums" ? noisyDrumLoop() : pad();
            // The header states the length before any audio is written, so the count must match
            // the frames that follow.
            WavWriter writer{pathOf(output), demoFormat, std::ssize(frames)};
            writer.write(frames);
            writer.commit();
        });
    }

    CLI::App app{"Loads the Quorvane DLL as a workstation would.", "scripts/host"};
    // Loaded while the object is built, before any argument is parsed, so even the help needs the
    // DLL.
    HostedPlugin plugin{loadPlugin()};
    Setup setup;
    // The subcommands can share these because exactly one of them runs.
    std::string input, output, sound;
    Texts notes;
    RenderJob renderJob;
    EditorJob editorJob;
};

} // namespace
} // namespace host

int wmain(int count, wchar_t** arguments) {
    // In text mode Windows would write each '\n' as "\r\n".
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    try {
        host::Texts reversed;
        // Counts down from the last argument and stops before index 0, the program's name: with a
        // count of 3 it pushes arguments 2 and 1.
        while (--count > 0)
            reversed.push_back(std::filesystem::path{arguments[count]}.string()); // UTF-16 to UTF-8
        host::CommandLine{}.run(reversed);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "host: " << error.what() << '\n';
        return 1;
    }
}
