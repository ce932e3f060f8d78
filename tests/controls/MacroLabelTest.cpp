#include "controls/looks/MacroLabel_lnf.h"
#include "core/InletDefinitions.h"
#include "core/ParameterIds.h"
#include "core/Utf8.h"
#include "processor/PlainXml.h"
#include "support/ParagraphSeparators.h"
#include "support/Utf32.h"

#include <gtest/gtest.h>

using namespace Korvanth;
using namespace Korvanth::Testing;

namespace
{
/** JUCE asserts, in a debug build, that a typeface shows each character that it draws, which none does for a control
    or a code point left unassigned, and that its table of characters holds each code, which stops one short of the
    last. What drawing such characters alone raises is let pass; every other message is handed on.
*/
class UnknownCharactersMayAssert final : public juce::Logger
{
public:
    UnknownCharactersMayAssert()
    {
        setCurrentLogger (this);
        juce::Image image (juce::Image::ARGB, 20, 20, true);
        juce::Graphics g (image);

        for (const auto code : { 0x01, 0x10ffff })
            g.drawText (juce::String::charToString (code), image.getBounds(), juce::Justification::centred);

        learning = false;
    }

    ~UnknownCharactersMayAssert() override { setCurrentLogger (previous); }

private:
    void logMessage (const juce::String& message) override
    {
        if (learning)
            raisedByUnknown.addIfNotAlreadyThere (message);
        else if (! raisedByUnknown.contains (message))
            handOn (message);
    }

    void handOn (const juce::String& message)
    {
        setCurrentLogger (previous);
        writeToLog (message);
        setCurrentLogger (this);
    }

    juce::Logger* previous = getCurrentLogger();
    juce::StringArray raisedByUnknown;
    bool learning = true;
};

/** A label's attribute as a hand-edited file may hold it: each character as it is, but for those that end the value or
    start a reference.
*/
std::string plainly (const std::u32string& text)
{
    std::string written;

    for (const auto c : text)
    {
        if (c == U'&' || c == U'<' || c == U'"')
            written += c == U'&' ? "&amp;" : c == U'<' ? "&lt;" : "&quot;";
        else
            Utf8::append (written, c);
    }

    return written;
}

/** A state's text of the five labels, written by JUCE, which writes a reference for most characters, or plainly. */
std::string stateOf (const std::array<std::u32string, InletDefinitions::macroCount>& labels, bool byJuce)
{
    juce::XmlElement root ("valuetree");
    std::string plain = "<valuetree>";

    for (int macro = 0; const auto& label : labels)
    {
        const auto key = macroLabelKey (macro++);
        auto* child = root.createNewChildElement ("PARAM");
        child->setAttribute ("id", key);
        child->setAttribute (key, fromUtf32 (label));
        plain += "<PARAM id=\"" + key.toStdString() + "\" " + key.toStdString() + "=\"" + plainly (label) + "\"/>";
    }

    return byJuce ? root.toString().toStdString() : plain + "</valuetree>";
}
} // namespace

// A text that holds a paragraph separator made JUCE's shaper read past a block of memory as the label drew it.
TEST (MacroLabel, DrawsEveryCharacterAsReadAndEachParagraphSeparatorAsASpace)
{
    constexpr char32_t lastCode = 0x10ffff;
    constexpr auto isHalf = [] (char32_t code) { return code >= 0xd800 && code <= 0xdfff; };

    std::vector<FreeText> labels;

    for (int macro = 0; macro < InletDefinitions::macroCount; ++macro)
        labels.push_back ({ macroLabelKey (macro), InletDefinitions::longestLabel });

    const UnknownCharactersMayAssert unknownCharacters;
    MacroLabel_lnf look;
    juce::Label label;
    label.setLookAndFeel (&look);
    label.setSize (74, 14); // as in the editor
    juce::Image picture (juce::Image::ARGB, label.getWidth(), label.getHeight(), true);

    // Each label is a run of the code points that follow, as many as a label holds.
    std::vector<juce::uint32> readOtherwise;
    char32_t next = 1;

    for (int text = 0; next <= lastCode; ++text)
    {
        std::array<std::u32string, InletDefinitions::macroCount> runs;

        for (auto& run : runs)
            for (; run.size() < InletDefinitions::longestLabel && next <= lastCode; ++next)
                if (! isHalf (next))
                    run += next;

        const auto xml = parsePlainXml (stateOf (runs, text % 2 == 0), labels);
        ASSERT_NE (xml, nullptr) << "the text from U+" << std::hex << static_cast<juce::uint32> (runs[0][0]);

        for (int macro = 0; const auto& run : runs)
        {
            const auto read = xml->getChildElement (macro)->getStringAttribute (macroLabelKey (macro));
            ++macro;

            if (read != fromUtf32 (withSpacesForSeparators (run)))
                readOtherwise.push_back (static_cast<juce::uint32> (run[0]));

            label.setText (read, juce::dontSendNotification);
            juce::Graphics g (picture);
            label.paintEntireComponent (g, false);
        }
    }

    EXPECT_TRUE (readOtherwise.empty()) << readOtherwise.size() << " runs, the first from U+" << std::hex
                                        << (readOtherwise.empty() ? 0 : readOtherwise.front());
    label.setLookAndFeel (nullptr);
}
