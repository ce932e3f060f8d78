#pragma once

#include "controls/looks/SharedLook.h"

namespace Korvanth
{
/** What the looks of all combo boxes share: no label, and a menu of plain rows, sized after the box that opened it. */
class MenuLook : public juce::LookAndFeel_V4
{
public:
    void drawComboBox (juce::Graphics& g, int, int, bool isDown, int, int, int, int, juce::ComboBox& box) final;
    void positionComboBoxText (juce::ComboBox&, juce::Label& label) override;
    juce::PopupMenu::Options getOptionsForComboBoxPopupMenu (juce::ComboBox& box, juce::Label& label) override;

    juce::Font getPopupMenuFont() override;
    void drawPopupMenuBackground (juce::Graphics& g, int width, int height) override;
    void drawPopupMenuSectionHeader (juce::Graphics& g, const juce::Rectangle<int>& area,
                                     const juce::String& name) override;
    void drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool, bool, bool isHighlighted,
                            bool isTicked, bool, const juce::String& text, const juce::String&, const juce::Drawable*,
                            const juce::Colour*) final;

protected:
    /** The heights of a menu's fonts, as fractions of the box's height. */
    struct FontScales
    {
        float row, header;
    };

    explicit MenuLook (FontScales scales = { 0.7f, 0.8f }) : fontScales (scales) {}

    virtual void drawBox (juce::Graphics& g, juce::ComboBox& box, bool isDown) = 0;
    virtual void drawRow (juce::Graphics& g, juce::Rectangle<int> area, const juce::String& text, bool isTicked);

    /** Verdana, in whole pixels. */
    static juce::Font menuFont (float scale, int height);

    const FontScales fontScales;

private:
    // Menus are modal, so however many boxes share this look, only one has its menu open.
    juce::Rectangle<int> openBox;
};
} // namespace Korvanth
