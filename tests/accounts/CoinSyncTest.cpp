#include "accounts/ScriptedGame.h"

namespace {

using CoinSync = ScriptedGame;
using Fields = std::vector<platform::HttpField>;

TEST_F(CoinSync, SendsTheStoredNameAndBalanceWhetherOrNotAnybodyIsLoggedIn) {
    const auto sent = [&] {
        game.Haircut().UpdateCoins();
        Settle();
        return server.Requests("updatecoins.php").back().Fields();
    };
    EXPECT_EQ(sent(), (Fields{{"username", ""}, {"coins", "0"}}));
    Stored().SetString("Username", "ann & bob");
    Stored().SetInt("Coin", 12);
    EXPECT_EQ(sent(), (Fields{{"username", "ann & bob"}, {"coins", "12"}}));
}

} // namespace
