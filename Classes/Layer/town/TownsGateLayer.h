#pragma once

#include "Layer/town/GameModeInfer.h"
#include "Layer/town/TownsBaseLayer.h"
#include "foundation/GameModes.h"

/// What the two gates share: a sign that names the chosen difficulty of their mode, and the choice of another.
class TownsGateLayer : public TownsBaseLayer, public GameModeInfer {
public:
    /// `sign` is the sign's slot and the stem of its pictures.
    TownsGateLayer(const Plan& plan, TOLM_MODE mode, const char* sign)
        : TownsBaseLayer(plan), mode_(mode), sign_(sign) {}
    bool init();

    void showSelectMode();
    void checkSpineDiffculty();
    void gameModeCallBack() override { checkSpineDiffculty(); }

private:
    TOLM_MODE mode_;
    const char* sign_;
};

/// The merchant floor before floor 1.
inline constexpr int kFirstMerchantFloor = 2001;

/// Leaves the town for a run of the chosen mode, or of what the gate asked for, on `floor`; the loading scene makes it
/// in one commit with what it costs.
void startRunAt(int floor);
