#include "controls/CurvePopUp.h"

#include "controls/EditorWindow.h"
#include "controls/KeyboardFocus.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace Korvanth
{
namespace
{
constexpr int pollMs = 200;

/** A call-out box that closes for a click outside or Escape alone, and hands other keys to its owner's editor. */
struct SteadyCallOutBox final : juce::CallOutBox
{
    SteadyCallOutBox (Component& shown, juce::Rectangle<int> target, Component* window, Component& ownerControl)
        : CallOutBox (shown, target, window),
          owner (ownerControl)
    {
    }

    // JUCE's own outline keeps a whisker where the arrow was, even at an arrow size of 0.
    void paint (juce::Graphics& g) override
    {
        constexpr auto rim = 4.5f;
        auto& look = getLookAndFeel();

        juce::Path bubble;
        bubble.addRoundedRectangle (getLocalBounds().reduced (getBorderSize()).toFloat().expanded (rim),
                                    look.getCallOutBoxCornerSize (*this));
        look.drawCallOutBoxBackground (*this, g, bubble, shadow);
    }

    // JUCE also takes a restacking of the editor's window for input, and opening the box can itself cause one.
    void inputAttemptWhenModal() override
    {
        if (juce::ModifierKeys::currentModifiers.isAnyMouseButtonDown()
            || juce::ComponentPeer::getCurrentModifiersRealtime().isAnyMouseButtonDown())
            CallOutBox::inputAttemptWhenModal();
    }

    bool keyPressed (const juce::KeyPress& key) override
    {
        if (key.isKeyCode (juce::KeyPress::escapeKey))
        {
            dismiss();
            return true;
        }

        // In a host the editor is never among the box's parents, even where they share a window.
        auto* editor = owner.findParentComponentOfClass<juce::AudioProcessorEditor>();
        return editor != nullptr && editor->keyPressed (key);
    }

    Component& owner;
    juce::Image shadow;
};
} // namespace

void CurvePopUp::open (std::unique_ptr<juce::Component> newContent)
{
    close();
    content = std::move (newContent);
    leaveKeysToHostAndPages (*content);

    const auto targetWithin = [this] (juce::Rectangle<int> area, double heightFraction)
    {
        const auto y = static_cast<int> (area.getHeight() * heightFraction);
        return juce::Rectangle ((area.getWidth() - content->getWidth()) / 2, y, 0, 0);
    };

    const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();

    if (place == Place::ownWindow && display != nullptr)
    {
        box = std::make_unique<SteadyCallOutBox> (*content, targetWithin (display->totalArea, 0.45), nullptr, owner);
    }
    else
    {
        // Inside the editor it takes the host's content scale, as the rest of the window does.
        auto& window = editorWindowOf (owner);
        const auto target = targetWithin (window.getLocalBounds(), 0.425);
        box = std::make_unique<SteadyCallOutBox> (*content, target, &window, owner);
    }

    box->setAlwaysOnTop (true);
    box->setArrowSize (0.0f);
    box->setVisible (true);
    box->enterModalState();

    wasInForeground = juce::Process::isForegroundProcess();
    startTimer (pollMs);
}

void CurvePopUp::close()
{
    stopTimer();
    box.reset();
    content.reset();
}

// A dismissed box only hides itself. One that stays on top must not hang over another program's windows either.
void CurvePopUp::timerCallback()
{
    const auto isInForeground = juce::Process::isForegroundProcess();
    const auto hasLeftForeground = std::exchange (wasInForeground, isInForeground) && ! isInForeground;

    if (! box->isVisible() || ! owner.isShowing() || hasLeftForeground)
        close();
}
} // namespace Korvanth
