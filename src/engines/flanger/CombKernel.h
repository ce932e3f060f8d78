#pragma once

#include "engines/flanger/DelayKernel.h"

namespace Korvanth
{
/** The combs: a fixed delay with negative feedback. */
class CombKernel : public DelayKernel
{
public:
    /** What its owner adds to the feedback control. */
    static constexpr float feedbackOffset = 0.005f;

    void process (StereoBlock block) noexcept;
};
} // namespace Korvanth
