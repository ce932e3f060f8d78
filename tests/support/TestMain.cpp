#include "support/Sandbox.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <dlfcn.h>

namespace
{
/** In a debug build, turns a failed assertion of JUCE's, or a leak that it finds on exit, into a failed run. */
struct FatalAssertions final : juce::Logger
{
    void logMessage (const juce::String& message) override
    {
        std::fprintf (stderr, "%s\n", message.toRawUTF8());

        if (message.startsWith ("JUCE Assertion failure"))
            std::abort();
    }
};

/** Gives every test an empty home folder. */
struct SandboxPerTest final : testing::EmptyTestEventListener
{
    void OnTestStart (const testing::TestInfo&) override { sandbox.emplace(); }
    void OnTestEnd (const testing::TestInfo&) override { sandbox.reset(); }

    std::optional<Korvanth::Testing::Sandbox> sandbox;
};
} // namespace

int main (int argc, char** argv)
{
    juce::Logger::setCurrentLogger (new FatalAssertions()); // never deleted: leaks are found after main has returned

    // Without a name JUCE would try display 0, which may be another test's and close at any moment.
    setenv ("DISPLAY", "none", 0);

    // JUCE unloads this library on its way out, and the leak sanitizer would take the library's caches for lost.
    dlopen ("libX11.so.6", RTLD_LAZY | RTLD_NODELETE);

    testing::InitGoogleTest (&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append (new SandboxPerTest());

    const juce::ScopedJuceInitialiser_GUI framework;
    return RUN_ALL_TESTS();
}
