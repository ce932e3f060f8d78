/*
 * Carries out one command line: it parses the options, loads the input and the plug-in into a
 * track, and then renders the track, plays it beside the editor, or does both. This happens within
 * initialise(), and the program stays alive afterwards only if there is an editor window. The
 * plug-in, track, player and window are made in that order, as the later ones build on the
 * earlier, and released in reverse. A Failure on the way becomes one line on the error stream and
 * a failing exit code.
 */
#include "core/PresetFolders.h"
#include "core/TextFile.h"
#include "host/EditorWindow.h"
#include "host/Failure.h"
#include "host/Options.h"
#include "host/Output.h"
#include "host/Player.h"

#include <iostream>

namespace Korvanth::Host
{
namespace
{
/** Reads the command line, and then renders, plays or takes a picture. */
class Application final : public juce::JUCEApplication
{
public:
    const juce::String getApplicationName() override { return "vellicor_host"; }
    const juce::String getApplicationVersion() override { return {}; }

    void initialise (const juce::String&) override
    {
        reportingFailure ([this] { start (Options::parse (getCommandLineParameterArray())); });

        // Without a window there is nothing to wait for: the help was shown, the render is done,
        // or a step failed.
        if (window == nullptr)
            quit();
    }

    void shutdown() override
    {
        // The editor must go before the plug-in that made it, and the player before the track that
        // it plays.
        window.reset();
        player.reset();
        track.reset();
        plugin.reset();
    }

private:
    // Only a Failure is caught here. It does not end the program, so the caller has to quit.
    void reportingFailure (const std::function<void()>& step)
    {
        try
        {
            step();
        }
        catch (const Failure& failure)
        {
            std::cerr << getApplicationName() << ": " << failure.what() << std::endl;
            setApplicationReturnValue (EXIT_FAILURE);
        }
    }

    void start (const Options& options)
    {
        if (options.wantsHelp)
        {
            std::cout << Options::usage;
            return;
        }

        // A screenshot always needs the editor. Otherwise --out or a missing display means a
        // render alone, and no options on a desktop mean playing. With both --out and --screenshot
        // the render comes first, then the editor.
        const auto showsEditor = options.screenshot || (! options.output && hasDisplay());

        // Checked before anything is loaded, so the user does not wait for the module to learn
        // this.
        if (showsEditor && ! hasDisplay())
            throw Failure ("--screenshot needs a display");

        load (options);

        if (options.output || ! showsEditor)
            render (options.output.value_or (
                juce::File::getCurrentWorkingDirectory().getNonexistentChildFile ("vellicor-render", ".wav", false)));

        if (showsEditor)
            play();

        if (options.screenshot)
            quitWithScreenshot (*options.screenshot);
    }

    static bool hasDisplay() { return ! juce::Desktop::getInstance().isHeadless(); }

    void load (const Options& options)
    {
        // The input is opened first, so that a bad file fails before the module is loaded.
        auto input = options.input ? Input::wavFile (*options.input) : Input::demoLoop (options.bpm);
        plugin = std::make_unique<LoadedPlugin>();

        if (options.preset)
            loadPreset (*options.preset);
        else
            plugin->loadDemoPatch();

        track = std::make_unique<Track> (*plugin, std::move (input), options.bpm);
    }

    /** Reads a preset's file as the plug-in reads one from its preset bar, and lets the plug-in take or refuse it. */
    void loadPreset (const juce::File& file)
    {
        if (! file.existsAsFile())
            throw Failure (file, "no such file");

        const auto text = TextFile::read (file, PresetFolders::largestText);

        // The view points into text without a copy, and its size is in bytes: a name with an
        // accent has more bytes than characters.
        if (! plugin->restorePreset ({ text.toRawUTF8(), text.getNumBytesAsUTF8() }))
            throw Failure (file, "cannot be read as a preset");
    }

    void render (const juce::File& target)
    {
        renderToWav (*track, target);
        std::cout << "Rendered " << target.getFullPathName() << std::endl;
    }

    void play()
    {
        player = std::make_unique<Player> (*track);
        // If this throws, window stays null, and initialise() quits although the player already
        // runs.
        window = std::make_unique<EditorWindow> (*plugin);
        std::cout << (player->isAudible() ? "Playing" : "Playing unheard: there is no stereo audio device")
                  << std::endl;
    }

    void quitWithScreenshot (const juce::File& target)
    {
        // Nothing tells a host that an editor has been drawn.
        constexpr int drawingMs = 2000;

        // Holds a copy of the target, because the options are gone by the time the timer fires.
        const auto save = [this, target]
        {
            saveAsPng (window->takePicture(), target);
            std::cout << "Saved " << target.getFullPathName() << std::endl;
        };

        juce::Timer::callAfterDelay (drawingMs,
                                     [this, save]
                                     {
                                         // The timer calls this after initialise() has returned,
                                         // out of reach of its handler. The program then quits
                                         // whether or not the picture was saved.
                                         reportingFailure (save);
                                         quit();
                                     });
    }

    std::unique_ptr<LoadedPlugin> plugin;
    std::unique_ptr<Track> track;
    std::unique_ptr<Player> player;
    std::unique_ptr<EditorWindow> window;
};
} // namespace
} // namespace Korvanth::Host

// START_JUCE_APPLICATION would make a program without a console on Windows.
int main ([[maybe_unused]] int argc, [[maybe_unused]] char* argv[])
{
    juce::JUCEApplicationBase::createInstance = []() -> juce::JUCEApplicationBase*
    { return new Korvanth::Host::Application(); };

    return juce::JUCEApplicationBase::main (JUCE_MAIN_FUNCTION_ARGS);
}
