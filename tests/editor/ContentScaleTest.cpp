#include "controls/BindableControl.h"
#include "editor/MixerComponent.h"
#include "graphs/BezierGraphComponent.h"
#include "graphs/Curves.h"
#include "slots/Inlet.h"
#include "support/Window.h"

#include <gtest/gtest.h>

namespace Korvanth::Testing
{
namespace
{
/** The editor inside a host's window. As JUCE's wrappers do, the host sets a content scale on the editor, and its
    window follows the editor's size times that scale.
*/
struct HostWindow final : juce::Component
{
    explicit HostWindow (float scale)
    {
        editor.reset (rig.processor->createEditor());
        addAndMakeVisible (*editor);
        editor->setScaleFactor (scale);
        const auto size = getSizeOfEditor();
        show (*this, size.getWidth(), size.getHeight());
    }

    ~HostWindow() override { editor.reset(); }

    juce::Rectangle<int> getSizeOfEditor() { return getLocalArea (editor.get(), editor->getLocalBounds()); }
    void childBoundsChanged (juce::Component*) override
    {
        setSize (getSizeOfEditor().getWidth(), getSizeOfEditor().getHeight());
    }

    juce::Component& control (const juce::String& id) { return findWithId (*editor, id); }

    /** Where every shown component lies, and an open pop-up wherever it is, in the editor's own pixels. */
    std::vector<juce::String> layout()
    {
        runMessageLoop (250);
        auto components = findAll<juce::Component> (*editor);
        std::vector<juce::String> places;

        if (auto* popUp = juce::Component::getCurrentlyModalComponent())
            components.push_back (popUp);

        for (auto* component : components)
            places.push_back (juce::String (typeid (*component).name()) + " " + component->getComponentID() + " "
                              + editor->getLocalArea (component, component->getLocalBounds()).toString());

        return places;
    }

    Rig rig;
    std::unique_ptr<juce::AudioProcessorEditor> editor;
};

constexpr float hostScales[] { 1.5f, 2.0f };

/** What the second layout has in place of the first, or has beyond it. Empty when the two are alike. */
juce::String difference (const std::vector<juce::String>& expected, const std::vector<juce::String>& actual)
{
    const auto [left, right] = std::ranges::mismatch (expected, actual);

    if (left == expected.end() && right == actual.end())
        return {};

    return (left != expected.end() ? *left : "nothing") + " -> " + (right != actual.end() ? *right : "nothing");
}
} // namespace

TEST (ContentScale, LaysTheEditorOutAsAtScaleOneWhateverTheUserDoes)
{
    const std::pair<const char*, std::function<void (HostWindow&, User&)>> steps[] {
        { "opening", [] (HostWindow&, User&) {} },
        { "adding", [] (HostWindow& window, User& user) { user.click (window.control ("FTR.ADD")); } },
        { "minimising", [] (HostWindow& window, User& user) { user.click (window.control ("I0_C0_IN.MINI")); } },
        { "adding again", [] (HostWindow& window, User& user) { user.click (window.control ("FTR.ADD")); } },
        { "resizing", [] (HostWindow& window, User&) { window.editor->setSize (1000, 617); } },
        { "opening a curve",
          [] (HostWindow& window, User& user)
          {
              auto& box = find<BindableControl> (find<MixerComponent> (*window.editor)).dropLeft;
              window.rig.bind (box.binding.ids, 0);
              user.hold (juce::ModifierKeys::ctrlModifier);
              user.click (box);
              user.hold ({});
          } },
    };

    for (const auto scale : hostScales)
    {
        // One hand for both windows, as JUCE has one mouse.
        User user;
        HostWindow plain (1.0f), scaled (scale);

        for (const auto& [name, step] : steps)
        {
            // The windows overlap, and JUCE looks for what is under the mouse on the whole screen. A click in one
            // also closes the other's pop-up, as it would in a host.
            const auto takeStep = [&] (HostWindow& window)
            {
                window.toFront (false);
                step (window, user);
                return window.layout();
            };

            const auto expected = takeStep (plain);
            EXPECT_EQ (difference (expected, takeStep (scaled)), "") << name << " at " << scale;
            EXPECT_EQ (scaled.getBounds(), plain.getBounds() * scale) << name << " at " << scale;
        }

        if (auto* popUp = juce::Component::getCurrentlyModalComponent())
            user.type (*popUp, "escape");
    }
}

TEST (ContentScale, ThePointerReturnsOntoADraggedNode)
{
    const PointerKeeper pointerKeeper;

    const auto returnOf = [] (float scale)
    {
        HostWindow window (scale);
        User user;
        auto& curve = find<BezierGraphComponent> (*window.editor);
        user.drag (Spot::within (curve, 0.5f, 0.5f), Spot::within (curve, 0.7f, 0.3f));
        return curve.getLocalPoint (nullptr, juce::Desktop::getMousePosition().toFloat());
    };

    const auto expected = returnOf (1.0f);

    for (const auto scale : hostScales)
        EXPECT_LT (returnOf (scale).getDistanceFrom (expected), 1.0f) << scale;
}
} // namespace Korvanth::Testing
