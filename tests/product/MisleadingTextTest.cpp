#include "product/MisleadingTexts.h"
#include "product/Outside.h"

#include <gtest/gtest.h>

using namespace Korvanth::Host;
using namespace Korvanth::Testing;

namespace
{
/** Every parameter's value as the host sees it, but for the wrapper's bypass, which is not the patch's. */
std::vector<float> patchOf (const LoadedPlugin& plugin)
{
    std::vector<float> values;

    for (const auto* parameter : plugin->getParameters())
        if (parameter != plugin->getBypassParameter())
            values.push_back (parameter->getValue());

    return values;
}

/** One instance, which is given misleading texts in turn, each over a patch that no text holds. */
class Reader
{
public:
    Reader()
    {
        plugin.restoreState (asState ("<valuetree>" + std::string (checkedVolume) + "</valuetree>"));
        checked = patchOf (plugin);
        plugin.restoreState (other);
        before = patchOf (plugin);
        EXPECT_NE (before, checked);
        plugin->prepareToPlay (48000.0, 512);
    }

    /** Whether it took the text. */
    bool expectTakesAsItIsChecked (const MisleadingText& misleading)
    {
        SCOPED_TRACE (misleading.description.toStdString());

        if (patchOf (plugin) != before)
            plugin.restoreState (other);

        plugin.restoreState (asState (misleading.text));
        const auto after = patchOf (plugin);

        switch (misleading.expected)
        {
            case MisleadingText::Expected::kept: EXPECT_TRUE (after == before); break;
            case MisleadingText::Expected::checked: EXPECT_TRUE (after == checked); break;
            case MisleadingText::Expected::keptOrChecked: EXPECT_TRUE (after == before || after == checked); break;
        }

        juce::AudioBuffer<float> block (2, 512);
        juce::MidiBuffer midi;
        block.clear();
        plugin->processBlock (block, midi);
        EXPECT_TRUE (std::isfinite (block.getMagnitude (0, block.getNumSamples())));
        return after == checked;
    }

private:
    const juce::MemoryBlock other =
        asState (R"(<valuetree><PARAM id="A.HDR.VLM" value="3"/><PARAM id="C0_LSTBX.COUNT" value="2"/></valuetree>)");

    LoadedPlugin plugin;
    std::vector<float> before, checked;
};
} // namespace

TEST (Module, TakesATextOnlyAsAStrictReaderReadsItAndNoneOfFarMoreThanATreeHolds)
{
    Reader reader;

    for (const auto& text : misleadingByHand())
        reader.expectTakesAsItIsChecked (text);
}

TEST (Module, TakesATextWithBrokenCharactersBeforeItsSignsOnlyAsAStrictReaderReadsIt)
{
    Reader reader;
    const auto texts = misleadingAtRandom (300, 20261229);
    const auto taken =
        std::ranges::count_if (texts, [&] (const auto& text) { return reader.expectTakesAsItIsChecked (text); });

    // Some hold only whole characters, and are taken.
    EXPECT_GT (taken, 0);
    EXPECT_LT (taken, std::ssize (texts));
}
