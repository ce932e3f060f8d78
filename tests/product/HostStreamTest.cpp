/*
 * Saves one instance's state and hands it to fresh instances through a stream whose reads, counts
 * and size can be false in ways that a table sets. The test gets the module's component through
 * JUCE's extensions visitor and calls setState on it directly, so the module itself has to cope
 * with the stream. What each instance then holds is compared with what a plain restore of the same
 * bytes gave. The stream refers to the bytes and to the manner without copying them, so both must
 * outlive it.
 */
#include "product/Outside.h"

#include <gtest/gtest.h>
#include <pluginterfaces/base/ibstream.h>
#include <pluginterfaces/vst/ivstcomponent.h>

using namespace Korvanth::Host;
using namespace Korvanth::Testing;

namespace
{
/** How a host's stream hands a state over. */
struct Manner
{
    // The defaults describe an honest stream: sized, read in one go, with true counts. A table
    // entry names only the fields in which it differs, and must keep to the order of declaration,
    // as designated initialisers require.
    const char* description;
    bool sizeable = true;
    /** The most bytes that one read gives. */
    Steinberg::int32 piece = std::numeric_limits<Steinberg::int32>::max();
    /** What a read that gave all it was asked for claims to have read beyond that. */
    Steinberg::int32 overclaimed = 0;
    /** What a read claims to have read when the stream has nothing left. */
    Steinberg::int32 countAtTheEnd = 0;
    /** What the stream claims to hold beyond what it does. */
    Steinberg::int64 oversized = 0;
};

JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wnon-virtual-dtor")

/** A stream over a state, which the test gives straight to the module's component, as a host does. */
class HostStream final : public Steinberg::IBStream, public Steinberg::ISizeableStream
{
public:
    HostStream (const juce::MemoryBlock& bytes, const Manner& way) : state (bytes), manner (way) {}

    Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID iid, void** object) override
    {
        using Steinberg::FUnknownPrivate::iidEqual;

        // FUnknown is a base of both interfaces, so a direct cast to it would be ambiguous. A
        // request for it is answered with the IBStream side.
        if (iidEqual (iid, Steinberg::FUnknown_iid) || iidEqual (iid, Steinberg::IBStream_iid))
            *object = static_cast<Steinberg::IBStream*> (this);
        else if (manner.sizeable && iidEqual (iid, Steinberg::ISizeableStream_iid))
            *object = static_cast<Steinberg::ISizeableStream*> (this);
        else
            *object = nullptr;

        if (*object == nullptr)
            return Steinberg::kNoInterface;

        addRef();
        return Steinberg::kResultOk;
    }

    // The stream lives on the test's stack.
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

    Steinberg::tresult PLUGIN_API read (void* buffer, Steinberg::int32 asked, Steinberg::int32* read) override
    {
        // With 2500 bytes left, a request for 4096 and a piece of 1000, this copies 1000 bytes. At
        // the end nothing is left and nothing is copied.
        const auto left = static_cast<Steinberg::int64> (state.getSize()) - position;
        const auto given =
            static_cast<Steinberg::int32> (std::clamp<Steinberg::int64> (left, 0, std::min (asked, manner.piece)));
        std::memcpy (buffer, juce::addBytesToPointer (state.getData(), position), static_cast<size_t> (given));
        position += given;

        // Only the count is ever false, not the bytes. With an overclaim of 1000, a request for
        // 100 that is met in full reports 1100, while a shorter read reports its true count. The
        // position has moved by what was copied, so a false count does not shift the next read.
        if (read != nullptr)
            *read = given == 0 ? manner.countAtTheEnd : given == asked ? given + manner.overclaimed : given;

        return Steinberg::kResultOk;
    }

    Steinberg::tresult PLUGIN_API write (void*, Steinberg::int32, Steinberg::int32*) override
    {
        return Steinberg::kNotImplemented;
    }

    Steinberg::tresult PLUGIN_API seek (Steinberg::int64 offset, Steinberg::int32 mode,
                                        Steinberg::int64* result) override
    {
        // A mode other than these two counts from the end. The clamp keeps the position between 0
        // and the state's size, which read relies on for its pointer.
        const auto from = mode == kIBSeekSet   ? 0
                          : mode == kIBSeekCur ? position
                                               : static_cast<Steinberg::int64> (state.getSize());
        position = std::clamp<Steinberg::int64> (from + offset, 0, static_cast<Steinberg::int64> (state.getSize()));

        if (result != nullptr)
            *result = position;

        return Steinberg::kResultOk;
    }

    Steinberg::tresult PLUGIN_API tell (Steinberg::int64* result) override
    {
        *result = position;
        return Steinberg::kResultOk;
    }

    Steinberg::tresult PLUGIN_API getStreamSize (Steinberg::int64& size) override
    {
        // Only this size is inflated. A reader that seeks to the end and asks tell learns the true
        // one.
        size = static_cast<Steinberg::int64> (state.getSize()) + manner.oversized;
        return Steinberg::kResultOk;
    }

    Steinberg::tresult PLUGIN_API setStreamSize (Steinberg::int64) override { return Steinberg::kNotImplemented; }

private:
    const juce::MemoryBlock& state;
    const Manner& manner;
    Steinberg::int64 position = 0;
};

JUCE_END_IGNORE_WARNINGS_GCC_LIKE

Steinberg::Vst::IComponent* componentOf (const LoadedPlugin& plugin)
{
    // JUCE calls this visit only for a VST3 plug-in, so the component stays null for another
    // format. The caller asserts that it is not.
    struct Visitor final : juce::ExtensionsVisitor
    {
        void visitVST3Client (const VST3Client& client) override { component = client.getIComponentPtr(); }
        Steinberg::Vst::IComponent* component = nullptr;
    } visitor;

    plugin->getExtensions (visitor);
    return visitor.component;
}
} // namespace

TEST (Module, TakesAStateHandedOverInPiecesOrWithFalseCounts)
{
    LoadedPlugin original;
    setAtRandom (original, 2);
    const auto saved = original.saveState();

    LoadedPlugin reference;
    reference.restoreState (saved);
    // The yardstick is a second instance restored in the ordinary way, not the original, so
    // whatever a plain restore changes in the values is on both sides of the comparison.
    const auto restored = allValues (reference);
    // Were these the default values, a setState that did nothing would pass.
    ASSERT_NE (restored, allValues (LoadedPlugin()));
    ASSERT_GT (saved.getSize(), 3 * 4096u) << "the state must take several reads";

    // The counts at the end aim at a reader's running total: -(1 << 30) would throw it far back,
    // and 4096 would keep a reader going for ever if it stopped only at a count of zero.
    const Manner manners[] {
        { .description = "in pieces of 1000 bytes", .piece = 1000 },
        { .description = "claiming a size larger than it holds", .oversized = 5000 },
        { .description = "claiming more than it was asked for", .overclaimed = 1000 },
        { .description = "claiming a larger size, and less than nothing at its end",
          .countAtTheEnd = -(1 << 30),
          .oversized = 5000 },
        { .description = "of unknown size, in pieces of 1000 bytes", .sizeable = false, .piece = 1000 },
        { .description = "of unknown size, claiming to read on without end", .sizeable = false, .countAtTheEnd = 4096 },
        { .description = "of unknown size, claiming more than it was asked for",
          .sizeable = false,
          .overclaimed = 1000 },
    };

    for (const auto& manner : manners)
    {
        // A new instance for each manner starts from the defaults, so one success cannot hide a
        // later failure.
        LoadedPlugin plugin;
        HostStream stream (saved, manner);
        auto* component = componentOf (plugin);
        ASSERT_NE (component, nullptr);

        EXPECT_EQ (component->setState (&stream), Steinberg::kResultTrue) << manner.description;
        EXPECT_EQ (allValues (plugin), restored) << manner.description;
    }
}
