#pragma once

#include "community/Competition.h"
#include "community/DesignItem.h"
#include "support/ScriptedServer.h"
#include "support/game/Game.h"

#include <gmock/gmock.h>

/// One row of a design list. Its picture is "<id>.png", and its owner's is "<owner>_profileImage.png".
struct DesignRow {
    int id = 1;
    std::string owner = "ann";
    int likes = 0;
    std::string location = "Unknown";
    int secondsTaken = 95;
    int secondsLeft = 3600;
    bool locked = false;
};

/// The game, logged in as "ann" (id 7), against a server that has her account, every design's picture and
/// no profile pictures.
class BrowserFixture : public testing::Test {
protected:
    using Reply = support::Reply;

    BrowserFixture();

    /// Ann's account record, or that of another player.
    static Reply Account(const std::string& likedIds = "", int id = 7, const std::string& name = "ann",
                         int loginCount = 3);
    static Reply List(const std::vector<DesignRow>& rows);
    static Reply Picture(int width, int height);

    Competition& Browser() const { return *game.Pages().Competition; }
    /// Goes to the browser, where the library begins to load.
    void Open();
    /// Opens the library with these designs, and waits for their pictures.
    void OpenLibrary(const std::vector<DesignRow>& rows);
    void WaitForCards(std::size_t count);
    void WaitUntilLoaded();
    /// Steps frames, without waiting for any reply, until the server has had that many such requests.
    void StepUntilAsked(std::string_view pathEnd, std::size_t count = 1);
    /// Lets that much game time pass on a network that answers at once.
    void Pass(float seconds);

    /// The cards that are showing, from the top.
    std::vector<DesignItem*> Cards() const;
    std::vector<int> ShownIds() const;
    void TapOn(const DesignItem& card, std::string_view button);
    std::size_t Asked(std::string_view pathEnd) const { return server.Requests(pathEnd).size(); }
    /// A field of the record in the last such request.
    std::string Sent(std::string_view pathEnd, std::string_view field) const;

    support::ScriptedServer server;
    support::Game game;
};
