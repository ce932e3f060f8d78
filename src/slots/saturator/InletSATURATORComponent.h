#pragma once

#include "slots/InletPage.h"

namespace Korvanth
{
/** The saturator's page, with the oversampling switch along its foot. */
class InletSATURATORComponent final : public InletPage
{
public:
    InletSATURATORComponent (EditorContext& context, SlotAddress slot, SharedControls& sharedControls);

private:
    std::vector<ButtonRole> getButtonRoles (juce::Rectangle<int> controlArea) const override;
};
} // namespace Korvanth
