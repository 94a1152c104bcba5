#pragma once

#include "support/game/Barber.h"

#include <gtest/gtest.h>

/// A customer with a square of plain hair and whiskers, all of it on the scalp, so that nothing falls.
class PlainHair : public testing::Test {
protected:
    static constexpr CharacterType kCustomer = CharacterType::c3;
    static constexpr engine::Color32 kBrown{120, 80, 40, 255};

    PlainHair() {
        const engine::Rect square{0.2f, 0.3f, 0.6f, 0.6f};
        game.Dress(kCustomer, {square}, square, kBrown);
        game.Seat(kCustomer);
    }

    support::Barber game;
    CutHair& haircut = game.Haircut();
};
