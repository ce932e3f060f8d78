/*
 * Looks up an installed face for each typeface on first use, keeps it in a static, and makes fonts
 * of the wanted height and weight from it.
 */
#include "controls/Fonts.h"

namespace Korvanth::Fonts
{
namespace
{
struct Family
{
    juce::Font font (float height, Weight weight) const
    {
        // A height of 0 becomes 1.
        return juce::FontOptions (name, weight == Weight::bold ? "Bold" : plainStyle, std::max (1.0f, height));
    }

    juce::String name = juce::Font::getDefaultSansSerifFontName();
    juce::String plainStyle = "Regular";
};

// JUCE does not remember that a face is missing, and would search for it again at every use.
Family firstInstalled (std::initializer_list<const char*> names)
{
    // Both styles of a name are tried before the next name. If Verdana is missing and DejaVu Sans
    // has "Book" but no "Regular", the result is { "DejaVu Sans", "Book" }.
    for (const auto* name : names)
        for (const auto* style : { "Regular", "Book" })
            if (juce::Font::findAllTypefaceStyles (name).contains (style))
                return { name, style };

    return {};
}
} // namespace

juce::Font arial (float height, Weight weight)
{
    static const auto family = firstInstalled ({ "Arial", "Liberation Sans" });
    return family.font (height, weight);
}

juce::Font verdana (float height, Weight weight)
{
    static const auto family = firstInstalled ({ "Verdana", "DejaVu Sans" });
    return family.font (height, weight);
}

juce::Font standard (float height, Weight weight)
{
    static const Family family;
    return family.font (height, weight);
}
} // namespace Korvanth::Fonts
