#pragma once

#include <juce_graphics/juce_graphics.h>

namespace Korvanth::Testing
{
/** Asks again and again until a condition holds. Throws, saying what it waited for, if that takes too long. */
void waitUntil (const std::string& what, const std::function<bool()>& condition);

/** Another program's window, seen and handled through the X server alone. Positions are within the window. */
class RealWindow
{
public:
    using Point = juce::Point<int>;

    /** Waits for the window to appear. */
    explicit RealWindow (juce::String windowTitle);

    static bool exists (const juce::String& title);

    /** Asks the window of a title to close, as its close button does, if there is one. */
    static void close (const juce::String& title);

    /** How many top-level windows there are, with or without a title. */
    static int countAll();

    void activate() const;
    bool hasFocus() const;
    juce::Colour colourAt (Point position) const { return look ({ position.x, position.y, 1, 1 }).front(); }
    std::vector<juce::Colour> look (juce::Rectangle<int> area) const;

    /** Does something, and waits until an area looks different. */
    void change (juce::Rectangle<int> area, const std::string& what, const std::function<void()>& action) const;

    void moveTo (Point position) const;
    void click (Point position) const;
    void doubleClick (Point position) const;
    void ctrlClick (Point position) const;

    /** Presses, and moves with the button down until release is called. */
    void beginDrag (Point from, Point to) const;
    static void release();

    static void type (const juce::String& text);
    static void pressKey (const juce::String& name);

private:
    juce::String findId() const;

    juce::String title;
};

/** The stand-in host over a preset, which it shows in its window, until this goes.

    A window stays on the screen for a moment after its host has ended, and one of the same title would pass for the
    next host's: it would show the last test's patch, and lose the clicks meant for the new one. So the host starts
    only once no window of that title is left.
*/
class EditorHost
{
public:
    static constexpr auto title = "Vellicor";

    explicit EditorHost (const juce::File& preset);
    ~EditorHost();

    bool isRunning() const { return host.isRunning(); }

private:
    juce::ChildProcess host;
};

/** Whether chain A's red footer starts at a height: at 43 without a slot, at 291 below one slot. */
bool showsFooterAt (const RealWindow& editor, int top);

/** Saves the preset through the editor's dialog into the folder of presets, and waits for its file. */
juce::File savePresetThroughTheDialog (const RealWindow& editor, const juce::String& name);
} // namespace Korvanth::Testing
