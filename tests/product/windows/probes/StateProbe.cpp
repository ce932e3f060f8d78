#include "host/LoadedPlugin.h"

/** state_probe IN OUT: gives the module the state in one file, and writes the state that it then saves to the other. */
int main()
{
    const juce::ScopedJuceInitialiser_GUI framework;
    const auto arguments = juce::JUCEApplicationBase::getCommandLineParameterArray();
    const auto folder = juce::File::getCurrentWorkingDirectory();
    juce::MemoryBlock state;

    if (arguments.size() != 2 || ! folder.getChildFile (arguments[0]).loadFileAsData (state))
        return EXIT_FAILURE;

    Korvanth::Host::LoadedPlugin plugin;
    plugin.restoreState (state);
    state = plugin.saveState();

    return folder.getChildFile (arguments[1]).replaceWithData (state.getData(), state.getSize()) ? EXIT_SUCCESS
                                                                                                 : EXIT_FAILURE;
}
